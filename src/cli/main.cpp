/*
 * Hands the command line and the standard streams to Run.
 */
#include <iostream>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  return uz::cli::Run(argc, argv, std::cout, std::cerr);
}
