#include "shell/menu_bar.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

#include "shell/qt_convert.h"
#include "shell/translated_text.h"
#include "toolkit/form.h"

namespace shell {

namespace {

// A square of the item's colour with a thin dark edge, so that white and pale
// colours show on a light menu too.
QIcon SwatchIcon(gfx::TColor color) {
  QPixmap pixmap(16, 16);
  pixmap.fill(ToQColor(color));
  QPainter painter(&pixmap);
  painter.setPen(QColor(64, 64, 64));
  painter.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
}

// Made a child of the menu bar: it goes with the menus that call it.
class MenuBuilder : public QObject {
 public:
  MenuBuilder(tk::TForm& form, std::function<void()> handled, QObject* parent)
      : QObject(parent), form_(form), handled_(std::move(handled)) {}

  // An empty menu for `item` that fills itself each time it is about to open.
  QMenu* MenuOf(tk::TMenuItem& item, QWidget* parent) const {
    auto* menu = new QMenu(Translated(item.Caption()), parent);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu, &item] {
      form_.MenuOpening(item);
      handled_();
      Fill(*menu, item);
    });
    return menu;
  }

 private:
  // Rebuilds `menu` from the items of `item`: the handler may have replaced them.
  void Fill(QMenu& menu, tk::TMenuItem& item) const {
    menu.clear();
    for (QObject* old : menu.findChildren<QObject*>(Qt::FindDirectChildrenOnly))
      if (qobject_cast<QMenu*>(old) || qobject_cast<QActionGroup*>(old)) old->deleteLater();
    QActionGroup* radios = nullptr;  // the run of radio items being added
    for (const auto& child : item.Items()) {
      if (child->IsLine()) {
        menu.addSeparator();
        radios = nullptr;
        continue;
      }
      QString text = Translated(child->Caption());
      if (!child->Items().empty()) {
        QMenu* sub = MenuOf(*child, &menu);
        sub->setEnabled(child->Enabled());
        menu.addMenu(sub);
        radios = nullptr;
        continue;
      }
      if (!child->ShortCut().empty()) text += QLatin1Char('\t') + KeyText(child->ShortCut());
      QAction* action = menu.addAction(text);
      action->setEnabled(child->Enabled());
      if (child->RadioItem() || child->Checkable() || child->Checked()) {
        action->setCheckable(true);
        action->setChecked(child->Checked());
      }
      if (child->RadioItem()) {
        if (!radios) radios = new QActionGroup(&menu);
        radios->addAction(action);
      } else {
        radios = nullptr;
      }
      if (const std::optional<gfx::TColor> swatch = child->Swatch()) action->setIcon(SwatchIcon(*swatch));
      tk::TMenuItem* chosen = child.get();
      QObject::connect(action, &QAction::triggered, action, [this, chosen] {
        form_.MenuClick(*chosen);
        handled_();
      });
    }
  }

  tk::TForm& form_;
  std::function<void()> handled_;
};

}  // namespace

QMenuBar* CreateMenuBar(tk::TForm& form, tk::TMainMenu& menu, QWidget& parent, std::function<void()> handled) {
  auto* bar = new QMenuBar(&parent);
  auto* builder = new MenuBuilder(form, std::move(handled), bar);
  for (const auto& item : menu.Items().Items()) bar->addMenu(builder->MenuOf(*item, bar));
  return bar;
}

}  // namespace shell
