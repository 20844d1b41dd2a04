// Start-up and memory of whole processes: from fork/exec to exit right after
// the first painted frame (FREEHAND_EXIT_AFTER_FIRST_PAINT), the program and
// the bare window taking turns, one launch per timed iteration. Wall-clock
// time, and peak resident memory from wait4. Needs a display (bench/startup.sh
// starts a private Xvfb).
//   startup_bench PROGRAM BARE_WINDOW [ROUNDS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_table.h"

namespace {

std::map<std::string, std::vector<long>> g_peak_kib;  // by benchmark name

void Launch(benchmark::State& state, const std::string& name, const char* exe) {
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      execl(exe, exe, static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return state.SkipWithError("could not start");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError((std::string(exe) + " did not exit cleanly").c_str());
    state.SetIterationTime(took.count());
    g_peak_kib[name].push_back(usage.ru_maxrss);  // KiB on Linux
  }
}

long MedianKiB(std::vector<long> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string MiB(long kib) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f MiB", kib / 1024.0);
  return kib < 0 ? "failed" : buf;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM BARE_WINDOW [ROUNDS]\n", argv[0]);
    return 2;
  }
  const char* program = argv[1];
  const char* bare = argv[2];
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 9;
  setenv("FREEHAND_EXIT_AFTER_FIRST_PAINT", "1", 1);
  // One launch of each first as a warm-up, under names left out of the figures.
  for (int r = -1; r < rounds; ++r) {
    for (auto [name, exe] : {std::pair{"program", program}, std::pair{"bare", bare}}) {
      const std::string n = r < 0 ? std::string("warm-up ") + name : name;
      benchmark::RegisterBenchmark(n.c_str(), Launch, n, exe)
          ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  }
  bench::Collector c(true);
  benchmark::RunSpecifiedBenchmarks(&c);

  auto range = [&](const char* n) {
    return bench::Time(c.Median(n)) + " (" + bench::Time(c.Min(n)) + "–" + bench::Time(c.Max(n)) + ")";
  };
  const double ours = c.Median("program"), ref = c.Median("bare");
  bench::Row("start-up, launch to exit after first paint vs bare window", range("program"), range("bare"),
             ours > 0 && ref > 0 ? bench::Ratio(ours / ref) : "-", "≤ 1.30×",
             ours > 0 && ref > 0 && ours / ref <= 1.3 ? "yes" : "no");
  const long mOurs = MedianKiB(g_peak_kib["program"]), mRef = MedianKiB(g_peak_kib["bare"]);
  const bool ok = mOurs > 0 && mRef > 0;
  bench::Row("peak resident memory vs bare window", MiB(mOurs), MiB(mRef),
             ok ? bench::Ratio(static_cast<double>(mOurs) / mRef) : "-", "≤ 1.20×",
             ok && mOurs <= 1.2 * mRef ? "yes" : "no");
  benchmark::Shutdown();
}
