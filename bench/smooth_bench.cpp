// The smooth view, measured side by side with its yardsticks:
//   - a full repaint of the worst-case drawing (nine strokes of MaxCodes
//     codes) in the smooth view, at device pixel ratio 1 and 2, against the
//     exact board's replay and against Qt drawing the same strokes as a
//     straightforward program would: an antialiased polyline through every
//     step centre, at the same ratio;
//   - a mouse move while drawing in the smooth view (ratio 2), with eight
//     long strokes on the board beside the one being drawn against none;
//   - the fit of the longest stroke at its release against the exact replay
//     of that stroke.
// The smooth repaint includes the exact board's replay beneath it (the exact
// board is kept in both views); the fitted paths are kept from a first paint.
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <string>

#include "bench/bench_table.h"
#include "bench/worst_case.h"
#include "picture/curve_fit.h"
#include "shell/smooth_board.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

constexpr int kRepetitions = 5;  // the median is reported
constexpr int kPen = 2;          // the board's starting pen

// The main window on a headless host, holding the worst-case drawing (or
// `strokes` of its walks), its smooth picture at `ratio`, in the view asked for.
struct Board {
  Board(int strokes, qreal ratio, bool smooth) : smoothBoard(form.Board().View()) {
    form.AttachHost(&host);
    form.DoCreate();
    form.PaintPending();
    smoothBoard.SetRatio(ratio);
    form.Board().SetPenWidth(kPen);
    if (strokes > 0) ok = bench::StoreWalks(form.Board().Store(), bench::WorstCaseWalks(strokes), kPen);
    form.Board().View().SetSmooth(smooth);
    form.RepaintBoard();  // fits the strokes once
  }
  tk::HeadlessHost host;
  window::TForm1 form;
  shell::SmoothBoard smoothBoard;
  bool ok = true;
};

void Repaint(benchmark::State& state, qreal ratio, bool smooth) {
  Board b(stroke::MaxStrokes, ratio, smooth);
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  if (smooth && b.smoothBoard.Image().width() != static_cast<int>(bench::kBoardWidth * ratio))
    return state.SkipWithError("no smooth picture");
  for (auto _ : state) b.form.RepaintBoard();
}

// Every step centre of every stroke, as a straightforward program would keep them.
void QtPolylines(benchmark::State& state, qreal ratio) {
  Board b(stroke::MaxStrokes, ratio, false);
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  std::vector<QPolygonF> lines;
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot) {
    QPolygonF line;
    for (const picture::PathPoint& p : picture::StepCentres(b.form.Strokes(), slot)) line << QPointF(p.x, p.y);
    lines.push_back(line);
  }
  QImage image(static_cast<int>(bench::kBoardWidth * ratio), static_cast<int>(bench::kBoardHeight * ratio),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, bench::kBoardWidth, bench::kBoardHeight), QColor(0xFF, 0xFF, 0xE0));
    p.setPen(QPen(Qt::black, kPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& line : lines) p.drawPolyline(line);
  }
  benchmark::DoNotOptimize(image.constBits());
}

// As bench/mouse_move_bench: a 10-step segment back and forth, the stroke
// started again every few hundred moves outside the timing.
void SmoothMove(benchmark::State& state, int storedStrokes) {
  Board b(storedStrokes, 2, true);
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  window::TForm1& form = b.form;
  const int fx = bench::kBoardLeft + 300, fy = bench::kBoardTop + 250;
  const int tx = fx + 10, ty = fy + 4;
  auto start = [&] {
    form.MouseDown(tk::mbLeft, tk::ssLeft, fx, fy);
    form.MouseMove(tk::ssLeft, tx, ty);  // the picture beneath the stroke put aside
    form.Surface().TakeDirty();
  };
  auto restart = [&] {
    form.MouseUp(tk::mbLeft, 0, fx, fy);
    form.Board().Store().RemoveLast();
    form.Board().View().Forget(form.Strokes().StrokeCount() + 1);
    start();
  };
  start();
  if (form.Strokes().StrokeCount() != storedStrokes + 1) return state.SkipWithError("the stroke did not begin");
  int moves = 0;
  for (auto _ : state) {
    if (++moves == 400) {
      state.PauseTiming();
      restart();
      moves = 0;
      state.ResumeTiming();
    }
    if (moves & 1)
      form.MouseMove(tk::ssLeft, fx, fy);
    else
      form.MouseMove(tk::ssLeft, tx, ty);
    benchmark::DoNotOptimize(form.Surface().TakeDirty());
  }
}

// The longest stroke's fit, as at its release; and its exact replay.
void FitAtRelease(benchmark::State& state) {
  Board b(1, 1, true);
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  window::BoardView& view = b.form.Board().View();
  for (auto _ : state) {
    view.Forget(1);
    benchmark::DoNotOptimize(view.Path(1).path.pieces.data());
  }
}

void ExactStroke(benchmark::State& state) {
  Board b(1, 1, false);
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  for (auto _ : state) b.form.Strokes().DrawStroke(1, b.form.PaintBox1->Canvas());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const int r : {1, 2}) {
    const std::string at = "/ratio:" + std::to_string(r);
    benchmark::RegisterBenchmark(("smooth_repaint" + at).c_str(), Repaint, r, true)
        ->MinTime(0.2)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(("exact_repaint" + at).c_str(), Repaint, r, false)
        ->MinTime(0.2)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(("qt_polylines" + at).c_str(), QtPolylines, r)
        ->MinTime(0.2)->Repetitions(kRepetitions);
  }
  benchmark::RegisterBenchmark("smooth_move_no_strokes", SmoothMove, 0)->MinTime(0.1)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("smooth_move_nine_strokes", SmoothMove, stroke::MaxStrokes - 1)
      ->MinTime(0.1)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("fit_at_release", FitAtRelease)->MinTime(0.2)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("exact_stroke", ExactStroke)->MinTime(0.2)->Repetitions(kRepetitions);
  bench::Collector c;
  benchmark::RunSpecifiedBenchmarks(&c);

  for (const int r : {1, 2}) {
    const std::string at = "/ratio:" + std::to_string(r);
    bench::SpeedupRow("smooth view repaint, worst case, ratio " + std::to_string(r) + ", vs Qt polylines",
                      c.Median("smooth_repaint" + at), c.Median("qt_polylines" + at), 3);
    const double smooth = c.Median("smooth_repaint" + at), exact = c.Median("exact_repaint" + at);
    bench::Row("smooth view repaint, worst case, ratio " + std::to_string(r) + ", vs exact replay",
               bench::Time(smooth), bench::Time(exact),
               smooth > 0 && exact > 0 ? bench::Ratio(smooth / exact) : "-", "< 16 ms",
               smooth > 0 && smooth < 0.016 ? "yes" : "no");
  }
  bench::CostRow("smooth view mouse move, ratio 2, nine strokes vs none", c.Median("smooth_move_nine_strokes"),
                 c.Median("smooth_move_no_strokes"), 1.1);
  const double fit = c.Median("fit_at_release"), exact = c.Median("exact_stroke");
  bench::Row("fit of the longest stroke at release vs its exact replay", bench::Time(fit), bench::Time(exact),
             fit > 0 && exact > 0 ? bench::Ratio(fit / exact) : "-", "< 16 ms", fit > 0 && fit < 0.016 ? "yes" : "no");
  return 0;
}
