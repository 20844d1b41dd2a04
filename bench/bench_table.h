#pragma once
// Collects each benchmark's repetitions and prints the figures as rows of the
// table bench/run.sh shows: | figure | ours | reference | ratio | goal | met? |.
// Google Benchmark's own report goes to stderr; the rows go to stdout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace bench {

class Collector : public benchmark::ConsoleReporter {
 public:
  // realTime: wall-clock (or manual) time instead of the thread's CPU time.
  explicit Collector(bool realTime = false) : ConsoleReporter(OO_Tabular), real_time_(realTime) {
    // no colour: the report goes to a log
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.run_name.function_name;  // without the run options
      if (r.error_occurred) {
        errors_[name] = r.error_message;
        continue;
      }
      // By default CPU time of this thread: the machines are shared, so time
      // spent descheduled is left out.
      const double unit = benchmark::GetTimeUnitMultiplier(r.time_unit);
      seconds_[name].push_back((real_time_ ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) / unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Median seconds per iteration over the repetitions; negative when absent or failed.
  double Median(const std::string& name) const {
    auto it = seconds_.find(name);
    if (it == seconds_.end() || it->second.empty() || errors_.count(name)) return -1;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  // Fastest and slowest repetition, seconds; negative when absent.
  double Min(const std::string& name) const { return Extreme(name, false); }
  double Max(const std::string& name) const { return Extreme(name, true); }
  std::string Error(const std::string& name) const {
    auto it = errors_.find(name);
    return it == errors_.end() ? std::string() : it->second;
  }

 private:
  double Extreme(const std::string& name, bool max) const {
    auto it = seconds_.find(name);
    if (it == seconds_.end() || it->second.empty()) return -1;
    return max ? *std::max_element(it->second.begin(), it->second.end())
               : *std::min_element(it->second.begin(), it->second.end());
  }

  bool real_time_;
  std::map<std::string, std::vector<double>> seconds_;
  std::map<std::string, std::string> errors_;
};

inline std::string Time(double s) {
  if (s < 0) return "failed";
  char buf[32];
  if (s >= 1e-1) std::snprintf(buf, sizeof buf, "%.0f ms", s * 1e3);
  else if (s >= 1e-3) std::snprintf(buf, sizeof buf, "%.2f ms", s * 1e3);
  else if (s >= 1e-6) std::snprintf(buf, sizeof buf, "%.2f µs", s * 1e6);
  else std::snprintf(buf, sizeof buf, "%.1f ns", s * 1e9);
  return buf;
}

inline std::string Ratio(double r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, r >= 10 ? "%.0f×" : "%.2f×", r);
  return buf;
}

inline void Row(const std::string& figure, const std::string& ours, const std::string& reference,
                const std::string& ratio, const std::string& goal, const std::string& met) {
  std::printf("| %s | %s | %s | %s | %s | %s |\n", figure.c_str(), ours.c_str(), reference.c_str(),
              ratio.c_str(), goal.c_str(), met.c_str());
}

// `ours` must be at least `goal` times faster than `ref`.
inline void SpeedupRow(const std::string& figure, double ours, double ref, double goal) {
  const bool ok = ours > 0 && ref > 0;
  const double r = ok ? ref / ours : 0;
  Row(figure, Time(ours), Time(ref), ok ? Ratio(r) + " faster" : "-",
      "≥ " + Ratio(goal) + " faster", ok && r >= goal ? "yes" : "no");
}

// `ours` may cost at most `goal` times `ref`.
inline void CostRow(const std::string& figure, double ours, double ref, double goal) {
  const bool ok = ours > 0 && ref > 0;
  const double r = ok ? ours / ref : 0;
  Row(figure, Time(ours), Time(ref), ok ? Ratio(r) : "-", "≤ " + Ratio(goal),
      ok && r <= goal ? "yes" : "no");
}

}  // namespace bench
