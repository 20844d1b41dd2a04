#include "shell/device_mapping.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace shell {

namespace {

// A device position that is a whole pixel comes back from logical units
// (divided by the ratio, then multiplied) a hair below it at most; X's own
// fractions are 1/65536ths, well above this.
constexpr double kRoundingSlack = 1e-6;

int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

DeviceMapping::DeviceMapping(double ratio, QPointF origin)
    : ratio_(ratio), origin_(RoundHalfUp(origin.x()), RoundHalfUp(origin.y())) {}

int DeviceMapping::FormPixel(int device) const { return static_cast<int>(std::floor(device / ratio_)); }

// ceil(form * ratio) is the answer up to rounding; the steps after it make
// it exactly the inverse of FormPixel.
int DeviceMapping::FirstDevicePixel(int form) const {
  int j = static_cast<int>(std::ceil(form * ratio_));
  while (FormPixel(j - 1) >= form) --j;
  while (FormPixel(j) < form) ++j;
  return j;
}

QPoint DeviceMapping::FormPoint(QPointF windowDevice) const {
  const int x = static_cast<int>(std::floor(windowDevice.x() + kRoundingSlack)) - origin_.x();
  const int y = static_cast<int>(std::floor(windowDevice.y() + kRoundingSlack)) - origin_.y();
  return {FormPixel(x), FormPixel(y)};
}

QRect DeviceMapping::DeviceRect(const QRect& form) const {
  if (form.isEmpty()) return {};
  const int left = FirstDevicePixel(form.left()), top = FirstDevicePixel(form.top());
  // QRect's right() and bottom() are the last pixels inside.
  return QRect(left, top, FirstDevicePixel(form.right() + 1) - left, FirstDevicePixel(form.bottom() + 1) - top);
}

QImage DeviceMapping::Scaled(const QImage& form, const QRect& device) const {
  QImage out(device.size(), QImage::Format_RGB32);
  if (out.isNull() || form.isNull()) return out;
  const auto source = [](int p, int size) { return std::clamp(p, 0, size - 1); };
  std::vector<int> columns(static_cast<std::size_t>(device.width()));
  for (int x = 0; x < device.width(); ++x) columns[x] = source(FormPixel(device.left() + x), form.width());
  for (int y = 0; y < device.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(form.constScanLine(source(FormPixel(device.top() + y), form.height())));
    auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < device.width(); ++x) to[x] = from[columns[x]];
  }
  return out;
}

// The painter draws in whole device pixels from the form's device origin:
// with its transform a translation by whole pixels, Qt copies the image as it is.
void PaintNearest(QPainter& painter, const QImage& form, const QRegion& region, double ratio) {
  const QTransform toDevice = painter.deviceTransform();
  const DeviceMapping mapping(ratio, toDevice.map(QPointF(0, 0)));
  const QPoint origin = mapping.Origin();
  const QRect all = mapping.DeviceRect(form.rect());
  painter.save();  // what is painted over the form after it keeps the painter as it was given
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * toDevice.inverted());
  for (const QRect& r : region) {
    // Every device pixel Qt may paint for r: its rounding is within a pixel.
    const QRect device = toDevice.mapRect(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1).translated(-origin) & all;
    if (!device.isEmpty()) painter.drawImage(device.topLeft(), mapping.Scaled(form, device));
  }
  painter.restore();
}

QRect CoveringRect(const QRect& form, double ratio) {
  if (form.isEmpty() || ratio == std::floor(ratio)) return form;
  return form.adjusted(-1, -1, 1, 1);
}

}  // namespace shell
