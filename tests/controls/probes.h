#pragma once
// The controls with their protected state opened up for the tests.
#include "controls/qel7_color_picker.h"
#include "controls/qel_array_btn.h"

namespace fixture {

class ArrayBtnProbe : public controls::TQelArrayBtn {
 public:
  using TQelArrayBtn::BtnStateByte;
  using TQelArrayBtn::HoverBtn;
  using TQelArrayBtn::PaintBtn;
  using TQelArrayBtn::SetBtnStateByte;
  using TQelArrayBtn::SetDesigning;
};

class ColorPickerProbe : public controls::Tqel7ColorPicker {
 public:
  using Tqel7ColorPicker::Cell;
  using Tqel7ColorPicker::GetCell;
  using Tqel7ColorPicker::SetDesigning;
};

}  // namespace fixture
