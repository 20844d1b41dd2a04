// The coloured captions of the native buttons stay readable on the face the
// style paints, under light and dark desktop palettes: 3:1 contrast by the
// WCAG 2 definition, the stored colour kept wherever it already has that.
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <cmath>

#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

// WCAG 2: each sRGB channel c in 0..1 is linear c / 12.92 up to 0.04045,
// else ((c + 0.055) / 1.055) ^ 2.4; L = 0.2126 R + 0.7152 G + 0.0722 B; the
// contrast of two colours is (L1 + 0.05) / (L2 + 0.05), the lighter on top.
double RelativeLuminance(const QColor& c) {
  const auto channel = [](int v8) {
    const double v = v8 / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop palette of one grey for windows and buttons, with white text.
QPalette DarkPalette(QColor grey) {
  QPalette p(grey);
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
    p.setColor(role, Qt::white);
  p.setColor(QPalette::Base, grey.darker(120));
  return p;
}

struct PaletteCase {
  const char* name;
  QPalette palette;
  bool light;
};

struct CaptionCase {
  const char* caption;
  QColor stored;
};

const CaptionCase kCaptions[] = {{"clear", QColor(255, 0, 0)}, {"repaint", QColor(0, 128, 0)}};

// The face pixels of a shown button: a strip on its left, clear of the frame
// and of the centred caption.
std::vector<QColor> FacePixels(QPushButton& b) {
  const QImage shot = b.grab().toImage();
  std::vector<QColor> face;
  for (int y = 5; y < shot.height() - 5; ++y)
    for (int x = 5; x < 10; ++x) face.push_back(shot.pixelColor(x, y));
  return face;
}

TEST(CaptionContrast, ColouredCaptionsStandOutThreeToOneFromTheFace) {
  Host();
  const QPalette before = QApplication::palette();
  const PaletteCase kPalettes[] = {
      {"light", QApplication::style()->standardPalette(), true},
      {"dark_353535", DarkPalette(QColor(0x35, 0x35, 0x35)), false},
      {"dark_202020", DarkPalette(QColor(0x20, 0x20, 0x20)), false},
      {"dim_505050", DarkPalette(QColor(0x50, 0x50, 0x50)), false},
  };
  for (const PaletteCase& pc : kPalettes) {
    SCOPED_TRACE(pc.name);
    QApplication::setPalette(pc.palette);
    window::TForm1 form;
    form.AttachHost(&Host());
    form.DoCreate();
    Host().ShowForm(form);
    ProcessEvents();
    for (const CaptionCase& cc : kCaptions) {
      SCOPED_TRACE(cc.caption);
      QPushButton* b = nullptr;
      for (QPushButton* q : Host().WindowOf(form)->Buttons())
        if (q->text() == cc.caption) b = q;
      ASSERT_NE(b, nullptr);
      const QColor used = b->palette().color(QPalette::ButtonText);
      double worst = 99, worstStored = 99;
      for (const QColor& face : FacePixels(*b)) {
        worst = std::min(worst, ContrastRatio(used, face));
        worstStored = std::min(worstStored, ContrastRatio(cc.stored, face));
      }
      EXPECT_GE(worst, 3.0) << "caption " << used.name().toStdString();
      if (worstStored >= 3.0) {
        EXPECT_EQ(used, cc.stored) << "a stored colour that passes is kept";
      } else {
        EXPECT_FALSE(pc.light) << "the light scheme keeps its colours";
        EXPECT_LT(worst, 3.5) << "moved further than needed: " << used.name().toStdString();
      }
    }
    Host().CloseForm(form);
    form.DoDestroy();
  }
  QApplication::setPalette(before);
}

}  // namespace
}  // namespace shell_test
