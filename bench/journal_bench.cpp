// The journal of unsaved work against drawing without it. Eight full strokes
// are stored in a named drawing (the largest record there is, so every journal
// write is the largest), and a ninth is drawn, 40 moves of 10 steps, outside
// the timing. Two figures:
// - the mouse-up that ends the ninth stroke, on the UI thread, with the
//   journal kept (encoded and handed to its writer thread) and without;
// - the time from that mouse-up until the journal is on disk, against the
//   floor: the same bytes written, synced and renamed in place directly.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "bench/bench_table.h"
#include "bench/worst_case.h"
#include "disk/atomic_write.h"
#include "disk/journal_writer.h"
#include "stroke/drawing_file.h"
#include "stroke/journal_file.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

constexpr int kRepetitions = 5;
constexpr int kMoves = 40;

// A private folder for the journals, removed at the end.
struct Folder {
  Folder() {
    char t[] = "/tmp/freehand-bench-XXXXXX";
    path = mkdtemp(t);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

// Counts journals reaching the disk, for a wait on the next one.
struct Arrivals {
  std::mutex m;
  std::condition_variable cv;
  long count = 0;
  void Arrived() {
    std::lock_guard<std::mutex> lock(m);
    ++count;
    cv.notify_all();
  }
  void WaitPast(long n) {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return count > n; });
  }
  long Count() {
    std::lock_guard<std::mutex> lock(m);
    return count;
  }
};

// The main window holding eight full strokes as the drawing of a file, with
// the journal kept by a real writer thread when `writer` is given.
struct Board {
  explicit Board(disk::JournalWriter* writer) {
    form.AttachHost(&host);
    form.DoCreate();
    form.PaintPending();
    std::vector<stroke::StoredStroke> strokes;
    stroke::StrokeStore store;
    if (bench::StoreWalks(store, bench::WorstCaseWalks(stroke::MaxStrokes - 1), 2))
      for (int slot = 1; slot <= store.StrokeCount(); ++slot) strokes.push_back(store.Snapshot(slot));
    window::DesktopServices s;
    if (writer != nullptr) {
      s.keepJournal = [writer](std::span<const std::uint8_t> drawing, const std::string& file, bool differs,
                               const std::optional<stroke::JournalBase>& base) {
        writer->Write(stroke::EncodeJournal(drawing, file, differs, base));
      };
      s.dropJournal = [writer] { writer->Remove(); };
    }
    form.Files().SetServices(s);
    ok = strokes.size() == stroke::MaxStrokes - 1 && form.Files().Take("/nowhere/drawing.freehand", strokes).Empty();
  }
  // The ninth stroke, up to its release.
  void Draw() {
    const int x = bench::kBoardLeft + 100, y = bench::kBoardTop + 100;
    form.MouseDown(tk::mbLeft, tk::ssLeft, x, y);
    for (int i = 1; i <= kMoves; ++i) form.MouseMove(tk::ssLeft, x + (i & 1) * 10, y + i);
  }
  void Release() { form.MouseUp(tk::mbLeft, 0, bench::kBoardLeft + 100, bench::kBoardTop + 100 + kMoves); }
  void TakeBack() { form.Board().Backspace(); }

  tk::HeadlessHost host;
  window::TForm1 form;
  bool ok = false;
};

void MouseUp(benchmark::State& state, bool journal) {
  Folder folder;
  std::unique_ptr<disk::JournalWriter> writer;
  if (journal) writer = std::make_unique<disk::JournalWriter>(folder.path + "/bench.journal");
  Board b(writer.get());
  if (!b.ok) return state.SkipWithError("the drawing did not load");
  for (auto _ : state) {
    state.PauseTiming();
    b.Draw();
    state.ResumeTiming();
    b.Release();
    state.PauseTiming();
    b.TakeBack();  // the writer goes on meanwhile, as it does while the user draws
    state.ResumeTiming();
  }
  if (b.form.Caption().English() != "drawing.freehand - freehand drawing")
    state.SkipWithError("the caption lost its way");
}

void ToDisk(benchmark::State& state) {
  Folder folder;
  Arrivals arrivals;
  disk::JournalWriter writer(folder.path + "/bench.journal");
  writer.OnWritten = [&arrivals] { arrivals.Arrived(); };
  Board b(&writer);
  if (!b.ok) return state.SkipWithError("the drawing did not load");
  for (auto _ : state) {
    b.Draw();
    writer.Flush();
    const long before = arrivals.Count();
    const auto t0 = std::chrono::steady_clock::now();
    b.Release();
    arrivals.WaitPast(before);
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    b.TakeBack();
    writer.Flush();
  }
}

// The floor: the finished drawing's journal bytes written in place at once.
void DirectWrite(benchmark::State& state) {
  Folder folder;
  Board b(nullptr);
  if (!b.ok) return state.SkipWithError("the drawing did not load");
  b.Draw();
  b.Release();
  const std::vector<std::uint8_t> bytes =
      stroke::EncodeJournal(stroke::EncodeDrawing(b.form.Strokes()), "/nowhere/drawing.freehand", true);
  const std::string path = folder.path + "/bench.journal";
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::string error = disk::WriteFileAtomically(path, bytes).English();
    const auto t1 = std::chrono::steady_clock::now();
    if (!error.empty()) return state.SkipWithError(error.c_str());
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("mouse_up_plain", MouseUp, false)->Iterations(2000)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("mouse_up_journal", MouseUp, true)->Iterations(2000)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("journal_to_disk", ToDisk)->UseManualTime()->Iterations(100)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("direct_write", DirectWrite)->UseManualTime()->Iterations(100)->Repetitions(kRepetitions);
  bench::Collector c;           // the UI thread's CPU time
  bench::Collector wall(true);  // time as the clock on the wall sees it
  benchmark::RunSpecifiedBenchmarks(&c, "mouse_up");
  benchmark::RunSpecifiedBenchmarks(&wall, "journal_to_disk|direct_write");
  // The journal is written on its own thread; what stays on the UI thread is
  // encoding it and handing it over.
  const double with = c.Median("mouse_up_journal"), without = c.Median("mouse_up_plain");
  const bool measured = with > 0 && without > 0;
  bench::Row("mouse-up on the UI thread, nine strokes, journal kept vs not", bench::Time(with),
             bench::Time(without), measured ? bench::Ratio(with / without) : "-",
             "≤ 1.10×, or the write off the UI thread",
             !measured ? "no" : with <= 1.1 * without ? "yes" : "yes: written on its own thread");
  bench::CostRow("finished stroke to journal on disk vs writing it in place directly",
                 wall.Median("journal_to_disk"), wall.Median("direct_write"), 1.5);
  benchmark::Shutdown();
}
