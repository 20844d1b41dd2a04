#pragma once
#include <span>
#include <string>
#include <vector>

#include "stroke/stored_stroke.h"
#include "toolkit/form.h"
#include "window/desktop_services.h"
#include "window/drawing_board.h"
#include "window/drawing_document.h"

namespace window {

// The main window's file actions: save, open, new, export, copy and print,
// with the "save changes?" question before the drawing is thrown away. Keeps
// the form's caption in step with the drawing's name and changes. Every
// failure is a message box on `form`, and what was on screen, in memory and on
// disk stays as it was.
class DrawingFiles {
 public:
  DrawingFiles(DrawingBoard& board, tk::TForm& form);

  void SetServices(DesktopServices s) { services_ = std::move(s); }

  bool Save();    // under its name, or as SaveAs while unnamed; true once saved
  bool SaveAs();  // asks for a name; true once saved
  void Open();    // asks about changes, then for a name
  void OpenDropped(const std::string& path);  // asks about changes first
  void New();     // asks about changes, then empties the record, unnamed
  // Asks about changes when there are any; false when the user cancels or the save fails.
  bool MayDiscard();
  void Export();  // asks for a .png or .svg name
  void Copy();
  void Print();

  // Opens `path` without asking; "" or the text of what was wrong, with
  // everything as it was.
  std::string Load(const std::string& path);
  // The two halves of Load: the file's strokes, checked; then those strokes
  // as the drawing named `path`.
  static std::string Read(const std::string& path, std::vector<stroke::StoredStroke>& strokes);
  std::string Take(const std::string& path, std::span<const stroke::StoredStroke> strokes);

  // After anything that may have changed the record: the caption follows.
  void RecordChanged();
  bool Changed() const;

 private:
  bool SaveTo(const std::string& path);
  void OpenAfterAsking(const std::string& path);

  DrawingBoard& board_;
  tk::TForm& form_;
  DesktopServices services_;
  DrawingDocument document_;
};

}  // namespace window
