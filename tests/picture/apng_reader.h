/*
 * Turns a PNG or APNG file held in memory into plain pixel arrays and lets the caller replay its
 * animation. Read walks the chunks once, gathering the header, the palette and the compressed
 * streams, and starts decoding only after IEND. Decode then serves the default image and the
 * frames alike, since they share depth, colour type and palette and differ only in size. The first
 * failure ends the reading and is told in Image::error, so look there before using the pixels.
 * Compose checks no bounds and relies on those Read made; call it on one canvas, frame by frame in
 * file order.
 */
#pragma once
// An animated PNG read back on its own terms, sharing no code with the
// writer: chunks parsed and their CRCs checked, zlib to inflate, every PNG
// filter undone; Compose puts a frame's rectangle over the canvas before.
// Pixels come out as 0xAARRGGBB, a fully transparent one as 0.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace apng {

using Bytes = std::vector<std::uint8_t>;
using Pixels = std::vector<std::uint32_t>;

struct Frame {
  std::uint32_t x = 0, y = 0, width = 0, height = 0;
  std::uint16_t delayNum = 0, delayDen = 0;
  std::uint8_t dispose = 0, blend = 0;
  Pixels pixels;  // its rectangle's, row by row
};

struct Image {
  std::string error;  // "" when the whole file was read
  std::uint32_t width = 0, height = 0;
  int depth = 0, colorType = -1;
  Pixels defaultImage;
  bool defaultIsFrame = false;  // an fcTL came before IDAT
  // As acTL declares them; Read does not compare numFrames with frames.size().
  std::uint32_t numFrames = 0, numPlays = 0;
  std::vector<Frame> frames;
};

// The bytes are widened before the shift: a byte of 0x80 or more, promoted to int, would not fit
// when shifted by 24.
inline std::uint32_t Be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
inline std::uint16_t Be16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

namespace detail {

// Returns whichever of left (a), above (b) and above left (c) lies nearest to a + b - c. Ties must
// go to a, then b, then c, as in the encoder: a = 6, b = 3, c = 5 gives p = 4 and distances 2, 1,
// 1, so b wins.
inline int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Inflates and unfilters `z` as a w x h image of the header's type: "" or why not.
inline std::string Decode(const Bytes& z, std::uint32_t w, std::uint32_t h, const Image& img, const Pixels& palette,
                          Pixels& out) {
  const int channels = img.colorType == 2 ? 3 : img.colorType == 6 ? 4 : 1;
  if (img.colorType == 3 ? !(img.depth == 1 || img.depth == 2 || img.depth == 4 || img.depth == 8)
                         : img.depth != 8 || (img.colorType != 2 && img.colorType != 6))
    return "unsupported pixel format";
  // Rounded up to whole bytes: 5 pixels of 2 bits are 10 bits, so 2 bytes.
  const std::size_t rowBytes = (std::size_t(w) * channels * img.depth + 7) / 8;
  // The filters look back whole bytes, so pixels smaller than a byte count as one.
  const std::size_t bpp = std::max(1, channels * img.depth / 8);
  // Each row is preceded by its filter byte. The exact total is known, so a stream that inflates
  // to fewer or more bytes is refused.
  Bytes raw((rowBytes + 1) * h);
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, z.data(), z.size()) != Z_OK || size != raw.size()) return "bad zlib data";
  Bytes prev(rowBytes, 0), row(rowBytes);
  out.assign(std::size_t(w) * h, 0);
  for (std::uint32_t y = 0; y < h; ++y) {
    const std::uint8_t* in = raw.data() + y * (rowBytes + 1);
    const int filter = in[0];
    if (filter > 4) return "bad filter type";
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // Neighbours are taken from bytes already unfiltered; those left of the row or above the
      // image count as 0.
      const int a = i >= bpp ? row[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      const int pred = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : Paeth(a, b, c);
      // The sum wraps at 256, as the filters require: 200 + 100 gives 44.
      row[i] = static_cast<std::uint8_t>(in[1 + i] + pred);
    }
    for (std::uint32_t x = 0; x < w; ++x) {
      std::uint32_t px;
      if (img.colorType == 3) {
        const std::size_t bit = std::size_t(x) * img.depth;
        // Leftmost pixels sit in the high bits. At depth 2, pixel 1 of byte 0x1B has bit = 2, so
        // the shift is 4 and the index 1.
        const int index = (row[bit / 8] >> (8 - img.depth - bit % 8)) & ((1 << img.depth) - 1);
        if (index >= static_cast<int>(palette.size())) return "index outside the palette";
        px = palette[index];
      } else {
        const std::uint8_t* p = &row[std::size_t(x) * channels];
        px = (channels == 4 ? std::uint32_t(p[3]) << 24 : 0xFF000000u) | p[0] << 16 | p[1] << 8 | p[2];
      }
      out[std::size_t(y) * w + x] = (px >> 24) == 0 ? 0 : px;
    }
    prev = row;
  }
  return "";
}

}  // namespace detail

inline Image Read(const Bytes& f) {
  Image img;
  // Returns a copy of the image as far as it was read, with the reason set.
  const auto fail = [&img](const std::string& why) {
    img.error = why;
    return img;
  };
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (f.size() < 8 || std::memcmp(f.data(), kSignature, 8) != 0) return fail("no PNG signature");
  Pixels palette;
  Bytes idat;
  // data[k] belongs to img.frames[k]: fcTL extends both, and fdAT adds to the last entry, so a
  // stream may be split over several chunks.
  std::vector<Bytes> data;  // each frame's zlib stream
  std::uint32_t sequence = 0;
  bool ended = false;
  for (std::size_t at = 8; at < f.size();) {
    if (f.size() - at < 12) return fail("a chunk is cut short");
    const std::uint32_t len = Be32(&f[at]);
    if (len > f.size() - at - 12) return fail("a chunk runs past the end");
    const std::string type(reinterpret_cast<const char*>(&f[at + 4]), 4);
    const std::uint8_t* d = &f[at + 8];
    // The CRC covers the type and the data but not the length, hence len + 4 bytes from the type
    // on.
    if (crc32(0, &f[at + 4], len + 4) != Be32(d + len)) return fail("bad CRC in " + type);
    at += 12 + len;
    if (ended) return fail("data after IEND");
    if (type == "IHDR" && len == 13) {
      img.width = Be32(d);
      img.height = Be32(d + 4);
      img.depth = d[8];
      img.colorType = d[9];
      if (d[10] != 0 || d[11] != 0 || d[12] != 0) return fail("unknown compression, filter or interlace");
    } else if (type == "PLTE") {
      for (std::uint32_t i = 0; i + 2 < len; i += 3) palette.push_back(0xFF000000u | d[i] << 16 | d[i + 1] << 8 | d[i + 2]);
    } else if (type == "tRNS") {
      if (len > palette.size()) return fail("tRNS longer than the palette");
      // Entries beyond the tRNS data stay opaque, as PLTE made them.
      for (std::uint32_t i = 0; i < len; ++i) palette[i] = (palette[i] & 0xFFFFFF) | std::uint32_t(d[i]) << 24;
    } else if (type == "acTL" && len == 8) {
      img.numFrames = Be32(d);
      img.numPlays = Be32(d + 4);
    } else if (type == "fcTL" && len == 26) {
      // fcTL and fdAT share one counter from 0, so a lost, repeated or swapped chunk of either
      // kind shows.
      if (Be32(d) != sequence++) return fail("fcTL out of sequence");
      if (idat.empty()) img.defaultIsFrame = true;
      Frame fr;
      fr.width = Be32(d + 4);
      fr.height = Be32(d + 8);
      fr.x = Be32(d + 12);
      fr.y = Be32(d + 16);
      fr.delayNum = Be16(d + 20);
      fr.delayDen = Be16(d + 22);
      fr.dispose = d[24];
      fr.blend = d[25];
      img.frames.push_back(fr);
      data.emplace_back();
    } else if (type == "fdAT") {
      if (len < 4 || Be32(d) != sequence++) return fail("fdAT out of sequence");
      if (data.empty()) return fail("fdAT before any fcTL");
      data.back().insert(data.back().end(), d + 4, d + len);
    } else if (type == "IDAT") {
      idat.insert(idat.end(), d, d + len);
    } else if (type == "IEND") {
      ended = true;
    } else if (!(type[0] & 0x20)) {
      // A capital first letter marks a chunk that must be understood; others are skipped. An IHDR
      // of the wrong length also ends here, while an acTL or fcTL of the wrong length is passed
      // over.
      return fail("unknown critical chunk " + type);
    }
  }
  if (!ended) return fail("no IEND");
  if (img.width == 0 || img.height == 0) return fail("no IHDR");
  if (std::string e = detail::Decode(idat, img.width, img.height, img, palette, img.defaultImage); !e.empty())
    return fail("default image: " + e);
  for (std::size_t k = 0; k < img.frames.size(); ++k) {
    Frame& fr = img.frames[k];
    // Summed in 64 bits: x = 0xFFFFFFFF with width 2 would wrap to 1 in 32 bits and pass.
    if (fr.width == 0 || fr.height == 0 || fr.x + std::uint64_t(fr.width) > img.width ||
        fr.y + std::uint64_t(fr.height) > img.height)
      return fail("frame " + std::to_string(k) + " outside the image");
    if (fr.blend > 1 || fr.dispose != 0) return fail("only blend SOURCE or OVER and dispose NONE are read here");
    if (std::string e = detail::Decode(data[k], fr.width, fr.height, img, palette, fr.pixels); !e.empty())
      return fail("frame " + std::to_string(k) + ": " + e);
    // With OVER, a pixel is thus either 0 or opaque, which lets Compose skip or copy without
    // mixing colours. SOURCE frames may hold partial alpha.
    for (const std::uint32_t px : fr.pixels)
      if (fr.blend == 1 && px != 0 && (px >> 24) != 0xFF) return fail("partly transparent pixels are not read here");
  }
  return img;
}

// The canvas after `fr`: its rectangle replaces what was there (blend
// SOURCE), or, blended OVER, its opaque pixels do and its fully transparent
// ones leave it; the rest stays (the frame before was disposed NONE). Start
// from a fully transparent black canvas of the image's size.
inline void Compose(const Image& img, const Frame& fr, Pixels& canvas) {
  for (std::uint32_t y = 0; y < fr.height; ++y)
    for (std::uint32_t x = 0; x < fr.width; ++x) {
      const std::uint32_t px = fr.pixels[std::size_t(y) * fr.width + x];
      if (fr.blend == 1 && px == 0) continue;
      // The canvas is indexed by the image's width, the frame's pixels by its own: in an image 10
      // wide, a frame at (2, 3) puts its first pixel at 32.
      canvas[std::size_t(fr.y + y) * img.width + fr.x + x] = px;
    }
}

}  // namespace apng
