/*
 * Turns the recorded strokes into one SVG string. DrawingSvg writes the header and the optional
 * background, then walks the slots and adds a path for each stroke that holds codes. The path text
 * comes from PathData, which merges equal steps into segments, or from FitStroke and
 * SmoothPathData in the smooth style. The short overload forwards to the long one with nothing
 * extra to insert.
 */
#include "picture/drawing_svg.h"

#include <cstdint>
#include <cstdio>

#include "gfx/unit_steps.h"
#include "picture/board_geometry.h"
#include "picture/path_data.h"

namespace picture {

namespace {

std::string Hex(gfx::TColor rgb) {  // $00BBGGRR as #rrggbb
  // Room for '#', six digits and the closing zero; the masks keep each channel to two digits. Red
  // sits in the low byte, so 0x0080FF becomes #ff8000.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  return text;
}

// v, or v + 0.5 when `half`, as SVG writes a number.
std::string Coordinate(std::int32_t v, bool half) {
  if (!half) return std::to_string(v);
  // Works on the doubled value so that the sign and the half stay right below zero: v = -1 gives
  // twice = -1, written "-0.5", where v followed by ".5" would read -1.5.
  const long long twice = 2LL * v + 1;
  return (twice < 0 ? "-" : "") + std::to_string((twice < 0 ? -twice : twice) / 2) + ".5";
}

// Absolute start, then relative segments, one per run of equal steps.
std::string PathData(const stroke::StrokeStore& store, int slot) {
  const stroke::StrokeHeader& h = store.Header(slot);
  const bool half = h.PenWidth % 2 != 0;
  std::string d = "M" + Coordinate(h.StartX, half) + " " + Coordinate(h.StartY, half);
  const int n = store.Count(slot);
  gfx::TPoint run{0, 0};
  int runCode = -1;
  // One pass beyond the last code, with code -1, writes out the final run before the loop ends.
  for (int i = 0; i <= n; ++i) {
    const int code = i < n ? store.Code(slot, i) : -1;
    // The low three bits are the direction and bit 8 doubles the step, so codes 0, 8, 0 form one
    // run of four unit steps. The test for code >= 0 must come first, since -1 & 7 is 7 and would
    // pass for direction 7.
    if (code >= 0 && (code & 7) == runCode) {
      const int times = code & 8 ? 2 : 1;
      run.x += times * gfx::kUnitSteps[runCode].x;
      run.y += times * gfx::kUnitSteps[runCode].y;
      continue;
    }
    if (runCode >= 0) d += "l" + std::to_string(run.x) + " " + std::to_string(run.y);
    if (code < 0) break;
    runCode = code & 7;
    const int times = code & 8 ? 2 : 1;
    run = {times * gfx::kUnitSteps[runCode].x, times * gfx::kUnitSteps[runCode].y};
  }
  return d;
}

}  // namespace

std::string DrawingSvg(const stroke::StrokeStore& store, bool background, PathStyle style) {
  return DrawingSvg(store, background, style, "", [](int) { return std::string(); });
}

std::string DrawingSvg(const stroke::StrokeStore& store, bool background, PathStyle style, const std::string& head,
                       const std::function<std::string(int slot)>& pathAttributes) {
  const std::string w = std::to_string(BoardWidth), h = std::to_string(BoardHeight);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                    "\" viewBox=\"0 0 " + w + " " + h + "\">\n" + head;
  if (background) svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + Hex(BoardColor) + "\"/>\n";
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot) {
    // Header is read only after this check, and FitStroke thus gets only strokes with at least one
    // code.
    if (!store.HasBlock(slot) || store.Count(slot) == 0) continue;
    const stroke::StrokeHeader& hd = store.Header(slot);
    const std::string d = style == PathStyle::kSmooth ? SmoothPathData(FitStroke(store, slot)) : PathData(store, slot);
    // pathAttributes is called for each path written, so it must hold a callable; its text goes in
    // unescaped.
    svg += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + Hex(hd.PenColor) +
           "\" stroke-width=\"" + std::to_string(hd.PenWidth) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + pathAttributes(slot) + "/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace picture
