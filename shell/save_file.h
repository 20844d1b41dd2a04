#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "gfx/surface.h"
#include "text/message.h"

namespace shell {

// Atomic saves (disk/atomic_write.h): the data goes to a temporary file in
// the target's folder, which replaces the target only once all of it is on
// disk; killed or failing before that, the old file stays whole and nothing is
// left beside it. Only a regular file (or a new name) is ever replaced: a
// device, a FIFO or a folder is refused untouched. `path` is raw bytes.
// Each returns an empty message or a short lower-case reason ("no space left on device").
text::Message SaveFile(const std::string& path, std::span<const std::uint8_t> bytes);
text::Message SavePng(const std::string& path, const gfx::Surface& image);  // exactly its pixels
// Its pixels of colour `clear` fully transparent, all others opaque and exactly as they are.
text::Message SavePng(const std::string& path, const gfx::Surface& image, gfx::TColor clear);

}  // namespace shell
