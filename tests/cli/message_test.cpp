// The command line's refusals in its own words, and its outputs: never over its own input,
// "-" the standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using uz::cli_test::Quote;
using uz::cli_test::ReadAll;
using uz::cli_test::RunCommand;
using uz::cli_test::RunResult;

// A folder of small files for one test: "@/name" in an argument names one of them, "@data/" a
// file of tests/cli/data.
class CliFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time in different
    // folders.
    dir_ =
        fs::temp_directory_path() / ("uzlovik-cli-messages-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, and a folder left from an earlier run would make the links
    // below fail.
    fs::remove_all(dir_);
    // A parameterised test has a slash in its name, so dir_ can be two levels deep and needs both
    // created.
    fs::create_directories(dir_);
    // Copies, so a save that wrongly goes through damages this folder and not the shared data.
    fs::copy_file(fs::path(UZLOVIK_CLI_DATA) / "network.bin", dir_ / "g.bin");
    fs::copy_file(fs::path(UZLOVIK_CLI_DATA) / "edge_list.txt", dir_ / "e.txt");
    // The link text is relative and is resolved from the link's own folder, wherever dir_ lies.
    fs::create_symlink("g.bin", dir_ / "link.bin");
    // A second name for the same inode: no comparison of paths, even resolved ones, can tell that
    // it is g.bin.
    fs::create_hard_link(dir_ / "g.bin", dir_ / "hard.bin");
    fs::create_symlink("e.txt", dir_ / "link.txt");
    // The length is given because a string built from a plain literal would stop at the first NUL.
    // An octal escape takes at most three digits, so the 3 after \000 is a character of its own.
    Write("nul_edge.txt", std::string("1 2\n2\0003\n", 9));
    // The literal is split because \x takes every hexadecimal digit that follows: "\x013" would be
    // one escape, not byte 1 and then "3".
    Write("control_edge.txt",
          "1 2\n2\x01"
          "3\n");
    Write("form_feed_edge.txt", "1 2\n\n2\f3\n");
    Write("nul_adjacency_list.txt", std::string("1: 2\n2:\0003\n", 11));
    Write("nul_matrix.txt", std::string("2\n0 1\n1\0000\n", 11));
    Write("vertices_matrix.txt", "10001\n");
    // One edge above the limit of 100000, again refused at the sizes on the first line.
    Write("edges_incidence.txt", "100001 2\n");
    // 500 vertices, every pair joined: 124 750 edges.
    std::string full = "500\n";
    for (int r = 0; r < 500; ++r) {
      for (int c = 0; c < 500; ++c) full += c == 0 ? "1" : " 1";
      full += '\n';
    }
    Write("edges_matrix.txt", full);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode and the string's own length let NUL and control bytes reach the file unchanged.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // `text` with every "@/" standing for the folder.
  std::string InFolder(std::string text) const {
    // Works anywhere in the text, not just at its start, because expected messages hold the mark
    // in the middle: ": @/x.txt:" becomes ": " and the folder's path, then "/x.txt:".
    for (std::size_t at = text.find("@/"); at != std::string::npos; at = text.find("@/", at))
      text.replace(at, 2, dir_.string() + "/");
    return text;
  }
  // The word `arg` with its "@/" or "@data/" resolved.
  std::string Resolve(const std::string& arg) const {
    // A word without a mark stays as typed: "g.bin" reaches the tool as a relative name, which
    // Run's change of folder makes valid.
    if (arg.rfind("@/", 0) == 0) return InFolder(arg);
    if (arg.rfind("@data/", 0) == 0) return std::string(UZLOVIK_CLI_DATA) + "/" + arg.substr(6);
    return arg;
  }
  // The tool run in the folder with `args`, its standard input from `input` when given.
  RunResult Run(const std::vector<std::string>& args, const std::string& input = {}) const {
    // The tool starts inside the folder so that relative names work and its messages repeat them
    // as typed. Every word is quoted, so the shell leaves spaces and braces alone.
    std::string cmd = "cd " + Quote(dir_.string()) + " && " + Quote(UZLOVIK_CLI);
    for (const std::string& arg : args) cmd += " " + Quote(Resolve(arg));
    // The redirection is added outside the quoted words, so the shell opens the file and the tool
    // gets a descriptor without a name.
    if (!input.empty()) cmd += " <" + Quote(Resolve(input));
    return RunCommand(cmd);
  }

  fs::path dir_;
};

// The cases fill this by position: name, arguments, message, then renders and input where the
// defaults do not fit.
struct MessageCase {
  const char* name;
  std::vector<std::string> args;
  // The whole of stderr after "uzlovik-cli: " and before the line end; "@/" is the folder.
  std::string err;
  // True for cases whose refusal needs a build with rendering; other builds skip them.
  bool renders = false;
  // The file put on the standard input, with the same marks as an argument; empty for no
  // redirection.
  std::string input = {};
};

// SetUp runs for each parameter, so no case sees files changed by another.
class CliMessage : public CliFiles, public testing::WithParamInterface<MessageCase> {};

TEST_P(CliMessage, RefusalExitsTwoWithItsMessageAndKeepsTheFiles) {
  const MessageCase& c = GetParam();
#ifndef UZLOVIK_CLI_RENDERS
  if (c.renders) GTEST_SKIP() << "built without rendering";
#endif
  // Taken before the run to compare afterwards. The links all lead to these two files, so a write
  // through any of them would show here as well.
  const std::string graph = ReadAll(Path("g.bin"));
  const std::string edges = ReadAll(Path("e.txt"));
  const RunResult r = Run(c.args, c.input);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  // The whole text is compared, so an extra line or a missing line end fails too.
  EXPECT_EQ(r.err, "uzlovik-cli: " + InFolder(c.err) + "\n");
  EXPECT_EQ(ReadAll(Path("g.bin")), graph);
  EXPECT_EQ(ReadAll(Path("e.txt")), edges);
}

// Refusals that come from the words alone. 99999999999 is above 2147483647, so it is refused with
// the range; an unknown first word is named in the message, while an option in first place gets
// the request for a command.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliMessage,
    testing::Values(
        MessageCase{"RoutesAboveInt",
                    {"report", "--template", "K3", "--routes", "99999999999"},
                    "--routes: нужно целое число от -2147483648 до 2147483647: 99999999999"},
        MessageCase{"MinPathOneVertex",
                    {"report", "--template", "K3", "--minpath", "1"},
                    "--minpath: нужно значений: 2, указано: 1"},
        MessageCase{"MaxFlowThreeVertices",
                    {"report", "--template", "K3", "--maxflow", "1", "2", "3"},
                    "--maxflow: нужно значений: 2, указано: 3"},
        MessageCase{"FormatNotAllowed",
                    {"report", "--template", "K3", "--format", "xml"},
                    "--format: недопустимое значение «xml»; допустимы: text, json"},
        MessageCase{"TemplateNotAllowed",
                    {"report", "--template", "K7"},
                    "--template: недопустимое значение «K7»; допустимы: K3, K4, K5, K6, K33, "
                    "petersen"},
        MessageCase{"ValueHoldingAMarkStaysAsTyped",
                    {"report", "--template", "K3", "--format", "{3}"},
                    "--format: недопустимое значение «{3}»; допустимы: text, json"},
        MessageCase{"UnknownOption",
                    {"report", "--template", "K3", "--frobnicate"},
                    "лишний или неизвестный аргумент: --frobnicate"},
        MessageCase{"RenderWithoutOutput", {"render", "@/g.bin"}, "не указан OUT"},
        MessageCase{
            "ConvertWithoutOutput", {"convert", "--edge-list", "@/e.txt"}, "не указан --output"},
        MessageCase{"TwoMatrices",
                    {"convert", "--adjacency", "@/e.txt", "--incidence", "@/e.txt", "-o", "x"},
                    "--adjacency не сочетается с --incidence"},
        MessageCase{"UnknownCommand",
                    {"draw"},
                    "неизвестная команда «draw»; команды: report, render, convert"},
        MessageCase{"NoCommand",
                    {"--template"},
                    "укажите команду первым словом: report, render, convert (--help — справка)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Contents that break a format or a limit, each with the line where reading stops. The last case
// differs: its input is read without complaint and the save fails, so the message speaks of saving
// and carries the system's reason.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CliMessage,
    testing::Values(
        MessageCase{"NulInEdgeList",
                    {"report", "--edge-list", "@/nul_edge.txt"},
                    "не удалось прочитать граф: @/nul_edge.txt: Неверная запись, строка 2"},
        MessageCase{"ControlByteInEdgeList",
                    {"report", "--edge-list", "@/control_edge.txt"},
                    "не удалось прочитать граф: @/control_edge.txt: Неверная запись, строка 2"},
        MessageCase{"FormFeedInEdgeList",
                    {"report", "--edge-list", "@/form_feed_edge.txt"},
                    "не удалось прочитать граф: @/form_feed_edge.txt: Неверная запись, строка 3"},
        MessageCase{"NulInAdjacencyList",
                    {"report", "--adjacency-list", "@/nul_adjacency_list.txt"},
                    "не удалось прочитать граф: @/nul_adjacency_list.txt: Неверная запись, "
                    "строка 2"},
        MessageCase{"NulInMatrix",
                    {"report", "--adjacency", "@/nul_matrix.txt"},
                    "не удалось прочитать матрицу: @/nul_matrix.txt: Неверная запись, строка 3"},
        MessageCase{"MatrixAboveVertexLimit",
                    {"report", "--adjacency", "@/vertices_matrix.txt"},
                    "не удалось прочитать матрицу: @/vertices_matrix.txt: Слишком большой граф "
                    "(вершин больше 10000), строка 1"},
        MessageCase{"MatrixAboveEdgeLimit",
                    {"report", "--adjacency", "@/edges_matrix.txt"},
                    "не удалось прочитать матрицу: @/edges_matrix.txt: Слишком большой граф "
                    "(рёбер больше 100000), строка 501"},
        MessageCase{"IncidenceAboveEdgeLimit",
                    {"report", "--incidence", "@/edges_incidence.txt"},
                    "не удалось прочитать матрицу: @/edges_incidence.txt: Слишком большой граф "
                    "(рёбер больше 100000), строка 1"},
        MessageCase{
            "ConvertIntoMissingFolder",
            {"convert", "--edge-list", "@/e.txt", "-o", "@/missing/x.txt", "--to", "edge-list"},
            "не удалось сохранить граф: @/missing/x.txt: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The output is the input under the same name, a "./" name, a symbolic link or a hard link, and
// also the options file or the file behind the standard input. The message repeats both names as
// typed. In the options case the graph comes from the data folder, so the options file is the one
// clash.
INSTANTIATE_TEST_SUITE_P(
    OwnInput, CliMessage,
    testing::Values(
        MessageCase{"RenderOverItsGraph",
                    {"render", "g.bin", "g.bin"},
                    "выходной файл g.bin — это входной файл g.bin: запись отменена",
                    true},
        MessageCase{"RenderOverItsGraphByAnotherName",
                    {"render", "g.bin", "./g.bin"},
                    "выходной файл ./g.bin — это входной файл g.bin: запись отменена",
                    true},
        MessageCase{"RenderOverALinkToItsGraph",
                    {"render", "@/g.bin", "link.bin"},
                    "выходной файл link.bin — это входной файл @/g.bin: запись отменена",
                    true},
        MessageCase{"RenderOverAHardLinkOfItsGraph",
                    {"render", "g.bin", "hard.bin"},
                    "выходной файл hard.bin — это входной файл g.bin: запись отменена",
                    true},
        MessageCase{"RenderOverItsOptionsFile",
                    {"render", "@data/network.bin", "e.txt", "--options", "e.txt"},
                    "выходной файл e.txt — это входной файл e.txt: запись отменена",
                    true},
        MessageCase{"RenderOverItsStandardInput",
                    {"render", "-", "g.bin"},
                    "выходной файл g.bin — это входной файл стандартный ввод («-»): запись "
                    "отменена",
                    true,
                    "@/g.bin"},
        MessageCase{"ConvertOverItsInput",
                    {"convert", "--edge-list", "e.txt", "-o", "./e.txt", "--to", "edge-list"},
                    "выходной файл ./e.txt — это входной файл e.txt: запись отменена"},
        MessageCase{"ConvertOverALinkToItsInput",
                    {"convert", "--edge-list", "e.txt", "-o", "link.txt"},
                    "выходной файл link.txt — это входной файл e.txt: запись отменена"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliFiles, DashOutputIsTheStandardOutput) {
  // graph6 holds no weights; the edge list has them.
  for (const char* to : {"edge-list", "adjacency-list", "graphml", "bin"}) {
    SCOPED_TRACE(to);
    // The output to "-" is compared with a saved file of the same format, byte for byte, and
    // nothing may be added on the standard error.
    const RunResult piped = Run({"convert", "--edge-list", "e.txt", "-o", "-", "--to", to});
    ASSERT_EQ(piped.code, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    ASSERT_EQ(Run({"convert", "--edge-list", "e.txt", "-o", "saved", "--to", to}).code, 0);
    EXPECT_EQ(piped.out, ReadAll(Path("saved")));
    // Removed so that the next format starts without a file and cannot be compared with old bytes.
    fs::remove(Path("saved"));
  }
  // The runs take place in this folder, so a tool that took "-" for a file name would have left
  // that file here.
  EXPECT_FALSE(fs::exists(Path("-")));
#ifdef UZLOVIK_CLI_RENDERS
  const RunResult jpeg = Run({"render", "g.bin", "-"});
  ASSERT_EQ(jpeg.code, 0) << jpeg.err;
  // A second run of the same picture: the comparison holds only if rendering gives the same bytes
  // each time.
  ASSERT_EQ(Run({"render", "g.bin", "saved.jpg"}).code, 0);
  EXPECT_EQ(jpeg.out, ReadAll(Path("saved.jpg")));
  // A JPEG stream opens with these three bytes: the start marker FF D8 and the first byte of the
  // next marker.
  EXPECT_EQ(jpeg.out.substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_FALSE(fs::exists(Path("-")));
#endif
}

TEST_F(CliFiles, DashOutputRefusesAGraphItsFormatCannotHold) {
  const RunResult r =
      Run({"convert", "--edge-list", "e.txt", "--weighted", "-o", "-", "--to", "graph6"});
  EXPECT_EQ(r.code, 2);
  // No byte may have gone out before the refusal, since a reader of the pipe could not take it
  // back.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "uzlovik-cli: graph6 не хранит веса и потоки: граф с весами не записан\n");
}

TEST_F(CliFiles, DashOutputOnAFullDeviceEndsWithTheReason) {
  // Built by hand because Run quotes every word, which would turn the redirection into an ordinary
  // argument. On Linux every write to /dev/full fails with "No space left on device".
  const RunResult r = RunCommand("cd " + Quote(dir_.string()) + " && " + Quote(UZLOVIK_CLI) +
                                 " convert --edge-list e.txt -o - >/dev/full");
  // Exit 1 marks a failed write to the standard output, unlike the 2 of the refusals above.
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "uzlovik-cli: Ошибка записи: No space left on device\n");
}

}  // namespace
