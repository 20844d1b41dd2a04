#include "window/drawing_files.h"

#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#include "fs/absolute_name.h"
#include "fs/display_name.h"
#include "fs/file_stamp.h"
#include "fs/path_parts.h"
#include "fs/same_file.h"
#include "fs/write_access.h"
#include "picture/board_image.h"
#include "picture/board_paths.h"
#include "picture/drawing_svg.h"
#include "stroke/drawing_file.h"
#include "text/message.h"
#include "window/export_formats.h"

namespace window {

using fs::AbsoluteName;
using fs::DisplayName;
using fs::SameFile;
using text::Message;

namespace {

// The file's name with its extension, if any, replaced by `ext`.
std::string WithExtension(const std::string& path, const char* ext) {
  const std::string name = fs::NameOf(path);
  const std::size_t dot = name.find_last_of('.');
  return (dot == std::string::npos ? path : path.substr(0, path.size() - name.size() + dot)) + ext;
}

// `name` in `folder`; with no name, the folder as a file dialog's suggestion ("/a/").
std::string InFolder(const std::string& folder, const std::string& name) {
  return (folder == "/" ? "" : folder) + "/" + name;
}

// The remembered `folder`, else the working folder; "" when neither is known.
std::string FolderOrWorking(const std::string& folder) {
  if (!folder.empty()) return folder;
  std::error_code ec;
  const std::filesystem::path working = std::filesystem::current_path(ec);
  return ec ? "" : working.string();
}

// What keeps this user from replacing a file: the file or the folder that
// does, as shown, and why.
struct Refusal {
  std::string cause;
  Message why;  // empty: nothing does (the write itself may still fail)
};

Refusal WriteRefusal(const std::string& path) {
  const fs::WriteCheck check = fs::CheckWrite(path);
  if (check.block == fs::WriteBlock::kNone) return {};
  const std::string& cause = check.block == fs::WriteBlock::kReadOnlyFolder ? check.folder : path;
  return {DisplayName(cause), fs::WriteBlockText(check.block)};
}

const char kUnnamedDrawing[] = "drawing.freehand";

Message NoMemory() { return stroke::DrawingErrorText(stroke::DrawingError::kNoMemory); }
Message NoWorkingFolder() { return FH_TR("window", "the working folder cannot be found"); }

// "NAME: WHY" for a drawing that could not be opened, the name as shown.
Message NotOpened(const std::string& path, Message why) {
  return Message(FH_TR("window", "%1: %2")).Arg(DisplayName(path)).Arg(std::move(why));
}

// "not saved: NAME: WHY", the name as shown.
Message NotSaved(const std::string& path, Message why) {
  return Message(FH_TR("window", "not saved: %1: %2")).Arg(DisplayName(path)).Arg(std::move(why));
}

}  // namespace

DrawingFiles::DrawingFiles(DrawingBoard& board, tk::TForm& form)
    : board_(board),
      form_(form),
      document_(stroke::EncodeDrawing(board.Store())),
      journal_(services_, [this] { RecordChanged(); }),
      memory_(services_) {}

bool DrawingFiles::Changed() const { return document_.Changed(stroke::EncodeDrawing(board_.Store())); }

// Encodes the record only when something needs it: during a stroke the mark,
// once shown, stays until the stroke ends, and the journal waits its second.
void DrawingFiles::Refresh(bool documentChanged) noexcept {
  if (documentChanged) journal_.Forget();
  const bool inStroke = board_.Drawing();
  const bool caption = documentChanged || !(inStroke && caption_marked_);
  const bool journal = journal_.Due(board_.Revision(), inStroke);
  if (!caption && !journal) return;
  try {
    const std::vector<std::uint8_t> bytes = stroke::EncodeDrawing(board_.Store());
    const bool changed = document_.Changed(bytes);
    if (journal) journal_.Keep(board_.Revision(), bytes, document_.Path(), changed, JournalBase());
    if (caption) {
      caption_marked_ = changed;
      form_.SetCaption(document_.Caption(changed));
    }
  } catch (const std::bad_alloc&) {
    // The caption and the journal catch up with the next change.
  }
}

DrawingFiles::DiskState DrawingFiles::FileOnDisk() const {
  const std::optional<DiskCopy>& left = document_.Disk();
  if (!document_.Named() || !left) return DiskState::kAsLeft;
  errno = 0;
  const std::optional<fs::FileStamp> now = fs::StampOf(document_.Path());
  // A base known only from a journal must be seen again to count as unchanged.
  const DiskState unknown = left->fromJournal ? DiskState::kChanged : DiskState::kAsLeft;
  if (!now) return errno == ENOENT || errno == ENOTDIR ? (left->fromJournal ? DiskState::kChanged : DiskState::kGone)
                                                       : unknown;
  if (*now != left->stamp) return DiskState::kChanged;
  // A clock too coarse to see a rewrite of the same size: the bytes tell.
  std::vector<std::uint8_t> bytes;
  if (stroke::ReadDrawingFile(document_.Path(), bytes) != stroke::DrawingError::kNone) return unknown;
  return fs::ContentHash(bytes) == left->hash ? DiskState::kAsLeft : DiskState::kChanged;
}

bool DrawingFiles::SaveTo(const std::string& given) {
  if (!services_.writeFile) return false;
  const std::string path = AbsoluteName(given);
  if (path.empty()) {
    form_.ShowMessage(NotSaved(given, NoWorkingFolder()));
    return false;
  }
  // A protected file is never replaced; the drawing may go elsewhere.
  if (Refusal refusal = WriteRefusal(path); !refusal.why.Empty()) {
    const Message why = Message::Lines(
        {Message(FH_TR("window", "not saved: %1: %2.")).Arg(refusal.cause).Arg(std::move(refusal.why)),
         FH_TR("window", "Save the drawing under another name?")});
    return services_.askSaveElsewhere && services_.askSaveElsewhere(why) && SaveAs();
  }
  std::vector<std::uint8_t> bytes = stroke::EncodeDrawing(board_.Store());
  Message error = services_.writeFile(path, bytes);
  if (!error.Empty()) {
    form_.ShowMessage(NotSaved(path, std::move(error)));
    return false;
  }
  // What another program does to the file from now on is told by its stamp.
  std::optional<DiskCopy> disk;
  if (const std::optional<fs::FileStamp> stamp = fs::StampOf(path))
    disk = DiskCopy{*stamp, fs::ContentHash(bytes)};
  document_.Saved(path, std::move(bytes), std::move(disk));
  Refresh(true);
  memory_.DrawingUsed(path);
  return true;
}

bool DrawingFiles::Save() {
  form_.EndDrag();
  if (!document_.Named()) return SaveAs();
  if (FileOnDisk() == DiskState::kChanged) {
    if (!services_.askOverwrite) return false;
    switch (services_.askOverwrite(DisplayName(document_.Name()))) {
      case OverwriteAnswer::kOverwrite: break;
      case OverwriteAnswer::kSaveAs: return SaveAs();
      case OverwriteAnswer::kCancel: return false;
    }
  }
  return SaveTo(document_.Path());
}

bool DrawingFiles::SaveAs() {
  form_.EndDrag();
  if (!services_.askFileName) return false;
  const std::string path = services_.askFileName(FileKind::kDrawing, true, SaveSuggestion());
  return !path.empty() && SaveTo(path);
}

// Its own name; an unnamed drawing a name of its own in the drawing folder.
std::string DrawingFiles::SaveSuggestion() const {
  if (document_.Named()) return document_.Path();
  const std::string folder = FolderOrWorking(memory_.DrawingFolder());
  return folder.empty() ? kUnnamedDrawing : InFolder(folder, kUnnamedDrawing);
}

bool DrawingFiles::MayDiscard() {
  form_.EndDrag();
  // A drawing whose file is gone or was replaced is kept nowhere else.
  if (!Changed() && FileOnDisk() == DiskState::kAsLeft) return true;
  if (!services_.askSaveChanges) return false;
  switch (services_.askSaveChanges(document_.Named() ? DisplayName(document_.Name()) : "")) {
    case SaveAnswer::kSave: return Save();
    case SaveAnswer::kDiscard: return true;
    case SaveAnswer::kCancel: return false;
  }
  return false;
}

Message DrawingFiles::Read(const std::string& path, std::vector<stroke::StoredStroke>& strokes, DiskCopy* disk) {
  stroke::DrawingError error = stroke::DrawingError::kNone;
  try {
    std::vector<std::uint8_t> bytes;
    fs::FileStamp stamp;
    error = stroke::ReadDrawingFile(path, bytes, &stamp);
    if (error == stroke::DrawingError::kNone) error = stroke::DecodeDrawing(bytes, strokes);
    if (error == stroke::DrawingError::kNone && disk) *disk = DiskCopy{stamp, fs::ContentHash(bytes)};
  } catch (const std::bad_alloc&) {
    error = stroke::DrawingError::kNoMemory;
  }
  return stroke::DrawingErrorText(error);
}

// Everything that allocates happens first: the new document, its bytes and
// its caption. Then the document and the record change together, or neither
// does, and the caption and the journal follow from what was prepared.
Message DrawingFiles::Adopt(const std::string& path, std::span<const stroke::StoredStroke> strokes, bool recovered,
                            std::optional<DiskCopy> disk) {
  DrawingDocument next({});
  std::vector<std::uint8_t> bytes;
  text::Message caption;
  try {
    bytes = stroke::EncodeDrawing(strokes);  // canonical: the very bytes of the file read
    if (recovered)
      next.Recovered(path, std::move(disk));
    else
      next.Saved(path, bytes, std::move(disk));
    caption = next.Caption(recovered);
  } catch (const std::bad_alloc&) {
    return NoMemory();
  }
  // The board announces the new record to a document that already matches it.
  document_.Swap(next);
  if (!board_.Replace(strokes)) {
    document_.Swap(next);
    return NoMemory();
  }
  caption_marked_ = recovered;
  form_.SetCaption(std::move(caption));
  journal_.Forget();
  journal_.Keep(board_.Revision(), bytes, document_.Path(), recovered, JournalBase());
  return {};
}

Message DrawingFiles::Take(const std::string& given, std::span<const stroke::StoredStroke> strokes,
                           std::optional<DiskCopy> disk) {
  const std::string path = AbsoluteName(given);
  if (path.empty() && !given.empty()) return NoWorkingFolder();
  Message error = Adopt(path, strokes, false, std::move(disk));
  if (!error.Empty()) return error;
  try {
    if (services_.callLater)
      services_.callLater(0, [this, path] { memory_.DrawingUsed(path); });
    else
      memory_.DrawingUsed(path);
  } catch (const std::bad_alloc&) {
    // Taken all the same; only the recent list goes without it.
  }
  return {};
}

Message DrawingFiles::Recover(const std::string& path, std::span<const stroke::StoredStroke> strokes,
                              const std::optional<stroke::JournalBase>& base) {
  // An older version's journal may hold "." or "..": the name is made normal as every name is.
  const std::string named = path.starts_with('/') ? AbsoluteName(path) : "";
  std::optional<DiskCopy> disk;
  if (!named.empty() && base) {
    // The file as the crashed instance last read or wrote it: any change
    // since, also one made while no instance ran, is asked about at Save.
    disk = DiskCopy{base->stamp, base->hash, true};
  } else if (!named.empty()) {
    // A journal that knows no base (an older version's): the file as it is
    // now is what the user was told the drawing belongs to.
    std::vector<std::uint8_t> bytes;
    fs::FileStamp stamp;
    if (stroke::ReadDrawingFile(named, bytes, &stamp) == stroke::DrawingError::kNone)
      disk = DiskCopy{stamp, fs::ContentHash(bytes)};
  }
  return Adopt(named, strokes, true, std::move(disk));
}

std::optional<stroke::JournalBase> DrawingFiles::JournalBase() const {
  const std::optional<DiskCopy>& disk = document_.Disk();
  if (!document_.Named() || !disk) return std::nullopt;
  return stroke::JournalBase{disk->stamp, disk->hash};
}

Message DrawingFiles::Load(const std::string& given) {
  const std::string path = AbsoluteName(given);
  if (path.empty()) return NoWorkingFolder();
  std::vector<stroke::StoredStroke> strokes;
  DiskCopy disk;
  Message error = Read(path, strokes, &disk);
  if (error.Empty()) error = Adopt(path, strokes, false, std::move(disk));
  if (error.Empty()) memory_.DrawingUsed(path);
  return error;
}

Message DrawingFiles::NotExported(const std::string& path, Message why) {
  return Message(FH_TR("window", "not exported: %1: %2")).Arg(DisplayName(path)).Arg(std::move(why));
}

void DrawingFiles::OpenAfterAsking(const std::string& path) {
  Message error = Load(path);
  if (!error.Empty()) form_.ShowMessage(NotOpened(path, std::move(error)));
}

// The dialog starts in the drawing folder, else at the drawing's own file.
void DrawingFiles::Open() {
  if (!services_.askFileName || !MayDiscard()) return;
  const std::string folder = memory_.DrawingFolder();
  const std::string path =
      services_.askFileName(FileKind::kDrawing, false, folder.empty() ? document_.Path() : InFolder(folder, ""));
  if (!path.empty()) OpenAfterAsking(path);
}

void DrawingFiles::OpenDropped(const std::string& path) {
  if (MayDiscard()) OpenAfterAsking(path);
}

void DrawingFiles::OpenRecent(const std::string& path) {
  if (!MayDiscard()) return;
  Message error = Load(path);
  if (error.Empty()) return;
  form_.ShowMessage(NotOpened(path, std::move(error)));
  memory_.ForgetIfGone(path);
}

void DrawingFiles::New() {
  if (!MayDiscard()) return;
  const Message error = Adopt("", {}, false);
  if (!error.Empty()) form_.ShowMessage(error);
}

void DrawingFiles::Export() {
  form_.EndDrag();
  if (!services_.askExportName) return;
  const ExportChoice last = memory_.LastExport();
  const ExportChoice choice = AskExportTarget(services_.askExportName, ExportSuggestion(ExtensionOf(last.format)), last);
  if (!MayExportTo(choice)) return;
  const std::string& path = choice.path;
  std::optional<Message> written = WriteBoard(services_, board_.Store(), choice, JobName());
  if (!written) return;
  if (!written->Empty()) {
    form_.ShowMessage(NotExported(path, std::move(*written)));
    return;
  }
  memory_.Exported(path);
  memory_.ExportKindUsed(choice);
}

ExportChoice DrawingFiles::AskExportTarget(
    const std::function<ExportChoice(const std::string& suggested, const ExportChoice& kind)>& ask,
    const std::string& suggested, const ExportChoice& kind) {
  ExportChoice choice = ask(suggested, kind);
  while (!choice.path.empty()) {
    const Refusal refusal = WriteRefusal(choice.path);
    if (refusal.why.Empty()) return choice;
    if (!services_.askSaveElsewhere) {
      form_.ShowMessage(Message(FH_TR("window", "not exported: %1: %2")).Arg(refusal.cause).Arg(refusal.why));
      return {};
    }
    const Message why = Message::Lines(
        {Message(FH_TR("window", "not exported: %1: %2.")).Arg(refusal.cause).Arg(refusal.why),
         FH_TR("window", "Export the drawing under another name?")});
    if (!services_.askSaveElsewhere(why)) return {};
    choice = ask(choice.path, choice);
  }
  return choice;
}

bool DrawingFiles::MayExportTo(const ExportChoice& choice) {
  const std::string& path = choice.path;
  if (path.empty()) return false;
  if (document_.Named() && SameFile(path, document_.Path())) {
    form_.ShowMessage(Message(FH_TR("window", "not exported: %1 is the drawing's own file")).Arg(DisplayName(path)));
    return false;
  }
  const char* ext = ExtensionOf(choice.format);
  if (FormatOfName(path) != choice.format) {
    form_.ShowMessage(Message(FH_TR("window", "export needs a name ending in %1")).Arg(ext));
    return false;
  }
  return true;
}

// The drawing's name with `ext`, in the export folder when one is remembered,
// else beside the drawing; an unnamed drawing's only in the export folder.
std::string DrawingFiles::ExportSuggestion(const char* ext) const {
  const std::string folder = memory_.ExportFolder();
  const std::string name = WithExtension(document_.Named() ? document_.Path() : kUnnamedDrawing, ext);
  if (!folder.empty()) return InFolder(folder, fs::NameOf(name));
  return document_.Named() ? name : "";
}

// The clipboard gets the image and the smooth SVG, for programs that paste vectors.
void DrawingFiles::Copy() {
  if (!services_.copyImage) return;
  services_.copyImage(picture::BoardImage(board_.Store()),
                      picture::DrawingSvg(board_.Store(), true, picture::PathStyle::kSmooth));
}

// Printed as vectors in the style of the last SVG or PDF export.
void DrawingFiles::Print() {
  form_.EndDrag();
  if (!services_.printDrawing) return;
  Message error = services_.printDrawing(picture::BoardPaths(board_.Store(), memory_.LastExport().style), JobName(),
                                         document_.Path());
  if (!error.Empty()) form_.ShowMessage(Message(FH_TR("window", "not printed: %1")).Arg(std::move(error)));
}

// The name a print job or a PDF carries: the drawing's, or the program's while unnamed.
std::string DrawingFiles::JobName() const { return document_.Named() ? document_.Name() : kProgramCaption; }

}  // namespace window
