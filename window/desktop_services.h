#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/surface.h"
#include "picture/board_paths.h"
#include "stroke/journal_file.h"
#include "text/message.h"

namespace window {

enum class SaveAnswer { kSave, kDiscard, kCancel };
enum class OverwriteAnswer { kOverwrite, kSaveAs, kCancel };
enum class FileKind { kDrawing };  // what a file dialog offers; exports have a dialog of their own
enum class ImageFormat { kPng, kSvg, kPdf };

// Where an export goes and what it writes there; an empty path: cancelled.
struct ExportChoice {
  std::string path;
  ImageFormat format = ImageFormat::kPng;
  bool background = true;  // the board's colour behind the strokes; else transparent (PNG) or none (SVG, PDF)
  picture::PathStyle style = picture::PathStyle::kExact;  // SVG and PDF: exact pixel steps or smooth curves
};

// What the desktop does for the main window's file, image and print actions;
// the program fills it in from its host. An unset member's action does nothing.
struct DesktopServices {
  // "save changes?" about the drawing shown as `name` (DisplayName's, as every name shown).
  std::function<SaveAnswer(const std::string& name)> askSaveChanges;
  // "NAME was changed by another program since it was opened. Overwrite it?" (NAME as DisplayName shows it);
  // every end of the question but a click on Overwrite or Save As cancels.
  std::function<OverwriteAnswer(const std::string& name)> askOverwrite;
  // `why` the drawing cannot be saved where it was going (a read-only file or
  // folder), with Save As… and Cancel: true only for a click on Save As….
  std::function<bool(const text::Message& why)> askSaveElsewhere;
  // A path from a file dialog, "" when cancelled; `suggested` preselects one, or,
  // ending in '/', is only the folder the dialog starts in.
  std::function<std::string(FileKind kind, bool forSaving, const std::string& suggested)> askFileName;
  // The export dialog: a name and which of the kinds it offers; `suggested` preselects a name and
  // `last` (its path unused) the kind chosen last time.
  std::function<ExportChoice(const std::string& suggested, const ExportChoice& last)> askExportName;
  // The same for an animation of the drawing (an animated PNG or SVG).
  std::function<ExportChoice(const std::string& suggested)> askAnimationName;
  // Replaces `path` with `bytes` whole, or leaves it untouched: empty, or why not.
  std::function<text::Message(const std::string& path, std::span<const std::uint8_t> bytes)> writeFile;
  // The same for `image` written as a PNG file.
  std::function<text::Message(const std::string& path, const gfx::Surface& image)> writePng;
  // The same with every pixel of colour `clear` fully transparent and all others opaque.
  std::function<text::Message(const std::string& path, const gfx::Surface& image, gfx::TColor clear)>
      writeTransparentPng;
  // The same for a PDF of one page the board's size holding `paths` as vectors, titled `title`.
  std::function<text::Message(const std::string& path, const std::vector<picture::StrokePath>& paths,
                              bool background, const std::string& title)>
      writePdf;
  // Puts the board on the clipboard: its image, and `svg` for programs that paste vectors.
  std::function<void(const gfx::Surface& image, const std::string& svg)> copyImage;
  // Prints `paths` on the board's colour as the print job `documentName`: empty, or why not. A file
  // printed to is never `drawingFile` (the drawing's own, "" while unnamed) nor another drawing.
  std::function<text::Message(const std::vector<picture::StrokePath>& paths, const std::string& documentName,
                              const std::string& drawingFile)>
      printDrawing;

  // This instance's journal of unsaved work: the drawing's canonical bytes,
  // the file it belongs to ("" while unnamed), whether it differs from it and
  // that file as last read or written, when known. Each call replaces the
  // journal whole; writing may finish in the background.
  std::function<void(std::span<const std::uint8_t> drawing, const std::string& file, bool differs,
                     const std::optional<stroke::JournalBase>& base)>
      keepJournal;
  std::function<void()> dropJournal;  // no journal any more: nothing unsaved
  // Runs `fn` once, `ms` milliseconds from now, on this thread.
  std::function<void(int ms, std::function<void()> fn)> callLater;
  std::function<std::chrono::steady_clock::time_point()> now;  // unset: the steady clock

  // What the program remembers between runs: the byte strings last stored
  // under `key`, none when unknown or unreadable. Read only when called.
  std::function<std::vector<std::string>(const std::string& key)> recall;
  // Stores `values` under `key` (none: forgets the key); a failure is not reported here.
  std::function<void(const std::string& key, const std::vector<std::string>& values)> remember;
};

}  // namespace window
