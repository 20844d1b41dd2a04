#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/window/board_fixture.h"

// The main window with desktop services played by the test: the answers to
// the questions and file dialogs are queued, writes go to a private folder
// (or fail on demand), and every question asked is recorded.
class FilesTest : public BoardTest {
 protected:
  FilesTest() {
    char dir[] = "/tmp/freehand-files-XXXXXX";
    folder = mkdtemp(dir);
    window::DesktopServices& s = fakes;
    s.askSaveChanges = [this](const std::string& name) {
      asked.push_back("save changes? " + name);
      return Next(answers);
    };
    s.askFileName = [this](window::FileKind, bool forSaving, const std::string&) {
      asked.push_back(forSaving ? "save as" : "open");
      return Next(names);
    };
    s.writeFile = [this](const std::string& path, std::span<const std::uint8_t> bytes) -> text::Message {
      if (!writeError.empty()) return text::Message::Verbatim(writeError);
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      return {};
    };
    s.keepJournal = [this](std::span<const std::uint8_t> drawing, const std::string& file, bool differs,
                           const std::optional<stroke::JournalBase>& base) {
      journal = Journal{{drawing.begin(), drawing.end()}, file, differs, base};
      ++journalWrites;
    };
    s.dropJournal = [this] { journal.reset(); };
    s.callLater = [this](int ms, std::function<void()> fn) { later.push_back({clock + std::chrono::milliseconds(ms), fn}); };
    s.now = [this] { return clock; };
    form.Files().SetServices(s);
  }
  // Moves the clock on and runs what came due.
  void Wait(std::chrono::milliseconds d) {
    clock += d;
    for (std::size_t i = 0; i < later.size();) {
      if (later[i].at > clock) {
        ++i;
        continue;
      }
      auto fn = later[i].fn;
      later.erase(later.begin() + static_cast<std::ptrdiff_t>(i));
      fn();
    }
  }
  ~FilesTest() override { std::filesystem::remove_all(folder); }

  std::string Path(const std::string& name) const { return folder + "/" + name; }
  static std::vector<std::uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // Saves the drawing as `name` in the folder, as Ctrl+S on an unnamed drawing does.
  void SaveAs(const std::string& name) {
    names.push_back(Path(name));
    ASSERT_TRUE(form.Files().Save());
  }
  std::vector<gfx::TColor> BoardPixels() {
    std::vector<gfx::TColor> p;
    for (int y = 0; y < window::BoardHeight; ++y)
      for (int x = 0; x < window::BoardWidth; ++x) p.push_back(BoardPixel(x, y));
    return p;
  }

  std::string folder;
  window::DesktopServices fakes;  // the services the window was given
  std::vector<window::SaveAnswer> answers;
  std::vector<std::string> names;  // "" cancels the dialog
  std::string writeError;
  std::vector<std::string> asked;

  struct Journal {
    std::vector<std::uint8_t> drawing;
    std::string file;
    bool differs;
    std::optional<stroke::JournalBase> base;
  };
  std::optional<Journal> journal;  // the journal as the program left it
  int journalWrites = 0;
  struct Later {
    std::chrono::steady_clock::time_point at;
    std::function<void()> fn;
  };
  std::vector<Later> later;
  std::chrono::steady_clock::time_point clock{std::chrono::hours(1)};

 private:
  template <class T>
  static T Next(std::vector<T>& queue) {
    EXPECT_FALSE(queue.empty()) << "a question the test did not expect";
    if (queue.empty()) return T{};
    T v = queue.front();
    queue.erase(queue.begin());
    return v;
  }
};
