#pragma once
#include <string>

#include "picture/curve_fit.h"

namespace picture {

// `path` as SVG path data: an absolute move to its start, then each piece as
// a relative line or cubic, numbers with at most two decimals. Deterministic
// and independent of the locale.
std::string SmoothPathData(const FittedPath& path);

}  // namespace picture
