// File names in messages, and whether two names are one file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fs/absolute_name.h"
#include "fs/display_name.h"
#include "fs/same_file.h"

namespace {

TEST(DisplayName, KeepsUtf8AndEscapesTheRest) {
  const struct {
    std::string name, shown;
  } cases[] = {
      {"", ""},
      {"/home/a/drawing.freehand", "/home/a/drawing.freehand"},
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x96\x8c.png", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x96\x8c.png"},
      {"d\xff.freehand", "d\\xff.freehand"},
      {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
      {"\x1b[2J\x7f\x01", "\\x1b[2J\\x7f\\x01"},
      {"\xc2\x9b" "1m\xc2\xa0", "\\xc2\\x9b1m\xc2\xa0"},       // a C1 control escaped, a no-break space kept
      {"\xc3", "\\xc3"},                                        // cut short at the end
      {"\xc3(", "\\xc3("},                                      // cut short by an ASCII byte
      {"\xe2\x82", "\\xe2\\x82"},                               // two of three bytes
      {"\x80\xbf", "\\x80\\xbf"},                               // continuation bytes alone
      {"\xc0\xaf\xc1\xbf", "\\xc0\\xaf\\xc1\\xbf"},             // shorter forms of ASCII
      {"\xe0\x80\xaf\xf0\x80\x80\xaf", "\\xe0\\x80\\xaf\\xf0\\x80\\x80\\xaf"},  // shorter forms, longer
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                      // a surrogate
      {"\xed\x9f\xbf", "\xed\x9f\xbf"},                         // U+D7FF, the last before them
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},                 // U+10FFFF
      {"\xf4\x90\x80\x80\xf5\xfe", "\\xf4\\x90\\x80\\x80\\xf5\\xfe"},  // beyond it
  };
  for (const auto& c : cases) EXPECT_EQ(fs::DisplayName(c.name), c.shown) << c.shown;
}

TEST(SameFile, OneFileByAnyName) {
  namespace stdfs = std::filesystem;
  char pattern[] = "/tmp/freehand-same-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const auto path = [&](const std::string& name) { return folder + "/" + name; };
  std::ofstream(path("a")) << "same bytes";
  std::ofstream(path("b")) << "same bytes";
  stdfs::create_symlink("a", path("link"));
  stdfs::create_hard_link(path("a"), path("hard"));
  stdfs::create_symlink("gone", path("dangling"));
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {"a", "a", true},        {"a", "link", true},      {"link", "hard", true}, {"a", "hard", true},
      {"a", "b", false},       {"a", "gone", false},     {"gone", "gone", false},  // nothing there yet
      {"dangling", "gone", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fs::SameFile(path(c.a), path(c.b)), c.same) << c.a << " " << c.b;
  EXPECT_TRUE(fs::SameFile(path("a"), folder + "/./a"));
  const std::string here = stdfs::current_path();
  stdfs::current_path(folder);
  EXPECT_TRUE(fs::SameFile("a", path("hard")));
  stdfs::current_path(here);
  stdfs::remove_all(folder);
}

// Names are made absolute and lexically normal where that leads to the same
// file; where a link before a ".." leads elsewhere, the folder is the one the
// system finds. The layout: F/dr/f.freehand, F/dr/l.freehand (a link to it),
// F/dr/sub/, F/wd/ (the working folder) holding a decoy f.freehand and "up",
// a link to F/dr/sub.
TEST(AbsoluteName, NormalWhereItLeadsToTheSameFile) {
  namespace stdfs = std::filesystem;
  char pattern[] = "/tmp/freehand-names-XXXXXX";
  const std::string folder = stdfs::canonical(mkdtemp(pattern)).string();
  stdfs::create_directories(folder + "/dr/sub");
  stdfs::create_directories(folder + "/wd");
  std::ofstream(folder + "/dr/f.freehand") << "drawing";
  std::ofstream(folder + "/wd/f.freehand") << "decoy";
  stdfs::create_symlink("f.freehand", folder + "/dr/l.freehand");
  stdfs::create_symlink(folder + "/dr/sub", folder + "/wd/up");
  const std::string here = stdfs::current_path();
  stdfs::current_path(folder + "/wd");
  const struct {
    std::string given, expected;
  } cases[] = {
      {"", ""},
      {"f.freehand", folder + "/wd/f.freehand"},
      {"../dr/f.freehand", folder + "/dr/f.freehand"},
      {"./../dr/./f.freehand", folder + "/dr/f.freehand"},
      {folder + "/wd/../dr//f.freehand", folder + "/dr/f.freehand"},
      {"../dr/new.freehand", folder + "/dr/new.freehand"},                // not made yet
      {"../dr/l.freehand", folder + "/dr/l.freehand"},                    // the link itself is kept
      {"up/../f.freehand", folder + "/dr/f.freehand"},                    // not the decoy in wd
      {"up/../new.freehand", folder + "/dr/new.freehand"},
      {"missing/../f.freehand", folder + "/wd/missing/../f.freehand"},  // names nothing: as given
  };
  for (const auto& c : cases) EXPECT_EQ(fs::AbsoluteName(c.given), c.expected) << c.given;
  stdfs::current_path(here);
  stdfs::remove_all(folder);
}

}  // namespace
