#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "window/desktop_services.h"

namespace window {

// When the journal of unsaved work is written and when it goes. It holds the
// whole drawing whenever that differs from its file and is not empty, and is
// dropped otherwise. A change is written at once, except during a stroke: then
// at most once a second, and never more than a second after the last step.
// After End (a clean end of the program) nothing is written any more.
class UnsavedJournal {
 public:
  static constexpr std::chrono::milliseconds kStrokeInterval{1000};

  // `services` outlives this; `refresh` is called back when a deferred write is due.
  UnsavedJournal(const DesktopServices& services, std::function<void()> refresh)
      : services_(services), refresh_(std::move(refresh)) {}

  // True when the drawing at `revision` should be handed to Keep now; during
  // a stroke (`inStroke`) it may instead arrange a refresh within a second.
  // Never while no journal is kept (keepJournal unset).
  bool Due(std::uint64_t revision, bool inStroke);
  // The drawing at `revision` as it is now: kept when it differs from `file`
  // (whose base is `base`) and holds a stroke, else the journal is dropped.
  void Keep(std::uint64_t revision, std::span<const std::uint8_t> drawing, const std::string& file, bool differs,
            const std::optional<stroke::JournalBase>& base);
  void Forget() { has_written_ = false; }  // the document changed, or the program ends: the next Due is true
  void End();  // a clean end: the journal goes and stays gone

 private:
  std::chrono::steady_clock::time_point Now() const;

  const DesktopServices& services_;
  std::function<void()> refresh_;
  bool has_written_ = false;  // written_ is the revision the journal shows
  std::uint64_t written_ = 0;
  std::chrono::steady_clock::time_point last_write_{};
  bool refresh_pending_ = false;
  bool exists_ = false;
  bool ended_ = false;
};

}  // namespace window
