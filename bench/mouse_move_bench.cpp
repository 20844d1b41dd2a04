// One mouse move: the main window's move handler for a 10-pixel segment, with
// no stroke stored and with eight full strokes stored beside the one being
// drawn (nine in all). The pointer goes back and forth between two points, and
// every few hundred moves the stroke starts again (outside the timing) so it
// never fills up. The rectangle handed to the host is checked against the
// segment's bounds grown by the pen's radius.
#include <cstdio>
#include <string>

#include "bench/bench_table.h"
#include "bench/worst_case.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

constexpr int kRepetitions = 5;  // the median is reported
constexpr int kMovesPerStroke = 400;  // at most 10 codes each, well below MaxCodes
// Board pixels; the segment is 10 steps long.
constexpr gfx::TPoint kFrom{300, 250}, kTo{310, 254};

std::string g_shown;   // the last rectangle checked, for the table
std::string g_bound;

std::string Size(const gfx::TRect& r) {
  return std::to_string(r.Width()) + "×" + std::to_string(r.Height()) + " px";
}

void MouseMove(benchmark::State& state, int storedStrokes, int penWidth) {
  tk::HeadlessHost host;
  window::TForm1 form;
  form.AttachHost(&host);
  form.DoCreate();
  form.PaintPending();
  form.Board().SetPenWidth(penWidth);
  if (storedStrokes > 0) {
    const auto walks = bench::WorstCaseWalks(storedStrokes);
    if (!bench::StoreWalks(form.Board().Store(), walks, penWidth))
      return state.SkipWithError("the store refused the drawing");
    form.Board().RepaintBoard();
  }
  const int fx = bench::kBoardLeft + kFrom.x, fy = bench::kBoardTop + kFrom.y;
  const int tx = bench::kBoardLeft + kTo.x, ty = bench::kBoardTop + kTo.y;
  // What a move from one point to the other may hand to the host.
  const gfx::TRect bound =
      gfx::RectSpanning({fx, fy}, {tx, ty}).Inflate(penWidth / 2);

  auto start = [&] {
    form.MouseDown(tk::mbLeft, tk::ssLeft, fx, fy);
    form.Surface().TakeDirty();
  };
  auto restart = [&] {
    form.MouseUp(tk::mbLeft, 0, fx, fy);
    form.Board().Store().RemoveLast();
    start();
  };
  start();
  if (form.Strokes().StrokeCount() != storedStrokes + 1)
    return state.SkipWithError("the stroke did not begin");

  // One checked move, outside the timing.
  form.MouseMove(tk::ssLeft, tx, ty);
  const gfx::TRect shown = form.Surface().TakeDirty();
  if (shown.Empty() || shown.Unite(bound) != bound) {
    char msg[160];
    std::snprintf(msg, sizeof msg, "the host was handed [%d,%d)-[%d,%d), beyond [%d,%d)-[%d,%d)",
                  shown.Left, shown.Top, shown.Right, shown.Bottom, bound.Left, bound.Top,
                  bound.Right, bound.Bottom);
    return state.SkipWithError(msg);
  }
  g_shown = Size(shown);
  g_bound = Size(bound);
  restart();

  int moves = 0;
  for (auto _ : state) {
    if (moves == kMovesPerStroke) {
      state.PauseTiming();
      restart();
      moves = 0;
      state.ResumeTiming();
    }
    // Odd moves go out, even ones come back; each is the same 10-step segment.
    if (++moves & 1)
      form.MouseMove(tk::ssLeft, tx, ty);
    else
      form.MouseMove(tk::ssLeft, fx, fy);
    benchmark::DoNotOptimize(form.Surface().TakeDirty());  // what the host does after each move
  }
  if (!host.messages.empty()) state.SkipWithError(("the board said: " + host.messages[0].English()).c_str());
}

std::string Name(const char* what, int width) { return std::string(what) + "/pen:" + std::to_string(width); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const int widths[] = {2, 5};  // the board's starting pen, and the widest button
  for (int w : widths) {
    benchmark::RegisterBenchmark(Name("move_no_strokes", w).c_str(), MouseMove, 0, w)
        ->MinTime(0.1)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(Name("move_nine_strokes", w).c_str(), MouseMove,
                                 stroke::MaxStrokes - 1, w)
        ->MinTime(0.1)->Repetitions(kRepetitions);
  }
  bench::Collector c;
  benchmark::RunSpecifiedBenchmarks(&c);

  for (int w : widths) {
    const std::string pen = std::to_string(w);
    bench::CostRow("mouse move, pen " + pen + ", nine strokes vs none",
                   c.Median(Name("move_nine_strokes", w)), c.Median(Name("move_no_strokes", w)),
                   1.1);
  }
  std::string error = c.Error(Name("move_no_strokes", 2));
  for (int w : widths)
    for (const char* n : {"move_no_strokes", "move_nine_strokes"})
      if (error.empty()) error = c.Error(Name(n, w));
  bench::Row("mouse move, rectangle shown (pen 5)", error.empty() ? g_shown : error,
             "segment + pen radius: " + g_bound, "-", "inside", error.empty() ? "yes" : "no");
  benchmark::Shutdown();
}
