#include "shell/native_controls.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "shell/qt_convert.h"
#include "shell/accessible_form.h"
#include "shell/translated_text.h"
#include "toolkit/bit_btn.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

namespace shell {

namespace {

void Style(QWidget& w, const tk::TControl& c, const gfx::SystemColors& colors,
           QPalette::ColorRole textRole) {
  w.setFont(ToQFont(c.Font()));
  QPalette p = w.palette();
  p.setColor(textRole, ToQColor(colors.Resolve(c.Font().Color)));
  w.setPalette(p);
}

// The form's own caption in the user's language where it fits in `width`
// pixels of the control's font, else in English as it always was.
QString FittingCaption(const QWidget& w, const text::Message& caption, int width) {
  const QString translated = Translated(caption);
  if (w.fontMetrics().horizontalAdvance(translated) <= width) return translated;
  return QString::fromStdString(caption.English());
}

QLabel* MakeLabel(tk::TLabel& label, const gfx::SystemColors& colors, QWidget& parent) {
  auto* q = new QLabel(QString::fromStdString(label.Caption().English()), &parent);
  Style(*q, label, colors, QPalette::WindowText);
  // The stored size fits the caption in the original font; never cut it off.
  const QSize hint = q->sizeHint();
  q->setGeometry(label.Left(), label.Top(), std::max(label.Width(), hint.width()),
                 std::max(label.Height(), hint.height()));
  // A translation takes no more room than the English has: what follows the label stays clear.
  q->setText(FittingCaption(*q, label.Caption(), q->contentsRect().width() - 2 * q->margin()));
  return q;
}

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(const QColor& c) {
  const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The darkest and lightest luminance of the face the style paints for the
// button at rest (gradients included), behind its caption.
std::pair<double, double> FaceLuminance(const QPushButton& b) {
  QStyleOptionButton option;
  option.initFrom(&b);
  option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  QImage face(b.size(), QImage::Format_RGB32);
  face.fill(b.palette().color(QPalette::Button));
  QPainter painter(&face);
  b.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &b);
  painter.end();
  const QRect contents = b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b);
  const QRect inside = b.style()->itemTextRect(b.fontMetrics(), contents, Qt::AlignCenter, true, b.text()) &
                       contents & face.rect();
  double darkest = 1, lightest = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const double l = Luminance(face.pixelColor(x, y));
      darkest = std::min(darkest, l);
      lightest = std::max(lightest, l);
    }
  if (inside.isEmpty()) darkest = lightest = Luminance(b.palette().color(QPalette::Button));
  return {darkest, lightest};
}

// The caption colour kept when it stands out 3:1 from every pixel of the face
// (a dark desktop scheme can put red or green on a dark grey face); else moved
// toward white on a dark face, black on a light one, in steps of 1/50, no
// further than it takes.
QColor ReadableCaption(const QColor& text, std::pair<double, double> face) {
  constexpr double kMinContrast = 3.0;
  constexpr int kSteps = 50;
  const double equal = std::sqrt(1.05 * 0.05) - 0.05;  // white and black stand out alike here
  const double middle = (face.first + face.second) / 2;
  const QColor toward = middle < equal ? QColor(255, 255, 255) : QColor(0, 0, 0);
  for (int step = 0; step < kSteps; ++step) {
    const auto mix = [step](int from, int to) {
      return static_cast<int>(std::lround(from + (to - from) * step / double{kSteps}));
    };
    const QColor c(mix(text.red(), toward.red()), mix(text.green(), toward.green()),
                   mix(text.blue(), toward.blue()));
    const double l = Luminance(c);
    if (Contrast(l, face.first) >= kMinContrast && Contrast(l, face.second) >= kMinContrast) return c;
  }
  return toward;
}

QPushButton* MakeButton(tk::TBitBtn& btn, const gfx::SystemColors& colors, QWidget& parent,
                        const std::function<void(tk::TBitBtn&)>& clicked) {
  auto* q = new QPushButton(QString::fromStdString(btn.Caption().English()), &parent);
  Style(*q, btn, colors, QPalette::ButtonText);
  q->setGeometry(ToQRect(btn.BoundsRect()));
  QStyleOptionButton option;
  option.initFrom(q);
  const int room = q->style()->subElementRect(QStyle::SE_PushButtonContents, &option, q).width();
  q->setText(FittingCaption(*q, btn.Caption(), std::max(room, q->fontMetrics().horizontalAdvance(q->text()))));
  QPalette p = q->palette();
  p.setColor(QPalette::ButtonText, ReadableCaption(p.color(QPalette::ButtonText), FaceLuminance(*q)));
  q->setPalette(p);
  q->setFocusPolicy(Qt::StrongFocus);
  q->setAutoDefault(false);
  QObject::connect(q, &QPushButton::clicked, &parent, [clicked, &btn] { clicked(btn); });
  return q;
}

}  // namespace

std::vector<QPushButton*> CreateNativeControls(tk::TForm& form, QWidget& window,
                                               std::function<void(tk::TBitBtn&)> clicked) {
  const gfx::SystemColors& colors = form.Surface().Colors();
  std::vector<std::pair<int, QPushButton*>> buttons;
  for (const auto& c : form.Controls()) {
    QWidget* made = nullptr;
    if (auto* label = dynamic_cast<tk::TLabel*>(c.get())) {
      made = MakeLabel(*label, colors, window);
    } else if (auto* btn = dynamic_cast<tk::TBitBtn*>(c.get())) {
      QPushButton* q = MakeButton(*btn, colors, window, clicked);
      buttons.emplace_back(btn->TabOrder(), q);
      made = q;
    }
    if (made) {
      made->setObjectName(QString::fromStdString(c->Name()));
      made->setAccessibleName(AccessibleText(c->AccessibleItem(0).name));  // no trailing blanks
      made->setVisible(c->Visible());
      made->setEnabled(c->Enabled());
    }
  }
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QPushButton*> ordered;
  for (const auto& [order, q] : buttons) {
    if (!ordered.empty()) QWidget::setTabOrder(ordered.back(), q);
    ordered.push_back(q);
  }
  return ordered;
}

}  // namespace shell
