#pragma once
#include <cstddef>
#include <string>

#include "picture/curve_fit.h"

namespace picture {

// SVG path data for a fitted path: an absolute "M" at its start, then each
// piece as a line or cubic, relative or absolute whichever is shorter, a
// command letter only where it changes. Every coordinate is rounded to
// tenths of a pixel (at most 0.071 px from the fitted point); relative
// offsets run from the rounded previous end, so rounding never adds up.
// Numbers drop trailing zeros and a leading "0"; a minus sign separates
// without a space. No pieces: a line of length zero (a round dot).
// Locale-independent; the same path always gives the same bytes.
std::string SmoothPathData(const FittedPath& path);

// The length of SmoothPathData(path), or some length beyond `limit` once it
// is sure to pass that (the rest is not measured).
std::size_t SmoothPathDataSize(const FittedPath& path, std::size_t limit);

}  // namespace picture
