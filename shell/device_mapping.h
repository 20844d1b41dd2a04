#pragma once
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>

class QPainter;

namespace shell {

// Where the form's pixels lie on the screen when the desktop scales the
// window by `ratio` device pixels to a logical one (1.25, 1.5, 2, ...).
//
// The form's device origin is the device pixel its logical top-left corner
// falls on, rounded half up, as Qt rounds the widget's painted area. Device
// pixel j from there shows form pixel floor(j / ratio) on each axis: at a
// whole factor k every form pixel is a k x k block, at 1.5 each covers one
// or two device pixels per axis. The pointer is mapped by the same rule, so
// the form pixel under it is the one drawn there.
class DeviceMapping {
 public:
  // `origin`: the form's logical top-left corner in device pixels of its window (fractional at 1.5).
  DeviceMapping(double ratio, QPointF origin);

  QPoint Origin() const { return origin_; }  // the form's first device pixel in its window
  int FormPixel(int device) const;           // floor(device / ratio), for any device pixel
  int FirstDevicePixel(int form) const;      // the least device pixel j with FormPixel(j) >= form
  // The form pixel under a point of the window given in device pixels
  // (fractional as X reports them): the one shown on the device pixel it is in.
  QPoint FormPoint(QPointF windowDevice) const;
  // Device pixels from Origin that show `form` (empty for an empty `form`).
  QRect DeviceRect(const QRect& form) const;
  // The device pixels `device` (from Origin) of the picture `form` (form
  // pixels from 0) by nearest neighbour; pixels past its edges repeat the edge.
  QImage Scaled(const QImage& form, const QRect& device) const;

 private:
  double ratio_;
  QPoint origin_;
};

// Paints `region` (form pixels) of the picture `form` with `painter`, begun on
// the form's widget at device pixel ratio `ratio`: every device pixel Qt
// paints there shows the form pixel the mapping puts on it, nearest
// neighbour, no smoothing.
void PaintNearest(QPainter& painter, const QImage& form, const QRegion& region, double ratio);

// A form rectangle grown so that Qt, rounding it to device pixels at
// `ratio`, repaints every device pixel that shows one of its form pixels:
// by one form pixel on each side unless the ratio is whole.
QRect CoveringRect(const QRect& form, double ratio);

}  // namespace shell
