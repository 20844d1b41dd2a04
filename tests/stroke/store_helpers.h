#pragma once
#include <vector>

#include "stroke/stroke_store.h"

namespace teststore {

inline std::vector<int> Codes(const stroke::StrokeStore& store, int slot) {
  std::vector<int> codes;
  for (int i = 0; i < store.Count(slot); ++i) codes.push_back(store.Code(slot, i));
  return codes;
}

// Appends n codes that neither double nor merge: diagonals 1 and 3 in turn.
inline void AddPlainCodes(stroke::StrokeStore& store, int n) {
  for (int i = 0; i < n; ++i) store.AddCode(i % 2 == 0 ? 1 : 3);
}

}  // namespace teststore
