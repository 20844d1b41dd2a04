#pragma once
// The reusable controls: a grid of owner-drawn buttons and a colour picker.
#include "controls/qel7_color_picker.h"
#include "controls/qel_array_btn.h"
