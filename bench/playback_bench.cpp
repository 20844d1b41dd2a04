// One frame of playing back: the main window's frame timer firing once on a
// headless host (BoardPlayback paints only the steps due since the last
// frame, then the host takes the dirty rectangle to show), beside one full
// replay of the same record (the board's RepaintBoard), with the worst-case
// drawing of nine strokes of 4999 doubled codes at pen width 5. Frames are
// taken all along the drawing: when it has played to the end, it starts again
// outside the timing.
#include <cstdio>
#include <string>

#include "bench/bench_table.h"
#include "bench/worst_case.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

constexpr int kRepetitions = 5;  // the median is reported
constexpr int kPenWidth = 5;

struct Board {
  Board() {
    form.AttachHost(&host);
    form.DoCreate();
    form.PaintPending();
    ok = bench::StoreWalks(form.Board().Store(), bench::WorstCaseWalks(), kPenWidth);
    form.Board().RepaintBoard();
  }
  tk::HeadlessHost host;
  window::TForm1 form;
  bool ok = false;
};

// Each iteration is one tick of the frame timer at `stepsPerSecond` (the
// speed is set through the settings seam the Speed menu uses).
void Frame(benchmark::State& state, const char* speed) {
  Board b;
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  window::DesktopServices s;
  s.recall = [speed](const std::string&) { return std::vector<std::string>{speed}; };
  b.form.Files().SetServices(s);
  const auto playing = [&] {
    return b.form.PaintBox1->AccessibleDescription().English().find("playing back") != std::string::npos;
  };
  const auto start = [&] {
    b.form.KeyDown(tk::VK_F6, 0);
    b.form.Surface().TakeDirty();
  };
  start();
  if (!playing()) return state.SkipWithError("playing back did not start");
  for (auto _ : state) {
    b.host.Advance(window::BoardPlayback::kFrameMs);
    benchmark::DoNotOptimize(b.form.Surface().TakeDirty());  // what the host shows after each tick
    if (!playing()) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
  }
}

void FullReplay(benchmark::State& state) {
  Board b;
  if (!b.ok) return state.SkipWithError("the store refused the drawing");
  for (auto _ : state) {
    b.form.RepaintBoard();
    benchmark::DoNotOptimize(b.form.Surface().TakeDirty());
  }
}

// As bench::CostRow, with the ratio to four places: a frame is a tiny part of a replay.
void FrameRow(const std::string& figure, double ours, double ref, double goal) {
  const bool ok = ours > 0 && ref > 0;
  char ratio[32] = "-";
  if (ok) std::snprintf(ratio, sizeof ratio, "%.4f×", ours / ref);
  char limit[32];
  std::snprintf(limit, sizeof limit, "≤ %.2f×", goal);
  bench::Row(figure, bench::Time(ours), bench::Time(ref), ratio, limit, ok && ours / ref <= goal ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("playback_frame_normal", Frame, "normal")->MinTime(0.2)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("playback_frame_fast", Frame, "fast")->MinTime(0.2)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("full_replay", FullReplay)->MinTime(0.2)->Repetitions(kRepetitions);
  bench::Collector c;
  benchmark::RunSpecifiedBenchmarks(&c);

  const double full = c.Median("full_replay");
  FrameRow("playback frame, pen 5, nine full strokes: new steps at Normal (300/s) vs one full replay",
                 c.Median("playback_frame_normal"), full, 0.1);
  FrameRow("playback frame, pen 5, nine full strokes: new steps at Fast (1200/s) vs one full replay",
                 c.Median("playback_frame_fast"), full, 0.1);
  for (const char* n : {"playback_frame_normal", "playback_frame_fast", "full_replay"})
    if (const std::string e = c.Error(n); !e.empty()) bench::Row(n, e, "", "-", "", "no");
  benchmark::Shutdown();
}
