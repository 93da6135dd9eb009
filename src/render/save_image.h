#pragma once
// The picture of the drawing area as an image and as a JPEG file.

#include <QImage>
#include <string>

#include "core/model/graph.h"

namespace uz {

/// The full picture of `g` on a new `g.col->wi` × `g.col->he` image (white where nothing is
/// drawn), with `highlighted` laid over it in highlight mode when it is not null. Numbers
/// are those of `g`, the working graph. Hover colours are cleared as by `Draw`. Sizes below
/// 1 give a 1-pixel side. Needs a QGuiApplication.
QImage RenderImage(const TGraph& g, const TGraph* highlighted = nullptr);

/// `image` as the bytes of a baseline colour JPEG of quality `quality` (clamped to 1…100).
/// Throws std::runtime_error with the encoder's message when the image is null or the encoder
/// fails. O(pixels).
std::string EncodeJpeg(const QImage& image, int quality = 90);

/// Writes `image` as a baseline colour JPEG of quality `quality`, replacing `filename`
/// whole (the name is used as given; no extension is added). On failure throws
/// std::system_error carrying the system's message and the file name (a missing folder, no
/// permission, a full disk) or std::runtime_error (the encoder failed); no file is then
/// left behind and an existing file keeps its content.
void WriteJpeg(const QImage& image, const std::string& filename, int quality = 90);

/// Saves the drawing of the working graph `g`, optionally with the result graph
/// `highlighted` in the highlight colours, as a JPEG at quality 90 (`RenderImage` then
/// `WriteJpeg`; the same errors). The settings come through `g.col`.
void SaveImage(const TGraph& g, const std::string& filename, const TGraph* highlighted = nullptr);

}  // namespace uz
