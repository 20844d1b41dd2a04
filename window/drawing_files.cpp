#include "window/drawing_files.h"

#include <new>
#include <vector>

#include "stroke/drawing_file.h"
#include "window/board_image.h"
#include "window/drawing_svg.h"

namespace window {

namespace {

std::string LowerExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/') + 1;
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < slash) return "";
  std::string ext = path.substr(dot);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

}  // namespace

DrawingFiles::DrawingFiles(DrawingBoard& board, tk::TForm& form)
    : board_(board), form_(form), document_(stroke::EncodeDrawing(board.Store())) {}

bool DrawingFiles::Changed() const { return document_.Changed(stroke::EncodeDrawing(board_.Store())); }

void DrawingFiles::RecordChanged() {
  // An unnamed drawing keeps the program's caption: nothing to compare.
  form_.SetCaption(document_.Named() ? document_.Caption(Changed()) : kProgramCaption);
}

bool DrawingFiles::SaveTo(const std::string& path) {
  if (!services_.writeFile) return false;
  std::vector<std::uint8_t> bytes = stroke::EncodeDrawing(board_.Store());
  const std::string error = services_.writeFile(path, bytes);
  if (!error.empty()) {
    form_.ShowMessage("not saved: " + error);
    return false;
  }
  document_.Saved(path, std::move(bytes));
  RecordChanged();
  return true;
}

bool DrawingFiles::Save() {
  if (!document_.Named()) return SaveAs();
  return SaveTo(document_.Path());
}

bool DrawingFiles::SaveAs() {
  if (!services_.askFileName) return false;
  const std::string path = services_.askFileName(FileKind::kDrawing, true, document_.Path());
  return !path.empty() && SaveTo(path);
}

bool DrawingFiles::MayDiscard() {
  if (!Changed()) return true;
  if (!services_.askSaveChanges) return false;
  switch (services_.askSaveChanges(document_.Named() ? document_.Name() : "")) {
    case SaveAnswer::kSave: return Save();
    case SaveAnswer::kDiscard: return true;
    case SaveAnswer::kCancel: return false;
  }
  return false;
}

std::string DrawingFiles::Read(const std::string& path, std::vector<stroke::StoredStroke>& strokes) {
  stroke::DrawingError error = stroke::DrawingError::kNone;
  try {
    std::vector<std::uint8_t> bytes;
    error = stroke::ReadDrawingFile(path, bytes);
    if (error == stroke::DrawingError::kNone) error = stroke::DecodeDrawing(bytes, strokes);
  } catch (const std::bad_alloc&) {
    error = stroke::DrawingError::kNoMemory;
  }
  return stroke::DrawingErrorText(error);
}

std::string DrawingFiles::Take(const std::string& path, std::span<const stroke::StoredStroke> strokes) {
  try {
    if (!board_.Replace(strokes)) return stroke::DrawingErrorText(stroke::DrawingError::kNoMemory);
    // Canonical: the very bytes of the file just read.
    document_.Saved(path, stroke::EncodeDrawing(board_.Store()));
    RecordChanged();
  } catch (const std::bad_alloc&) {
    return stroke::DrawingErrorText(stroke::DrawingError::kNoMemory);
  }
  return "";
}

std::string DrawingFiles::Load(const std::string& path) {
  std::vector<stroke::StoredStroke> strokes;
  std::string error = Read(path, strokes);
  return error.empty() ? Take(path, strokes) : error;
}

void DrawingFiles::OpenAfterAsking(const std::string& path) {
  const std::string error = Load(path);
  if (!error.empty()) form_.ShowMessage(error);
}

void DrawingFiles::Open() {
  if (!services_.askFileName || !MayDiscard()) return;
  const std::string path = services_.askFileName(FileKind::kDrawing, false, document_.Path());
  if (!path.empty()) OpenAfterAsking(path);
}

void DrawingFiles::OpenDropped(const std::string& path) {
  if (MayDiscard()) OpenAfterAsking(path);
}

void DrawingFiles::New() {
  if (!MayDiscard()) return;
  if (!board_.Replace({})) return;  // an empty record needs no memory
  document_.Reset(stroke::EncodeDrawing(board_.Store()));
  RecordChanged();
}

void DrawingFiles::Export() {
  if (!services_.askFileName) return;
  std::string suggested;
  if (document_.Named()) {
    const std::string& p = document_.Path();
    const std::size_t dot = p.find_last_of('.');
    suggested = (dot == std::string::npos || dot < p.find_last_of('/') + 1 ? p : p.substr(0, dot)) + ".png";
  }
  const std::string path = services_.askFileName(FileKind::kImage, true, suggested);
  if (path.empty()) return;
  const std::string ext = LowerExtension(path);
  std::string error;
  if (ext == ".svg" && services_.writeFile) {
    const std::string svg = DrawingSvg(board_.Store());
    error = services_.writeFile(path, {reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()});
  } else if (ext == ".png" && services_.writePng) {
    error = services_.writePng(path, BoardImage(board_.Store()));
  } else {
    form_.ShowMessage("export needs a name ending in .png or .svg");
    return;
  }
  if (!error.empty()) form_.ShowMessage("not exported: " + error);
}

void DrawingFiles::Copy() {
  if (services_.copyImage) services_.copyImage(BoardImage(board_.Store()));
}

void DrawingFiles::Print() {
  if (!services_.printImage) return;
  const std::string error = services_.printImage(BoardImage(board_.Store()));
  if (!error.empty()) form_.ShowMessage("not printed: " + error);
}

}  // namespace window
