// Form pixels on device pixels at the desktop's scale, against exact integer
// arithmetic: at ratio num/den device pixel j shows form pixel floor(j * den / num).
#include <gtest/gtest.h>

#include "shell/device_mapping.h"

namespace {

struct Ratio {
  int num, den;
  double Value() const { return static_cast<double>(num) / den; }
};
constexpr Ratio kRatios[] = {{5, 4}, {3, 2}, {7, 4}, {2, 1}, {3, 1}};

int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

TEST(DeviceMapping, EveryDevicePixelShowsTheFormPixelItsAreaFallsIn) {
  for (const Ratio r : kRatios) {
    SCOPED_TRACE(r.Value());
    const shell::DeviceMapping mapping(r.Value(), {0, 0});
    for (int j = -50; j < 2000; ++j) ASSERT_EQ(mapping.FormPixel(j), FloorDiv(j * r.den, r.num)) << "device " << j;
    for (int i = -20; i < 1000; ++i)
      ASSERT_EQ(mapping.FirstDevicePixel(i), -FloorDiv(-i * r.num, r.den)) << "form " << i;  // ceil(i * ratio)
  }
}

// Qt hands positions over in logical pixels: a device position divided by
// the ratio and multiplied again lands a hair off a whole pixel.
TEST(DeviceMapping, ThePointerMapsToThePixelDrawnUnderIt) {
  for (const Ratio r : kRatios) {
    SCOPED_TRACE(r.Value());
    // The form's logical top-left corner at logical (0, 25): device y 25 * ratio, rounded half up.
    const double originY = 25 * r.Value();
    const int rounded = static_cast<int>(originY + 0.5);
    const shell::DeviceMapping mapping(r.Value(), {0, originY});
    EXPECT_EQ(mapping.Origin(), QPoint(0, rounded));
    for (int d = 0; d < 1500; ++d) {
      const double logical = d / r.Value();
      const QPoint p = mapping.FormPoint(QPointF(logical * r.Value(), logical * r.Value()));
      ASSERT_EQ(p.x(), FloorDiv(d * r.den, r.num)) << "device x " << d;
      ASSERT_EQ(p.y(), FloorDiv((d - rounded) * r.den, r.num)) << "device y " << d;
    }
  }
}

TEST(DeviceMapping, ScaledByNearestNeighbour) {
  QImage form(3, 2, QImage::Format_RGB32);
  const QRgb pixel[2][3] = {{0xFF000001, 0xFF000002, 0xFF000003}, {0xFF000004, 0xFF000005, 0xFF000006}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) form.setPixel(x, y, pixel[y][x]);
  const struct {
    double ratio;
    QRect device;
    std::vector<std::vector<int>> want;  // the low byte of each device pixel
  } cases[] = {
      {1.5, {0, 0, 5, 3}, {{1, 1, 2, 3, 3}, {1, 1, 2, 3, 3}, {4, 4, 5, 6, 6}}},
      {2, {0, 0, 6, 4}, {{1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}, {4, 4, 5, 5, 6, 6}, {4, 4, 5, 5, 6, 6}}},
      {1.5, {2, 1, 2, 2}, {{2, 3}, {5, 6}}},
      {1.5, {3, 2, 3, 2}, {{6, 6, 6}, {6, 6, 6}}},  // past the edges: the edge repeats
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    const QImage scaled = shell::DeviceMapping(c.ratio, {0, 0}).Scaled(form, c.device);
    ASSERT_EQ(scaled.size(), c.device.size());
    for (int y = 0; y < scaled.height(); ++y)
      for (int x = 0; x < scaled.width(); ++x) EXPECT_EQ(scaled.pixel(x, y) & 0xFF, c.want[y][x]) << x << "," << y;
  }
}

}  // namespace
