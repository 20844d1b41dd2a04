/*
 * Checks each event by comparing the store's slots with shadows_, whose entry i stands for slot i
 * + 1. AfterEvent first makes sure that counts, blocks and sizes agree, then matches the shadows
 * to the strokes that came, went or stayed, settles which have finished, and last saves the bytes
 * the next event is compared with. CheckReplay works apart from this: it runs a repaint, looks at
 * where it drew, and reads the board's colours if the record has changed. Checking stops at the
 * first broken rule, which can leave the shadows half updated until Restart.
 */
#include "fuzz/record_checker.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "gfx/color.h"
#include "gfx/pen_disc.h"
#include "gfx/unit_steps.h"
#include "stroke/code_block.h"
#include "window/drawing_board.h"

namespace fuzz {

namespace cb = stroke::code_block;
using stroke::CodeBlockBytes;
using stroke::MaxCodes;
using stroke::MaxStrokes;

namespace {

// Parts may be stream manipulators as well as values: CheckColours passes std::hex and std::dec
// around a colour.
template <class... Parts>
std::string Broken(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

bool SameHeader(const stroke::StrokeHeader& a, const stroke::StrokeHeader& b) {
  return a.PenColor == b.PenColor && a.PenWidth == b.PenWidth && a.StartX == b.StartX &&
         a.StartY == b.StartY;
}

}  // namespace

// The count of failed resizes restarts at 0 along with the allocator's own in
// FuzzAllocator::Reset; if only one of them did, the next event would seem to contain a failed
// shrink.
void RecordChecker::Restart() {
  shadows_.clear();
  failed_resizes_seen_ = 0;
  verified_ = false;
}

std::string RecordChecker::AfterEvent(const EventFacts& facts) {
  // Holds for the whole event, not for one stroke: a resize that failed since the last call
  // excuses whichever stroke finishes in this one.
  const bool shrinkFailed = allocator_.FailedResizes() != failed_resizes_seen_;
  failed_resizes_seen_ = allocator_.FailedResizes();

  // CheckSlots goes first because the later steps read blocks and codes by slot and rely on its
  // bounds. CheckChanges must then bring shadows_ to one entry per stroke before the loops below
  // use it.
  std::string broken = CheckSlots();
  if (broken.empty()) broken = CheckChanges(facts);
  if (!broken.empty()) return broken;

  const bool drawing = form_.Board().Drawing();
  for (Shadow& s : shadows_) {
    if (drawing || s.state != State::kRecording) continue;
    s.state = State::kFinished;
    s.shrinkFailed = shrinkFailed;
    // An empty copy differs in size from the block, which is what makes CheckShape save it again.
    s.bytes.clear();  // CheckShape takes its final bytes
  }
  if (drawing && (shadows_.empty() || shadows_.back().state != State::kRecording))
    return "the board is recording, but not into a stroke it began";
  for (int slot = 1; slot <= static_cast<int>(shadows_.size()); ++slot)
    if (broken = CheckShape(slot, shadows_[slot - 1]); !broken.empty()) return broken;
  return "";
}

std::string RecordChecker::CheckSlots() const {
  const stroke::StrokeStore& st = form_.Strokes();
  const int n = st.StrokeCount();
  if (n < 0 || n > MaxStrokes) return Broken("StrokeCount is ", n);
  // Blocks fill the slots from 1 without a gap: with n = 2, slots 1 and 2 must have one and all
  // later slots none.
  for (int slot = 1; slot <= MaxStrokes; ++slot)
    if (st.HasBlock(slot) != (slot <= n))
      return Broken("slot ", slot, slot <= n ? " has no block" : " has a block", " with StrokeCount ", n);
  if (allocator_.Misused()) return "a block not in use was freed or resized";
  if (allocator_.LiveBlocks() != static_cast<std::size_t>(n))
    return Broken(allocator_.LiveBlocks(), " blocks live for ", n, " strokes");
  for (int slot = 1; slot <= n; ++slot) {
    const std::size_t size = allocator_.SizeOf(st.Block(slot));
    if (size != st.BlockBytes(slot))
      return Broken("slot ", slot, ": block is ", size, " bytes, the store says ", st.BlockBytes(slot));
    const int count = st.Count(slot);
    if (count > MaxCodes) return Broken("slot ", slot, ": ", count, " codes");
    // The codes a block claims must fit in its real size, or the checks that walk the codes would
    // read past its end.
    if (cb::FinishedBytes(count) > size)
      return Broken("slot ", slot, ": ", count, " codes in a block of ", size, " bytes");
  }
  return "";
}

// Strokes that came, went or stayed since the last event.
std::string RecordChecker::CheckChanges(const EventFacts& facts) {
  const stroke::StrokeStore& st = form_.Strokes();
  const int n = st.StrokeCount();
  const int before = static_cast<int>(shadows_.size());
  // One event may add or remove a single stroke: from 2 strokes, only 1, 2 or 3 can follow.
  if (n > before + 1 || n < before - 1)
    return Broken("StrokeCount went from ", before, " to ", n, " in one event");

  if (n == before - 1) {
    const Shadow& gone = shadows_.back();
    // Judged from the saved bytes, as the block itself is gone. An unfinished stroke without codes
    // may vanish on any event; a finished one, or one with codes, needs a backspace.
    const bool empty = gone.state != State::kFinished && cb::Count(gone.bytes.data()) == 0;
    if (!facts.backspace && !empty)
      return Broken("slot ", before, ": a stroke with codes vanished without backspace");
    shadows_.pop_back();
  }

  // Covers the slots present both before and after: going from 3 strokes to 2 compares slots 1 and
  // 2, going from 3 to 4 compares 1 to 3. It runs before a recording stroke is marked abandoned
  // below, so that stroke is still held to the recording rules for this event.
  for (int slot = 1; slot <= std::min(n, before); ++slot)
    if (std::string broken = CheckKept(slot, shadows_[slot - 1]); !broken.empty()) return broken;

  if (n == before + 1) {
    if (!facts.press) return Broken("slot ", n, ": a stroke began without a mouse press");
    for (Shadow& s : shadows_)
      if (s.state == State::kRecording) {
        s.state = State::kAbandoned;
        s.bytes.clear();  // CheckShape takes its final bytes
      }
    const stroke::StrokeHeader& h = st.Header(n);
    const gfx::TRect board = form_.PaintBox1->BoundsRect();
    const window::DrawingBoard& b = form_.Board();
    // The press is in form pixels but the header is relative to the board: with the board's left
    // edge at 100, a press at x = 130 must give StartX 30.
    if (h.PenColor != b.PenColor() || h.PenWidth != b.PenWidth() ||
        h.StartX != facts.at.x - board.Left || h.StartY != facts.at.y - board.Top)
      return Broken("slot ", n, ": header is not the pen and point of its press");
    if (st.Count(n) != 0) return Broken("slot ", n, ": a new stroke holds codes");
    if (!b.Drawing()) return Broken("slot ", n, ": a new stroke is not being recorded");
    // The copy starts empty; CheckShape fills it later in the same AfterEvent.
    shadows_.push_back({h, {}, State::kRecording, false});
  }
  return "";
}

// A stroke present before and after the event: only the recording one may
// gain codes, and only at its end (its last code may still double or merge).
std::string RecordChecker::CheckKept(int slot, Shadow& shadow) const {
  const stroke::StrokeStore& st = form_.Strokes();
  if (!SameHeader(shadow.header, st.Header(slot))) return Broken("slot ", slot, ": header changed");
  const std::uint8_t* now = st.Block(slot);
  const std::uint8_t* was = shadow.bytes.data();
  if (shadow.state == State::kRecording) {
    const int n0 = cb::Count(was), n1 = cb::Count(now);
    if (n1 < n0) return Broken("slot ", slot, ": lost codes while recording, ", n0, " -> ", n1);
    // Leaves out the last code seen before, which may still change. With n0 = 3, codes 0 and 1 are
    // compared and code 2 is not; with n0 of 0 or 1 nothing is.
    for (int i = 0; i + 1 < n0; ++i)
      if (cb::Code(was, i) != cb::Code(now, i))
        return Broken("slot ", slot, ": code ", i, " changed while recording");
    return "";
  }
  const std::size_t size = st.BlockBytes(slot);
  // The block may have become shorter, as when a shrink that failed earlier succeeds, but what
  // remains must equal the start of the saved copy. Testing the size first also keeps memcmp
  // inside that copy.
  if (size > shadow.bytes.size() || std::memcmp(now, was, size) != 0)
    return Broken("slot ", slot, shadow.state == State::kFinished ? ": a finished" : ": an abandoned",
                  " stroke changed");
  return "";
}

// The block size a stroke's state allows, and its pen width.
std::string RecordChecker::CheckShape(int slot, Shadow& shadow) const {
  const stroke::StrokeStore& st = form_.Strokes();
  const std::size_t size = st.BlockBytes(slot);
  const int count = st.Count(slot);
  // Only a full-size block counts as unfinished, so an abandoned stroke whose block has another
  // size is held to the finished rules from here on.
  if (shadow.state == State::kAbandoned && size != CodeBlockBytes)
    shadow.state = State::kFinished;  // a later release finished it
  if (shadow.state == State::kFinished) {
    if (count == 0) return Broken("slot ", slot, ": a finished stroke holds no code");
    // A full-size block is accepted for a finished stroke only if a resize failed during the event
    // that finished it.
    const bool fullKept = shadow.shrinkFailed && size == CodeBlockBytes;
    if (size != cb::FinishedBytes(count) && !fullKept)
      return Broken("slot ", slot, ": finished block is ", size, " bytes for ", count, " codes");
  } else if (size != CodeBlockBytes) {
    return Broken("slot ", slot, ": an unfinished stroke's block is ", size, " bytes");
  }
  const int width = st.Header(slot).PenWidth;
  if (width < 1 || width > 5) return Broken("slot ", slot, ": pen width ", width);
  // A recording stroke is saved after every event because its codes change. Others are saved only
  // when their copy was cleared or their block changed size, so the bytes CheckKept compares with
  // stay those of the finished or abandoned stroke.
  if (shadow.state == State::kRecording || shadow.bytes.size() != size)
    shadow.bytes.assign(st.Block(slot), st.Block(slot) + size);
  return "";
}

// Calls fn(y, x0, x1) for every row span of `outer` outside `inner`.
template <class Fn>
void ForEachRingSpan(const gfx::TRect& outer, const gfx::TRect& inner, Fn&& fn) {
  // `inner` must lie within `outer`. For columns 0 to 10 around 2 to 8, a row crossing `inner`
  // gives [0, 2) and [8, 10), and a row above or below gives [0, 10). A span is empty where the
  // two edges meet.
  for (int y = outer.Top; y < outer.Bottom; ++y) {
    if (y < inner.Top || y >= inner.Bottom) {
      fn(y, outer.Left, outer.Right);
    } else {
      fn(y, outer.Left, inner.Left);
      fn(y, inner.Right, outer.Right);
    }
  }
}

// Pixels next to the board are compared; the dirty area the surface tracks
// covers everything farther out.
std::string RecordChecker::CheckReplay(const std::function<void()>& replay) {
  gfx::Surface& s = form_.Surface();
  if (!check_pixels_) {
    // Taking the dirty area first leaves only the replay's own drawing in the second take. The
    // union is then put back, because FuzzSession::Reset restores only pixels marked dirty and
    // would otherwise miss the earlier ones.
    const gfx::TRect dirtyBefore = s.TakeDirty();
    replay();
    const gfx::TRect drawn = s.TakeDirty();
    s.MarkDirty(dirtyBefore.Unite(drawn));
    if (!drawn.Empty())
      return Broken("a replay drew on the window clipped away, in (", drawn.Left, ", ",
                    drawn.Top, ", ", drawn.Right, ", ", drawn.Bottom, ")");
    return "";
  }

  const gfx::TRect board = form_.PaintBox1->BoundsRect().Intersect(s.Bounds());
  // Clipped to the surface, since the spans are read straight from its scanlines.
  const gfx::TRect near = board.Inflate(kNearBoard).Intersect(s.Bounds());
  near_.clear();
  ForEachRingSpan(near, board, [&](int y, int x0, int x1) {
    near_.insert(near_.end(), s.Scanline(y) + x0, s.Scanline(y) + x1);
  });
  const gfx::TRect dirtyBefore = s.TakeDirty();

  replay();

  const gfx::TRect drawn = s.TakeDirty();
  s.MarkDirty(dirtyBefore.Unite(drawn));
  if (drawn.Intersect(board) != drawn)
    return Broken("a replay drew outside the board, in (", drawn.Left, ", ", drawn.Top, ", ",
                  drawn.Right, ", ", drawn.Bottom, ")");
  std::string broken;
  auto was = near_.cbegin();
  // Visits the same spans in the same order as the saving pass, so `was` stays in step with near_.
  // It advances even after a mismatch, when the comparisons are skipped.
  ForEachRingSpan(near, board, [&](int y, int x0, int x1) {
    const std::uint32_t* row = s.Scanline(y);
    if (broken.empty() && std::memcmp(row + x0, &*was, (x1 - x0) * sizeof(std::uint32_t)) != 0)
      for (int x = x0; x < x1; ++x)
        if (row[x] != was[x - x0] && broken.empty())
          broken = Broken("a replay drew outside the board at (", x, ", ", y, ")");
    was += x1 - x0;
  });
  if (!broken.empty()) return broken;
  if (!RecordChangedSinceVerified()) return "";  // the same record draws the same board
  return CheckColours(board);
}

// Flattens the record into bytes so that one vector comparison covers headers and blocks. Slot and
// block size are included, which keeps the boundary between strokes unambiguous. The swap makes
// the new record the reference and keeps the old buffer for reuse by the next call.
bool RecordChecker::RecordChangedSinceVerified() {
  const stroke::StrokeStore& st = form_.Strokes();
  record_.clear();
  for (int slot = 1; slot <= MaxStrokes; ++slot) {
    if (!st.HasBlock(slot)) continue;
    const stroke::StrokeHeader& h = st.Header(slot);
    const std::int32_t fields[] = {slot, static_cast<std::int32_t>(h.PenColor), h.PenWidth, h.StartX,
                                   h.StartY, static_cast<std::int32_t>(st.BlockBytes(slot))};
    const auto* f = reinterpret_cast<const std::uint8_t*>(fields);
    record_.insert(record_.end(), f, f + sizeof fields);
    record_.insert(record_.end(), st.Block(slot), st.Block(slot) + st.BlockBytes(slot));
  }
  const bool changed = !verified_ || record_ != verified_record_;
  verified_ = true;
  verified_record_.swap(record_);
  return changed;
}

// Every pixel of the board is the board colour, except within the reach of a
// stroke's path, where it may also be one of the strokes' pen colours.
std::string RecordChecker::CheckColours(const gfx::TRect& board) {
  if (board.Empty()) return "";
  const gfx::Surface& s = form_.Surface();
  const stroke::StrokeStore& st = form_.Strokes();
  const std::uint32_t paper = gfx::ToPixel(s.Colors().Resolve(window::BoardColor));
  std::vector<std::uint32_t> allowed{paper};
  gfx::TRect ink;
  for (int slot = 1; slot <= MaxStrokes; ++slot) {
    if (!st.HasBlock(slot)) continue;
    const stroke::StrokeHeader& h = st.Header(slot);
    allowed.push_back(gfx::ToPixel(s.Colors().Resolve(h.PenColor)));
    // Summed in 64 bits, as a start far off the board plus the board's offset and all the steps
    // need not fit an int.
    std::int64_t x = std::int64_t{h.StartX} + board.Left, y = std::int64_t{h.StartY} + board.Top;
    std::int64_t x0 = x, x1 = x, y0 = y, y1 = y;
    for (int i = 0, n = st.Count(slot); i < n; ++i) {
      const int code = st.Code(slot, i);
      // The low three bits choose the direction and bit 3 doubles the step: code 11 is 8 + 3, two
      // steps in direction 3. Both steps go the same way, so taking the end points alone still
      // gives the path's true extremes.
      const gfx::TPoint d = gfx::kUnitSteps[code & 7];
      const int times = code & 8 ? 2 : 1;
      x += d.x * times, y += d.y * times;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    const auto clamp = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 30), 1 << 30)); };
    const int r = std::clamp<int>(h.PenWidth, 1, gfx::kMaxPenWidth);  // more than the disc's reach
    // Right and bottom are exclusive, hence the extra 1: a path from x = 10 to 14 with pen width 3
    // reaches from 7 up to, not including, 18. All strokes share one bounding rectangle, so pen
    // colours are also accepted in the gaps between them.
    ink = ink.Unite(gfx::TRect{clamp(x0 - r), clamp(y0 - r), clamp(x1 + r + 1), clamp(y1 + r + 1)}.Intersect(board));
  }

  paper_row_.assign(board.Width(), paper);
  const auto notPaper = [&](const std::uint32_t* row, int x0, int x1) {
    return x0 < x1 && std::memcmp(row + x0, paper_row_.data() + (x0 - board.Left), (x1 - x0) * sizeof(std::uint32_t)) != 0;
  };
  for (int y = board.Top; y < board.Bottom; ++y) {
    const std::uint32_t* row = s.Scanline(y);
    const bool inked = y >= ink.Top && y < ink.Bottom;
    // On a row without ink both limits are the board's right edge: the first span is then the
    // whole row, and the second span and the last loop are empty. With ink from 20 to 40 on a
    // board from 0 to 100, [0, 20) and [40, 100) must be bare.
    const int a = inked ? ink.Left : board.Right, b = inked ? ink.Right : board.Right;
    // Whole spans are compared first; the pixel loop runs only to find the offending pixel for the
    // message.
    if (notPaper(row, board.Left, a) || notPaper(row, b, board.Right)) {
      for (int x = board.Left; x < board.Right; ++x)
        if ((x < a || x >= b) && row[x] != paper)
          return Broken("a replay drew colour ", std::hex, gfx::FromPixel(row[x]), std::dec, " at (", x,
                        ", ", y, "), out of every stroke's reach");
    }
    for (int x = a; x < b; ++x) {
      if (row[x] == paper || std::find(allowed.begin(), allowed.end(), row[x]) != allowed.end()) continue;
      return Broken("a replay drew colour ", std::hex, gfx::FromPixel(row[x]), std::dec, " at (", x,
                    ", ", y, "), not a stroke's");
    }
  }
  return "";
}

// Static and given just the allocator, because the form that a checker refers to no longer exists
// at this point.
std::string RecordChecker::AfterDestroy(const FuzzAllocator& allocator) {
  if (allocator.Misused()) return "a block not in use was freed or resized";
  if (allocator.LiveBlocks() != 0)
    return Broken(allocator.LiveBlocks(), " blocks live after the window was destroyed");
  return "";
}

}  // namespace fuzz
