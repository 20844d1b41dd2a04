#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stroke/stored_stroke.h"
#include "toolkit/form.h"
#include "window/desktop_services.h"
#include "window/drawing_board.h"
#include "window/drawing_document.h"
#include "window/file_memory.h"
#include "window/unsaved_journal.h"

namespace window {

// The main window's file actions: save, open, new, export, copy and print,
// with the "save changes?" question before the drawing is thrown away. Keeps
// the form's caption and the journal of unsaved work in step with the
// drawing's name and changes. Every failure is a message box on `form`, and
// what was on screen, in memory and on disk stays as it was. Each action that
// may open a modal window first ends a left drag on the board. The folders of
// drawings and of exports and the recent drawings are remembered between runs
// (FileMemory); a drawing enters the recent list when it is opened or saved.
class DrawingFiles {
 public:
  DrawingFiles(DrawingBoard& board, tk::TForm& form);

  void SetServices(DesktopServices s) { services_ = std::move(s); }
  const DesktopServices& Services() const { return services_; }

  // Under its name, or as SaveAs while unnamed; true once saved. A file that
  // another program has changed since it was read or saved is replaced only
  // when the user says so (or saved under another name); a deleted one is written.
  // A file the user may not write, or one in a folder the user may not write
  // (fs::CheckWrite), is never replaced: the user is told which and may save under another name.
  bool Save();
  bool SaveAs();  // asks for a name; true once saved
  void Open();    // asks about changes, then for a name
  void OpenDropped(const std::string& path);  // asks about changes first
  // The recent drawings that are still files, newest first, at most 10.
  std::vector<std::string> RecentDrawings() const { return memory_.Recent(); }
  // Asks about changes, then opens `path`; a failure is a message, and a file that is gone leaves the list.
  void OpenRecent(const std::string& path);
  void ClearRecent() { memory_.ClearRecent(); }
  void New();     // asks about changes, then empties the record, unnamed
  // Asks about changes when there are any, or when the drawing's file is gone
  // or is no longer the one read or saved; false when the user cancels or the save fails.
  bool MayDiscard();
  void Export();  // asks for a .png, .svg or .pdf name; never the drawing's own file, nor a protected one
  // Asks the same for the replay as an animated PNG or SVG (window/export_animation.cpp).
  void ExportAnimation();
  void Copy();
  void Print();

  // Opens `path` without asking; "" or the text of what was wrong, with
  // everything as it was.
  std::string Load(const std::string& path);
  // The two halves of Load: the file's strokes, checked; then those strokes
  // as the drawing named `path`. Take changes nothing unless it succeeds; the
  // drawing enters the recent list once the event loop runs (callLater), so
  // that a start with a file reads no settings.
  // `disk`, when given, receives the file as read. Names that are not absolute
  // are taken in the working folder of the moment and kept absolute.
  static std::string Read(const std::string& path, std::vector<stroke::StoredStroke>& strokes,
                          DiskCopy* disk = nullptr);
  std::string Take(const std::string& path, std::span<const stroke::StoredStroke> strokes,
                   std::optional<DiskCopy> disk = std::nullopt);
  // Unsaved work brought back from a journal: `strokes` as the drawing of
  // `path` ("" unnamed; a name that is not absolute counts as none), changed
  // until saved, based on `base` (the file as the journal's writer last read
  // or wrote it; none: the file as it is now). Like Take, all or nothing.
  std::string Recover(const std::string& path, std::span<const stroke::StoredStroke> strokes,
                      const std::optional<stroke::JournalBase>& base = std::nullopt);

  // The board's record changed, or a stroke ended: the caption and the
  // journal follow. Never throws; what could not follow catches up later.
  void RecordChanged() { Refresh(false); }
  bool Changed() const;
  // The journal takes the drawing as it is now, even mid-stroke (the program is about to end).
  void KeepJournalNow() { Refresh(true); }
  // The program ends cleanly (the drawing saved, discarded or unchanged): no journal is left.
  void EndCleanly() { journal_.End(); }

 private:
  // The drawing's file on disk: as this program left it (or that cannot be
  // told, or there is none to compare), gone, or changed by another program.
  enum class DiskState { kAsLeft, kGone, kChanged };
  DiskState FileOnDisk() const;
  std::optional<stroke::JournalBase> JournalBase() const;  // the file's base for the journal, when known
  bool SaveTo(const std::string& path);
  void OpenAfterAsking(const std::string& path);
  std::string SaveSuggestion() const;
  std::string ExportSuggestion(const char* ext = ".png") const;  // `ext` with its dot
  std::string JobName() const;
  // What the export dialog `ask` settles on; while it names a file that may
  // not be written, the user is told why and asked for another name (the
  // dialog again, on that name and kind). An empty path: cancelled or declined.
  ExportChoice AskExportTarget(
      const std::function<ExportChoice(const std::string& suggested, const ExportChoice& kind)>& ask,
      const std::string& suggested, const ExportChoice& kind);
  // Whether `choice` names a file to export to; the reason why not is a message.
  bool MayExportTo(const ExportChoice& choice);
  std::string Adopt(const std::string& path, std::span<const stroke::StoredStroke> strokes, bool recovered,
                    std::optional<DiskCopy> disk = std::nullopt);
  void Refresh(bool documentChanged) noexcept;

  DrawingBoard& board_;
  tk::TForm& form_;
  DesktopServices services_;
  DrawingDocument document_;
  UnsavedJournal journal_;
  FileMemory memory_;
  bool caption_marked_ = false;  // the caption shows the unsaved mark
};

}  // namespace window
