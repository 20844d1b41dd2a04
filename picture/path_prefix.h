#pragma once
#include "picture/curve_fit.h"

namespace picture {

// The start of `path` up to `fraction` (0 to 1) of its length, as the same
// kind of pieces: whole pieces, then the piece the cut falls in ended there
// (a cubic split where its length reaches the cut, measured on 16 chords).
// 0 or less: a dot at the start; 1 or more: the whole path.
FittedPath PathPrefix(const FittedPath& path, double fraction);

}  // namespace picture
