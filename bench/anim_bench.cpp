// The animated exports of the worst case: nine strokes of 4999 double codes
// at width 5. Three figures:
// - our APNG against ffmpeg's APNG encoder given the same frames (the record
//   cut at the same stops) as raw RGB through a pipe: our thread's CPU time
//   against ffmpeg's (all its threads, from the children's usage);
// - the two files' sizes;
// - the animated SVG's size against the still SVG's.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/worst_case.h"
#include "stroke/replay_cursor.h"
#include "picture/animated_png.h"
#include "picture/animated_svg.h"
#include "picture/animation_pace.h"
#include "window/drawing_board.h"
#include "picture/drawing_svg.h"

namespace {

// Odd, so the median is one measured run: index 5 / 2 = 2 of the sorted times.
constexpr int kRepetitions = 5;

// Built at the first call and shared by both encoders and the size rows, so all work on the same
// record. A store that refuses the strokes aborts the program, as no figure would mean anything.
const stroke::StrokeStore& WorstCase() {
  static stroke::StrokeStore store;
  static const bool stored = bench::StoreWalks(store, bench::WorstCaseWalks(), 5);
  if (!stored) std::abort();
  return store;
}

// Left by the latest OurApng run for the size row in main; 0 until one has run.
std::size_t our_size = 0;

void OurApng(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = picture::AnimatedPng(WorstCase());
    our_size = png.size();
    benchmark::DoNotOptimize(png.data());
  }
}

// User plus system time: 1 s and 250000 µs give 1.25.
double CpuSeconds(const rusage& r) {
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A pipe may take only part of a buffer, so this writes on from where the last call stopped; false
// once a write fails.
bool WriteAll(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = write(fd, p, n);
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// The defaults describe a failure, so returning {} is enough to report one.
struct FfmpegRun {
  double seconds = -1;  // ffmpeg's CPU time; negative when it failed
  std::size_t bytes = 0;
};

// ffmpeg encodes the frames we would write, fed one by one as we paint them.
FfmpegRun Ffmpeg(const std::string& out) {
  const stroke::StrokeStore& store = WorstCase();
  int fds[2];
  if (pipe(fds) != 0) return {};
  // The children's usage is a running total over those already waited for; this run's share is the
  // difference between two readings.
  rusage before{};
  getrusage(RUSAGE_CHILDREN, &before);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (dup2(fds[0], 0) < 0 || dup2(null, 1) < 0) _exit(126);
    // With its own copy of the write end open, ffmpeg would never see the end of its input.
    close(fds[1]);
    // Raw video carries no header: size and pixel format must match the bytes written below, 800 *
    // 500 * 3 = 1200000 a frame.
    execlp("ffmpeg", "ffmpeg", "-y", "-nostdin", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
           "800x500", "-r", "30", "-i", "-", "-compression_level", "9", "-plays", "1", "-f", "apng", out.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // With no reader left in this process, a write fails once ffmpeg is gone instead of blocking on
  // a full pipe.
  close(fds[0]);
  gfx::Surface board(window::BoardWidth, window::BoardHeight, window::BoardColor);
  gfx::TCanvas canvas(board, {0, 0}, board.Bounds());
  stroke::ReplayCursor cursor(store);
  const picture::AnimationPace pace = picture::PaceOf(cursor.TotalSteps());
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(board.Width()) * board.Height() * 3);
  bool fed = true;
  // The last index is included: pace.frames = 30 feeds 31 frames.
  for (std::int64_t k = 0; k <= pace.frames && fed; ++k) {
    cursor.PaintTo(canvas, pace.CutOfFrame(k, cursor.TotalSteps()));
    std::uint8_t* o = rgb.data();
    // Drops the top byte of each pixel and writes red first: 0x00112233 becomes 11 22 33.
    for (int y = 0; y < board.Height(); ++y)
      for (const std::uint32_t* p = board.Scanline(y); p < board.Scanline(y) + board.Width(); ++p) {
        *o++ = static_cast<std::uint8_t>(*p >> 16);
        *o++ = static_cast<std::uint8_t>(*p >> 8);
        *o++ = static_cast<std::uint8_t>(*p);
      }
    fed = WriteAll(fds[1], rgb.data(), rgb.size());
  }
  // Ends ffmpeg's input; it must come before the wait, or each process would wait for the other.
  close(fds[1]);
  int status = 0;
  // waitpid stands first so that the child is reaped even when feeding it failed.
  if (waitpid(pid, &status, 0) != pid || !fed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  rusage after{};
  getrusage(RUSAGE_CHILDREN, &after);
  std::error_code ec;
  const auto size = std::filesystem::file_size(out, ec);
  if (ec) return {};
  return {CpuSeconds(after) - CpuSeconds(before), static_cast<std::size_t>(size)};
}

std::string Bytes(std::size_t n) { return std::to_string(n) + " B"; }

// The goal is the largest ratio allowed: 400 B against 1000 B is 0.40, which meets 0.5. A size of
// 0 on either side means no ratio and "no".
void SizeRow(const std::string& figure, std::size_t ours, std::size_t ref, double goal) {
  const bool ok = ours > 0 && ref > 0;
  const double r = ok ? static_cast<double>(ours) / ref : 0;
  bench::Row(figure, Bytes(ours), ok ? Bytes(ref) : "failed", ok ? bench::Ratio(r) : "-", "≤ " + bench::Ratio(goal),
             ok && r <= goal ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);  // ffmpeg ending early shows as a failed write
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("apng", OurApng)->Iterations(1)->Repetitions(kRepetitions);
  bench::Collector c;
  benchmark::RunSpecifiedBenchmarks(&c);

  // A writable array, because mkdtemp replaces the X's in place.
  char dir[] = "/tmp/freehand-anim-bench-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  std::vector<double> times;
  FfmpegRun run;
  for (int i = 0; i < kRepetitions; ++i) {
    run = Ffmpeg(std::string(dir) + "/ffmpeg.png");
    // One failure ends the series; the list stays short and the median below becomes -1, which the
    // table shows as failed.
    if (run.seconds < 0) break;
    times.push_back(run.seconds);
  }
  std::filesystem::remove_all(dir);
  std::sort(times.begin(), times.end());
  const double ffmpeg = times.size() == kRepetitions ? times[kRepetitions / 2] : -1;

  bench::CostRow("animated PNG export, worst case, vs ffmpeg's APNG encoder (CPU)", c.Median("apng"), ffmpeg, 1.0);
  // The size comes from the last ffmpeg run; 0 marks a failed series.
  SizeRow("animated PNG size, worst case, vs ffmpeg's", our_size, ffmpeg < 0 ? 0 : run.bytes, 0.5);
  SizeRow("animated SVG size, worst case, vs the still SVG", picture::AnimatedSvg(WorstCase()).size(),
          picture::DrawingSvg(WorstCase()).size(), 1.5);
  return 0;
}
