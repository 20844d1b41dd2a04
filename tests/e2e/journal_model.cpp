/*
 * Gives tests their own model of stored strokes, to hold against what the program writes. Known
 * pixels become step codes, which can be packed into drawing-file bytes, while journals are
 * decoded by the program's own code and unpacked into the same form, so both sides compare with
 * ==. Helpers list journals, judge a half-drawn stroke and move raw bytes.
 */
#include "tests/e2e/journal_model.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "stroke/journal_file.h"

namespace e2e {

namespace {

int Direction(Point from, Point to) {
  for (int d = 0; d < 8; ++d)
    if (from.x + kUnitStep[d].x == to.x && from.y + kUnitStep[d].y == to.y) return d;
  throw std::logic_error("not a unit step");
}

// Low byte first whatever the host's order; bits above `bytes` bytes are dropped.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// The stroke needs at least one pixel, and neighbouring pixels must be one step apart or Direction
// throws. The colour's red and blue change places: 0xFF8000 becomes 0x0080FF.
StoredCodes CodesOf(const KnownStroke& stroke) {
  const std::uint32_t rgb = stroke.colour;
  StoredCodes out{(rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16, stroke.width, stroke.pixels[0].x,
                  stroke.pixels[0].y, {}};
  for (std::size_t i = 1; i < stroke.pixels.size() && out.codes.size() < 4999; ++i) {
    const int d = Direction(stroke.pixels[i - 1], stroke.pixels[i]);
    // Adding 8 makes a code stand for two equal steps. A doubled code no longer equals d, so three
    // steps of direction 2 give 10, 2.
    if (!out.codes.empty() && out.codes.back() == d)
      out.codes.back() |= 8;
    else
      out.codes.push_back(static_cast<std::uint8_t>(d));
  }
  return out;
}

std::vector<StoredCodes> CodesOf(const std::vector<KnownStroke>& strokes) {
  std::vector<StoredCodes> out;
  for (const KnownStroke& s : strokes) out.push_back(CodesOf(s));
  return out;
}

std::vector<std::uint8_t> DrawingBytes(const std::vector<StoredCodes>& strokes) {
  std::vector<std::uint8_t> out{'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 1, 0};
  // The count has one byte, so it holds for up to 255 strokes.
  out.push_back(static_cast<std::uint8_t>(strokes.size()));
  for (const StoredCodes& s : strokes) {
    Put(out, s.colour, 4);
    Put(out, static_cast<std::uint32_t>(s.width), 1);
    Put(out, static_cast<std::uint32_t>(s.x), 4);
    Put(out, static_cast<std::uint32_t>(s.y), 4);
    Put(out, static_cast<std::uint32_t>(s.codes.size()), 2);
    for (std::size_t i = 0; i < s.codes.size(); i += 4) {
      std::uint32_t word = 0;
      // Four codes share a 16-bit word, the first in the lowest bits: 1, 2, 3 give 0x0321, stored
      // as 21 03. A last partial word is filled with zeros.
      for (std::size_t k = 0; k < 4 && i + k < s.codes.size(); ++k) word |= std::uint32_t{s.codes[i + k]} << (4 * k);
      Put(out, word, 2);
    }
  }
  return out;
}

JournalRead ReadJournal(const std::string& path) {
  JournalRead out;
  std::vector<std::uint8_t> bytes;
  stroke::Journal journal;
  stroke::JournalError e = stroke::ReadJournalFile(path, bytes);
  if (e == stroke::JournalError::kNone) e = stroke::DecodeJournal(bytes, journal);
  if (e != stroke::JournalError::kNone) {
    // On failure only the error text is set and the strokes stay empty.
    out.error = stroke::JournalErrorText(e).English();
    return out;
  }
  out.file = journal.file;
  out.differs = journal.differs;
  for (const stroke::StoredStroke& s : journal.strokes) {
    StoredCodes codes{s.header.PenColor, s.header.PenWidth, s.header.StartX, s.header.StartY, {}};
    const int count = s.block[0] | s.block[1] << 8;
    // After the two count bytes, even codes sit in the low half of a byte and odd ones in the high
    // half.
    for (int i = 0; i < count; ++i) codes.codes.push_back(s.block[2 + i / 2] >> (4 * (i % 2)) & 0xF);
    out.strokes.push_back(std::move(codes));
  }
  return out;
}

std::vector<std::string> JournalsIn(const std::string& dir) {
  std::vector<std::string> out;
  // With the error code, a missing folder yields an empty list instead of an exception.
  std::error_code e;
  for (const auto& entry : std::filesystem::directory_iterator(dir, e))
    if (entry.path().extension() == ".journal") out.push_back(entry.path().string());
  // Directory order is unspecified; sorting lets callers compare lists.
  std::sort(out.begin(), out.end());
  return out;
}

// Accepts the finished strokes alone or, when `drawing` is given, followed by a non-empty
// beginning of it.
bool FinishedOrPartly(const std::vector<StoredCodes>& got, const std::vector<StoredCodes>& finished,
                      const StoredCodes* drawing) {
  if (got == finished) return true;
  if (drawing == nullptr || got.size() != finished.size() + 1 ||
      !std::equal(finished.begin(), finished.end(), got.begin()))
    return false;
  const StoredCodes& part = got.back();
  const std::size_t n = part.codes.size();
  if (part.colour != drawing->colour || part.width != drawing->width || part.x != drawing->x ||
      part.y != drawing->y || n == 0 || n > drawing->codes.size() ||
      !std::equal(part.codes.begin(), part.codes.end() - 1, drawing->codes.begin()))
    return false;
  // The last code may still be single where the whole stroke has it doubled: 2 passes against 10.
  // Earlier codes must match exactly.
  const std::uint8_t last = part.codes.back(), whole = drawing->codes[n - 1];
  return last == whole || last + 8 == whole;
}

std::string Describe(const std::vector<StoredCodes>& strokes) {
  std::ostringstream out;
  out << strokes.size() << " strokes";
  for (const StoredCodes& s : strokes)
    out << "; colour " << std::hex << s.colour << std::dec << " width " << s.width << " from (" << s.x << ","
        << s.y << "), " << s.codes.size() << " codes";
  return out.str();
}

// A file that cannot be opened reads as empty.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out write errors that the destructor would swallow.
  if (!f.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace e2e
