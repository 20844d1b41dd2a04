// Encoding: EncodeSegment into the store over a fixed mix of segment lengths
// and slopes, beside a plain integer line walk of the same segments that
// writes one 3-bit direction per step into a byte array.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/bench_table.h"
#include "stroke/segment_encoder.h"

namespace {

constexpr int kRepetitions = 5;  // the median is reported

struct Segment {
  gfx::TPoint from, to;
};

// Lengths 1..64 at 16 headings spread round the circle, chained end to end:
// short and long, axis, diagonal and in-between slopes. About 3,600 steps, so
// one pass never fills a stroke.
const std::vector<Segment>& Mix() {
  static const std::vector<Segment> mix = [] {
    constexpr int kLengths[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 64, 4, 17};
    std::vector<Segment> v;
    gfx::TPoint p{400, 250};
    for (int i = 0; i < 192; ++i) {
      const int len = kLengths[i % 12];
      const double a = (i % 16) * (2 * 3.14159265358979 / 16) + 0.1;
      gfx::TPoint q{p.x + static_cast<int>(std::lround(len * std::cos(a))),
                    p.y + static_cast<int>(std::lround(len * std::sin(a)))};
      if (q == p) q.x += 1;
      v.push_back({p, q});
      p = q;
    }
    return v;
  }();
  return mix;
}

int Steps(const std::vector<Segment>& mix) {
  int n = 0;
  for (const Segment& s : mix) n += std::max(std::abs(s.to.x - s.from.x), std::abs(s.to.y - s.from.y));
  return n;
}

// Each pass starts a fresh stroke. Pausing the timer around that costs more on
// these machines than the plain walk itself, so the restart stays in the
// timing and is measured on its own (Restart) to be taken off again.
void Encode(benchmark::State& state) {
  const std::vector<Segment>& mix = Mix();
  stroke::StrokeStore store;
  if (Steps(mix) >= stroke::MaxCodes) return state.SkipWithError("the mix would fill a stroke");
  for (auto _ : state) {
    store.RemoveLast();
    store.NewStroke();
    for (const Segment& s : mix)
      if (!stroke::EncodeSegment(s.from, s.to, store)) return state.SkipWithError("buffer full");
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * Steps(mix));
}

void Restart(benchmark::State& state) {
  stroke::StrokeStore store;
  for (auto _ : state) {
    store.RemoveLast();
    store.NewStroke();
    benchmark::ClobberMemory();
  }
}

// Direction code (as gfx::kUnitSteps orders them) for a step of (sx, sy), index (sx+1) + 3 (sy+1).
constexpr std::uint8_t kDirection[9] = {3, 2, 1, 4, 0, 0, 5, 6, 7};

// Bresenham: the major axis steps every time, the minor one when the error says so.
std::size_t PlainWalk(const Segment& s, std::uint8_t* out) {
  const int dx = std::abs(s.to.x - s.from.x), dy = std::abs(s.to.y - s.from.y);
  const int sx = s.to.x >= s.from.x ? 1 : -1, sy = s.to.y >= s.from.y ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int n = xMajor ? dx : dy, m = xMajor ? dy : dx;
  const std::uint8_t straight = kDirection[(xMajor ? sx : 0) + 1 + 3 * ((xMajor ? 0 : sy) + 1)];
  const std::uint8_t diagonal = kDirection[sx + 1 + 3 * (sy + 1)];
  int err = 2 * m - n;
  for (int i = 0; i < n; ++i) {
    if (err > 0) {
      out[i] = diagonal;
      err -= 2 * n;
    } else {
      out[i] = straight;
    }
    err += 2 * m;
  }
  return static_cast<std::size_t>(n);
}

void Plain(benchmark::State& state) {
  const std::vector<Segment>& mix = Mix();
  std::vector<std::uint8_t> codes(static_cast<std::size_t>(Steps(mix)));
  for (auto _ : state) {
    std::size_t n = 0;
    for (const Segment& s : mix) n += PlainWalk(s, codes.data() + n);
    benchmark::DoNotOptimize(codes.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * Steps(mix));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("encode", Encode)->MinTime(0.1)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("restart", Restart)->MinTime(0.1)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("plain_walk", Plain)->MinTime(0.1)->Repetitions(kRepetitions);
  bench::Collector c;
  benchmark::RunSpecifiedBenchmarks(&c);
  const double pass = c.Median("encode"), restart = c.Median("restart");
  const double encode = pass > 0 && restart > 0 ? pass - restart : -1;
  bench::CostRow("encoding " + std::to_string(Steps(Mix())) + " steps vs plain walk",
                 encode, c.Median("plain_walk"), 2);
  benchmark::Shutdown();
}
