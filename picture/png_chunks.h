#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace picture::png {

using Bytes = std::vector<std::uint8_t>;

void AppendSignature(Bytes& out);
void Put16(Bytes& out, std::uint32_t v);  // big-endian, as PNG stores numbers
void Put32(Bytes& out, std::uint32_t v);
// A chunk: data length, the four-letter `type`, `data`, and the CRC of type and data.
void AppendChunk(Bytes& out, const char (&type)[5], std::span<const std::uint8_t> data);
// `raw` as one zlib stream at the best compression. Throws std::bad_alloc without memory.
Bytes Deflate(std::span<const std::uint8_t> raw);

}  // namespace picture::png
