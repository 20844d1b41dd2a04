/*
 * Keeps the canvas aimed at the parent's surface: a change of parent or bounds rebinds it, once
 * there is a parent.
 */
#include "toolkit/graphic_control.h"

#include "toolkit/form.h"

namespace tk {

void TGraphicControl::Rebind() {
  if (Parent() == nullptr) return;
  canvas_.Bind(Parent()->Surface(), {Left(), Top()}, BoundsRect());
}

void TGraphicControl::ClipTo(const TRect& formArea) { canvas_.SetClip(BoundsRect().Intersect(formArea)); }

}  // namespace tk
