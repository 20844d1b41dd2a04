#pragma once
#include <string>

#include "text/message.h"

class QWidget;

namespace shell {

// Every dialog and box below is modal over `parent`, the main window, and
// opens over it.

// Qt's file dialog, titled `title`, offering files that
// match `filter` ("drawings (*.freehand)"). A name typed without an extension
// gets `defaultSuffix`; saving over an existing file asks first. Returns the
// path, or "" when cancelled. `suggested` preselects a file, or, ending in '/',
// is only the folder the dialog starts in.
std::string AskFileName(QWidget* parent, const std::string& title, const std::string& filter,
                        const std::string& defaultSuffix, bool forSaving, const std::string& suggested);

// The name and kind of picture the export dialog settled on.
struct ExportName {
  enum Format { kPng, kSvg, kPdf };
  std::string path;  // "" when cancelled
  Format format = kPng;
  bool background = true;  // the board's colour behind the strokes; else a transparent PNG or a bare SVG or PDF
  bool smooth = true;      // SVG and PDF: the strokes fitted with curves; else their exact pixel steps
};

// The export dialog, titled "export drawing", always
// Qt's own (its check must run inside it). Its filters offer PNG, SVG and PDF,
// each with the board's colour or without, SVG and PDF each in smooth curves
// or exact pixels; the filter of `last`'s kind is preselected (its path is
// not used). The filter decides the background and the style (a PNG filter
// has none: a vector name typed under it takes its format's first filter's);
// the name's extension, .png, .svg or .pdf in any case, decides the format,
// and a name without one takes the filter's. Any other extension is refused with a message while the
// dialog stays open. `suggested` preselects a name.
ExportName AskExportName(QWidget* parent, const std::string& suggested, const ExportName& last);

// The same dialog titled "export animation", its filters offering an animated
// PNG or an animated SVG, each with the board's colour or without, PNG first.
ExportName AskAnimationName(QWidget* parent, const std::string& suggested);

enum class SaveChangesAnswer { kSave, kDiscard, kCancel };

// The "save changes?" box (Save, Discard, Cancel, worked also by Alt+S, D
// and C) about the drawing `name` ("" while unnamed); Escape or closing the box cancels.
SaveChangesAnswer AskSaveChanges(QWidget* parent, const std::string& name);

enum class RecoverAnswer { kRecover, kDiscard, kNone };

// "recover the unsaved drawing?" about the drawing `name` ("" while unnamed):
// Recover (the default button) or Discard as clicked or chosen by Alt+R or
// Alt+D; kNone for every other end (Escape, the close button, the program
// quitting under it), which must leave the journal as it is.
RecoverAnswer AskRecover(QWidget* parent, const std::string& name);

enum class OverwriteAnswer { kOverwrite, kSaveAs, kCancel };

// "NAME was changed by another program since it was opened. Overwrite it?"
// with Overwrite, Save As… and Cancel; Escape, closing the box and every end
// without a click cancel.
OverwriteAnswer AskOverwrite(QWidget* parent, const std::string& name);

// `why` a file cannot be replaced (in the user's language), with Save As… (the default) and
// Cancel: true only for a click on Save As… (or Alt+A); every other end is false.
bool AskSaveElsewhere(QWidget* parent, const text::Message& why);

}  // namespace shell
