#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/known_strokes.h"

namespace e2e {

// The record as the drawing file and the journal of unsaved work hold it,
// worked out by hand from known strokes (docs/file-format.md), and the
// program's journals read back for comparison.

// One stroke as stored: its pen, its start and its step codes (bits 0-2 a
// direction numbered as kUnitStep, bit 3 the step taken twice).
struct StoredCodes {
  std::uint32_t colour;  // 0x00BBGGRR, as stored
  int width, x, y;
  std::vector<std::uint8_t> codes;
  bool operator==(const StoredCodes&) const = default;
};

// The codes a known stroke records: each step's direction, a step equal to an
// undoubled one before it doubling that one, at most 4999 codes.
StoredCodes CodesOf(const KnownStroke& stroke);
std::vector<StoredCodes> CodesOf(const std::vector<KnownStroke>& strokes);

// The canonical .freehand bytes of `strokes`.
std::vector<std::uint8_t> DrawingBytes(const std::vector<StoredCodes>& strokes);

// A journal file as the program's reader takes it (it checks the whole file).
struct JournalRead {
  std::string error;  // "" when read and accepted
  std::string file;   // the drawing's file, "" when unnamed
  bool differs = false;
  std::vector<StoredCodes> strokes;
};
JournalRead ReadJournal(const std::string& path);

// The `*.journal` files in `dir` (full paths, sorted); none when there is no `dir`.
std::vector<std::string> JournalsIn(const std::string& dir);

// Whether `got` is `finished`, or `finished` and then the beginning of
// `drawing` (the stroke being drawn): its pen and start and a prefix of its
// codes, whose last code may still be single where `drawing` has it doubled.
bool FinishedOrPartly(const std::vector<StoredCodes>& got, const std::vector<StoredCodes>& finished,
                      const StoredCodes* drawing);

// For failure messages: each stroke's pen, start and number of codes.
std::string Describe(const std::vector<StoredCodes>& strokes);

std::vector<std::uint8_t> ReadBytes(const std::string& path);  // empty when unreadable
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace e2e
