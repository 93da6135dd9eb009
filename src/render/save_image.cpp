#include "render/save_image.h"

// clang-format off
// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/draw/draw.h"
#include "core/io/atomic_file.h"
#include "render/qt_canvas.h"

namespace uz {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; it jumps
// back to Encode, which then releases the encoder.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

extern "C" void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Compresses packed RGB rows into a buffer that libjpeg allocates with malloc (*out, to be
// freed by the caller, also on failure). Only plain C objects live across the setjmp, so
// the jump skips no destructor. Returns false with the encoder's message on failure.
bool Encode(const unsigned char* rgb, int width, int height, int stride, int quality,
            unsigned char** out, unsigned long* size, char* message) {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnJpegError;
  err.message[0] = '\0';
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);  // baseline, YCbCr colour
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(rgb + static_cast<std::ptrdiff_t>(cinfo.next_scanline) * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

struct FreeDeleter {
  void operator()(unsigned char* p) const { std::free(p); }
};

}  // namespace

QImage RenderImage(const TGraph& g, const TGraph* highlighted) {
  QImage image(std::max(1, g.col->wi), std::max(1, g.col->he), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  {
    QtCanvas canvas(image);
    Draw(g, canvas, g, false);
    if (highlighted) Draw(*highlighted, canvas, g, true);
  }
  return image;
}

std::string EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull()) throw std::runtime_error("No picture to encode");
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  unsigned char* raw = nullptr;
  unsigned long size = 0;
  char message[JMSG_LENGTH_MAX] = {};
  const bool ok =
      Encode(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()),
             std::clamp(quality, 1, 100), &raw, &size, message);
  const std::unique_ptr<unsigned char, FreeDeleter> buffer(raw);
  if (!ok) throw std::runtime_error(message);
  return std::string(reinterpret_cast<const char*>(buffer.get()), size);
}

void WriteJpeg(const QImage& image, const std::string& filename, int quality) {
  if (image.isNull()) throw std::runtime_error("No picture to write to " + filename);
  std::string bytes;
  try {
    bytes = EncodeJpeg(image, quality);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(std::string(e.what()) + ": " + filename);
  }
  AtomicFile file(filename);
  file.Write(bytes);
  file.Commit();
}

void SaveImage(const TGraph& g, const std::string& filename, const TGraph* highlighted) {
  WriteJpeg(RenderImage(g, highlighted), filename, 90);
}

}  // namespace uz
