// The drawing file: a hand-written fixture decoded and replayed, the canonical
// form the encoder writes, round trips through the store, and a table of
// damaged inputs that must be refused with nothing changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "store_helpers.h"
#include "stroke/drawing_file.h"
#include "stroke/stroke_store.h"
#include "tests/gfx/pixel_fixture.h"
#include "tests/support/test_allocator.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using stroke::DrawingError;
using teststore::Codes;
using testing_support::TestAllocator;

// Two strokes, written out by hand from the layout in docs/file-format.md.
const Bytes kFixture = {
    'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D',  // 0: magic
    0x01, 0x00,                              // 8: version 1
    0x02,                                    // 10: two strokes
    // 11: red, width 1, from (1, 1); codes 8 7 14 1 2 (E E, SE, S S, NE, N)
    0xFF, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
    0x05, 0x00, 0x78, 0x1E, 0x02, 0x00,
    // 30: black, width 3, from (8, 4); code 6 (S)
    0x00, 0x00, 0x00, 0x00, 0x03, 0x08, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x06, 0x00,
};  // 47 bytes

// Offsets into the fixture.
constexpr std::size_t kVersionAt = 8, kCountAt = 10;
// The first stroke follows 8 magic bytes, 2 of version and 1 of count. It takes 13 header bytes, 2
// for the code count and two 2-byte words, 19 in all, so the second starts at 30.
constexpr std::size_t kStroke1 = 11, kStroke2 = 30;
// Offsets within one stroke's record, to be added to kStroke1 or kStroke2: 4 bytes of colour, 1 of
// width, 4 each for x and y, 2 for the code count, then the code words.
constexpr std::size_t kColor = 0, kWidth = 4, kStartX = 5, kStartY = 9, kCodeCount = 13, kWords = 15;

// Overwrites bytes in place and never grows the vector, so `at` plus the patch length must stay
// within b. Taking b by value leaves the shared fixture unchanged.
Bytes With(Bytes b, std::size_t at, std::initializer_list<std::uint8_t> patch) {
  for (std::uint8_t v : patch) b[at++] = v;
  return b;
}
// The size must not exceed b's own, since resize would then pad with zeros instead of cutting.
Bytes Cut(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}
// Lowest byte first. Going through unsigned keeps the bit pattern of negative values: -2 gives FE
// FF FF FF.
Bytes Le32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}
// Patches the second stroke's start point; field is kStartX or kStartY, and the four bytes written
// fill exactly that coordinate.
Bytes WithStart(std::size_t field, std::int32_t v) {
  Bytes b = kFixture;
  const Bytes le = Le32(v);
  std::copy(le.begin(), le.end(), b.begin() + kStroke2 + field);
  return b;
}

// A drawing of `strokes` copies of one stroke: black, width 1, at (0, 0),
// holding n codes, all east (0), so every nibble in use is zero.
Bytes Repeated(int strokes, int n) {
  // The stroke count is a single byte. No limit is applied here, so that the tests can also build
  // drawings with too many strokes or codes.
  Bytes b = {'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 0x01, 0x00, static_cast<std::uint8_t>(strokes)};
  for (int i = 0; i < strokes; ++i) {
    const Bytes header = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    b.insert(b.end(), header.begin(), header.end());
    // The code count goes low byte first: 4999 is 0x1387, stored as 0x87 0x13.
    b.push_back(static_cast<std::uint8_t>(n));
    b.push_back(static_cast<std::uint8_t>(n >> 8));
    // Four codes share a 16-bit word and a partly used word still takes two bytes: 4999 codes need
    // (4999 + 3) / 4 = 1250 words, or 2500 bytes, and a single code needs 2.
    b.insert(b.end(), 2 * static_cast<std::size_t>((n + 3) / 4), 0);
  }
  return b;
}

// What a refused decode must leave alone.
std::vector<stroke::StoredStroke> Sentinel() {
  // The values differ from those of every input in the refusal table, so a partial overwrite by
  // the decoder shows up in Same(). The block is a count of 1 followed by one word holding code 5.
  stroke::StoredStroke s;
  s.header.PenColor = 0x123456;
  s.header.StartX = -3;
  s.block = {1, 0, 5, 0};
  return {s};
}

bool Same(const std::vector<stroke::StoredStroke>& a, const std::vector<stroke::StoredStroke>& b) {
  // Must come first, because the loop below uses a's indices on b.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const stroke::StrokeHeader &x = a[i].header, &y = b[i].header;
    if (x.PenColor != y.PenColor || x.PenWidth != y.PenWidth || x.StartX != y.StartX || x.StartY != y.StartY ||
        a[i].block != b[i].block)
      return false;
  }
  return true;
}

TEST(DrawingFile, HandWrittenFixtureDecodesAndReplays) {
  std::vector<stroke::StoredStroke> strokes;
  ASSERT_EQ(stroke::DecodeDrawing(kFixture, strokes), DrawingError::kNone);
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  ASSERT_TRUE(store.ReplaceAll(strokes));
  ASSERT_EQ(store.StrokeCount(), 2);
  // Codes are packed from the lowest nibble up. The bytes 78 1E form the word 0x1E78, read as 8,
  // 7, 14, 1; the fifth code, 2, sits alone in the next word.
  EXPECT_EQ(Codes(store, 1), (std::vector<int>{8, 7, 14, 1, 2}));
  EXPECT_EQ(Codes(store, 2), (std::vector<int>{6}));
  EXPECT_EQ(store.Header(1).PenColor, gfx::clRed);
  EXPECT_EQ(store.Header(2).PenWidth, 3);
  // A loaded block is allocated at its exact size: 2 bytes of count plus 2 per word, so 2 + 2 * 2
  // = 6 for five codes and 2 + 2 = 4 for one.
  EXPECT_EQ(heap.SizeOf(store.Block(1)), 6u);
  EXPECT_EQ(heap.SizeOf(store.Block(2)), 4u);

  const fixture::Art expected = {
      "..........",
      ".ooo......",  // E E from (1, 1), then SE
      "....o.....",
      "....oo.###",  // S S, NE, N: the end pixel (5, 2) is left out
      "....o..###",  // 3 x 3 discs at (8, 4) and (8, 5)
      ".......###",
      ".......###",
  };
  // Replaying checks the meaning of the codes, which comparing numbers alone would not: a swapped
  // direction or a lost doubling moves pixels in the picture.
  gfx::Surface surface = fixture::PaperFor(expected);
  gfx::TCanvas canvas(surface, {0, 0}, surface.Bounds());
  for (int slot = 1; slot <= store.StrokeCount(); ++slot) store.DrawStroke(slot, canvas);
  EXPECT_TRUE(fixture::Matches(surface, expected));

  EXPECT_EQ(stroke::EncodeDrawing(store), kFixture);  // saved back byte for byte
}

TEST(DrawingFile, EncoderWritesZeroForUnusedNibblesAndOmitsEmptyStrokes) {
  TestAllocator heap;  // fills fresh blocks with 0xAB
  stroke::StrokeStore store(heap);
  ASSERT_TRUE(store.NewStroke());
  // Chosen so that byte order and sign show in the output: the colour becomes 40 80 C0 00, x = -2
  // becomes FE FF FF FF and y = 700 = 0x2BC becomes BC 02 00 00.
  store.Header(1) = {0x00C08040, 5, -2, 700};
  for (int d : {1, 2, 3, 4, 5}) store.AddCode(d);
  // The repeated 5 doubles the last code to 5 | 8 = 13 instead of adding a sixth, so the second
  // word uses one nibble and leaves three that must be written as zero.
  store.AddCode(5);  // codes 1 2 3 4 13
  // With shrinking made to fail, the block keeps its full capacity of 2 + 2 * 1250 bytes. The
  // encoder therefore has to go by the code count, not by the block's size, and must not let the
  // allocator's filler into the file.
  heap.failResize = true;
  store.FinishStroke();  // keeps its 2502-byte block
  ASSERT_EQ(store.BlockBytes(1), 2502u);
  // The open stroke counts in the store but not in the file, hence the stroke count of 1 in the
  // expected bytes.
  ASSERT_TRUE(store.NewStroke());  // still recording, no code yet
  const Bytes expected = {
      'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 0x01, 0x00, 0x01,
      0x40, 0x80, 0xC0, 0x00, 0x05, 0xFE, 0xFF, 0xFF, 0xFF, 0xBC, 0x02, 0x00, 0x00,
      0x05, 0x00, 0x21, 0x43, 0x0D, 0x00,
  };
  EXPECT_EQ(stroke::EncodeDrawing(store), expected);
}

TEST(DrawingFile, EmptyDrawingIsElevenBytes) {
  stroke::StrokeStore store;
  const Bytes expected = {'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 0x01, 0x00, 0x00};
  EXPECT_EQ(stroke::EncodeDrawing(store), expected);
  // Starting from a filled vector shows that a successful decode replaces the old contents, even
  // with nothing.
  std::vector<stroke::StoredStroke> strokes = Sentinel();
  EXPECT_EQ(stroke::DecodeDrawing(expected, strokes), DrawingError::kNone);
  EXPECT_TRUE(strokes.empty());
}

TEST(DrawingFile, DrawnRecordRoundTripsThroughTheStore) {
  stroke::StrokeStore drawn;
  // Lengths around the word boundary (4 fills a word, 5 begins a second) and the longest stroke
  // allowed, 4999.
  const int counts[] = {1, 4, 5, 300, 4999, 7, 2, 3, 9};
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(drawn.NewStroke());
    // Slot 1 starts at both limits, (-MaxStart, MaxStart), and later slots move inwards. The
    // widths run through 1 to 5, the whole accepted range.
    drawn.Header(i + 1) = {static_cast<gfx::TColor>(0x010203 * (i + 1)), static_cast<std::uint8_t>(i % 5 + 1),
                           -stroke::MaxStart + i, stroke::MaxStart - 7 * i};
    teststore::AddPlainCodes(drawn, counts[i]);
    // Reaches slots 1, 4 and 7 only, none of which is full. The first 6 is appended and the second
    // doubles it to 14.
    if (i % 3 == 0) drawn.AddCode(6);  // a few doubled and folded codes as well
    if (i % 3 == 0) drawn.AddCode(6);
    drawn.FinishStroke();
  }
  const Bytes file = stroke::EncodeDrawing(drawn);

  std::vector<stroke::StoredStroke> strokes;
  ASSERT_EQ(stroke::DecodeDrawing(file, strokes), DrawingError::kNone);
  TestAllocator heap;
  stroke::StrokeStore loaded(heap);
  ASSERT_TRUE(loaded.ReplaceAll(strokes));
  ASSERT_EQ(loaded.StrokeCount(), 9);
  for (int slot = 1; slot <= 9; ++slot) {
    SCOPED_TRACE(slot);
    const stroke::StrokeHeader &a = drawn.Header(slot), &b = loaded.Header(slot);
    EXPECT_EQ(b.PenColor, a.PenColor);
    EXPECT_EQ(b.PenWidth, a.PenWidth);
    EXPECT_EQ(b.StartX, a.StartX);
    EXPECT_EQ(b.StartY, a.StartY);
    EXPECT_EQ(Codes(loaded, slot), Codes(drawn, slot));
    // Blocks trimmed after drawing and blocks allocated on loading must have the same size, or
    // equal drawings would differ in memory by how they came about.
    EXPECT_EQ(heap.SizeOf(loaded.Block(slot)), drawn.BlockBytes(slot));
  }
  EXPECT_EQ(stroke::EncodeDrawing(loaded), file);
}

TEST(DrawingFile, LimitsThatAreAccepted) {
  const Bytes nine = Repeated(9, stroke::MaxCodes);
  EXPECT_EQ(nine.size(), 22646u);  // 11 + 9 * (13 + 2 + 2 * 1250): the largest drawing
  EXPECT_EQ(nine.size(), stroke::MaxDrawingBytes);
  const Bytes cases[] = {
      nine,
      With(kFixture, kStroke1 + kColor, {0xFF, 0xFF, 0xFF, 0x00}),  // white
      With(kFixture, kStroke1 + kWidth, {5}),
      WithStart(kStartX, 1 << 20),
      WithStart(kStartX, -(1 << 20)),
      WithStart(kStartY, 1 << 20),
      WithStart(kStartY, -(1 << 20)),
  };
  for (const Bytes& b : cases) {
    std::vector<stroke::StoredStroke> strokes;
    // The pointer difference is the index of the failing case, as these cases have no names.
    EXPECT_EQ(stroke::DecodeDrawing(b, strokes), DrawingError::kNone) << &b - cases;
    stroke::StrokeStore store;
    ASSERT_TRUE(store.ReplaceAll(strokes));
    // Each accepted input must come back unchanged, which holds only because the format has one
    // way to write a given drawing.
    EXPECT_EQ(stroke::EncodeDrawing(store), b) << &b - cases;
  }
}

// Which error is expected depends on how far the input is valid: without the full magic it is no
// drawing, with a complete but unknown version it is kVersion, and whatever fails beyond that, or
// is cut within the version, is damaged.
TEST(DrawingFile, DamagedInputsAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    Bytes bytes;
    DrawingError error;
  };
  // Several rows are built so that just one rule can refuse them. "count 0" also cuts the code
  // word away, so the length agrees with the count; "count 5000" still fits 1250 words, so only
  // the limit of 4999 is broken; "unused nibble 1" turns the word 0x0002 into 0x0012, where the
  // count of 5 leaves that nibble unused.
  const Case kCases[] = {
      {"empty", {}, DrawingError::kNotADrawing},
      {"cut in the magic", Cut(kFixture, 5), DrawingError::kNotADrawing},
      {"bad magic", With(kFixture, 0, {'f'}), DrawingError::kNotADrawing},
      {"cut in the version", Cut(kFixture, 9), DrawingError::kDamaged},
      {"cut before the count", Cut(kFixture, kCountAt), DrawingError::kDamaged},
      {"version 0", With(kFixture, kVersionAt, {0x00}), DrawingError::kVersion},
      {"version 2", With(kFixture, kVersionAt, {0x02}), DrawingError::kVersion},
      {"version 256", With(kFixture, kVersionAt, {0x01, 0x01}), DrawingError::kVersion},
      {"cut after the count", Cut(kFixture, kStroke1), DrawingError::kDamaged},
      {"cut in a header", Cut(kFixture, kStroke1 + kStartY + 1), DrawingError::kDamaged},
      {"cut in the count word", Cut(kFixture, kStroke1 + kCodeCount + 1), DrawingError::kDamaged},
      {"cut in the codes", Cut(kFixture, kStroke1 + kWords + 3), DrawingError::kDamaged},
      {"cut between strokes", Cut(kFixture, kStroke2), DrawingError::kDamaged},
      {"last byte missing", Cut(kFixture, kFixture.size() - 1), DrawingError::kDamaged},
      {"a trailing byte", [] { Bytes b = kFixture; b.push_back(0); return b; }(), DrawingError::kDamaged},
      {"more strokes than stored", With(kFixture, kCountAt, {3}), DrawingError::kDamaged},
      {"fewer strokes than stored", With(kFixture, kCountAt, {1}), DrawingError::kDamaged},
      {"10 strokes", Repeated(10, 1), DrawingError::kDamaged},
      {"width 0", With(kFixture, kStroke2 + kWidth, {0}), DrawingError::kDamaged},
      {"width 6", With(kFixture, kStroke2 + kWidth, {6}), DrawingError::kDamaged},
      {"system colour", With(kFixture, kStroke1 + kColor, {0x0F, 0x00, 0x00, 0xFF}), DrawingError::kDamaged},
      {"colour top byte 1", With(kFixture, kStroke1 + kColor + 3, {0x01}), DrawingError::kDamaged},
      {"count 0", Cut(With(kFixture, kStroke2 + kCodeCount, {0x00}), kStroke2 + kWords), DrawingError::kDamaged},
      {"count 5000", Repeated(1, 5000), DrawingError::kDamaged},
      {"count 0xFFFF", With(kFixture, kStroke2 + kCodeCount, {0xFF, 0xFF}), DrawingError::kDamaged},
      {"unused nibble 1", With(kFixture, kStroke1 + kWords + 2, {0x12}), DrawingError::kDamaged},
      {"unused nibble 3", With(kFixture, kStroke1 + kWords + 3, {0x80}), DrawingError::kDamaged},
      {"unused nibble after one code", With(kFixture, kStroke2 + kWords + 1, {0x10}), DrawingError::kDamaged},
      {"x past the limit", WithStart(kStartX, (1 << 20) + 1), DrawingError::kDamaged},
      {"x below the limit", WithStart(kStartX, -(1 << 20) - 1), DrawingError::kDamaged},
      {"y past the limit", WithStart(kStartY, (1 << 20) + 1), DrawingError::kDamaged},
      {"y below the limit", WithStart(kStartY, -(1 << 20) - 1), DrawingError::kDamaged},
      {"x most negative", WithStart(kStartX, INT32_MIN), DrawingError::kDamaged},
      {"y largest", WithStart(kStartY, INT32_MAX), DrawingError::kDamaged},
  };
  for (const Case& c : kCases) {
    // Made anew for each case, so that damage done by one input cannot spill over into the next
    // check.
    std::vector<stroke::StoredStroke> out = Sentinel();
    EXPECT_EQ(stroke::DecodeDrawing(c.bytes, out), c.error) << c.what;
    EXPECT_TRUE(Same(out, Sentinel())) << c.what;
  }
}

TEST(DrawingFile, EveryRefusalHasItsOwnShortLowerCaseText) {
  std::set<std::string> seen;
  // Walks the enumerators by number, so it relies on kNotADrawing and kNoMemory enclosing all
  // refusals without gaps. An error added outside that range would go untested.
  for (int e = static_cast<int>(DrawingError::kNotADrawing); e <= static_cast<int>(DrawingError::kNoMemory); ++e) {
    const std::string text = stroke::DrawingErrorText(static_cast<DrawingError>(e)).English();
    EXPECT_FALSE(text.empty()) << e;
    EXPECT_LE(text.size(), 40u) << text;
    for (char ch : text) EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << text;
    // insert() reports false for a text already in the set, which is how two errors sharing a
    // message are caught.
    EXPECT_TRUE(seen.insert(text).second) << text;
  }
}

// The fuzzer's seeds come from an independent writer (fuzz/make_drawing_corpus.py),
// including a full 4999-code stroke at the start-point limits.
TEST(DrawingFile, SeedCorpusFromTheScriptedWriterLoadsAndSavesBack) {
  int seen = 0;
  // This form of the iterator throws if the directory does not exist; the skip below covers only a
  // directory without seeds.
  for (const auto& entry : std::filesystem::directory_iterator(FREEHAND_DRAWING_CORPUS)) {
    // The script's seeds are named *.freehand; what the fuzzer grew beside
    // them (named by their hashes) may be any bytes at all.
    if (entry.path().extension() != ".freehand") continue;
    SCOPED_TRACE(entry.path().string());
    Bytes bytes;
    ASSERT_EQ(stroke::ReadDrawingFile(entry.path().string(), bytes), DrawingError::kNone);
    std::vector<stroke::StoredStroke> strokes;
    ASSERT_EQ(stroke::DecodeDrawing(bytes, strokes), DrawingError::kNone);
    stroke::StrokeStore store;
    ASSERT_TRUE(store.ReplaceAll(strokes));
    EXPECT_EQ(stroke::EncodeDrawing(store), bytes);
    ++seen;
  }
  // Without this, a run that found no seeds would count as passed although nothing was compared.
  if (seen == 0) GTEST_SKIP() << "no seed files in " << FREEHAND_DRAWING_CORPUS;
}

}  // namespace
