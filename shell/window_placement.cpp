#include "shell/window_placement.h"

#include <algorithm>

namespace shell {

QPoint FittedPosition(QPoint stored, QSize size, const QRect& area) {
  // QRect's right() and bottom() are the last pixels inside.
  const int x = std::max(std::min(stored.x(), area.right() + 1 - size.width()), area.left());
  const int y = std::max(std::min(stored.y(), area.bottom() + 1 - size.height()), area.top());
  return {x, y};
}

}  // namespace shell
