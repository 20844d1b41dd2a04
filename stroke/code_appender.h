#pragma once
#include <cstdint>

#include "stroke/code_block.h"

namespace stroke {

// Appends step codes to one code block: an equal step doubles the last code,
// an axis step after a perpendicular axis step folds both into a diagonal.
// Holds the stroke's append state by value so that a segment's many appends
// run in registers; the store takes the state back when they are done.
struct CodeAppender {
  std::uint8_t* block;
  int count;              // codes stored; the block's count word is written back later
  std::uint8_t lastCode;  // as stored, with its doubling bit
  bool mergeAllowed;

  // (last axis code, new axis step) -> the diagonal of both, or -1.
  static constexpr int MergedDiagonal(int last, int d) {
    constexpr signed char kTable[8][8] = {
        {-1, -1, 1, -1, -1, -1, 7, -1},  // after east: north -> NE, south -> SE
        {-1, -1, -1, -1, -1, -1, -1, -1},
        {1, -1, -1, -1, 3, -1, -1, -1},  // after north: east -> NE, west -> NW
        {-1, -1, -1, -1, -1, -1, -1, -1},
        {-1, -1, 3, -1, -1, -1, 5, -1},  // after west: north -> NW, south -> SW
        {-1, -1, -1, -1, -1, -1, -1, -1},
        {7, -1, -1, -1, 5, -1, -1, -1},  // after south: east -> SE, west -> SW
        {-1, -1, -1, -1, -1, -1, -1, -1},
    };
    return last < 8 ? kTable[last][d] : -1;
  }

  // Direction d is 0..7. False, changing nothing, once MaxCodes codes are stored.
  bool operator()(int d) {
    const int n = count;
    if (n == MaxCodes) return false;
    if (n == 0) {
      lastCode = 0;
      mergeAllowed = true;
    } else if (d == lastCode) {
      code_block::SetCode(block, n - 1, d | 8);
      mergeAllowed = false;
      lastCode |= 8;
      return true;
    } else if (const int m = MergedDiagonal(lastCode, d); mergeAllowed && m >= 0) {
      code_block::SetCode(block, n - 1, m);
      lastCode = static_cast<std::uint8_t>(m);
      return true;
    }
    code_block::SetCode(block, n, d);
    count = n + 1;
    mergeAllowed = d != lastCode;
    lastCode = static_cast<std::uint8_t>(d);
    return true;
  }
};

}  // namespace stroke
