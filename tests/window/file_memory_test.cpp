// What the file actions remember between runs: where the file dialogs start
// and what they suggest, and the recent drawings, with the settings played by
// the test as a map of keys to values.
#include <filesystem>
#include <map>

#include "tests/support/english.h"
#include "stroke/drawing_file.h"
#include "tests/window/files_fixture.h"

namespace {

namespace stdfs = std::filesystem;
using Strings = std::vector<std::string>;

class MemoryTest : public FilesTest {
 protected:
  MemoryTest() {
    stdfs::create_directory(Path("a"));
    stdfs::create_directory(Path("b"));
    stdfs::create_directory(Path("c"));
    window::DesktopServices s;
    s.askSaveChanges = [this](const std::string&) { return window::SaveAnswer::kDiscard; };
    s.askFileName = [this](window::FileKind, bool forSaving, const std::string& suggested) {
      dialogs.push_back((forSaving ? "save " : "open ") + suggested);
      return Answer();
    };
    s.askExportName = [this](const std::string& suggested, const window::ExportChoice&) {
      dialogs.push_back("export " + suggested);
      return window::ExportChoice{Answer(), window::ImageFormat::kPng, true};
    };
    s.writeFile = [this](const std::string& path, std::span<const std::uint8_t> bytes) -> text::Message {
      if (!writeError.empty()) return text::Message::Verbatim(writeError);
      Write(path, {bytes.begin(), bytes.end()});
      return {};
    };
    s.writePng = [this](const std::string& path, const gfx::Surface&) -> text::Message {
      if (!writeError.empty()) return text::Message::Verbatim(writeError);
      Write(path, {'P', 'N', 'G'});
      return {};
    };
    s.recall = [this](const std::string& key) {
      ++recalls;
      return settings.count(key) ? settings[key] : Strings{};
    };
    s.remember = [this](const std::string& key, const Strings& values) { settings[key] = values; };
    s.callLater = [this](int ms, std::function<void()> fn) {
      later.push_back({clock + std::chrono::milliseconds(ms), fn});
    };
    services = s;
    form.Files().SetServices(s);
  }
  // The next queued dialog reply; "" cancels.
  std::string Answer() {
    EXPECT_FALSE(replies.empty()) << "a dialog the test did not expect";
    if (replies.empty()) return "";
    const std::string a = replies.front();
    replies.erase(replies.begin());
    return a;
  }
  // A drawing file of one stroke at `path`.
  void MakeDrawing(const std::string& path) {
    form.Files().New();
    Drag(10, 10, 60, 10);
    writeError.clear();
    replies = {path};
    ASSERT_TRUE(form.Files().SaveAs());
    form.Files().New();
  }
  window::DrawingFiles& Files() { return form.Files(); }
  static std::string Working() { return stdfs::current_path().string(); }

  window::DesktopServices services;
  std::map<std::string, Strings> settings;
  int recalls = 0;  // settings read so far
  Strings replies;
  Strings dialogs;  // "save|open|export <suggested>"
};

// One session, step by step: what each dialog is offered. The drawing folder
// follows opens and saves, the export folder follows exports, and neither
// moves the other; a remembered folder that is gone is not offered.
TEST_F(MemoryTest, DialogsStartInTheRememberedFolders) {
  const std::string a = Path("a"), b = Path("b"), c = Path("c");
  enum Action { kSave, kSaveAs, kOpen, kExport, kNew, kRemoveC };
  const struct {
    Action action;
    std::string answer;
    std::string offered;  // "" for no dialog
  } steps[] = {
      {kSave, a + "/one.freehand", "save " + Working() + "/drawing.freehand"},  // nothing remembered yet
      {kExport, b + "/one.png", "export " + a + "/one.png"},                    // beside the drawing
      {kOpen, "", "open " + a + "/"},
      {kNew, "", ""},
      {kSave, a + "/two.freehand", "save " + a + "/drawing.freehand"},
      {kExport, "", "export " + b + "/two.png"},  // in the export folder, under the drawing's name
      {kSaveAs, c + "/three.freehand", "save " + a + "/two.freehand"},  // a named drawing: its own name
      {kOpen, "", "open " + c + "/"},
      {kExport, "", "export " + b + "/three.png"},
      {kNew, "", ""},
      {kExport, "", "export " + b + "/drawing.png"},
      {kRemoveC, "", ""},
      {kSave, "", "save " + Working() + "/drawing.freehand"},
      {kOpen, "", "open "},  // unnamed and nothing to start in: the dialog's own choice
  };
  Drag(10, 10, 60, 10);
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n));
    dialogs.clear();
    replies = s.answer.empty() && s.offered.empty() ? Strings{} : Strings{s.answer};
    switch (s.action) {
      case kSave: Files().Save(); break;
      case kSaveAs: Files().SaveAs(); break;
      case kOpen: Files().Open(); break;
      case kExport: Files().Export(); break;
      case kNew: Files().New(); break;
      case kRemoveC: stdfs::remove_all(c); break;
    }
    EXPECT_EQ(dialogs, s.offered.empty() ? Strings{} : Strings{s.offered});
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  }
  EXPECT_TRUE(stdfs::exists(b + "/one.png"));
}

// Saves and opens by every road put the drawing first; a name is listed once,
// ten at most, and files that are gone are left out.
TEST_F(MemoryTest, RecentListNewestFirstOnceAndAtMostTen) {
  EXPECT_EQ(recalls, 0) << "a new window reads no settings";
  Strings f;
  for (int i = 0; i < 12; ++i) {
    f.push_back(Path("a/f" + std::to_string(i) + ".freehand"));
    MakeDrawing(f.back());
  }
  EXPECT_EQ(Files().RecentDrawings(), (Strings{f[11], f[10], f[9], f[8], f[7], f[6], f[5], f[4], f[3], f[2]}));

  replies = {f[5]};
  Files().Open();
  EXPECT_EQ(Files().RecentDrawings(), (Strings{f[5], f[11], f[10], f[9], f[8], f[7], f[6], f[4], f[3], f[2]}));

  stdfs::remove(f[11]);
  stdfs::remove(f[8]);
  EXPECT_EQ(Files().RecentDrawings(), (Strings{f[5], f[10], f[9], f[7], f[6], f[4], f[3], f[2]}));

  Files().OpenDropped(f[0]);
  Files().OpenRecent(f[3]);
  // From the command line, with a name that is not yet plain; it enters once
  // the event loop runs, so that a start with a file reads no settings.
  const int read = recalls;
  ASSERT_EQ(Files().Take(Path("a/../b/../a/./f1.freehand"), {}), text::Message());
  EXPECT_EQ(recalls, read);
  EXPECT_EQ(Files().RecentDrawings().front(), f[3]);
  Wait(std::chrono::milliseconds(0));
  EXPECT_EQ(Files().RecentDrawings(), (Strings{f[1], f[3], f[0], f[5], f[10], f[9], f[7], f[6], f[4], f[2]}));
  EXPECT_EQ(settings["recentDrawings"].size(), 10u);

  Files().ClearRecent();
  EXPECT_EQ(Files().RecentDrawings(), Strings{});
  replies = {""};
  dialogs.clear();
  Files().Open();
  EXPECT_EQ(dialogs, Strings{"open " + Path("a") + "/"}) << "clearing the list keeps the folder";
}

// Only what succeeded is remembered: a failed or cancelled save or open
// leaves the list and the folders as they were. A recent drawing that cannot
// be opened is named in a message; one that is gone leaves the list.
TEST_F(MemoryTest, FailuresChangeNothingRemembered) {
  const std::string kept = Path("a/kept.freehand"), junk = Path("b/junk.freehand"), gone = Path("b/gone.freehand");
  MakeDrawing(gone);
  MakeDrawing(kept);
  stdfs::remove(gone);
  Write(junk, {'j', 'u', 'n', 'k'});
  settings["recentDrawings"].push_back(junk);  // listed, but no drawing
  const std::map<std::string, Strings> before = settings;
  ASSERT_EQ(before.at("recentDrawings"), (Strings{kept, gone, junk}));

  const struct {
    const char* what;
    std::function<void()> act;
    Strings messages;
  } cases[] = {
      {"save fails",
       [&] {
         Drag(10, 30, 60, 30);
         writeError = "no space left on device";
         replies = {Path("c/new.freehand")};
         Files().Save();
       },
       {"not saved: " + Path("c/new.freehand") + ": no space left on device"}},
      {"save cancelled",
       [&] {
         replies = {""};
         Files().SaveAs();
       },
       {}},
      {"export fails",
       [&] {
         writeError = "no space left on device";
         replies = {Path("c/x.png")};
         Files().Export();
       },
       {"not exported: " + Path("c/x.png") + ": no space left on device"}},
      {"open a damaged file",
       [&] {
         replies = {junk};
         Files().Open();
       },
       {junk + ": not a freehand drawing"}},
      {"drop a damaged file", [&] { Files().OpenDropped(junk); }, {junk + ": not a freehand drawing"}},
      {"open cancelled",
       [&] {
         replies = {""};
         Files().Open();
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    settings = before;
    host.messages.clear();
    c.act();
    writeError.clear();
    EXPECT_EQ(English(host.messages), c.messages);
    EXPECT_EQ(settings, before);
    Files().New();
  }

  settings = before;
  host.messages.clear();
  Files().OpenRecent(junk);
  EXPECT_EQ(English(host.messages), Strings{junk + ": not a freehand drawing"});
  EXPECT_EQ(settings, before) << "a file that is there stays listed";
  host.messages.clear();
  Files().OpenRecent(gone);
  EXPECT_EQ(English(host.messages), Strings{gone + ": file not found"});
  EXPECT_EQ(settings.at("recentDrawings"), (Strings{kept, junk}));
  EXPECT_EQ(settings.at("drawingFolder"), before.at("drawingFolder"));
}

// Opening a recent drawing asks about unsaved changes first; cancelled, nothing is opened.
TEST_F(MemoryTest, OpenRecentAsksAboutChangesFirst) {
  const std::string one = Path("a/one.freehand");
  MakeDrawing(one);
  Drag(10, 30, 60, 30);
  services.askSaveChanges = [](const std::string&) { return window::SaveAnswer::kCancel; };
  Files().SetServices(services);
  Files().OpenRecent(one);
  EXPECT_EQ(Store().StrokeCount(), 1) << "the unsaved stroke is still there";
  EXPECT_EQ(form.Caption().English(), "*freehand drawing");
  services.askSaveChanges = [](const std::string&) { return window::SaveAnswer::kDiscard; };
  Files().SetServices(services);
  Files().OpenRecent(one);
  EXPECT_EQ(form.Caption().English(), "one.freehand - freehand drawing");
}

// Settings that are missing, unreadable or hold nonsense are as good as none:
// the dialogs offer what they would offer with nothing remembered, and every
// action works as ever.
TEST_F(MemoryTest, WithoutUsableSettingsEverythingElseWorks) {
  const std::string file = Path("a/one.freehand");
  Write(file, {});
  const struct {
    const char* what;
    bool seams;
    std::map<std::string, Strings> stored;
  } cases[] = {
      {"no settings seams", false, {}},
      {"nothing stored, nothing kept", true, {}},
      {"nonsense stored", true,
       {{"drawingFolder", {file}},  // a file, not a folder
        {"exportFolder", {"relative/folder", Path("b")}},
        {"recentDrawings", {"", "relative.freehand", Path("c"), Path("missing.freehand")}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window::DesktopServices s = services;
    if (!c.seams) {
      s.recall = nullptr;
      s.remember = nullptr;
    } else {
      s.recall = [&](const std::string& key) { return c.stored.count(key) ? c.stored.at(key) : Strings{}; };
      s.remember = [](const std::string&, const Strings&) {};  // writes fail silently
    }
    Files().SetServices(s);
    Files().New();
    host.messages.clear();
    dialogs.clear();
    EXPECT_EQ(Files().RecentDrawings(), Strings{});
    Drag(10, 10, 60, 10);
    replies = {file, Path("b/one.png"), ""};
    ASSERT_TRUE(Files().Save());
    Files().Export();
    Files().Open();
    Files().ClearRecent();
    EXPECT_EQ(dialogs, (Strings{"save " + Working() + "/drawing.freehand", "export " + Path("a/one.png"),
                                "open " + file}));
    EXPECT_EQ(Read(file), stroke::EncodeDrawing(Store()));
    EXPECT_TRUE(stdfs::exists(Path("b/one.png")));
    EXPECT_EQ(form.Caption().English(), "one.freehand - freehand drawing");
    EXPECT_EQ(Files().RecentDrawings(), Strings{});
    EXPECT_TRUE(host.messages.empty());
    stdfs::remove(Path("b/one.png"));
  }
}

}  // namespace
