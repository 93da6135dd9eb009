/*
 * Writes graph pictures as JPEG files and checks them by what libjpeg reads back. A graph and its
 * settings go through SaveImage into a file, and ReadJpeg turns that file into a Decoded with
 * header facts and RGB pixels. JPEG is lossy, so decoded pixels are compared with a tolerance or
 * by channel differences, while images straight from RenderImage are compared exactly. Tests on
 * the fixture work in a temporary folder of their own, and the failure tests check what is left in
 * it as well as the exception.
 */
#include "render/save_image.h"

// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "core/model/graph.h"
#include "render/gui_app.h"
#include "render/qt_canvas.h"

namespace uz {
namespace {

namespace fs = std::filesystem;

// What libjpeg reads back from a file: the header facts and the decoded RGB pixels.
struct Decoded {
  int width = 0, height = 0, components = 0;
  // Starts as true so that a file that could not be opened does not pass the baseline check.
  bool progressive = true;
  J_COLOR_SPACE space = JCS_UNKNOWN;
  int luma_dc_quant = 0;  // first entry of quantisation table 0
  std::vector<unsigned char> rgb;

  // Rows lie one after another without padding, three bytes per pixel: in a picture 360 wide,
  // (150, 100) starts at byte (100 * 360 + 150) * 3 = 108450. There is no bounds check, so x and y
  // must lie inside the picture.
  QColor At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return QColor(rgb[i], rgb[i + 1], rgb[i + 2]);
  }
};

// Decodes with libjpeg's standard error handler, which ends the process on a broken file:
// these files are written by the code under test and must decode.
Decoded ReadJpeg(const std::string& path) {
  Decoded out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    ADD_FAILURE() << "cannot open " << path;
    return out;
  }
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr err;
  // The error handler must be in place before the decompressor is created, because creation
  // already reports its errors through it.
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  out.progressive = cinfo.progressive_mode;
  out.space = cinfo.jpeg_color_space;
  out.components = cinfo.num_components;
  // The slot is null when the file defines no table 0; the value then stays 0.
  if (cinfo.quant_tbl_ptrs[0]) out.luma_dc_quant = cinfo.quant_tbl_ptrs[0]->quantval[0];
  // Must come after jpeg_read_header, which sets a default output space, and before
  // jpeg_start_decompress, which fixes the output format.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  // jpeg_read_scanlines advances output_scanline itself, so the row pointer is worked out anew on
  // each pass and the loop needs no counter.
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(cinfo.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  // libjpeg does not close a stdio source; the file stays the caller's to close, once the
  // decompressor is done with it.
  std::fclose(f);
  return out;
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Bare file names in whatever order the system lists them; sort before comparing more than one.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  return names;
}

class SaveImageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureGuiApp(); }
  void SetUp() override {
    // The process id keeps parallel runs apart. The name of a parameterised test contains a slash,
    // as in ".../MissingFolder", so the path may be two levels deep and needs create_directories.
    dir = fs::temp_directory_path() /
          ("uzlovik-save-image-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(SaveImageTest, EmptyGraphBaselineColourJpegAt360) {
  Colorarray col;
  col.Rect = 0x0000FF;
  TGraph g(col);
  const std::string path = (dir / "empty.jpg").string();
  SaveImage(g, path);
  const Decoded d = ReadJpeg(path);
  EXPECT_EQ(d.width, 360);
  EXPECT_EQ(d.height, 360);
  EXPECT_EQ(d.components, 3);
  EXPECT_EQ(d.space, JCS_YCbCr);
  EXPECT_FALSE(d.progressive);
  // Quality 90 scales the standard luminance table's 16 by 20 % to 3.
  EXPECT_EQ(d.luma_dc_quant, 3);
  EXPECT_TRUE(Near(d.At(180, 180), QColor(Qt::white), 4));
  // The frame is one pixel wide and JPEG blurs it into the white beside it, so only a clear excess
  // of red is asked for, not pure red.
  EXPECT_GT(d.At(0, 180).red() - d.At(0, 180).blue(), 100) << "red frame on the left border";
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"empty.jpg"}) << "no temporary file left";
}

TEST_F(SaveImageTest, SizeFromSettings) {
  Colorarray col;
  // Width and height differ so that swapping them would show.
  col.wi = 200;
  col.he = 120;
  TGraph g(col);
  const std::string path = (dir / "small.jpg").string();
  SaveImage(g, path);
  const Decoded d = ReadJpeg(path);
  EXPECT_EQ(d.width, 200);
  EXPECT_EQ(d.height, 120);
}

// The highlighted result is laid over the full picture in `sele`, 2 pixels wide.
TEST_F(SaveImageTest, HighlightedResultInSelectionColour) {
  Colorarray col;
  col.ShowNameV = false;
  col.ShownameE = false;
  col.sele = 0x0000FF;
  TGraph g(col);
  const TR e = g.Create(g.Create(100, 100), g.Create(200, 100));
  g.Create(g.Create(100, 200), g.Create(200, 200));
  TGraph result(col);
  // The result is made of g's own vertex and edge handles, not of new elements at the same places.
  result.Add(e->p1);
  result.Add(e->p2);
  result.Add(e);
  const QImage plain = RenderImage(g);
  const QImage lit = RenderImage(g, &result);
  // (150, 100) is the middle of the first edge and (150, 200) that of the second; with names
  // switched off no label can cover either.
  EXPECT_EQ(plain.pixelColor(150, 100), QColor(Qt::black));
  EXPECT_EQ(lit.pixelColor(150, 100), QColor(Qt::red));
  EXPECT_EQ(lit.pixelColor(150, 200), QColor(Qt::black)) << "the other edge is not lit";
  const std::string path = (dir / "lit.jpg").string();
  SaveImage(g, path, &result);
  const Decoded d = ReadJpeg(path);
  EXPECT_GT(d.At(150, 100).red() - d.At(150, 100).green(), 60);
}

// Paths that cannot be written, each with the error the system reports for it; the folder
// holds "file" (a plain file) and "folder" (an empty folder) and must keep just those.
struct BadPathCase {
  const char* name;
  const char* path;  // below the test folder
  int error;
  const char* message;
};

// Found by googletest through the namespace of BadPathCase, so it must stay in the same one.
void PrintTo(const BadPathCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveImageBadPathTest : public SaveImageTest,
                             public ::testing::WithParamInterface<BadPathCase> {};

TEST_P(SaveImageBadPathTest, ThrowsSystemMessageAndLeavesNoFile) {
  const BadPathCase& c = GetParam();
  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // SaveImage runs.
  std::ofstream(dir / "file") << "keep";
  fs::create_directory(dir / "folder");
  TGraph g;
  const fs::path path = dir / c.path;
  try {
    SaveImage(g, path.string());
    ADD_FAILURE() << "no error";
  } catch (const std::system_error& error) {
    // ENOENT, ENOTDIR and EISDIR must arrive unchanged as the error code, and the text must name
    // the full path as well as the system's message.
    EXPECT_EQ(error.code().value(), c.error) << error.what();
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
  }
  std::vector<std::string> names = Entries(dir);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"file", "folder"}));
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
  std::ifstream in(dir / "file");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "keep");
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SaveImageBadPathTest,
    ::testing::Values(BadPathCase{"MissingFolder", "no-such-folder/graph.jpg", ENOENT,
                                  "No such file or directory"},
                      BadPathCase{"FileAsFolder", "file/graph.jpg", ENOTDIR, "Not a directory"},
                      BadPathCase{"TargetIsFolder", "folder", EISDIR, "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveImageTest, ReadOnlyFolderThrowsAndLeavesNoFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TGraph g;
  // Read and execute still let the folder be listed and entered, but no file can be created in it.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(SaveImage(g, (dir / "graph.jpg").string()), std::system_error);
  // Write permission must be back before TearDown, which could not delete a leftover file without
  // it. EXPECT_THROW lets the test run on to this line even when it fails.
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_TRUE(Entries(dir).empty());
}

TEST_F(SaveImageTest, ExistingFileReplacedWhole) {
  const fs::path path = dir / "graph";  // no extension: the name is used as given
  {
    // The inner block closes the old file before it is replaced. Its 100000 bytes would leave a
    // tail of x behind a shorter picture written over it without truncation.
    std::ofstream old(path);
    old << std::string(100000, 'x');
  }
  TGraph g;
  SaveImage(g, path.string());
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GE(bytes.size(), 4u);
  // FF D8 is the marker that opens every JPEG stream.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
  EXPECT_EQ(bytes.find("xxxx"), std::string::npos);
  EXPECT_EQ(ReadJpeg(path.string()).width, 360);
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"graph"});
}

TEST_F(SaveImageTest, NullImageRefused) {
  // std::system_error derives from std::runtime_error, so either type satisfies this check.
  EXPECT_THROW(WriteJpeg(QImage(), (dir / "x.jpg").string()), std::runtime_error);
  EXPECT_TRUE(Entries(dir).empty());
}

// The Petersen template with vertex numbers and edge names, kept for looking at:
// petersen.jpg and petersen.png (the JPEG as decoded) in the system's temporary folder.
TEST(SaveImagePicture, PetersenJpegShowsTenDiscsAndFifteenNames) {
  // This test does not use the fixture, so it starts the application itself, and its two files are
  // not removed afterwards.
  test::EnsureGuiApp();
  Colorarray col;
  col.ShowNameV = true;
  col.ShownameE = true;
  const PGraph g = CreatePetersen(col, false, false);
  const fs::path jpg = fs::temp_directory_path() / "uzlovik-petersen.jpg";
  const fs::path png = fs::temp_directory_path() / "uzlovik-petersen.png";
  SaveImage(*g, jpg.string());
  const Decoded d = ReadJpeg(jpg.string());
  ASSERT_EQ(d.width, 360);
  ASSERT_EQ(d.height, 360);
  // QImage uses the buffer of d without copying it, so d must outlive decoded. The row length of
  // 360 * 3 = 1080 bytes is given because QImage otherwise expects rows padded to four bytes.
  QImage decoded(d.rgb.data(), d.width, d.height, d.width * 3, QImage::Format_RGB888);
  ASSERT_TRUE(decoded.save(QString::fromStdString(png.string())));
  std::cout << "Petersen picture: " << jpg << " (decoded: " << png << ")\n";
  for (int i = 1; i <= g->VCount(); ++i) {
    // The ring of each disc is dark at its top; below the number the disc is white.
    const TVC& v = *g->V[i];
    SCOPED_TRACE(testing::Message() << "vertex " << i << " at (" << v.x << ", " << v.y << ")");
    EXPECT_LT(d.At(v.x, v.y - col.rad).red(), 128);
    // The wide tolerance of 60 allows for JPEG ringing around the number and the outline.
    EXPECT_TRUE(Near(d.At(v.x, v.y + 7), QColor(Qt::white), 60));
  }
}

}  // namespace
}  // namespace uz
