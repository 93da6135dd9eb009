#pragma once
// Display settings: colours, sizes and label switches the drawing reads.

#include <cstdint>
#include <string>

namespace uz {

/// A colour value: red in the low byte, then green, then blue ($00BBGGRR).
using TColor = std::int32_t;

inline constexpr TColor kWhite = 0xFFFFFF;

/// The display settings record. The window (and each command-line run) owns the one
/// instance `arrcol`; every graph's `col` refers to it.
struct Colorarray {
  TColor colorV = 0;           ///< normal vertex outline
  TColor movev = 32768;        ///< vertex under the mouse
  TColor dragv = 8388736;      ///< vertex being dragged
  TColor delv = 255;           ///< "При удалении" for vertices (stored, not drawn)
  TColor colore = 0;           ///< normal edge colour and the rubber band
  TColor mevee = 32768;        ///< edge under the mouse
  TColor dele = 255;           ///< "При удалении" for edges (stored, not drawn)
  TColor Rect = 0;             ///< frame of the drawing area
  TColor NA = 0;               ///< unused
  TColor selV = 8421376;       ///< vertex outline of a highlighted graph
  TColor sele = 8421376;       ///< edge colour of a highlighted graph
  std::int32_t delta = 3;      ///< half-width of the band in which an edge counts as hit (0..7)
  std::int32_t rad = 10;       ///< vertex radius in pixels (7..20)
  bool ShowNameV = true;       ///< draw vertex numbers
  bool ShownameE = true;       ///< draw edge names "e<j>"
  bool ShowVes = false;        ///< draw edge weights
  std::int32_t sizefont = 12;  ///< font height of the vertex numbers (7..42)
  bool move = false;           ///< cleared on every button release; read by nothing
  std::int32_t scale = 100;    ///< percentage of `rad` by which edges are shortened
  std::int32_t x0 = 0, y0 = 0;
  std::int32_t dx = 0, dy = 0;  ///< where the left button last went down on empty canvas
  std::int32_t xm = 0, ym = 0;
  std::int32_t he = 360;  ///< drawing area height
  std::int32_t wi = 360;  ///< drawing area width
  std::string filesave;   ///< options file in use
};

/// Standard settings ("Стандартные") with a 360 × 360 drawing area; a constant, never changed.
const Colorarray& StandardColors();

}  // namespace uz
