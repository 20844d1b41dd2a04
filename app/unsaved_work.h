#pragma once
#include <functional>
#include <memory>
#include <string>

#include "disk/journal_folder.h"
#include "disk/journal_writer.h"
#include "disk/process_identity.h"
#include "shell/file_dialogs.h"
#include "toolkit/form.h"
#include "window/desktop_services.h"
#include "window/drawing_files.h"

// This instance's journal of unsaved work in the state folder, and the work
// of instances that ended without saving, offered back. Nothing here ever
// stops the drawing: a folder or disk that refuses the journal is said once.
class UnsavedWork {
 public:
  UnsavedWork(std::string dir, tk::TForm& form);  // claims this instance's journal at once
  // Finishes writing; when no journal is left (a clean end) the lock file goes too.
  ~UnsavedWork();
  UnsavedWork(const UnsavedWork&) = delete;
  UnsavedWork& operator=(const UnsavedWork&) = delete;

  void Serve(window::DesktopServices& s);  // the journal's side of the window's services
  // After the window shows: says so if the journal cannot be kept.
  void Started();
  // Offers the journals of instances that are no longer running, oldest
  // first, until one is recovered into `files`; the rest wait for a later
  // start. Damaged ones are moved aside, with a message that names them.
  // `askRecover` asks "recover the unsaved drawing?" about the drawing of `file`
  // ("" unnamed) over the main window.
  void OfferOrphans(window::DrawingFiles& files,
                    const std::function<shell::RecoverAnswer(const std::string& file)>& askRecover);
  void Flush();  // returns once the journal on disk is the last one handed over

 private:
  void Warn(const std::string& reason);  // once per run

  disk::JournalFolder folder_;
  tk::TForm& form_;
  std::string claim_error_;
  const stroke::JournalWriterId self_ = disk::ThisProcess();  // named in each journal written
  std::unique_ptr<disk::JournalWriter> writer_;
  bool warned_ = false;
};
