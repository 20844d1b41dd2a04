#pragma once
// Everything a script can leave behind in a fuzz session's window, as one
// comparable value: pixels, record, board, controls, canvases, host and heap.
// The router's capture and hover, and the width button a mouse-up would bring
// up, are private; a leftover shows in what the next input does (the host's
// cursor, the width buttons' highlight and states).
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "tests/controls/probes.h"
#include "toolkit/graphic_control.h"

namespace fuzz_test {

struct WindowState {
  std::vector<std::uint32_t> pixels;
  std::vector<std::uint8_t> record;  // headers and blocks of slots 1..9
  std::vector<long long> values;     // every other number, in a fixed order
  std::vector<text::Message> messages;

  friend bool operator==(const WindowState&, const WindowState&) = default;
};

inline WindowState StateOf(fuzz::FuzzSession& session) {
  window::TForm1& form = session.Form();
  WindowState st;
  gfx::Surface& s = form.Surface();
  st.pixels.assign(s.Bits(), s.Bits() + static_cast<std::size_t>(s.Pitch()) * s.Height());
  auto put = [&st](auto... v) { (st.values.push_back(static_cast<long long>(v)), ...); };
  auto putRect = [&put](const gfx::TRect& r) { put(r.Left, r.Top, r.Right, r.Bottom); };

  const stroke::StrokeStore& store = form.Strokes();
  put(store.StrokeCount());
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot) {
    put(store.HasBlock(slot), store.BlockBytes(slot));
    if (!store.HasBlock(slot)) continue;
    const stroke::StrokeHeader& h = store.Header(slot);
    put(h.PenColor, h.PenWidth, h.StartX, h.StartY);
    st.record.insert(st.record.end(), store.Block(slot), store.Block(slot) + store.BlockBytes(slot));
  }
  const window::DrawingBoard& b = form.Board();
  put(b.PenColor(), b.PenWidth(), b.Drawing(), b.PrevPoint().x, b.PrevPoint().y);

  putRect(form.TakeInvalid());
  putRect(s.Dirty().Empty() ? gfx::TRect{} : gfx::TRect{0, 0, 1, 1});  // whether anything awaits a host

  const auto putCanvas = [&](gfx::TCanvas& c) {
    put(c.Pen.Color, c.Pen.Width, c.Brush.Color, c.Brush.Style, c.PenPos().x, c.PenPos().y);
    putRect(c.ClipRect());
  };
  putCanvas(form.Canvas());
  for (const auto& c : form.Controls()) {
    put(c->Cursor(), c->Visible(), c->Enabled(), c->Color());
    putRect(c->BoundsRect());
    if (auto* g = dynamic_cast<tk::TGraphicControl*>(c.get())) putCanvas(g->Canvas());
  }
  // The form made a plain array button; its protected state is reached through
  // the probe's member pointers, which name the base class's own members.
  const controls::TQelArrayBtn& widths = *form.QelArrayBtn1;
  constexpr auto stateByte = &fixture::ArrayBtnProbe::BtnStateByte;
  constexpr auto hoverBtn = &fixture::ArrayBtnProbe::HoverBtn;
  for (std::uint8_t i = 0; i <= controls::TQelArrayBtn::NoBtn; ++i) put((widths.*stateByte)(i));
  put((widths.*hoverBtn)());

  put(session.Host().cursor, session.Allocator().LiveBlocks(), session.Allocator().Misused(),
      session.Allocator().FailedResizes());
  st.messages = session.Host().messages;
  return st;
}

}  // namespace fuzz_test
