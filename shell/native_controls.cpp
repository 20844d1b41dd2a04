#include "shell/native_controls.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "shell/qt_convert.h"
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

QLabel* MakeLabel(tk::TLabel& label, const gfx::SystemColors& colors, QWidget& parent) {
  auto* q = new QLabel(QString::fromStdString(label.Caption()), &parent);
  Style(*q, label, colors, QPalette::WindowText);
  // The stored size fits the caption in the original font; never cut it off.
  const QSize hint = q->sizeHint();
  q->setGeometry(label.Left(), label.Top(), std::max(label.Width(), hint.width()),
                 std::max(label.Height(), hint.height()));
  return q;
}

QPushButton* MakeButton(tk::TBitBtn& btn, const gfx::SystemColors& colors, QWidget& parent,
                        const std::function<void(tk::TBitBtn&)>& clicked) {
  auto* q = new QPushButton(QString::fromStdString(btn.Caption()), &parent);
  Style(*q, btn, colors, QPalette::ButtonText);
  q->setGeometry(ToQRect(btn.BoundsRect()));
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
