#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz {

// Reads a fuzz input front to back; past its end every read gives 0.
class ByteSource {
 public:
  explicit ByteSource(std::span<const std::uint8_t> data) : data_(data) {}

  bool Empty() const { return pos_ >= data_.size(); }
  std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
  int Word() {  // 0..65535, low byte first
    const int lo = Byte();
    return lo | Byte() << 8;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

}  // namespace fuzz
