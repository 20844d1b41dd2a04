#include "shell/smooth_board.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <cmath>
#include <memory>
#include <new>
#include <span>

#include "picture/board_geometry.h"
#include "picture/path_prefix.h"
#include "shell/board_vectors.h"
#include "shell/form_window.h"
#include "window/unit1.h"

namespace shell {

namespace {

QColor ToQColor(gfx::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QPen PenOf(gfx::TColor color, int width) {
  return QPen(ToQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A pen's disc centre on the board: pixel centres for odd widths, corners for even ones.
QPointF CentreOf(gfx::TPoint p, int width) {
  const double offset = width % 2 != 0 ? 0.5 : 0.0;
  return {p.x + offset, p.y + offset};
}

const QRect kBoard(0, 0, picture::BoardWidth, picture::BoardHeight);

QRect ToQRect(const gfx::TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()) & kBoard; }

// `area` in the image's own pixels.
QRect DeviceRect(const QRect& area, qreal ratio) {
  const int left = static_cast<int>(std::floor(area.left() * ratio));
  const int top = static_cast<int>(std::floor(area.top() * ratio));
  const int right = static_cast<int>(std::ceil((area.right() + 1) * ratio));
  const int bottom = static_cast<int>(std::ceil((area.bottom() + 1) * ratio));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Qt strokes a long path that crosses itself many times slowly (every
// crossing is an edge on each scan line of the outline), so a path is drawn
// in runs of this many pieces, and only the runs that reach the clip.
constexpr std::size_t kRunPieces = 8;

void DrawPath(QPainter& p, const picture::FittedPath& path, int width, const QRect& clip) {
  const QRectF within(clip);
  // A run's reach: its controls' rectangle (a straight one has no height or width) grown by the pen.
  const auto reaches = [&](const QPainterPath& q) {
    return q.controlPointRect().adjusted(-width, -width, width, width).intersects(within);
  };
  if (path.pieces.empty()) {
    const QPainterPath dot = ToPainterPath(path);
    if (reaches(dot)) p.drawPath(dot);
    return;
  }
  for (std::size_t first = 0; first < path.pieces.size(); first += kRunPieces) {
    picture::FittedPath run;
    run.start = first == 0 ? path.start : path.pieces[first - 1].end;
    const std::size_t last = std::min(path.pieces.size(), first + kRunPieces);
    run.pieces.assign(path.pieces.begin() + static_cast<std::ptrdiff_t>(first),
                      path.pieces.begin() + static_cast<std::ptrdiff_t>(last));
    const QPainterPath q = ToPainterPath(run);
    if (reaches(q)) p.drawPath(q);
  }
}

// A painter on `image` in board pixels, antialiased, clipped to `area`.
void Begin(QPainter& p, QImage& image, const QRect& area) {
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(area);
  p.setBrush(Qt::NoBrush);
}

}  // namespace

SmoothBoard::SmoothBoard(window::BoardView& view) : view_(view) {
  view_.OnOrder = [this](window::BoardView&, const window::SmoothOrder& o) { Order(o); };
}

SmoothBoard::~SmoothBoard() { view_.OnOrder = nullptr; }

void SmoothBoard::Prepare() {
  const QSize size(static_cast<int>(std::ceil(picture::BoardWidth * ratio_)),
                   static_cast<int>(std::ceil(picture::BoardHeight * ratio_)));
  if (image_.size() == size && image_.devicePixelRatio() == ratio_) return;
  image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  image_.setDevicePixelRatio(ratio_);
  under_ = QImage();
  committed_ = QImage();
  base_ = QImage();
  based_.clear();
  tail_.clear();
  tail_area_ = QRect();
  live_ = 0;
  Fill(image_, kBoard);
}

void SmoothBoard::SetRatio(qreal ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  if (image_.isNull()) return;  // made at the first order
  Prepare();
  PaintRecord(kBoard, -1);
}

void SmoothBoard::Paint(QPainter& painter, QPoint at, const QRect& area) const {
  if (image_.isNull()) return;
  const QRect a = area & kBoard;
  if (a.isEmpty()) return;
  painter.drawImage(QRectF(a.translated(at)), image_, QRectF(DeviceRect(a, ratio_)));
}

void SmoothBoard::Order(const window::SmoothOrder& o) {
  Prepare();
  try {
    switch (o.kind) {
      case window::SmoothOrder::kClear: {
        const QRect area = ToQRect(o.clip);
        Fill(image_, area);
        if (live_ != 0) {
          Fill(under_, area);
          if (!committed_.isNull()) Fill(committed_, area);
        }
        Changed(area);
        break;
      }
      case window::SmoothOrder::kRecord: PaintRecord(ToQRect(o.clip), o.steps); break;
      case window::SmoothOrder::kSegment: PaintSegment(o); break;
      case window::SmoothOrder::kStrokeEnd: EndStroke(o.slot); break;
    }
  } catch (const std::bad_alloc&) {
    // No memory for a path: this order shows nothing; the next repaint tries again.
  }
}

void SmoothBoard::Fill(QImage& image, const QRect& area) const {
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(area, ToQColor(picture::BoardColor));
}

// The live stroke, when there is one, goes over the rest as its steps and
// starts a live line again: the rest is what its end restores.
void SmoothBoard::PaintRecord(const QRect& area, std::int64_t steps) {
  if (area.isEmpty()) return;
  const int live = view_.LiveSlot();
  std::vector<window::BoardView::Shown> shown = view_.ShownAt(steps);
  std::erase_if(shown, [live](const window::BoardView::Shown& s) { return s.slot == live; });
  std::size_t whole = 0;
  while (whole < shown.size() && shown[whole].fraction >= 1) ++whole;
  KeepWhole(std::span(shown).first(whole));
  Copy(base_, image_, area);
  QPainter p;
  Begin(p, image_, area);
  for (const window::BoardView::Shown& s : std::span(shown).subspan(whole)) {
    const picture::StrokePath& path = view_.Path(s.slot);
    p.setPen(PenOf(path.color, path.width));
    DrawPath(p, picture::PathPrefix(path.path, s.fraction), path.width, area);
  }
  p.end();
  if (live == 0 || steps >= 0) {
    live_ = 0;
    Changed(area);
    return;
  }
  if (live_ != live) {
    under_ = image_.copy();
    live_ = live;
    live_area_ = QRect();
  } else {
    Copy(image_, under_, area);
  }
  const picture::StrokePath& path = view_.Path(live);
  Begin(p, image_, area);
  p.setPen(PenOf(path.color, path.width));
  DrawPath(p, path.path, path.width, area);
  p.end();
  committed_ = image_.copy();
  tail_.clear();
  live_area_ |= area;
  Changed(area);
}

// The line since the last commit is drawn as one polyline over the picture
// as the commit left it, so that its segments' round ends, overlapping, do
// not darken the antialiased edge step after step. The commit is a copy of
// that line's rectangle: the cost of a move stays with the last few segments.
void SmoothBoard::PaintSegment(const window::SmoothOrder& o) {
  if (!view_.Store().HasBlock(o.slot)) return;
  const stroke::StrokeHeader& h = view_.Store().Header(o.slot);
  if (live_ != o.slot) {
    under_ = image_;  // shared until the line below writes
    committed_ = image_;
    live_ = o.slot;
    live_area_ = QRect();
    tail_.clear();
  }
  if (tail_.empty()) tail_.push_back(CentreOf(o.from, h.PenWidth));
  tail_.push_back(CentreOf(o.to, h.PenWidth));
  const int reach = h.PenWidth / 2 + 3;  // the pen's radius, the antialiased edge and the fit's pixel
  const QRect area = tail_area_ | (QRect(QPoint(std::min(o.from.x, o.to.x) - reach, std::min(o.from.y, o.to.y) - reach),
                                         QPoint(std::max(o.from.x, o.to.x) + reach, std::max(o.from.y, o.to.y) + reach)) &
                                   kBoard);
  Copy(committed_, image_, area);
  QPainter p;
  Begin(p, image_, area);
  p.setPen(PenOf(h.PenColor, h.PenWidth));
  p.drawPolyline(tail_.data(), static_cast<int>(tail_.size()));
  p.end();
  tail_area_ = area;
  live_area_ |= area;
  Changed(area);
  if (tail_.size() >= kTailPoints || area.width() * area.height() > kTailArea) {
    Copy(image_, committed_, area);
    tail_.erase(tail_.begin(), tail_.end() - 1);
    tail_area_ = QRect();
  }
}

void SmoothBoard::EndStroke(int slot) {
  tail_.clear();
  tail_area_ = QRect();
  committed_ = QImage();
  if (live_ != slot || live_area_.isEmpty()) {
    live_ = 0;
    return;
  }
  live_ = 0;
  Copy(under_, image_, live_area_);
  under_ = QImage();
  if (view_.Store().HasBlock(slot) && view_.Store().Count(slot) > 0) {
    const picture::StrokePath& path = view_.Path(slot);
    QPainter p;
    Begin(p, image_, live_area_);
    p.setPen(PenOf(path.color, path.width));
    DrawPath(p, path.path, path.width, live_area_);
    p.end();
  }
  Changed(live_area_);
}

// The strokes in `whole` drawn whole over the board, as the base picture
// keeps them: what it holds already of them stays, the rest is drawn on.
void SmoothBoard::KeepWhole(std::span<const window::BoardView::Shown> whole) {
  bool holds = base_.size() == image_.size() && based_.size() <= whole.size();
  for (std::size_t i = 0; holds && i < based_.size(); ++i)
    holds = based_[i].first == whole[i].slot && based_[i].second == view_.Generation(whole[i].slot);
  if (!holds) {
    base_ = QImage(image_.size(), image_.format());
    base_.setDevicePixelRatio(ratio_);
    Fill(base_, kBoard);
    based_.clear();
  }
  if (based_.size() == whole.size()) return;
  QPainter p;
  Begin(p, base_, kBoard);
  for (const window::BoardView::Shown& s : whole.subspan(based_.size())) {
    const picture::StrokePath& path = view_.Path(s.slot);
    p.setPen(PenOf(path.color, path.width));
    DrawPath(p, path.path, path.width, kBoard);
    based_.emplace_back(s.slot, view_.Generation(s.slot));
  }
}

void SmoothBoard::Copy(const QImage& from, QImage& to, const QRect& area) const {
  QPainter p(&to);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QRectF(area), from, QRectF(DeviceRect(area, ratio_)));
}

void SmoothBoard::Changed(const QRect& area) {
  if (OnChange && !area.isEmpty()) OnChange(*this, area);
}

namespace {

// Owns the picture for the window's life, as one of its children.
class SmoothBoardHolder : public QObject {
 public:
  SmoothBoardHolder(FormWindow& window, window::BoardView& view, const gfx::TRect& box)
      : QObject(&window), board_(view), at_(box.Left, box.Top) {
    board_.SetRatio(window.devicePixelRatioF());
    board_.OnChange = [&window, this](SmoothBoard&, const QRect& area) {
      const QRect r = area.translated(at_);
      window.Form().Surface().MarkDirty({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    };
    window.OnPaintOver = [this, &view](FormWindow& w, QPainter& painter, const QRegion& region) {
      if (!view.Smooth()) return;
      if (w.devicePixelRatioF() != board_.Ratio()) {  // another screen: the whole picture anew
        board_.SetRatio(w.devicePixelRatioF());
        w.update(QRect(at_, QSize(picture::BoardWidth, picture::BoardHeight)));
      }
      for (const QRect& r : region) board_.Paint(painter, at_, r.translated(-at_));
    };
  }

 private:
  SmoothBoard board_;
  QPoint at_;  // the board's corner in the window
};

}  // namespace

void AttachSmoothBoard(FormWindow& window) {
  auto* form = dynamic_cast<window::TForm1*>(&window.Form());
  if (form == nullptr) return;
  new SmoothBoardHolder(window, form->Board().View(), form->PaintBox1->BoundsRect());
}

}  // namespace shell
