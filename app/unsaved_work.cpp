#include "app/unsaved_work.h"

#include <sys/stat.h>

#include <vector>

#include "fs/display_name.h"
#include "shell/event_loop.h"
#include "stroke/journal_file.h"

UnsavedWork::UnsavedWork(std::string dir, tk::TForm& form) : folder_(std::move(dir)), form_(form) {
  claim_error_ = folder_.Dir().empty() ? "no state folder (neither XDG_STATE_HOME nor HOME is set)"
                                       : folder_.Claim();
  if (!claim_error_.empty()) return;
  writer_ = std::make_unique<disk::JournalWriter>(folder_.JournalPath());
  writer_->OnFailure = [this](const std::string& reason) {
    shell::PostToUiThread([this, reason] { Warn(reason); });
  };
  // The lock may have gone with the folder since: held again before the journal is.
  writer_->BeforeWrite = [this](std::string& path) { return folder_.Reclaim(path); };
}

UnsavedWork::~UnsavedWork() {
  writer_.reset();  // every write finished
  struct stat st;
  const std::string own = folder_.JournalPath();
  if (!own.empty() && stat(own.c_str(), &st) != 0) folder_.RemoveOwn();
}

void UnsavedWork::Serve(window::DesktopServices& s) {
  s.keepJournal = [this](std::span<const std::uint8_t> drawing, const std::string& file, bool differs,
                         const std::optional<stroke::JournalBase>& base) {
    if (!writer_) return;
    if (file.size() > stroke::MaxJournalPath) return Warn("the drawing's file name is too long");
    writer_->Write(stroke::EncodeJournal(drawing, file, differs, base, self_));
  };
  s.dropJournal = [this] {
    if (writer_) writer_->Remove();
  };
}

void UnsavedWork::Started() {
  if (!claim_error_.empty()) Warn(fs::DisplayName(folder_.Dir()) + ": " + claim_error_);
}

void UnsavedWork::Warn(const std::string& reason) {
  if (warned_) return;
  // A box would end the stroke being drawn: it waits for the release.
  if (form_.Dragging()) return shell::CallLater(250, [this, reason] { Warn(reason); });
  warned_ = true;
  form_.ShowMessage("unsaved work is not being protected: " + reason);
}

void UnsavedWork::Flush() {
  if (writer_) writer_->Flush();
}

void UnsavedWork::OfferOrphans(window::DrawingFiles& files,
                               const std::function<shell::RecoverAnswer(const std::string& file)>& askRecover) {
  std::vector<disk::JournalOrphan> orphans = folder_.TakeOrphans();
  for (disk::JournalOrphan& orphan : orphans) {
    const std::string name = fs::DisplayName(orphan.Path());
    std::vector<std::uint8_t> bytes;
    stroke::Journal journal;
    stroke::JournalError error = orphan.Read(bytes);
    if (error == stroke::JournalError::kNone) error = stroke::DecodeJournal(bytes, journal);
    if (error != stroke::JournalError::kNone) {
      const std::string aside = orphan.MoveAside();
      form_.ShowMessage("unsaved work in " + name + " cannot be used: " + stroke::JournalErrorText(error) +
                        (aside.empty() ? "" : "; it is kept as " + fs::DisplayName(aside)));
      continue;
    }
    // A name that is not absolute came from an older version and would be
    // taken in whatever folder this start runs in: the drawing comes back unnamed.
    const std::string file = journal.file.starts_with('/') ? journal.file : "";
    switch (askRecover(file.empty() ? "" : fs::DisplayName(file))) {
      case shell::RecoverAnswer::kRecover: break;
      case shell::RecoverAnswer::kDiscard:
        orphan.Remove();
        continue;
      case shell::RecoverAnswer::kNone:
        return;  // no choice made (Escape, a signal, the session ending): every journal stays
    }
    if (const std::string e = files.Recover(file, journal.strokes, journal.base); !e.empty()) {
      form_.ShowMessage("not recovered: " + e);
      return;  // every journal stays for a later start
    }
    // The old journal goes only once this instance's own holds the work.
    Flush();
    struct stat st;
    if (writer_ && stat(folder_.JournalPath().c_str(), &st) == 0) orphan.Remove();
    // Else the old journal stays: this instance keeps no journal of its own.
    return;  // one drawing at a time: the others are offered at a later start
  }
}
