// The journal of unsaved work: a hand-written fixture decoded to its known
// values, round trips at the limits, a table of damaged inputs refused with
// nothing changed, and reading one from disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "stroke/journal_file.h"
#include "stroke/stroke_store.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using stroke::JournalError;

// One stroke, written out by hand from the layouts in docs/file-format.md:
// black, width 3, from (8, 4), code 6 (south).
const Bytes kDrawing = {
    'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 0x01, 0x00, 0x01,  // magic, version 1, one stroke
    0x00, 0x00, 0x00, 0x00, 0x03, 0x08, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x06, 0x00,
};  // 28 bytes

// A path that is not UTF-8 (0xE9 alone), as a Latin-1 file system can hold.
const std::string kPath = "/tmp/caf\xE9.freehand";  // 18 bytes

// That drawing's journal as version 1 wrote it: belonging to kPath and
// differing from it, with no base and no writer.
const Bytes kFixtureV1 = [] {
  Bytes b = {
      'F', 'H', 'J', 'O', 'U', 'R', 'N', 'L',  // 0: magic
      0x01, 0x00,                              // 8: version 1
      0x01,                                    // 10: flags: differs
      0x12, 0x00,                              // 11: path of 18 bytes
      '/', 't', 'm', 'p', '/', 'c', 'a', 'f', 0xE9, '.', 'f', 'r', 'e', 'e', 'h', 'a', 'n', 'd',  // 13
  };
  b.insert(b.end(), kDrawing.begin(), kDrawing.end());  // 31: the drawing
  return b;
}();  // 59 bytes

// The same drawing's journal in version 2: written by process 0x1234, started
// 0x0102030405060708 ticks after the boot B0..BF, based on the file with
// device 0x801, inode 0x1122334455, 28 bytes, modified at 1700000000 s and
// 123456789 ns, whose bytes hash to 0x0123456789ABCDEF.
const Bytes kFixture = [] {
  Bytes b = {
      'F', 'H', 'J', 'O', 'U', 'R', 'N', 'L',  // 0: magic
      0x02, 0x00,                              // 8: version 2
      0x03,                                    // 10: flags: differs, has a base
      0x12, 0x00,                              // 11: path of 18 bytes
      0x34, 0x12, 0x00, 0x00,                          // 13: writer's process id
      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // 17: its start, in ticks after boot
      0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7,  // 25: boot id
      0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
      0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 41: base device
      0x55, 0x44, 0x33, 0x22, 0x11, 0x00, 0x00, 0x00,  // 49: base inode
      0x1C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 57: base size
      0x00, 0xF1, 0x53, 0x65, 0x00, 0x00, 0x00, 0x00,  // 65: base modified, seconds
      0x15, 0xCD, 0x5B, 0x07,                          // 73: nanoseconds
      0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01,  // 77: hash of its bytes
      '/', 't', 'm', 'p', '/', 'c', 'a', 'f', 0xE9, '.', 'f', 'r', 'e', 'e', 'h', 'a', 'n', 'd',  // 85
  };
  b.insert(b.end(), kDrawing.begin(), kDrawing.end());  // 103: the drawing
  return b;
}();  // 131 bytes

const stroke::JournalBase kBase{{0x801, 0x1122334455, 28, 1700000000, 123456789}, 0x0123456789ABCDEF};
const stroke::JournalWriterId kWriter{
    0x1234, 0x0102030405060708,
    {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF}};

constexpr std::size_t kVersionAt = 8, kFlagsAt = 10, kPathLengthAt = 11, kWriterAt = 13, kBaseAt = 41,
                      kNanosecondsAt = 73, kPathAt = 85, kDrawingAt = 103, kSize = 131;

Bytes With(Bytes b, std::size_t at, std::initializer_list<std::uint8_t> patch) {
  for (std::uint8_t v : patch) b[at++] = v;
  return b;
}
Bytes Cut(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}
// A header with no writer and no base (all zero in version 2).
Bytes Header(std::uint16_t version, std::uint8_t flags, const std::string& path) {
  Bytes b = {'F', 'H', 'J', 'O', 'U', 'R', 'N', 'L', static_cast<std::uint8_t>(version),
             static_cast<std::uint8_t>(version >> 8), flags, static_cast<std::uint8_t>(path.size()),
             static_cast<std::uint8_t>(path.size() >> 8)};
  if (version >= 2) b.insert(b.end(), 72, 0);
  for (char c : path) b.push_back(static_cast<std::uint8_t>(c));
  return b;
}
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Nine strokes of 4999 east codes: black, width 1, at (0, 0); every nibble zero.
Bytes LargestDrawing() {
  Bytes b = {'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 0x01, 0x00, 0x09};
  for (int i = 0; i < 9; ++i) {
    const Bytes header = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x87, 0x13};  // 4999 codes
    b.insert(b.end(), header.begin(), header.end());
    b.insert(b.end(), 2 * 1250, 0);
  }
  return b;
}

// Every byte value but NUL, repeated up to `size` bytes.
std::string AllBytesPath(std::size_t size) {
  std::string s;
  for (std::size_t i = 0; i < size; ++i) s.push_back(static_cast<char>(i % 255 + 1));
  return s;
}

// What a refused decode must leave alone.
stroke::Journal Sentinel() {
  return {"/sentinel", true, {{{0x123456, 2, -3, 5}, {1, 0, 5, 0}}}, kBase, kWriter, 7};
}
bool Same(const stroke::Journal& a, const stroke::Journal& b) {
  if (a.file != b.file || a.differs != b.differs || a.strokes.size() != b.strokes.size() || a.base != b.base ||
      a.writer != b.writer || a.version != b.version)
    return false;
  for (std::size_t i = 0; i < a.strokes.size(); ++i) {
    const stroke::StrokeHeader &x = a.strokes[i].header, &y = b.strokes[i].header;
    if (x.PenColor != y.PenColor || x.PenWidth != y.PenWidth || x.StartX != y.StartX || x.StartY != y.StartY ||
        a.strokes[i].block != b.strokes[i].block)
      return false;
  }
  return true;
}

// The drawing's canonical bytes as the program writes them from a store.
Bytes Saved(const std::vector<stroke::StoredStroke>& strokes) {
  stroke::StrokeStore store;
  EXPECT_TRUE(store.ReplaceAll(strokes));
  return stroke::EncodeDrawing(store);
}

// Both versions decode to the fixture's values; version 1 has no base and no
// writer, and only the current version is written.
TEST(JournalFile, HandWrittenFixturesDecodeToTheirValues) {
  for (const Bytes* fixture : {&kFixture, &kFixtureV1}) {
    const bool v1 = fixture == &kFixtureV1;
    SCOPED_TRACE(v1 ? "version 1" : "version 2");
    stroke::Journal journal;
    ASSERT_EQ(stroke::DecodeJournal(*fixture, journal), JournalError::kNone);
    EXPECT_EQ(journal.version, v1 ? 1 : 2);
    EXPECT_EQ(journal.file, kPath);
    EXPECT_TRUE(journal.differs);
    ASSERT_EQ(journal.strokes.size(), 1u);
    const stroke::StrokeHeader& h = journal.strokes[0].header;
    EXPECT_EQ(h.PenColor, 0x000000u);
    EXPECT_EQ(h.PenWidth, 3);
    EXPECT_EQ(h.StartX, 8);
    EXPECT_EQ(h.StartY, 4);
    EXPECT_EQ(journal.strokes[0].block, (Bytes{0x01, 0x00, 0x06, 0x00}));
    EXPECT_EQ(journal.base, v1 ? std::nullopt : std::optional(kBase));
    EXPECT_EQ(journal.writer, v1 ? stroke::JournalWriterId{} : kWriter);
  }
  EXPECT_EQ(stroke::EncodeJournal(kDrawing, kPath, true, kBase, kWriter), kFixture);  // byte for byte
}

TEST(JournalFile, RoundTripsAtTheLimits) {
  const Bytes empty = {'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 0x01, 0x00, 0x00};
  struct Case {
    const char* what;
    Bytes drawing;
    std::string file;
    bool differs;
  };
  const Case kCases[] = {
      {"unnamed, empty, same", empty, "", false},
      {"unnamed, differs", kDrawing, "", true},
      {"named, same as its file", kDrawing, "relative/name", false},
      {"longest path of every byte but NUL", kDrawing, AllBytesPath(4096), true},
      {"largest drawing, longest path", LargestDrawing(), AllBytesPath(4096), false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Bytes bytes = stroke::EncodeJournal(c.drawing, c.file, c.differs);
    EXPECT_EQ(bytes, Concat(Header(2, c.differs ? 1 : 0, c.file), c.drawing));
    stroke::Journal journal = Sentinel();
    ASSERT_EQ(stroke::DecodeJournal(bytes, journal), JournalError::kNone);
    EXPECT_EQ(journal.file, c.file);
    EXPECT_EQ(journal.differs, c.differs);
    EXPECT_EQ(stroke::EncodeJournal(Saved(journal.strokes), journal.file, journal.differs), bytes);
  }
  EXPECT_EQ(stroke::MaxJournalBytes, 85u + 4096u + 22646u);
  EXPECT_EQ(stroke::EncodeJournal(LargestDrawing(), AllBytesPath(4096), true).size(), stroke::MaxJournalBytes);
}

TEST(JournalFile, DamagedInputsAreRefusedAndChangeNothing) {
  Bytes drawingVersion2 = kFixture;
  drawingVersion2[kDrawingAt + 8] = 0x02;
  struct Case {
    const char* what;
    Bytes bytes;
    JournalError error;
  };
  const Case kCases[] = {
      {"empty", {}, JournalError::kNotAJournal},
      {"cut in the magic", Cut(kFixture, 7), JournalError::kNotAJournal},
      {"bad magic", With(kFixture, 7, {'l'}), JournalError::kNotAJournal},
      {"a drawing file", kDrawing, JournalError::kNotAJournal},
      {"cut in the version", Cut(kFixture, 9), JournalError::kDamaged},
      {"version 0", With(kFixture, kVersionAt, {0x00}), JournalError::kDamaged},
      {"version 3", With(kFixture, kVersionAt, {0x03}), JournalError::kNewerVersion},
      {"version 256", With(kFixture, kVersionAt, {0x01, 0x01}), JournalError::kNewerVersion},
      {"cut before the flags", Cut(kFixture, kFlagsAt), JournalError::kDamaged},
      {"flag bit 2", With(kFixture, kFlagsAt, {0x07}), JournalError::kDamaged},
      {"version 1 with flag bit 1", With(kFixtureV1, kFlagsAt, {0x03}), JournalError::kDamaged},
      {"version 1 cut in its path", Cut(kFixtureV1, 20), JournalError::kDamaged},
      {"cut in the writer", Cut(kFixture, kWriterAt + 3), JournalError::kDamaged},
      {"cut in the base", Cut(kFixture, kBaseAt + 40), JournalError::kDamaged},
      {"no base flag, a base", With(kFixture, kFlagsAt, {0x01}), JournalError::kDamaged},
      {"a base of an unnamed drawing", Concat(With(Header(2, 3, ""), kBaseAt, {1}), kDrawing), JournalError::kDamaged},
      {"base nanoseconds 10^9", With(kFixture, kNanosecondsAt, {0x00, 0xCA, 0x9A, 0x3B}), JournalError::kDamaged},
      {"base size below zero", With(kFixture, kBaseAt + 23, {0x80}), JournalError::kDamaged},
      {"flag bit 7", With(kFixture, kFlagsAt, {0x80}), JournalError::kDamaged},
      {"cut in the path length", Cut(kFixture, kPathLengthAt + 1), JournalError::kDamaged},
      {"cut in the path", Cut(kFixture, kPathAt + 5), JournalError::kDamaged},
      {"path length past the end", With(kFixture, kPathLengthAt, {kSize - kPathAt + 1}), JournalError::kDamaged},
      {"path length to the end", With(kFixture, kPathLengthAt, {kSize - kPathAt}), JournalError::kDamaged},
      {"path length one short", With(kFixture, kPathLengthAt, {17}), JournalError::kDamaged},
      {"path length one long", With(kFixture, kPathLengthAt, {19}), JournalError::kDamaged},
      {"path length 0xFFFF", With(kFixture, kPathLengthAt, {0xFF, 0xFF}), JournalError::kDamaged},
      {"NUL in the path", With(kFixture, kPathAt + 4, {0x00}), JournalError::kDamaged},
      {"NUL ending the path", With(kFixture, kPathAt + 17, {0x00}), JournalError::kDamaged},
      {"path of 4097 bytes", Concat(Header(2, 1, std::string(4097, 'a')), kDrawing), JournalError::kDamaged},
      {"no drawing", Cut(kFixture, kDrawingAt), JournalError::kDamaged},
      {"drawing magic", With(kFixture, kDrawingAt, {'f'}), JournalError::kDamaged},
      {"drawing version 2", drawingVersion2, JournalError::kDamaged},
      {"drawing pen width 0", With(kFixture, kDrawingAt + 11 + 4, {0x00}), JournalError::kDamaged},
      {"drawing stroke count 2", With(kFixture, kDrawingAt + 10, {0x02}), JournalError::kDamaged},
      {"last byte missing", Cut(kFixture, kFixture.size() - 1), JournalError::kDamaged},
      {"a trailing byte", Concat(kFixture, {0x00}), JournalError::kDamaged},
      {"two journals", Concat(kFixture, kFixture), JournalError::kDamaged},
  };
  for (const Case& c : kCases) {
    stroke::Journal out = Sentinel();
    EXPECT_EQ(stroke::DecodeJournal(c.bytes, out), c.error) << c.what;
    EXPECT_TRUE(Same(out, Sentinel())) << c.what;
  }
}

TEST(JournalFile, EveryRefusalHasItsOwnShortLowerCaseText) {
  std::set<std::string> seen;
  for (int e = static_cast<int>(JournalError::kNotAJournal); e <= static_cast<int>(JournalError::kNoMemory); ++e) {
    const std::string text = stroke::JournalErrorText(static_cast<JournalError>(e));
    EXPECT_FALSE(text.empty()) << e;
    EXPECT_LE(text.size(), 40u) << text;
    for (char ch : text) EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << text;
    EXPECT_TRUE(seen.insert(text).second) << text;
  }
  EXPECT_STREQ(stroke::JournalErrorText(JournalError::kNotAJournal), "not a freehand journal");
}

// The fuzzer's seeds come from an independent writer (fuzz/make_journal_corpus.py).
TEST(JournalFile, SeedCorpusFromTheScriptedWriterDecodesAndWritesBack) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FREEHAND_JOURNAL_CORPUS)) {
    if (entry.path().extension() != ".journal") continue;  // grown inputs may be any bytes
    SCOPED_TRACE(entry.path().string());
    Bytes bytes;
    ASSERT_EQ(stroke::ReadJournalFile(entry.path().string(), bytes), JournalError::kNone);
    stroke::Journal journal;
    ASSERT_EQ(stroke::DecodeJournal(bytes, journal), JournalError::kNone);
    EXPECT_EQ(journal.version, stroke::JournalVersion);
    EXPECT_EQ(stroke::EncodeJournal(Saved(journal.strokes), journal.file, journal.differs, journal.base,
                                    journal.writer),
              bytes);
    ++seen;
  }
  if (seen == 0) GTEST_SKIP() << "no seed files in " << FREEHAND_JOURNAL_CORPUS;
}

// A fresh directory under the test's temporary directory, removed afterwards.
class ReadJournalFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "journal_file_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  std::string Path(const char* name) const { return dir_ + "/" + name; }
  // A file of `size` bytes: `head`, then a hole of zeros.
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

const Bytes kUntouched = {0x5A, 0x5A};

TEST_F(ReadJournalFile, ReadsUpToTheLargestJournal) {
  Bytes bytes = kUntouched;
  ASSERT_EQ(stroke::ReadJournalFile(Write("a.journal", kFixture, kFixture.size()), bytes), JournalError::kNone);
  EXPECT_EQ(bytes, kFixture);
  // 85 + 4096 + 22646 bytes is read, though it is no drawing file: the cap is the journal's own.
  ASSERT_EQ(stroke::ReadJournalFile(Write("largest.journal", kFixture, 26827), bytes), JournalError::kNone);
  EXPECT_EQ(bytes.size(), 26827u);
}

TEST_F(ReadJournalFile, RefusesWhatIsNotASmallRegularFile) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);  // no writer: a blocking open would hang
  ASSERT_EQ(::mkdir(Path("folder.journal").c_str(), 0755), 0);
  struct Case {
    std::string path;
    JournalError error;
  } const kCases[] = {
      {Write("one_more.journal", kFixture, 26828), JournalError::kTooLarge},
      {Write("huge.journal", kFixture, off_t{1} << 30), JournalError::kTooLarge},  // sparse
      {Path("folder.journal"), JournalError::kNotAFile},
      {Path("fifo"), JournalError::kNotAFile},
      {"/dev/zero", JournalError::kNotAFile},
      {Path("missing.journal"), JournalError::kNotFound},
  };
  for (const Case& c : kCases) {
    Bytes bytes = kUntouched;
    EXPECT_EQ(stroke::ReadJournalFile(c.path, bytes), c.error) << c.path;
    EXPECT_EQ(bytes, kUntouched) << c.path;
  }
}

}  // namespace
