#pragma once
#include <cstdint>
#include <stdexcept>

namespace controls {

// A signed 32-bit integer whose arithmetic throws instead of wrapping, for the
// sizes and positions the controls compute. Division truncates toward zero and
// the remainder takes the sign of the dividend, as the built-in operators do.
class Int32 {
 public:
  constexpr Int32(std::int32_t v = 0) : v_(v) {}  // implicit: mixes with plain ints
  constexpr std::int32_t value() const { return v_; }

  friend Int32 operator+(Int32 a, Int32 b) { return Checked(__builtin_add_overflow(a.v_, b.v_, &a.v_), a); }
  friend Int32 operator-(Int32 a, Int32 b) { return Checked(__builtin_sub_overflow(a.v_, b.v_, &a.v_), a); }
  friend Int32 operator*(Int32 a, Int32 b) { return Checked(__builtin_mul_overflow(a.v_, b.v_, &a.v_), a); }
  friend Int32 operator/(Int32 a, Int32 b) {
    Divisible(a, b);
    return a.v_ / b.v_;
  }
  friend Int32 operator%(Int32 a, Int32 b) {
    Divisible(a, b);
    return a.v_ % b.v_;
  }

  friend constexpr bool operator==(Int32, Int32) = default;
  friend constexpr auto operator<=>(Int32, Int32) = default;

 private:
  static Int32 Checked(bool overflowed, Int32 result) {
    if (overflowed) throw std::overflow_error("integer overflow");
    return result;
  }
  static void Divisible(Int32 a, Int32 b) {
    if (b.v_ == 0) throw std::domain_error("division by zero");
    if (b.v_ == -1 && a.v_ == INT32_MIN) throw std::overflow_error("integer overflow");
  }

  std::int32_t v_;
};

}  // namespace controls
