#pragma once
// Drawings made with the starting pen and the journals that keep them: what
// the tests of unsaved work draw, wait for and compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/journal_model.h"

namespace e2e {

// A stroke with the starting pen (black, 2 pixels) through `corners`, as
// FreehandSession::Drag draws it.
inline KnownStroke Stroke(const std::vector<Point>& corners) { return {kInk, 2, Walk(corners)}; }

// Drags with the starting pen: the record they make and the ink they leave.
struct Drawing {
  std::vector<std::vector<Point>> drags;
  std::vector<StoredCodes> Codes() const {
    std::vector<StoredCodes> out;
    for (const auto& d : drags) out.push_back(CodesOf(Stroke(d)));
    return out;
  }
  BoardInk Ink() const {
    BoardInk ink;
    for (const auto& d : drags) ink.Polyline(d);
    return ink;
  }
};

inline void Draw(FreehandSession& app, const Drawing& drawing) {
  for (const auto& d : drawing.drags) app.Drag(1, d);
  ASSERT_EQ(app.AwaitBoard(drawing.Ink()), "") << "the drawing before anything else";
}

// Waits until the journals in `dir` are `count` and none of `gone`; returns them.
inline std::vector<std::string> AwaitJournals(const std::string& dir, std::size_t count,
                                              const std::vector<std::string>& gone = {}) {
  std::vector<std::string> now;
  for (int i = 0; i < 200; ++i, Sleep(50)) {
    now = JournalsIn(dir);
    bool stale = false;
    for (const std::string& g : gone) stale = stale || std::find(now.begin(), now.end(), g) != now.end();
    if (now.size() == count && !stale) break;
  }
  return now;
}

// For failure messages: the journals' file names.
inline std::string Journals(const std::vector<std::string>& paths) {
  std::string out;
  for (const std::string& p : paths) out += " " + std::filesystem::path(p).filename().string();
  return "journals:" + (out.empty() ? " none" : out);
}

}  // namespace e2e
