// A file the user may not write is never replaced, by any way of saving from
// the window: Save, Save As and the exports say why and offer another name. A read-only file (no write bit: also root is held to it) names the
// file; a writable file in a folder that cannot be written names the folder.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "stroke/drawing_file.h"
#include "tests/support/tmpfs_mount.h"
#include "tests/window/files_fixture.h"

namespace {

class ProtectedFileTest : public FilesTest {
 protected:
  ProtectedFileTest() {
    window::DesktopServices s = fakes;
    s.askSaveElsewhere = [this](const text::Message& why) {
      asked.push_back("elsewhere? " + why.English());
      return elsewhere;
    };
    // The export dialogs answer the queued names in turn, in the chosen kind.
    s.askExportName = [this](const std::string& suggested, const window::ExportChoice&) {
      return ExportAnswer(suggested);
    };
    s.askAnimationName = [this](const std::string& suggested) { return ExportAnswer(suggested); };
    s.writePng = [](const std::string& path, const gfx::Surface&) {
      std::ofstream(path) << "png";
      return text::Message();
    };
    s.writeTransparentPng = [](const std::string& path, const gfx::Surface&, gfx::TColor) {
      std::ofstream(path) << "png";
      return text::Message();
    };
    form.Files().SetServices(s);
  }
  window::ExportChoice ExportAnswer(const std::string& suggested) {
    asked.push_back("export " + suggested);
    window::ExportChoice c = exportChoice;
    c.path = exportNames.empty() ? "" : exportNames.front();
    if (!exportNames.empty()) exportNames.erase(exportNames.begin());
    return c;
  }
  bool elsewhere = false;
  window::ExportChoice exportChoice;
  std::vector<std::string> exportNames;
};

enum class Kind { kReadOnlyFile, kReadOnlyFolder };
enum class Way { kSave, kSaveAs, kExportPng, kExportTransparentPng, kExportSvg, kExportAnimation };

TEST_F(ProtectedFileTest, NeverReplacedByAnyWayOfSaving) {
  const Way ways[] = {Way::kSave,      Way::kSaveAs,        Way::kExportPng, Way::kExportTransparentPng,
                      Way::kExportSvg, Way::kExportAnimation};
  for (const Kind kind : {Kind::kReadOnlyFile, Kind::kReadOnlyFolder}) {
    for (const Way way : ways) {
      SCOPED_TRACE(static_cast<int>(kind) * 10 + static_cast<int>(way));
      // Root writes in any folder the system lets it: a read-only mount stops it.
      std::unique_ptr<test_support::TmpfsMount> mount;
      std::string dir = Path("f");
      if (kind == Kind::kReadOnlyFolder && ::geteuid() == 0) {
        mount = std::make_unique<test_support::TmpfsMount>(0, "size=1m");
        if (!mount->Error().empty()) GTEST_SKIP() << mount->Error();
        dir = mount->Path();
      } else {
        std::filesystem::create_directory(dir);
      }
      const bool exporting = way != Way::kSave && way != Way::kSaveAs;
      const std::string ext = way == Way::kExportSvg ? ".svg" : exporting ? ".png" : ".freehand";
      const std::string file = dir + "/p" + ext;
      const std::vector<std::uint8_t> theirs = {'t', 'h', 'e', 'i', 'r', 's'};
      if (way == Way::kSave) {
        Drag(10, 10, 60, 10);
        SaveAs("d.freehand");
        std::filesystem::copy_file(Path("d.freehand"), file);
        ASSERT_EQ(form.Files().Load(file), text::Message());
        Write(file, theirs);  // Save then asks about another program's change first: answered below
      } else {
        Write(file, theirs);
      }
      Drag(10, 30, 60, 30);
      if (kind == Kind::kReadOnlyFile) {
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
      } else if (mount) {
        ASSERT_EQ(::mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
      } else {
        ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
      }
      asked.clear();
      host.messages.clear();
      window::DesktopServices s = form.Files().Services();
      s.askOverwrite = [](const std::string&) { return window::OverwriteAnswer::kOverwrite; };
      form.Files().SetServices(s);

      const std::string cause = kind == Kind::kReadOnlyFile ? file + ": the file is read-only"
                                                            : dir + ": the folder cannot be written";
      switch (way) {
        case Way::kSave:
        case Way::kSaveAs: {
          // Save As… from the question saves elsewhere; then a Cancel keeps the drawing unsaved.
          elsewhere = true;
          names = {way == Way::kSaveAs ? file : "", Path("elsewhere.freehand")};
          if (way == Way::kSave) names.erase(names.begin());
          EXPECT_TRUE(way == Way::kSave ? form.Files().Save() : form.Files().SaveAs());
          std::vector<std::string> expected;
          if (way == Way::kSaveAs) expected.push_back("save as");
          expected.push_back("elsewhere? not saved: " + cause + ".\nSave the drawing under another name?");
          expected.push_back("save as");
          EXPECT_EQ(asked, expected);
          EXPECT_EQ(Read(Path("elsewhere.freehand")), stroke::EncodeDrawing(Store()));
          EXPECT_FALSE(form.Files().Changed());
          break;
        }
        default: {
          // Cancel on the question keeps everything; another name from it exports there.
          exportChoice = {"", way == Way::kExportSvg ? window::ImageFormat::kSvg : window::ImageFormat::kPng,
                          way != Way::kExportTransparentPng};
          const auto exportOnce = [&] {
            asked.clear();
            if (way == Way::kExportAnimation) {
              form.Files().ExportAnimation();
            } else {
              form.Files().Export();
            }
          };
          const std::string question =
              "elsewhere? not exported: " + cause + ".\nExport the drawing under another name?";
          elsewhere = false;
          exportNames = {file};
          exportOnce();
          ASSERT_EQ(asked.size(), 2u);
          EXPECT_EQ(asked[1], question);
          elsewhere = true;
          exportNames = {file, Path("elsewhere" + ext)};
          exportOnce();
          EXPECT_EQ(asked, (std::vector<std::string>{asked[0], question, "export " + file}));
          EXPECT_TRUE(host.messages.empty()) << host.messages.front();
          EXPECT_TRUE(std::filesystem::exists(Path("elsewhere" + ext)));
          std::filesystem::remove(Path("elsewhere" + ext));
        }
      }
      EXPECT_EQ(Read(file), theirs) << "the protected file was replaced";
      if (mount) {
        ASSERT_EQ(::mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT, nullptr), 0);
      }
      ::chmod(dir.c_str(), 0755);
      ::chmod(file.c_str(), 0644);
      std::filesystem::remove(file);
      answers = {window::SaveAnswer::kDiscard};  // when asked
      form.Files().New();
      answers.clear();
      std::filesystem::remove(Path("elsewhere.freehand"));
    }
  }
}

}  // namespace
