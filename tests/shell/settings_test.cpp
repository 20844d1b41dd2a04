// The settings file through QSettings: values come back byte for byte from the
// file on disk, and a file that is damaged, a folder in its place, or a
// configuration folder that is read-only or full never stops the program:
// a damaged file reads as nothing and is replaced, a failed write leaves the
// old file whole, and only the first failure is told.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/save_file.h"
#include "shell/settings.h"
#include "stroke/drawing_file.h"
#include "tests/shell/file_helpers.h"
#include "tests/support/tmpfs_mount.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

using Strings = std::vector<std::string>;
namespace stdfs = std::filesystem;

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// Written by one Settings and read by another from a copy of the file under
// a new name, so that nothing can come from memory rather than the disk.
TEST(Settings, ValuesComeBackByteForByte) {
  files::TempFolder folder("freehand-settings");
  const struct {
    const char* key;
    Strings values;
  } cases[] = {
      {"one", {"/home/u/drawings"}},
      {"two", {"/a/first.freehand", "/b/second.freehand"}},
      {"notUtf8", {"/tmp/\xff\xfe\x80.freehand", "/tmp/caf\xe9.freehand"}},
      {"ini", {"a,b", "semi;colon", "quote\"", "back\\slash", "new\nline", " spaced ", "=x", "[group]", "#hash"}},
      {"lookalike", {"@ByteArray(x)", "@Invalid()"}},
      {"controls", {std::string("nul\0in", 6), "tab\tend\r"}},
      {"emptyFirst", {"", "/x"}},
  };
  shell::Settings writer(folder / "freehand.conf");
  for (const auto& c : cases) EXPECT_EQ(writer.Remember(c.key, c.values), text::Message()) << c.key;
  EXPECT_EQ(writer.Remember("gone", {"/y"}), text::Message());
  EXPECT_EQ(writer.Remember("gone", {}), text::Message());  // no values: the key goes

  stdfs::copy_file(folder / "freehand.conf", folder / "copy.conf");
  shell::Settings reader(folder / "copy.conf");
  for (const auto& c : cases) EXPECT_EQ(reader.Recall(c.key), c.values) << c.key;
  EXPECT_EQ(reader.Recall("gone"), Strings{});
  EXPECT_EQ(reader.Recall("neverStored"), Strings{});
  shell::Settings none(folder / "missing.conf");
  EXPECT_EQ(none.Recall("one"), Strings{});
  EXPECT_FALSE(stdfs::exists(folder / "missing.conf")) << "reading makes no file";
}

// Each broken settings file, and how the program goes on with it.
TEST(Settings, BrokenFilesNeverStopTheProgram) {
  const std::string kKey = "recentDrawings";
  const Strings kOld = {"/old/a.freehand", "/old/b.freehand"};
  const struct Case {
    const char* what;
    std::function<void(const std::string& folder, Strings& skip)> breakIt;  // breaks the folder's freehand.conf
    Strings read;  // what Recall gives then
    bool written;  // whether a new value reaches the disk
  } cases[] = {
      {"damaged: a section never closed",
       [](const std::string& folder, Strings&) {
         files::Write(folder + "/freehand.conf", files::Bytes{'[', 'G', 'e', 'n', '\n', 'x', '=', '1', '\n'});
       },
       {}, true},
      {"damaged: a line with no '=' in the value's own group",
       [&](const std::string& folder, Strings&) {
         const std::string text = kKey + "=@ByteArray(/x)\n\x01\xff\n";
         files::Write(folder + "/freehand.conf", files::Bytes(text.begin(), text.end()));
       },
       {}, true},
      {"a folder in its place",
       [](const std::string& folder, Strings&) { stdfs::create_directory(folder + "/freehand.conf"); }, {}, false},
      {"a read-only configuration folder",
       [&](const std::string& folder, Strings& skip) {
         ASSERT_EQ(shell::Settings(folder + "/freehand.conf").Remember(kKey, kOld), text::Message());
         if (mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0)
           skip.push_back(std::string("cannot remount read-only: ") + strerror(errno));
       },
       kOld, false},
      {"a full configuration folder",
       [&](const std::string& folder, Strings&) {
         ASSERT_EQ(shell::Settings(folder + "/freehand.conf").Remember(kKey, kOld), text::Message());
         test_support::FillToTheLastByte(folder);
       },
       kOld, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::TmpfsMount disk(MS_NOSUID | MS_NODEV, "size=64k");
    if (!disk.Error().empty()) GTEST_SKIP() << disk.Error();
    Strings skip;
    c.breakIt(disk.Path(), skip);
    if (!skip.empty()) GTEST_SKIP() << skip.front();
    const std::string file = disk.Path() + "/freehand.conf";
    const files::Bytes before = stdfs::is_regular_file(file) ? files::Read(file) : files::Bytes{};
    const std::vector<std::string> entries = files::Entries(disk.Path());

    testing::internal::CaptureStderr();
    shell::Settings settings(file);
    EXPECT_EQ(settings.Recall(kKey), c.read);
    const std::string error = settings.Remember(kKey, {"/new.freehand"}).English();
    EXPECT_EQ(settings.Recall(kKey), c.written ? Strings{"/new.freehand"} : c.read);
    settings.Remember("drawingFolder", {"/new"});
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(error.empty(), c.written) << error;
    if (c.written) {
      stdfs::copy_file(file, disk.Path() + "/copy.conf");
      EXPECT_EQ(shell::Settings(disk.Path() + "/copy.conf").Recall(kKey), Strings{"/new.freehand"});
    } else {
      EXPECT_NE(error.find(file), std::string::npos) << error;
      EXPECT_EQ(files::Entries(disk.Path()), entries) << "nothing is left beside it";
      if (stdfs::is_regular_file(file)) {
        EXPECT_EQ(files::Read(file), before) << "the old file is whole";
      }
    }
    EXPECT_EQ(Lines(told), 1) << "told once: " << told;
    EXPECT_EQ(told.rfind("freehand: settings file " + file, 0), 0u) << told;
  }
}

// The main window on the program's own settings and saves, its settings on a
// full file system: the drawing is saved as ever and no box is shown.
TEST(Settings, AFullConfigurationFolderLosesNoDrawing) {
  test_support::TmpfsMount config(MS_NOSUID | MS_NODEV, "size=64k");
  if (!config.Error().empty()) GTEST_SKIP() << config.Error();
  test_support::FillToTheLastByte(config.Path());
  files::TempFolder drawings("freehand-settings-drawings");
  tk::HeadlessHost host;
  window::TForm1 form;
  form.AttachHost(&host);
  form.DoCreate();
  shell::Settings settings(config.Path() + "/freehand.conf");
  std::string suggested;
  window::DesktopServices s;
  s.askFileName = [&](window::FileKind, bool, const std::string& offered) {
    suggested = offered;
    return drawings / "a.freehand";
  };
  s.writeFile = shell::SaveFile;
  s.recall = [&](const std::string& key) { return settings.Recall(key); };
  s.remember = [&](const std::string& key, const Strings& values) { settings.Remember(key, values); };
  form.Files().SetServices(s);
  form.MouseDown(tk::mbLeft, tk::ssLeft, 16 + 10, 104 + 10);
  form.MouseMove(tk::ssLeft, 16 + 90, 104 + 10);
  form.MouseUp(tk::mbLeft, 0, 16 + 90, 104 + 10);

  testing::internal::CaptureStderr();
  ASSERT_TRUE(form.Files().Save());
  ASSERT_TRUE(form.Files().Save());
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(suggested, stdfs::current_path().string() + "/drawing.freehand");
  EXPECT_EQ(files::Read(drawings / "a.freehand"), stroke::EncodeDrawing(form.Strokes()));
  EXPECT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_EQ(form.Caption().English(), "a.freehand - freehand drawing");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(form.Files().RecentDrawings(), Strings{});
  EXPECT_EQ(Lines(told), 1) << told;
}

}  // namespace
