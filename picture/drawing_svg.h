#pragma once
#include <functional>
#include <string>

#include "picture/board_paths.h"
#include "stroke/stroke_store.h"

namespace picture {

// The record as an SVG image of the board: a rectangle of the board colour
// (left out without `background`), then one path per stroke that holds codes,
// in slot order, with the stroke's colour and width, round caps and joins, in
// board pixels (viewBox 0 0 800 500). A path runs through the centres of the
// pen's discs: pixel centres (x + 0.5, y + 0.5) for odd widths, pixel corners
// (x, y) for even ones; a run of equal steps is one segment. With
// PathStyle::kSmooth each path is the stroke fitted with curves instead.
std::string DrawingSvg(const stroke::StrokeStore& store, bool background = true,
                       PathStyle style = PathStyle::kExact);

// The same image with `head` right after the opening <svg> tag and each
// path's attributes followed by `pathAttributes(slot)` (each starting with a space).
std::string DrawingSvg(const stroke::StrokeStore& store, bool background, PathStyle style, const std::string& head,
                       const std::function<std::string(int slot)>& pathAttributes);

}  // namespace picture
