/*
 * Presents the form to Qt's accessibility layer as a window whose children are native widgets and
 * the items of graphic controls. The factory makes a FormAccessible for a form window; it lists
 * the children afresh on each query but keeps one registered ItemAccessible per control and index.
 * Items read text, state and bounds from their control and send presses back through the window.
 * The announce functions look up the same interfaces to report changes, so
 * InstallFormAccessibility has to run first to put the form's interface in place.
 */
#include "shell/accessible_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>
#include <utility>
#include <vector>

#include "shell/form_window.h"
#include "shell/frame_window.h"
#include "shell/translated_text.h"
#include "toolkit/control.h"
#include "toolkit/graphic_control.h"

namespace shell {

namespace {

// Roles without a case of their own are reported as a graphic.
QAccessible::Role RoleOf(tk::TAccessibleRole r) {
  switch (r) {
    case tk::arStaticText: return QAccessible::StaticText;
    case tk::arPushButton: return QAccessible::Button;
    case tk::arRadioButton: return QAccessible::RadioButton;
    case tk::arCheckBox: return QAccessible::CheckBox;
    default: return QAccessible::Graphic;
  }
}

bool IsButton(tk::TAccessibleRole r) { return r == tk::arPushButton || r == tk::arRadioButton || r == tk::arCheckBox; }

// One item of a graphic control. It holds no state of its own: every answer is
// asked of the control when it is wanted.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ItemAccessible(FormWindow& window, tk::TControl& control, int index)
      : window_(&window), control_(control), index_(index) {}

  // The control goes with the form, after its window.
  bool isValid() const override { return window_ && index_ < control_.AccessibleCount(); }
  // An item is no QObject, so Qt can find it only by the id it gets when registered.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    // isValid tests window_ before it touches control_, so it has to come before any call of
    // Item(), here and in the methods below. It also catches an index that the control no longer
    // has.
    if (!isValid()) return {};
    if (t == QAccessible::Name) return AccessibleText(Item().name);
    if (t == QAccessible::Description) return AccessibleText(Item().description);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const tk::TRect b = Item().bounds;
    // The bounds are in the window's coordinates; only the corner needs mapping to the screen, the
    // size is kept.
    return {window_->mapToGlobal(QPoint(b.Left, b.Top)), QSize(b.Width(), b.Height())};
  }
  QAccessible::Role role() const override { return isValid() ? RoleOf(Item().role) : QAccessible::NoRole; }
  // Focused only while the window itself holds Qt's focus.
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const unsigned bits = Item().states;
    s.checkable = (bits & tk::asCheckable) != 0;
    s.checked = (bits & tk::asChecked) != 0;
    s.focusable = (bits & tk::asFocusable) != 0;
    s.focused = (bits & tk::asFocused) != 0 && window_->hasFocus();
    s.invisible = (bits & tk::asInvisible) != 0 || !window_->isVisible();
    s.disabled = (bits & tk::asUnavailable) != 0;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The result travels as void*, so the cast to the action base must be made here: with two base
    // classes that part of the object has another address than the object itself.
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    if (!isValid() || !IsButton(Item().role)) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    // Asks actionNames again, so a press on an item that has gone or is no button does nothing.
    if (name == pressAction() && !actionNames().isEmpty()) window_->ClickItem(control_, index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  tk::TAccessibleItem Item() const { return control_.AccessibleItem(index_); }

  // Becomes null when the window is destroyed, which is how an item still held by Qt learns that
  // it is no longer valid.
  QPointer<FormWindow> window_;
  tk::TControl& control_;
  int index_;
};

// The window: its children are asked of the form each time, so they follow
// controls shown, hidden or resized.
class FormAccessible : public QAccessibleWidget {
 public:
  explicit FormAccessible(FormWindow& window) : QAccessibleWidget(&window, QAccessible::Client), window_(window) {}
  // The items go with the window; ones the cache already let go are skipped.
  ~FormAccessible() override {
    for (const auto& [key, id] : items_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    // One list serves both the range check and the lookup, so the two cannot disagree.
    const std::vector<QAccessibleInterface*> children = Children();
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
  }
  // Compares pointers, which works because Item returns the same interface for the same control
  // and index as long as it is registered.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QAccessibleInterface*> children = Children();
    for (std::size_t i = 0; i < children.size(); ++i)
      if (children[i] == child) return static_cast<int>(i);
    return -1;
  }
  // Screen coordinates; the last one there wins, as the controls take the mouse.
  QAccessibleInterface* childAt(int x, int y) const override {
    const std::vector<QAccessibleInterface*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (!(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (QAccessibleInterface* item = FocusedItem()) return item;
    // No graphic item has the focus; a native child widget may, and the base class finds that one.
    return QAccessibleWidget::focusChild();
  }

  // The graphic control's item that holds the focus while the window has it, or nullptr.
  QAccessibleInterface* FocusedItem() const {
    // Asks the form which graphic control has its focus, then takes that control's first item
    // marked as focused.
    tk::TGraphicControl* g = window_.Form().FocusedControl();
    if (!g || !window_.hasFocus()) return nullptr;
    for (int i = 0; i < g->AccessibleCount(); ++i)
      if (g->AccessibleItem(i).states & tk::asFocused) return Item(*g, i);
    return nullptr;
  }

  // Made once per item and kept (screen readers know it by its id) until the window goes.
  QAccessibleInterface* Item(tk::TControl& c, int index) const {
    // A new key starts with id 0, meaning not made yet. An id that Qt no longer knows yields
    // nullptr as well, and in both cases a new interface is made and its id stored through this
    // reference.
    QAccessible::Id& id = items_[{&c, index}];
    if (QAccessibleInterface* known = id ? QAccessible::accessibleInterface(id) : nullptr) return known;
    auto* made = new ItemAccessible(window_, c, index);
    // Registering hands the interface over to Qt's cache, so the destructor releases it by id and
    // not by pointer.
    id = QAccessible::registerAccessibleInterface(made);
    return made;
  }

 private:
  // A native control counts as one child, any other as one child per item, in the form's order: a
  // native control followed by a graphic one with three items gives indexes 0 and 1 to 3.
  // Invisible items are listed too, which is why childAt checks their state.
  std::vector<QAccessibleInterface*> Children() const {
    std::vector<QAccessibleInterface*> children;
    for (const auto& c : window_.Form().Controls()) {
      if (QWidget* native = window_.NativeControl(*c)) {
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(native)) children.push_back(i);
        continue;
      }
      for (int i = 0; i < c->AccessibleCount(); ++i) children.push_back(Item(*c, i));
    }
    return children;
  }

  FormWindow& window_;
  // Mutable because const queries such as child() fill it on demand.
  mutable std::map<std::pair<const tk::TControl*, int>, QAccessible::Id> items_;
};

// FormWindow and FrameWindow have no meta-object of their own: Qt asks for them as QWidgets.
QAccessibleInterface* FormAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new FormAccessible(*window);
  if (auto* frame = dynamic_cast<FrameWindow*>(object)) return new QAccessibleWidget(frame, QAccessible::Window);
  // Returning nullptr leaves other widgets to Qt's remaining factories.
  return nullptr;
}

// Gives nullptr when the window has no interface or still has a plain widget's, so callers must
// check.
FormAccessible* FormAccessibleOf(FormWindow& window) {
  return dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&window));
}

}  // namespace

QString AccessibleText(const text::Message& text) {
  return QString::fromStdString(tk::ReadableText(Translated(text).toStdString()));
}

// An interface asked for while the window was still being built (a title set
// in its constructor) is a plain widget's; it makes way for the form's.
void InstallFormAccessibility(FormWindow& window) {
  // The factory has to be in place before the queries below: a window without a cached interface
  // then gets the right one at once, and one whose old interface is deleted gets it on the next
  // query.
  QAccessible::installFactory(FormAccessibleFactory);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
  if (iface && !dynamic_cast<FormAccessible*>(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  // The same for the top-level window: an interface made earlier by default lacks the Window role
  // that the factory gives a frame.
  iface = QAccessible::queryAccessibleInterface(window.window());
  if (iface && iface->role() != QAccessible::Window)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void AnnounceAccessibleChange(FormWindow& window, tk::TControl& c, int item, tk::TAccessibleChange what) {
  // Handled before the isActive test below, so a native widget's name and description stay current
  // even while no assistive tool is listening. Other kinds of change are dropped here.
  if (QWidget* native = window.NativeControl(c)) {  // Qt announces its own widgets' changes
    if (what == tk::acName) native->setAccessibleName(AccessibleText(c.AccessibleItem(item).name));
    if (what == tk::acDescription) native->setAccessibleDescription(AccessibleText(c.AccessibleItem(item).description));
    return;
  }
  // Without a listener nothing is looked up or made; an index outside the control's items is
  // ignored.
  if (!QAccessible::isActive() || item < 0 || item >= c.AccessibleCount()) return;
  FormAccessible* form = FormAccessibleOf(window);
  if (!form) return;
  QAccessibleInterface* iface = form->Item(c, item);
  switch (what) {
    case tk::acState: {
      // Marks which state changed, not its new value: checked is set here even when the item has
      // just been unchecked, and a listener reads the present value from the interface.
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent e(iface, changed);
      QAccessible::updateAccessibility(&e);
      break;
    }
    case tk::acName: {
      QAccessibleEvent e(iface, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&e);
      break;
    }
    case tk::acDescription: {
      QAccessibleEvent e(iface, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&e);
      break;
    }
    case tk::acFocus:
      // The state counts as focused only while the window has Qt's focus, so a change of item in
      // an inactive window stays silent; AnnounceFocusedItem can report that item once the window
      // has the focus.
      if (iface->state().focused) {
        QAccessibleEvent e(iface, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
      }
      break;
  }
}

void AnnounceFocusedItem(FormWindow& window) {
  if (!QAccessible::isActive()) return;
  FormAccessible* form = FormAccessibleOf(window);
  // Sends nothing when the form's interface is missing or no graphic item is focused.
  if (QAccessibleInterface* item = form ? form->FocusedItem() : nullptr) {
    QAccessibleEvent e(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
  }
}

}  // namespace shell
