// The main window's saves and exports with the program's own file services on
// a real full file system: Ctrl+S, save as, the "save changes?" question on
// closing and both exports each fail with the system's reason in a box that
// names the file, the old file keeps its bytes, nothing is left beside it, and
// the drawing stays marked unsaved.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/english.h"
#include "shell/save_file.h"
#include "tests/shell/file_helpers.h"
#include "tests/support/tmpfs_mount.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

using files::Bytes;

class FullDiskActions : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!disk.Error().empty()) GTEST_SKIP() << disk.Error();
    form.AttachHost(&host);
    form.DoCreate();
    form.PaintPending();
    window::DesktopServices s;
    s.askFileName = [this](window::FileKind, bool, const std::string&) { return target; };
    s.askExportName = [this](const std::string&, const window::ExportChoice&) {
      return window::ExportChoice{target, format, true};
    };
    s.askSaveChanges = [](const std::string&) { return window::SaveAnswer::kSave; };
    s.writeFile = shell::SaveFile;
    s.writePng = [](const std::string& path, const gfx::Surface& image) { return shell::SavePng(path, image); };
    form.Files().SetServices(s);
  }

  std::string Path(const char* name) const { return disk.Path() + "/" + name; }
  void Drag(int x0, int y0, int x1, int y1) {
    form.MouseDown(tk::mbLeft, tk::ssLeft, 16 + x0, 104 + y0);
    form.MouseMove(tk::ssLeft, 16 + x1, 104 + y1);
    form.MouseUp(tk::mbLeft, 0, 16 + x1, 104 + y1);
  }
  test_support::TmpfsMount disk{MS_NOSUID | MS_NODEV, "size=64k"};
  tk::HeadlessHost host;
  window::TForm1 form;
  std::string target;
  window::ImageFormat format = window::ImageFormat::kPng;
};

TEST_F(FullDiskActions, NothingReportsSuccessAndNoOldFileChanges) {
  // The drawing saved while there was room, then old exports beside it.
  target = Path("a.freehand");
  Drag(10, 10, 200, 10);
  ASSERT_TRUE(form.Files().Save());
  files::Write(Path("a.png"), Bytes(100, 'p'));
  files::Write(Path("a.svg"), Bytes(100, 's'));
  files::Write(Path("b.freehand"), Bytes(100, 'b'));
  Drag(10, 30, 300, 200);  // unsaved from here on
  test_support::FillToTheLastByte(disk.Path());
  const std::vector<std::string> entries = files::Entries(disk.Path());
  const struct Case {
    const char* action;
    const char* file;
    const char* message;  // before the path
  } cases[] = {
      {"save", "a.freehand", "not saved: "},
      {"save as", "b.freehand", "not saved: "},
      {"the question on closing", "a.freehand", "not saved: "},
      {"export png", "a.png", "not exported: "},
      {"export svg", "a.svg", "not exported: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    target = Path(c.file);
    const Bytes old = files::Read(target);
    host.messages.clear();
    const std::string action = c.action;
    if (action == "save") {
      EXPECT_FALSE(form.Files().Save());
    } else if (action == "save as") {
      EXPECT_FALSE(form.Files().SaveAs());
    } else if (action == "the question on closing") {
      EXPECT_FALSE(form.CloseQuery());
    } else {
      format = action == "export svg" ? window::ImageFormat::kSvg : window::ImageFormat::kPng;
      form.Files().Export();
    }
    EXPECT_EQ(English(host.messages), std::vector<std::string>{c.message + target + ": no space left on device"});
    EXPECT_EQ(files::Read(target), old);
    EXPECT_EQ(files::Entries(disk.Path()), entries);
    EXPECT_EQ(form.Caption().English(), "*a.freehand - freehand drawing");
  }
  // With room again the same save goes through: it was the space that failed.
  ASSERT_EQ(unlink(Path("filler").c_str()), 0);
  target = Path("a.freehand");
  EXPECT_TRUE(form.Files().Save());
  EXPECT_EQ(form.Caption().English(), "a.freehand - freehand drawing");
}

}  // namespace
