#include "picture/path_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace picture {

namespace {

using Tenths = std::int64_t;

// A coordinate in tenths of a pixel, halves away from zero. Coordinates
// beyond the range of Tenths are clamped (no stroke reaches them).
Tenths ToTenths(double v) {
  const double scaled = std::round(v * 10);
  constexpr double kLimit = 1e17;
  return static_cast<Tenths>(std::clamp(scaled, -kLimit, kLimit));
}

// A piece's text, built without allocating: a command letter and at most six
// numbers of at most 21 characters each.
struct PieceText {
  char text[128];
  int size = 0;
  void Add(char c) { text[size++] = c; }
  std::string_view View() const { return {text, static_cast<std::size_t>(size)}; }
};

// Appends n tenths as SVG writes a number: "-12.3", ".5", "-.5", "7", "0",
// with a space before it unless it starts with a minus or follows a letter.
void AppendNumber(PieceText& out, Tenths n) {
  if (out.size > 0 && n >= 0 && std::isdigit(static_cast<unsigned char>(out.text[out.size - 1]))) out.Add(' ');
  if (n < 0) out.Add('-');
  const Tenths a = n < 0 ? -n : n;
  const Tenths whole = a / 10, tenth = a % 10;
  if (whole != 0 || tenth == 0) {
    const char* end = std::to_chars(out.text + out.size, out.text + sizeof out.text, whole).ptr;
    out.size = static_cast<int>(end - out.text);
  }
  if (tenth != 0) {
    out.Add('.');
    out.Add(static_cast<char>('0' + tenth));
  }
}

struct TenthsPoint {
  Tenths x, y;
};

TenthsPoint Round(PathPoint p) { return {ToTenths(p.x), ToTenths(p.y)}; }

// The piece's command and numbers, relative to `from` or absolute.
PieceText Piece(char command, const TenthsPoint* points, int count, TenthsPoint from, bool relative,
                char previous) {
  PieceText s;
  if (command != previous) s.Add(command);
  for (int i = 0; i < count; ++i) {
    AppendNumber(s, relative ? points[i].x - from.x : points[i].x);
    AppendNumber(s, relative ? points[i].y - from.y : points[i].y);
  }
  return s;
}

// SmoothPathData's text appended to `out` when it is given; returns its
// length, or a length beyond `limit` as soon as it passes that (the rest
// unwritten).
std::size_t WritePathData(const FittedPath& path, std::size_t limit, std::string* out) {
  TenthsPoint at = Round(path.start);
  PieceText start;
  start.Add('M');
  AppendNumber(start, at.x);
  AppendNumber(start, at.y);
  std::size_t size = start.View().size();
  if (out) out->append(start.text, static_cast<std::size_t>(start.size));
  if (path.pieces.empty()) {
    if (out) out->append("l0 0");
    return size + 4;
  }
  char previous = 'M';
  for (const PathPiece& piece : path.pieces) {
    if (size > limit) return size;
    const TenthsPoint points[3] = {Round(piece.c1), Round(piece.c2), Round(piece.end)};
    const TenthsPoint* used = piece.cubic ? points : points + 2;
    const int count = piece.cubic ? 3 : 1;
    const char rel = piece.cubic ? 'c' : 'l', abs = piece.cubic ? 'C' : 'L';
    const PieceText r = Piece(rel, used, count, at, true, previous);
    const PieceText a = Piece(abs, used, count, at, false, previous);
    // A piece without its letter may start with a digit; it then needs a
    // space after the number before it, which Piece cannot see.
    const bool absolute = a.size < r.size;
    const std::string_view best = (absolute ? a : r).View();
    const bool space = std::isdigit(static_cast<unsigned char>(best[0])) || best[0] == '.';
    size += best.size() + (space ? 1 : 0);
    if (out) {
      if (space) out->push_back(' ');
      out->append(best.data(), best.size());
    }
    previous = absolute ? abs : rel;
    at = points[2];
  }
  return size;
}

}  // namespace

std::string SmoothPathData(const FittedPath& path) {
  std::string d;
  WritePathData(path, SIZE_MAX, &d);
  return d;
}

std::size_t SmoothPathDataSize(const FittedPath& path, std::size_t limit) { return WritePathData(path, limit, nullptr); }

}  // namespace picture
