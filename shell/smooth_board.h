#pragma once
#include <QImage>
#include <QRect>
#include <QPointF>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "window/board_view.h"

class QPainter;
class QRegion;

namespace shell {

class FormWindow;

// The smooth view's picture of the board: every stroke as its fitted curve,
// antialiased by Qt on an image of the board's size at the screen's
// resolution (Ratio() device pixels a board pixel). It paints what the
// view orders, when the exact board paints the same on its canvas:
//   - a live segment with a round-capped line (with the few before it, as
//     one polyline), only the segment's rectangle; the picture as it was
//     before the stroke began is kept aside;
//   - at the stroke's end its fitted path in place of the live line: the
//     line's rectangle restored from before the stroke, the path drawn in it;
//   - a clear or the record (cut at a step count: each path shown up to that
//     part of its length) over the rectangle ordered. The strokes shown whole
//     come from a base picture kept with them: a repaint is a copy of it, and
//     a stroke added at the end (a release, a bring back, a playback going on
//     to the next stroke) is drawn on it alone; any other change draws it anew.
class SmoothBoard {
 public:
  explicit SmoothBoard(window::BoardView& view);  // takes the view's orders until destroyed
  ~SmoothBoard();
  SmoothBoard(const SmoothBoard&) = delete;
  SmoothBoard& operator=(const SmoothBoard&) = delete;

  qreal Ratio() const { return ratio_; }
  // A new ratio makes a new picture: the whole record painted at it.
  void SetRatio(qreal ratio);
  const QImage& Image() const { return image_; }  // board pixels scaled by Ratio(); null before the first paint

  // Copies the picture's `area` (board pixels) to `painter` with the board's
  // corner at `at`, device pixel for device pixel.
  void Paint(QPainter& painter, QPoint at, const QRect& area) const;

  std::function<void(SmoothBoard& Sender, const QRect& area)> OnChange;  // `area` (board pixels) painted anew

 private:
  void Order(const window::SmoothOrder& order);
  void Fill(QImage& image, const QRect& area) const;
  void PaintRecord(const QRect& area, std::int64_t steps);
  void PaintSegment(const window::SmoothOrder& order);
  void EndStroke(int slot);
  void Changed(const QRect& area);
  void Copy(const QImage& from, QImage& to, const QRect& area) const;
  void KeepWhole(std::span<const window::BoardView::Shown> whole);  // `area` of board pixels, replaced
  void Prepare();  // an image of the board's size at the ratio

  window::BoardView& view_;
  qreal ratio_ = 1;
  QImage image_;
  static constexpr std::size_t kTailPoints = 16;  // a live polyline this long is committed
  static constexpr int kTailArea = 96 * 96;        // and so is one over this many board pixels

  QImage base_;  // the board with the strokes of based_ drawn whole, in order
  std::vector<std::pair<int, std::uint64_t>> based_;  // slot and generation of each
  QImage under_;      // the picture before the live stroke began
  QImage committed_;  // with the live line up to the tail's first point
  int live_ = 0;      // the stroke whose live line the picture holds, 0 when none
  QRect live_area_;   // board pixels holding that line
  std::vector<QPointF> tail_;  // the live line's disc centres since the commit
  QRect tail_area_;            // board pixels the tail was drawn in
};

// Shows a smooth picture of the board over the window of a form that has a
// board, whenever its view is smooth; nothing for any other form.
void AttachSmoothBoard(FormWindow& window);

}  // namespace shell
