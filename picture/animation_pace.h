#pragma once
#include <cstdint>

namespace picture {

// How the animated exports pace the record's replay. Playback is 300 steps a
// second, shown at most 30 frames a second, so a frame holds at least 10
// steps. A long drawing plays faster, with more steps to a frame, so that it
// is whole within 19 seconds; the finished drawing then holds for 1 second,
// and no animation runs longer than 20.
struct AnimationPace {
  static constexpr int kFramesPerSecond = 30;
  static constexpr int kStepsPerSecond = 300;  // the normal pace
  static constexpr int kPlaySeconds = 19;      // the longest the replay may take
  static constexpr int kHoldFrames = 30;       // the finished drawing's hold, in frame times

  std::int64_t stepsPerFrame = kStepsPerSecond / kFramesPerSecond;
  std::int64_t frames = 0;  // frames after the empty board; the last is the whole record

  // Steps a second at this pace: one frame's steps in one frame time.
  std::int64_t StepsPerSecond() const { return stepsPerFrame * kFramesPerSecond; }
  // Where frame k (0 the empty board) cuts a record of `total` steps.
  std::int64_t CutOfFrame(std::int64_t k, std::int64_t total) const {
    return k >= frames ? total : k * stepsPerFrame;
  }
};

// The pace of a record of `totalSteps` steps (0 or more).
inline AnimationPace PaceOf(std::int64_t totalSteps) {
  constexpr std::int64_t kMaxFrames = AnimationPace::kPlaySeconds * AnimationPace::kFramesPerSecond;
  AnimationPace p;
  const std::int64_t fastest = (totalSteps + kMaxFrames - 1) / kMaxFrames;
  if (fastest > p.stepsPerFrame) p.stepsPerFrame = fastest;
  p.frames = (totalSteps + p.stepsPerFrame - 1) / p.stepsPerFrame;
  return p;
}

}  // namespace picture
