// Worst-case full repaint: clear plus replay of nine strokes of doubled codes
// (about 90,000 one-pixel steps) at pen widths 1..5, beside
// - QPainter drawing the same strokes every way a peer would (per step, one
//   polyline through the corner points, polylines of 32 points, one drawLines
//   call, a cosmetic pen at width 1), judged against the fastest at each width,
//   with the count of board pixels where each differs from the replay;
// - a floor that clears the board the same way and writes, in the replay's own
//   path order, the pixels each step adds: the replay's stroke part (repaint
//   less clear) is judged against the floor's, both timed in one loop.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/stroke_paths.h"
#include "bench/worst_case.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

constexpr int kMinWidth = 1, kMaxWidth = 5;
constexpr int kPartIterations = 1500;  // each times a clear, a repaint and two floors
constexpr int kRepetitions = 3;        // of each QPainter way; the median is reported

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
  gfx::TPoint Origin() const { return {bench::kBoardLeft, bench::kBoardTop}; }
  tk::HeadlessHost host;
  window::TForm1 form;
  bool ok = false;
};

// The replay's ink on the board, one flag per board pixel.
std::vector<bool> ReplayInk(int width) {
  Board b(width);
  b.form.Board().RepaintBoard();
  const gfx::Surface& s = b.form.Surface();
  const std::uint32_t paper = gfx::ToPixel(window::BoardColor);
  std::vector<bool> ink;
  for (int y = 0; y < bench::kBoardHeight; ++y)
    for (int x = 0; x < bench::kBoardWidth; ++x)
      ink.push_back(s.Scanline(bench::kBoardTop + y)[bench::kBoardLeft + x] != paper);
  return ink;
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// What one iteration of Parts measured, seconds of this thread's CPU time.
struct PartTimes {
  std::vector<double> clear, repaint, floor, once;
};
std::map<int, PartTimes> g_parts;  // by pen width

// The board clear alone, the full repaint (clear and replay), and the same
// clear followed by the floor's writes: all taking turns within one loop, so
// that a stroke part (one minus the clear) comes from neighbouring
// measurements under the same load. The floor writes from a precomputed list,
// in path order, the pixels each step adds ("once": each pixel only once).
void Parts(benchmark::State& state, int width) {
  Board b(width);
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  gfx::Surface& s = b.form.Surface();
  const std::vector<bench::StrokePath> paths = bench::StrokePaths(b.form.Strokes());
  std::vector<std::uint32_t> lists[2];
  const std::vector<bool> replayInk = ReplayInk(width);
  for (bool once : {false, true}) {
    lists[once] = bench::PathOrderPixels(paths, width, b.Origin(), s.Pitch(), s.Height(), once);
    // A floor must cover exactly the replay's pixels.
    std::vector<bool> covered(replayInk.size());
    for (std::uint32_t o : lists[once])
      covered[(o / s.Pitch() - bench::kBoardTop) * bench::kBoardWidth + o % s.Pitch() - bench::kBoardLeft] = true;
    if (covered != replayInk) return state.SkipWithError("the floor's pixels are not the replay's");
  }
  state.counters["floor_pixels"] = static_cast<double>(lists[0].size());
  state.counters["once_pixels"] = static_cast<double>(lists[1].size());
  const std::uint32_t ink = gfx::ToPixel(gfx::clBlack);
  std::uint32_t* bits = s.Scanline(0);
  auto writeFloor = [&](const std::vector<std::uint32_t>& pixels) {
    b.form.Board().ClearBoard();
#pragma GCC unroll 8
    for (std::uint32_t o : pixels) bits[o] = ink;
    benchmark::ClobberMemory();
  };
  PartTimes& t = g_parts[width];
  long k = 0;
  for (auto _ : state) {
    double spent = 0;
    for (int j = 0; j < 4; ++j) {  // the order turns round from one iteration to the next
      const int op = static_cast<int>((j + k) % 4);
      const double t0 = ThreadSeconds();
      if (op == 0) b.form.Board().ClearBoard(), benchmark::ClobberMemory();
      else if (op == 1) b.form.Board().RepaintBoard(), benchmark::ClobberMemory();
      else writeFloor(lists[op - 2]);
      const double took = ThreadSeconds() - t0;
      (op == 0 ? t.clear : op == 1 ? t.repaint : op == 2 ? t.floor : t.once).push_back(took);
      spent += took;
    }
    ++k;
    state.SetIterationTime(spent);
  }
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Median over the iterations of a[i] - b[i].
double MedianDifference(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> d;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) d.push_back(a[i] - b[i]);
  return Median(d);
}

// A way of drawing the strokes with QPainter, pen already set.
struct Way {
  const char* name;
  std::function<void(QPainter&, const std::vector<bench::StrokePath>&)> draw;
  bool cosmetic = false;  // a width-0 pen, only at width 1
};

std::vector<QPoint> ToQ(const std::vector<gfx::TPoint>& v) {
  std::vector<QPoint> q;
  for (gfx::TPoint p : v) q.emplace_back(p.x, p.y);
  return q;
}

const std::vector<Way>& Ways() {
  using Paths = std::vector<bench::StrokePath>;
  static const std::vector<Way> ways = {
      {"drawLine per step",
       [](QPainter& p, const Paths& paths) {
         for (const auto& s : paths)
           for (std::size_t i = 1; i < s.steps.size(); ++i)
             p.drawLine(s.steps[i - 1].x, s.steps[i - 1].y, s.steps[i].x, s.steps[i].y);
       }},
      {"drawPolyline per stroke",
       [](QPainter& p, const Paths& paths) {
         for (const auto& s : paths) {
           const std::vector<QPoint> q = ToQ(s.corners);
           p.drawPolyline(q.data(), static_cast<int>(q.size()));
         }
       }},
      {"drawPolyline per 32 points",
       [](QPainter& p, const Paths& paths) {
         for (const auto& s : paths) {
           const std::vector<QPoint> q = ToQ(s.corners);
           for (std::size_t i = 0; i + 1 < q.size(); i += 31)  // chunks share their end points
             p.drawPolyline(q.data() + i, static_cast<int>(std::min<std::size_t>(32, q.size() - i)));
         }
       }},
      {"one drawLines",
       [](QPainter& p, const Paths& paths) {
         std::vector<QLine> lines;
         for (const auto& s : paths)
           for (std::size_t i = 1; i < s.corners.size(); ++i)
             lines.emplace_back(s.corners[i - 1].x, s.corners[i - 1].y, s.corners[i].x, s.corners[i].y);
         p.drawLines(lines.data(), static_cast<int>(lines.size()));
       }},
      {"cosmetic drawPolyline per stroke",
       [](QPainter& p, const Paths& paths) {
         for (const auto& s : paths) {
           const std::vector<QPoint> q = ToQ(s.corners);
           p.drawPolyline(q.data(), static_cast<int>(q.size()));
         }
       },
       true},
  };
  return ways;
}

// Board pixels where QPainter's ink and the replay's differ, filled in on first use.
std::map<std::string, long> g_differ;

void QtPainter(benchmark::State& state, int width, std::size_t way) {
  Board b(width);  // the same strokes the replay draws
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  const std::vector<bench::StrokePath> paths = bench::StrokePaths(b.form.Strokes());
  const Way& w = Ways()[way];
  QImage image(bench::kBoardWidth, bench::kBoardHeight, QImage::Format_RGB32);
  const QColor board = QColor::fromRgb(gfx::ToPixel(window::BoardColor));
  const QPen pen(Qt::black, w.cosmetic ? 0 : width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  auto draw = [&] {
    image.fill(board);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    w.draw(p, paths);
  };
  const std::string key = std::string(w.name) + "/" + std::to_string(width);
  if (!g_differ.count(key)) {
    draw();
    const std::vector<bool> ink = ReplayInk(width);
    long differ = 0;
    for (int y = 0; y < bench::kBoardHeight; ++y)
      for (int x = 0; x < bench::kBoardWidth; ++x)
        differ += (image.pixel(x, y) != board.rgb()) != ink[y * bench::kBoardWidth + x];
    g_differ[key] = differ;
  }
  for (auto _ : state) {
    draw();
    benchmark::DoNotOptimize(image.constBits());
  }
}

std::string Name(const std::string& what, int width) { return what + "/pen:" + std::to_string(width); }

bool Applies(const Way& w, int width) { return !w.cosmetic || width == 1; }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int w = kMinWidth; w <= kMaxWidth; ++w)
    benchmark::RegisterBenchmark(Name("parts", w).c_str(), Parts, w)
        ->Iterations(kPartIterations)->UseManualTime()->Unit(benchmark::kMicrosecond);
  for (int w = kMinWidth; w <= kMaxWidth; ++w)
    for (std::size_t i = 0; i < Ways().size(); ++i)
      if (Applies(Ways()[i], w))
        benchmark::RegisterBenchmark(Name(std::string("qpainter ") + Ways()[i].name, w).c_str(), QtPainter, w, i)
            ->MinTime(0.1)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
  bench::Collector c;
  benchmark::RunSpecifiedBenchmarks(&c);

  for (int w = kMinWidth; w <= kMaxWidth; ++w) {
    const std::string pen = "pen " + std::to_string(w);
    const PartTimes& t = g_parts[w];
    const double ours = Median(t.repaint);
    double best = -1;
    std::string bestName;
    for (const Way& way : Ways()) {
      if (!Applies(way, w)) continue;
      const double t = c.Median(Name(std::string("qpainter ") + way.name, w));
      const auto d = g_differ.find(std::string(way.name) + "/" + std::to_string(w));
      const std::string differ = d == g_differ.end() ? "?" : std::to_string(d->second);
      bench::Row("full repaint, " + pen + ": QPainter " + way.name + " (" + differ + " px differ)",
                 bench::Time(ours), bench::Time(t), t > 0 && ours > 0 ? bench::Ratio(t / ours) + " faster" : "-",
                 "-", "-");
      if (t > 0 && (best < 0 || t < best)) best = t, bestName = way.name;
    }
    bench::SpeedupRow("full repaint, " + pen + " vs fastest QPainter (" + bestName + ")", ours, best,
                      w == 1 ? 10 : 50);
    const double strokes = MedianDifference(t.repaint, t.clear);
    const double floor = MedianDifference(t.floor, t.clear), once = MedianDifference(t.once, t.clear);
    bench::CostRow("strokes (repaint less clear), " + pen + " vs path-order floor", strokes, floor, 1.5);
    bench::Row("strokes, " + pen + " vs path-order floor writing each pixel once", bench::Time(strokes),
               bench::Time(once), strokes > 0 && once > 0 ? bench::Ratio(strokes / once) : "-", "-", "-");
    std::fprintf(stderr, "pen %d: clear %s, repaint %s over %zu iterations\n", w, bench::Time(Median(t.clear)).c_str(),
                 bench::Time(ours).c_str(), t.clear.size());
  }
  benchmark::Shutdown();
}
