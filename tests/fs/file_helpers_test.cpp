// The small helpers every layer shares: a name split at its last slash, the
// system's text for an error and the hash that tells a file's bytes apart.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "fs/errno_text.h"
#include "fs/file_stamp.h"
#include "fs/path_parts.h"

namespace {

TEST(PathParts, SplitAtTheLastSlash) {
  const struct {
    std::string path, folder, name;
  } cases[] = {
      {"/home/a/drawing.freehand", "/home/a", "drawing.freehand"},
      {"drawing.freehand", ".", "drawing.freehand"},
      {"/drawing.freehand", "/", "drawing.freehand"},
      {"a/b/", "a/b", ""},
      {"a//b", "a/", "b"},
      {"/", "/", ""},
      {"", ".", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fs::FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(fs::NameOf(c.path), c.name) << c.path;
  }
}

// The C library's own wording (glibc's), its first letter made lower-case.
TEST(ErrnoText, TheSystemsTextLowerCase) {
  EXPECT_EQ(fs::ErrnoText(ENOENT), "no such file or directory");
  EXPECT_EQ(fs::ErrnoText(ENOSPC), "no space left on device");
  EXPECT_EQ(fs::ErrnoText(EACCES), "permission denied");
}

// FNV-1a's published 64-bit values.
TEST(ContentHash, IsFnv1a) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(fs::ContentHash({}), 0xcbf29ce484222325u);
  const Bytes a = {'a'}, foobar = {'f', 'o', 'o', 'b', 'a', 'r'};
  EXPECT_EQ(fs::ContentHash(a), 0xaf63dc4c8601ec8cu);
  EXPECT_EQ(fs::ContentHash(foobar), 0x85944171f73967e8u);
}

}  // namespace
