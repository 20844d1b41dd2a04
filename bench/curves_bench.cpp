// Smooth curves: fitting every stroke of the worst-case drawing and writing
// its path data, against the exact SVG export of the same record; the path
// data's size on hand-like strokes against the exact path data; and the
// smooth SVG against potrace tracing the same drawing's ink (potrace is the
// yardstick only: the rows say so when it is missing).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/stroke_paths.h"
#include "bench/worst_case.h"
#include "picture/curve_fit.h"
#include "picture/path_data.h"
#include "tests/picture/path_check.h"
#include "tests/picture/shapes.h"
#include "picture/drawing_svg.h"

namespace {

constexpr int kRepetitions = 5;  // the median is reported
constexpr int kPen = 3;          // the hand-like strokes' pen width

using pathcheck::P;

void FitWorstCase(benchmark::State& state) {
  stroke::StrokeStore store;
  if (!bench::StoreWalks(store, bench::WorstCaseWalks(), 2)) return state.SkipWithError("store refused");
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (int slot = 1; slot <= store.StrokeCount(); ++slot)
      bytes += picture::SmoothPathData(picture::FitStroke(store, slot)).size();
    benchmark::DoNotOptimize(bytes);
  }
}

void ExactWorstCase(benchmark::State& state) {
  stroke::StrokeStore store;
  if (!bench::StoreWalks(store, bench::WorstCaseWalks(), 2)) return state.SkipWithError("store refused");
  for (auto _ : state) {
    std::string svg = picture::DrawingSvg(store);
    benchmark::DoNotOptimize(svg.data());
  }
}

struct Shape {
  const char* name;
  shapes::Pixels pixels;
};

// Strokes a hand draws with a mouse: curves sampled as mouse events (integer
// positions, a little tremor) and joined by straight lines, a written word's
// letters, and a few traced clean curves.
std::vector<Shape> HandLike() {
  using namespace shapes;
  return {
      {"circle r60, mouse", Mouse(Circle(200, 150, 60), 6, 0.3, 21)},
      {"circle r25, mouse", Mouse(Circle(600, 100, 25), 4, 0.3, 22)},
      {"ellipse, mouse", Mouse(Ellipse(400, 250, 180, 70, 0.4), 7, 0.3, 23)},
      {"sine, mouse", Mouse(Sine(60, 380, 680, 50, 3), 6, 0.3, 24)},
      {"spiral, mouse", Mouse(Spiral(600, 330, 15, 110, 3), 6, 0.3, 25)},
      {"letter S, mouse", Mouse(LetterS(120, 400, 35), 4, 0.3, 26)},
      {"signature loop, mouse", Mouse(
                                    [](double t) {
                                      const double a = 2 * kPi * 7 * t;
                                      return Point{80 + 600 * t + 30 * std::cos(a),
                                                   250 + 40 * std::sin(a) + 20 * std::sin(2 * kPi * t)};
                                    },
                                    5, 0.4, 27)},
      {"shaky circle, mouse", Mouse(Circle(300, 300, 80), 5, 0.6, 28)},
      {"circle r80, traced", Trace(Circle(400, 250, 80))},
  };
}

bool Record(stroke::StrokeStore& store, const shapes::Pixels& px, int width) {
  constexpr gfx::TPoint kDirs[8] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  if (!store.NewStroke()) return false;
  const int slot = store.StrokeCount();
  store.Header(slot) = {gfx::clBlack, static_cast<std::uint8_t>(width), px[0].x, px[0].y};
  for (std::size_t i = 1; i < px.size(); ++i)
    for (int k = 0; k < 8; ++k)
      if (kDirs[k].x == px[i].x - px[i - 1].x && kDirs[k].y == px[i].y - px[i - 1].y && !store.AddCode(k))
        return false;
  store.FinishStroke();
  return true;
}

std::vector<P> Centres(const shapes::Pixels& px, int width) {
  const double off = width % 2 ? 0.5 : 0.0;
  std::vector<P> c;
  for (gfx::TPoint q : px) c.push_back({q.x + off, q.y + off});
  return c;
}

// The written path data read back and sampled every 0.05 px at most.
std::vector<P> WrittenCurve(const std::string& data) {
  P start{};
  bool ok = false;
  const std::vector<pathcheck::Piece> pieces = pathcheck::Parse(data, start, ok);
  return ok ? pathcheck::Samples(pieces, start, 0.05) : std::vector<P>{};
}

// The exact ink's outline: points width/2 across every step of the polyline
// and round the ends, where no other part of the ink covers them.
std::vector<P> ExactOutline(const std::vector<P>& c, double radius, const pathcheck::Nearest& exact) {
  std::vector<P> out;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    const double dx = c[i + 1].x - c[i].x, dy = c[i + 1].y - c[i].y, l = std::hypot(dx, dy);
    for (int k = 0; k < 10; ++k) {
      const double t = k / 10.0;
      const P m{c[i].x + t * dx, c[i].y + t * dy};
      for (int side : {-1, 1}) out.push_back({m.x + side * radius * -dy / l, m.y + side * radius * dx / l});
    }
  }
  for (const P& e : {c.front(), c.back()})
    for (int k = 0; k < 32; ++k)
      out.push_back({e.x + radius * std::cos(k * shapes::kPi / 16), e.y + radius * std::sin(k * shapes::kPi / 16)});
  std::vector<P> kept;
  for (P q : out)
    if (exact.Distance(q) >= radius - 1e-6) kept.push_back(q);
  return kept;
}

// potrace's -s output read back: the transform's translation and scale, then
// M/m, C/c, L/l and z in its path data, sampled into points (board pixels).
bool PotraceOutline(const std::string& svg, std::vector<P>& samples) {
  double tx = 0, ty = 0, sx = 1, sy = 1;
  const std::size_t t = svg.find("translate(");
  const std::size_t s = svg.find("scale(");
  if (t == std::string::npos || s == std::string::npos) return false;
  std::sscanf(svg.c_str() + t, "translate(%lf,%lf)", &tx, &ty);
  std::sscanf(svg.c_str() + s, "scale(%lf,%lf)", &sx, &sy);
  auto map = [&](P q) { return P{tx + sx * q.x, ty + sy * q.y}; };
  std::size_t at = 0;
  while ((at = svg.find(" d=\"", at)) != std::string::npos) {
    at += 4;
    const std::string d = svg.substr(at, svg.find('"', at) - at);
    std::istringstream in(d);
    char cmd = 0;
    P cur{0, 0}, sub{0, 0};
    while (in >> std::ws && in.peek() != EOF) {
      if (std::isalpha(in.peek())) cmd = static_cast<char>(in.get());
      if (cmd == 'z' || cmd == 'Z') {
        pathcheck::Piece line{map(cur), map(cur), map(sub), map(sub)};
        for (int k = 1; k <= 20; ++k) samples.push_back(pathcheck::At(line, k / 20.0));
        cur = sub;
        continue;
      }
      const bool rel = std::islower(cmd);
      const int n = (cmd == 'c' || cmd == 'C') ? 6 : 2;
      double v[6];
      for (int k = 0; k < n; ++k)
        if (!(in >> v[k])) return false;
      const P base = rel ? cur : P{0, 0};
      if (cmd == 'm' || cmd == 'M') {
        cur = sub = {base.x + v[0], base.y + v[1]};
        cmd = rel ? 'l' : 'L';
        continue;
      }
      pathcheck::Piece piece = n == 2 ? pathcheck::Piece{map(cur), map(cur), map({base.x + v[0], base.y + v[1]}),
                                                         map({base.x + v[0], base.y + v[1]})}
                                      : pathcheck::Piece{map(cur), map({base.x + v[0], base.y + v[1]}),
                                                         map({base.x + v[2], base.y + v[3]}),
                                                         map({base.x + v[4], base.y + v[5]})};
      for (int k = 1; k <= 40; ++k) samples.push_back(pathcheck::At(piece, k / 40.0));
      cur = n == 2 ? P{base.x + v[0], base.y + v[1]} : P{base.x + v[4], base.y + v[5]};
    }
  }
  return !samples.empty();
}

// The smooth SVG document of one stroke, as the exact export writes its documents.
std::string SmoothSvg(const std::string& data, int width) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                    "width=\"800\" height=\"500\" viewBox=\"0 0 800 500\">\n<path d=\"";
  svg += data;
  svg += "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"";
  svg += std::to_string(width);
  svg += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n</svg>\n";
  return svg;
}

std::string Fixed(double v, int decimals = 2) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

void PathDataRows() {
  std::size_t smoothTotal = 0, exactTotal = 0;
  for (const Shape& s : HandLike()) {
    stroke::StrokeStore store;
    if (!Record(store, s.pixels, kPen)) continue;
    const std::size_t smooth = picture::SmoothPathData(picture::FitStroke(store, 1)).size();
    const std::size_t exact = pathcheck::ExactBytes(s.pixels, kPen);
    smoothTotal += smooth, exactTotal += exact;
    bench::Row(std::string("path data, ") + s.name, std::to_string(smooth) + " B", std::to_string(exact) + " B",
               bench::Ratio(static_cast<double>(smooth) / exact), "-", "-");
  }
  const double r = static_cast<double>(smoothTotal) / exactTotal;
  bench::Row("path data, all hand-like strokes: smooth vs exact", std::to_string(smoothTotal) + " B",
             std::to_string(exactTotal) + " B", bench::Ratio(r), "≤ 0.25×", r <= 0.25 ? "yes" : "no");
  // Noise, which no curve shortens: the smooth path data is held to the exact.
  const shapes::Pixels walk = shapes::RandomWalk(stroke::MaxCodes, 99, {400, 250});
  stroke::StrokeStore store;
  if (!Record(store, walk, kPen)) return;
  const std::size_t smooth = picture::SmoothPathData(picture::FitStroke(store, 1)).size();
  const std::size_t exact = pathcheck::ExactBytes(walk, kPen);
  const double w = static_cast<double>(smooth) / exact;
  bench::Row("path data, a random walk of 4999 single steps: smooth vs exact", std::to_string(smooth) + " B",
             std::to_string(exact) + " B", bench::Ratio(w), "≤ 1.05×", w <= 1.05 ? "yes" : "no");
}

void PotraceRows() {
  if (std::system("command -v potrace >/dev/null 2>&1") != 0) {
    bench::Row("smooth SVG vs potrace", "-", "potrace not installed", "-", "smaller, no less faithful", "no");
    return;
  }
  const std::string pbm = "/tmp/freehand_curves_bench.pbm", traced = "/tmp/freehand_curves_bench.svg";
  std::size_t oursTotal = 0, theirsTotal = 0;
  double oursWorst = 0, theirsWorst = 0;
  for (const Shape& s : HandLike()) {
    stroke::StrokeStore store;
    if (!Record(store, s.pixels, kPen)) continue;
    // The ink as the board draws it: the pen's disc at every step point.
    std::vector<unsigned char> ink(800 * 500);
    for (gfx::TPoint q : s.pixels)
      for (gfx::TPoint d : bench::DiscPixels(kPen))
        if (q.x + d.x >= 0 && q.x + d.x < 800 && q.y + d.y >= 0 && q.y + d.y < 500)
          ink[(q.y + d.y) * 800 + q.x + d.x] = 1;
    {
      std::ofstream out(pbm);
      out << "P1\n800 500\n";
      for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 800; ++x) out << (ink[y * 800 + x] ? "1 " : "0 ");
        out << '\n';
      }
      if (!out) return bench::Row("smooth SVG vs potrace", "-", "cannot write " + pbm, "-", "-", "no");
    }
    if (std::system(("potrace -s -o " + traced + " " + pbm).c_str()) != 0)
      return bench::Row("smooth SVG vs potrace", "-", "potrace failed", "-", "-", "no");
    std::ifstream in(traced);
    const std::string theirs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string data = picture::SmoothPathData(picture::FitStroke(store, 1));
    const std::string ours = SmoothSvg(data, kPen);

    // Faithfulness: the worst distance between an outline and the exact
    // ink's outline, both ways. Ours is a stroke of the pen's width along the
    // written curve, so its outline is no farther than that curve is from the
    // exact path (both ways); potrace's outline is measured directly.
    const std::vector<P> centres = Centres(s.pixels, kPen);
    const pathcheck::Nearest exact(centres);
    const std::vector<P> curve = WrittenCurve(data);
    if (curve.empty()) return bench::Row("smooth SVG vs potrace", "unreadable path data", "-", "-", "-", "no");
    const pathcheck::Nearest oursNear(curve);
    double ourWorst = 0;
    for (P q : curve) ourWorst = std::max(ourWorst, exact.Distance(q));
    for (P q : centres) ourWorst = std::max(ourWorst, oursNear.Distance(q));
    std::vector<P> outline;
    double theirWorst = 0;
    if (!PotraceOutline(theirs, outline))
      return bench::Row("smooth SVG vs potrace", "-", "unreadable potrace SVG", "-", "-", "no");
    const double radius = kPen / 2.0;
    for (P q : outline) theirWorst = std::max(theirWorst, std::abs(std::min(exact.Distance(q), 4.0) - radius));
    const pathcheck::Nearest theirNear(outline);
    for (P q : ExactOutline(centres, radius, exact))
      theirWorst = std::max(theirWorst, std::min(theirNear.Distance(q), 4.0));
    oursTotal += ours.size(), theirsTotal += theirs.size();
    oursWorst = std::max(oursWorst, ourWorst), theirsWorst = std::max(theirsWorst, theirWorst);
    bench::Row(std::string("SVG vs potrace, ") + s.name + ": bytes (worst px off the exact ink)",
               std::to_string(ours.size()) + " B (" + Fixed(ourWorst) + ")",
               std::to_string(theirs.size()) + " B (" + Fixed(theirWorst) + ")",
               bench::Ratio(static_cast<double>(ours.size()) / theirs.size()), "-", "-");
  }
  std::remove(pbm.c_str());
  std::remove(traced.c_str());
  const bool met = oursTotal < theirsTotal && oursWorst <= theirsWorst;
  bench::Row("SVG vs potrace -s, all hand-like strokes: bytes (worst px off the exact ink)",
             std::to_string(oursTotal) + " B (" + Fixed(oursWorst) + ")",
             std::to_string(theirsTotal) + " B (" + Fixed(theirsWorst) + ")",
             bench::Ratio(static_cast<double>(oursTotal) / theirsTotal), "smaller, no less faithful",
             met ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("fit_worst_case", FitWorstCase)->MinTime(0.2)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("exact_svg_worst_case", ExactWorstCase)->MinTime(0.2)->Repetitions(kRepetitions);
  bench::Collector c;
  benchmark::RunSpecifiedBenchmarks(&c);
  bench::CostRow("smooth path data of the worst-case drawing (fit + write) vs its exact SVG export",
                 c.Median("fit_worst_case"), c.Median("exact_svg_worst_case"), 5);
  PathDataRows();
  PotraceRows();
  benchmark::Shutdown();
}
