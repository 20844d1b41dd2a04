// Start-up and memory of whole processes: from fork/exec to exit right after
// the first painted frame (FREEHAND_EXIT_AFTER_FIRST_PAINT), the program and
// the bare window (also with a menu bar) taking turns, one launch per timed iteration. Wall-clock
// time; the time of the first paint as each logs it (FREEHAND_LOG_FIRST_PAINT,
// whole milliseconds since the epoch); and peak resident memory from wait4.
// Needs a display (bench/startup.sh starts a private Xvfb).
//   startup_bench PROGRAM BARE_WINDOW [ROUNDS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_table.h"

namespace {

std::map<std::string, std::vector<long>> g_peak_kib;        // by benchmark name
std::map<std::string, std::vector<long>> g_first_paint_ms;  // since launch, by benchmark name

long long EpochMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs `exe` with `arg` as its one argument, none when arg is nullptr.
void Launch(benchmark::State& state, const std::string& name, const char* exe, const char* arg) {
  for (auto _ : state) {
    int log[2];
    if (pipe(log) != 0) return state.SkipWithError("no pipe");
    const long long launched = EpochMs();
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(log[1], STDERR_FILENO);
      execl(exe, exe, arg, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(log[1]);
    std::string said;
    char buf[4096];
    for (ssize_t n; (n = read(log[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
    close(log[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return state.SkipWithError("could not start");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError((std::string(exe) + " did not exit cleanly").c_str());
    std::smatch at;
    if (!std::regex_search(said, at, std::regex(R"(first paint at (\d+) ms)")))
      return state.SkipWithError((std::string(exe) + " logged no first paint").c_str());
    state.SetIterationTime(took.count());
    g_peak_kib[name].push_back(usage.ru_maxrss);  // KiB on Linux
    g_first_paint_ms[name].push_back(static_cast<long>(std::stoll(at[1]) - launched));
  }
}

long Median(std::vector<long> v) {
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
  setenv("FREEHAND_LOG_FIRST_PAINT", "1", 1);
  // One launch of each first as a warm-up, under names left out of the figures.
  for (int r = -1; r < rounds; ++r) {
    const struct {
      const char* name;
      const char* exe;
      const char* arg;
    } runs[] = {{"program", program, nullptr}, {"bare", bare, nullptr}, {"bare with menu bar", bare, "--menu-bar"}};
    for (const auto& run : runs) {
      const std::string n = r < 0 ? std::string("warm-up ") + run.name : run.name;
      benchmark::RegisterBenchmark(n.c_str(), Launch, n, run.exe, run.arg)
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
  auto ms = [](long v) { return v > 0 ? std::to_string(v) + " ms" : std::string("failed"); };
  const long pOurs = Median(g_first_paint_ms["program"]);
  for (auto [label, ref] : {std::pair{"start-up, launch to first paint vs bare window", "bare"},
                            std::pair{"start-up, launch to first paint vs bare window with a menu bar",
                                      "bare with menu bar"}}) {
    const long pRef = Median(g_first_paint_ms[ref]);
    const bool painted = pOurs > 0 && pRef > 0;
    bench::Row(label, ms(pOurs), ms(pRef), painted ? bench::Ratio(static_cast<double>(pOurs) / pRef) : "-",
               "≤ 1.30×", painted && pOurs <= 1.3 * pRef ? "yes" : "no");
  }
  // Memory against the bare window, and against the same window with a menu
  // bar of four empty menus: its text brings the font stack in before the
  // first frame, as any program with a menu bar pays.
  const long mOurs = Median(g_peak_kib["program"]);
  for (auto [label, ref] : {std::pair{"peak resident memory vs bare window", "bare"},
                            std::pair{"peak resident memory vs bare window with a menu bar", "bare with menu bar"}}) {
    const long mRef = Median(g_peak_kib[ref]);
    const bool ok = mOurs > 0 && mRef > 0;
    bench::Row(label, MiB(mOurs), MiB(mRef), ok ? bench::Ratio(static_cast<double>(mOurs) / mRef) : "-",
               "≤ 1.20×", ok && mOurs <= 1.2 * mRef ? "yes" : "no");
  }
  benchmark::Shutdown();
}
