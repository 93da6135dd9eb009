/*
 * Supplies one shared constant settings record, built on first call.
 */
#include "core/model/colorarray.h"

namespace uz {

const Colorarray& StandardColors() {
  static const Colorarray standard{};
  return standard;
}

}  // namespace uz
