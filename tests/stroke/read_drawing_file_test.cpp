// Reading a drawing file from disk: what is not a regular file or is larger
// than any drawing is refused without reading (or blocking), and nothing is
// handed back on a refusal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "stroke/drawing_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using stroke::DrawingError;

// A fresh directory under the test's temporary directory, removed afterwards.
class ReadDrawingFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "drawing_file_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::string Path(const char* name) const { return dir_ + "/" + name; }

  // A file of `size` bytes whose content is `head` followed by a hole of zeros.
  std::string Write(const char* name, const Bytes& head, off_t size) const {
    const std::string path = Path(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
  }

  std::string dir_;
};

const Bytes kEmptyDrawing = {'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 0x01, 0x00, 0x00};
const Bytes kUntouched = {0x5A, 0x5A};

TEST_F(ReadDrawingFile, ReadsARegularFileWhole) {
  const std::string path = Write("empty.freehand", kEmptyDrawing, kEmptyDrawing.size());
  Bytes bytes = kUntouched;
  ASSERT_EQ(stroke::ReadDrawingFile(path, bytes), DrawingError::kNone);
  EXPECT_EQ(bytes, kEmptyDrawing);

  // Exactly the largest drawing's size is read; its content is the decoder's business.
  const std::string largest = Write("largest.freehand", kEmptyDrawing, 22646);
  ASSERT_EQ(stroke::ReadDrawingFile(largest, bytes), DrawingError::kNone);
  EXPECT_EQ(bytes.size(), 22646u);
}

TEST_F(ReadDrawingFile, RefusesWhatIsNotASmallRegularFile) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);  // no writer: a blocking read would hang
  ASSERT_EQ(::mkdir(Path("folder.freehand").c_str(), 0755), 0);
  struct Case {
    std::string path;
    DrawingError error;
  } const kCases[] = {
      {Write("one_more.freehand", kEmptyDrawing, 22647), DrawingError::kTooLarge},
      {Write("huge.freehand", kEmptyDrawing, off_t{1} << 30), DrawingError::kTooLarge},  // sparse
      {Path("folder.freehand"), DrawingError::kNotAFile},
      {Path("fifo"), DrawingError::kNotAFile},
      {"/dev/zero", DrawingError::kNotAFile},
      {Path("missing.freehand"), DrawingError::kNotFound},
      {Path("missing/inside.freehand"), DrawingError::kNotFound},
  };
  for (const Case& c : kCases) {
    Bytes bytes = kUntouched;
    EXPECT_EQ(stroke::ReadDrawingFile(c.path, bytes), c.error) << c.path;
    EXPECT_EQ(bytes, kUntouched) << c.path;
  }
}

}  // namespace
