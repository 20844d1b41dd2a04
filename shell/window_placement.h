#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace shell {

// Where a window of `size` goes when its stored top-left corner is `stored`:
// there, unless it would not fit in `area` (the screen's available part);
// then moved just enough to fit, and when `area` is too small for it, its
// top-left corner at `area`'s.
QPoint FittedPosition(QPoint stored, QSize size, const QRect& area);

}  // namespace shell
