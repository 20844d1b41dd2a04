#pragma once
#include <cstdint>

#include "text/message.h"

namespace controls {

// A name a person can read for a colour value ($00BBGGRR): one of 64 for the
// colours whose channels are each $00, $70, $D0 or $FF (the colour picker's
// 64 colours, its 8 among them), "red R, green G, blue B" (0..255) for any other.
text::Message ColorName(std::int32_t color);

}  // namespace controls
