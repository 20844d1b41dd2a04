// File -> Export Animation with the desktop played by the test: each kind goes
// to the file as its animation, the drawing, its unsaved mark and its journal
// stay as they were, and every refusal or failure is a message.
#include <map>

#include "tests/support/english.h"
#include "tests/window/files_fixture.h"
#include "picture/animated_png.h"
#include "picture/animated_svg.h"

namespace {

using window::ImageFormat;

class ExportAnimationTest : public FilesTest {
 protected:
  ExportAnimationTest() {
    window::DesktopServices s;
    s.askFileName = [this](window::FileKind, bool, const std::string&) { return Path("d.freehand"); };
    s.askAnimationName = [this](const std::string&) {
      const window::ExportChoice c = choices.empty() ? window::ExportChoice{} : choices.front();
      if (!choices.empty()) choices.erase(choices.begin());
      return c;
    };
    s.writeFile = [this](const std::string& path, std::span<const std::uint8_t> bytes) -> text::Message {
      if (path == Path("d.freehand")) {
        Write(path, {bytes.begin(), bytes.end()});  // a real file, so that it is known by any name
        return {};
      }
      if (!writeError.empty()) return text::Message::Verbatim(writeError);
      written[path] = std::string(bytes.begin(), bytes.end());
      return {};
    };
    s.keepJournal = [this](std::span<const std::uint8_t>, const std::string&, bool,
                           const std::optional<stroke::JournalBase>&) { ++journalWrites; };
    s.recall = [this](const std::string& key) {
      const auto it = settings.find(key);
      return it == settings.end() ? std::vector<std::string>{} : it->second;
    };
    s.remember = [this](const std::string& key, const std::vector<std::string>& v) { settings[key] = v; };
    form.Files().SetServices(s);
    form.Board().SetPenWidth(3);
    Drag(10, 10, 60, 40);
  }
  void ClickExportAnimation() {
    for (const auto& item : form.Menu()->Items().Items()[0]->Items())
      if (item->Caption().English() == "Export Ani&mation…") return form.MenuClick(*item);
    FAIL() << "no Export Animation item";
  }

  std::vector<window::ExportChoice> choices;
  std::map<std::string, std::string> written;
  std::map<std::string, std::vector<std::string>> settings;
};

// Each of the four kinds is written as its animation, and nothing of the
// drawing changes: not the record, the caption's unsaved mark, the journal.
TEST_F(ExportAnimationTest, EachKindIsItsAnimationAndTheDrawingStaysAsItWas) {
  form.Files().Save();
  Drag(100, 100, 150, 120);  // unsaved now
  const std::string caption = form.Caption().English();
  const auto revision = form.Board().Revision();
  const int journal = journalWrites;
  const bool changed = form.Files().Changed();
  const struct {
    ImageFormat format;
    bool background;
    const char* name;
  } kCases[] = {
      {ImageFormat::kPng, true, "a.png"},
      {ImageFormat::kPng, false, "b.PNG"},
      {ImageFormat::kSvg, true, "c.svg"},
      {ImageFormat::kSvg, false, "d.Svg"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    choices = {{Path(c.name), c.format, c.background}};
    ClickExportAnimation();
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(written.count(Path(c.name)), 1u);
    const std::string& text = written[Path(c.name)];
    if (c.format == ImageFormat::kSvg) {
      EXPECT_EQ(text, picture::AnimatedSvg(Store(), c.background));
    } else {
      // The writer's own bytes for that choice: what is checked here is that the choice reaches it.
      const std::vector<std::uint8_t> png = picture::AnimatedPng(Store(), c.background);
      EXPECT_EQ(text, std::string(png.begin(), png.end()));
      EXPECT_NE(text, [&] {
        const std::vector<std::uint8_t> other = picture::AnimatedPng(Store(), !c.background);
        return std::string(other.begin(), other.end());
      }()) << "both choices give the same file";
    }
  }
  EXPECT_EQ(form.Caption().English(), caption);
  EXPECT_EQ(form.Board().Revision(), revision);
  EXPECT_EQ(journalWrites, journal);
  EXPECT_EQ(form.Files().Changed(), changed);
  EXPECT_EQ(settings["exportFolder"], std::vector<std::string>{folder});  // as Export remembers it
}

TEST_F(ExportAnimationTest, RefusalsAndFailuresAreMessagesAndWriteNothing) {
  form.Files().Save();  // the drawing is d.freehand
  const struct {
    window::ExportChoice choice;
    std::string writeError, message;
  } kCases[] = {
      {{Path("x.png"), ImageFormat::kSvg, true}, "", "export needs a name ending in .svg"},
      {{Path("x.gif"), ImageFormat::kPng, true}, "", "export needs a name ending in .png"},
      {{Path("d.freehand"), ImageFormat::kPng, true}, "",
       "not exported: " + Path("d.freehand") + " is the drawing's own file"},
      {{"", ImageFormat::kPng, true}, "", ""},  // cancelled
      {{Path("x.png"), ImageFormat::kPng, false}, "no space left on device",
       "not exported: " + Path("x.png") + ": no space left on device"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.choice.path);
    host.messages.clear();
    writeError = c.writeError;
    choices = {c.choice};
    ClickExportAnimation();
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(English(host.messages), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
  EXPECT_EQ(settings.count("exportFolder"), 0u);
}

}  // namespace
