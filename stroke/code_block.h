#pragma once
#include <cstddef>
#include <cstdint>

namespace stroke {

inline constexpr std::size_t CodeBlockBytes = 2502;  // a fresh block: count word + 1250 code words
inline constexpr int MaxCodes = 4999;                 // codes a stroke holds at most

// A code block's byte layout: word 0 is the count of codes; code i sits in
// word 1 + i / 4, bits 4 * (i % 4) .. +3, so the lowest nibble holds the first
// of four codes. Words are little-endian 16-bit values, so code i is in byte
// CodeByte(i), lower nibble for even i.
namespace code_block {

inline std::uint16_t Word(const std::uint8_t* b, std::size_t w) {
  return static_cast<std::uint16_t>(b[2 * w] | (b[2 * w + 1] << 8));
}
inline void SetWord(std::uint8_t* b, std::size_t w, std::uint16_t v) {
  b[2 * w] = static_cast<std::uint8_t>(v);
  b[2 * w + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline int Count(const std::uint8_t* b) { return Word(b, 0); }
inline void SetCount(std::uint8_t* b, int n) { SetWord(b, 0, static_cast<std::uint16_t>(n)); }

// Byte and bit shift of code i (i >= 0).
inline constexpr std::size_t CodeByte(unsigned i) { return 2 + i / 2; }
inline constexpr unsigned CodeShift(unsigned i) { return 4 * (i % 2); }

inline int Code(const std::uint8_t* b, unsigned i) { return (b[CodeByte(i)] >> CodeShift(i)) & 0xF; }
// Clears code i's nibble and writes c there; the word's other nibbles stay.
inline void SetCode(std::uint8_t* b, unsigned i, int c) {
  std::uint8_t& byte = b[CodeByte(i)];
  const unsigned shift = CodeShift(i);
  byte = static_cast<std::uint8_t>((byte & ~(0xF << shift)) | ((c & 0xF) << shift));
}

// Bytes of a finished block holding n codes: the count word plus ceil(n / 4) words.
inline constexpr std::size_t FinishedBytes(int n) { return 2 + 2 * static_cast<std::size_t>((n + 3) / 4); }

}  // namespace code_block
}  // namespace stroke
