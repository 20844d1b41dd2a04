#pragma once
// A control on a form just one pixel larger all round, so a fixture shows
// both what the control drew and that nothing landed outside it.
#include <string>

#include "tests/gfx/pixel_fixture.h"
#include "toolkit/form.h"
#include "toolkit/headless_host.h"

namespace fixture {

inline constexpr gfx::TColor kUntouched = 0x563412;  // '.' in every palette here

template <class C>
struct OnForm {
  explicit OnForm(const Art& art)
      : form(static_cast<int>(art.at(0).size()), static_cast<int>(art.size())), control(form.Add<C>("control")) {
    form.AttachHost(&host);
    form.SetColor(kUntouched);
    form.Canvas().Brush = {kUntouched, gfx::bsSolid};
    form.Canvas().FillRect(form.Surface().Bounds());
    control.SetLeft(1);
    control.SetTop(1);
  }
  void PaintCycle() { form.PaintCycle(form.Surface().Bounds()); }

  tk::HeadlessHost host;
  tk::TForm form;
  C& control;
};

}  // namespace fixture
