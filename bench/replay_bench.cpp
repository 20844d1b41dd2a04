// Worst-case full repaint: clear plus replay of nine strokes of doubled codes
// (about 90,000 one-pixel steps) at pen widths 1..5, beside QPainter drawing
// the same one-pixel segments and beside a floor that clears the board and
// writes each covered pixel once.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/worst_case.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

constexpr int kMinWidth = 1, kMaxWidth = 5;
constexpr int kRepetitions = 5;  // the median is reported

const std::vector<bench::Walk>& Walks() {
  static const std::vector<bench::Walk> walks = bench::WorstCaseWalks();
  return walks;
}

// The main window on a headless host with the worst-case drawing stored at one width.
struct Board {
  explicit Board(int penWidth) {
    form.AttachHost(&host);
    form.DoCreate();
    form.PaintPending();
    ok = bench::StoreWalks(form.Board().Store(), Walks(), penWidth);
  }
  tk::HeadlessHost host;
  window::TForm1 form;
  bool ok = false;
};

void Replay(benchmark::State& state, int width) {
  Board b(width);
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  for (auto _ : state) {
    b.form.Board().RepaintBoard();
    benchmark::ClobberMemory();
  }
}

void QtPainter(benchmark::State& state, int width) {
  Board b(width);  // the same steps the replay takes
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  std::vector<QLine> steps;
  for (int slot = 1; slot <= b.form.Strokes().StrokeCount(); ++slot)
    bench::ForEachStep(b.form.Strokes(), slot, [&](gfx::TPoint p, gfx::TPoint q) {
      steps.emplace_back(p.x, p.y, q.x, q.y);
    });
  state.counters["steps"] = static_cast<double>(steps.size());
  QImage image(bench::kBoardWidth, bench::kBoardHeight, QImage::Format_RGB32);
  const QColor board = QColor::fromRgb(gfx::ToPixel(window::BoardColor));
  QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (auto _ : state) {
    image.fill(board);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    for (const QLine& l : steps) p.drawLine(l);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// Clear the board row by row, then write each pixel the replay covers once.
void Floor(benchmark::State& state, int width) {
  Board b(width);
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  gfx::Surface& s = b.form.Surface();
  b.form.Board().ClearBoard();
  const std::uint32_t paper = s.Scanline(bench::kBoardTop)[bench::kBoardLeft];
  b.form.Board().RepaintBoard();
  std::vector<std::uint32_t> covered;  // offsets from the surface's first pixel
  std::uint32_t ink = 0;
  for (int y = bench::kBoardTop; y < bench::kBoardTop + bench::kBoardHeight; ++y)
    for (int x = bench::kBoardLeft; x < bench::kBoardLeft + bench::kBoardWidth; ++x)
      if (s.Scanline(y)[x] != paper) {
        ink = s.Scanline(y)[x];
        covered.push_back(static_cast<std::uint32_t>(y * s.Pitch() + x));
      }
  if (covered.empty()) return state.SkipWithError("the replay covered nothing");
  state.counters["pixels"] = static_cast<double>(covered.size());

  std::uint32_t* bits = s.Scanline(0);
  for (auto _ : state) {
    for (int y = bench::kBoardTop; y < bench::kBoardTop + bench::kBoardHeight; ++y)
      std::fill_n(bits + y * s.Pitch() + bench::kBoardLeft, bench::kBoardWidth, paper);
    for (std::uint32_t o : covered) bits[o] = ink;
    benchmark::ClobberMemory();
  }
}

std::string Name(const char* what, int width) { return std::string(what) + "/pen:" + std::to_string(width); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Interleaved per width so that a noisy stretch of the run hits all three alike.
  for (int w = kMinWidth; w <= kMaxWidth; ++w) {
    benchmark::RegisterBenchmark(Name("replay", w).c_str(), Replay, w)->MinTime(0.1)
        ->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(Name("floor", w).c_str(), Floor, w)->MinTime(0.1)
        ->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(Name("qpainter", w).c_str(), QtPainter, w)->Iterations(1)
        ->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
  }
  bench::Collector c;
  benchmark::RunSpecifiedBenchmarks(&c);

  for (int w = kMinWidth; w <= kMaxWidth; ++w) {
    const double ours = c.Median(Name("replay", w));
    const std::string pen = "full repaint, pen " + std::to_string(w);
    bench::SpeedupRow(pen + " vs QPainter", ours, c.Median(Name("qpainter", w)), w == 1 ? 25 : 100);
    bench::CostRow(pen + " vs floor", ours, c.Median(Name("floor", w)), 2);
  }
  benchmark::Shutdown();
}
