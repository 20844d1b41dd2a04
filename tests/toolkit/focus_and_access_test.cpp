// The keyboard and screen readers on a form: tab stops in order, keys to the
// focused control first, and what each kind of control tells a screen reader
// about itself, with the changes the host hears.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/toolkit/access_host.h"
#include "toolkit/bit_btn.h"
#include "toolkit/form.h"
#include "toolkit/graphic_control.h"
#include "toolkit/label.h"
#include "toolkit/paint_box.h"

namespace {

const auto Verbatim = text::Message::Verbatim;

// A graphic control that takes the keys in `takes` and logs every key and focus change.
class KeyControl : public tk::TGraphicControl {
 public:
  // Must be set before the first key or focus event, because the handlers use it unchecked;
  // AddKeys does so.
  std::vector<std::string>* log = nullptr;
  tk::TKey takes = 0;
  void KeyDown(tk::TKey& key, tk::TShiftState) override {
    log->push_back(Name() + " key " + std::to_string(key));
    // Zeroing the key marks it as taken, and the form's own handler then does not see it.
    if (key == takes) key = 0;
  }
  void FocusEnter() override {
    log->push_back(Name() + " enter");
    TGraphicControl::FocusEnter();
  }
  void FocusLeave() override { log->push_back(Name() + " leave"); }
};

// A form with a recording host and a handler that logs and takes every key that gets through to
// it. Controls and form write to one log, so it shows the order between them. host is declared
// before form, so it is destroyed after the form attached to it.
class FocusAndAccess : public ::testing::Test {
 protected:
  FocusAndAccess() : form(200, 100) {
    form.AttachHost(&host);
    form.OnKeyDown = [this](tk::TObject*, tk::TKey& key, tk::TShiftState) {
      log.push_back("form key " + std::to_string(key));
      key = 0;
    };
  }
  // Adds a tab stop wired to the shared log. The form owns the control, so the reference is good
  // only while the form keeps it. Tab orders may repeat.
  KeyControl& AddKeys(const std::string& name, int tabOrder, tk::TKey takes = 0) {
    KeyControl& c = form.Add<KeyControl>(name);
    c.log = &log;
    c.takes = takes;
    c.SetTabStop(true);
    c.SetTabOrder(tabOrder);
    return c;
  }
  std::string NameOf(const tk::TControl* c) const { return c ? c->Name() : "none"; }

  AccessHost host;
  tk::TForm form;
  std::vector<std::string> log;
};

// The stops run k0, k1, b, k2 and wrap round at both ends. hidden and disabled have order 0 and
// were created before k0, so they would come first if they were not skipped. Starting from a
// control that is no stop, or from none, gives the first stop going forward and the last going
// back.
TEST_F(FocusAndAccess, TabStopsGoInTabOrderThenCreationOrderSkippingWhatCannotTakeTheFocus) {
  tk::TBitBtn& b = form.Add<tk::TBitBtn>("b");  // a tab stop of its own accord
  b.SetTabOrder(2);
  AddKeys("k1", 1);
  AddKeys("k2", 2);  // after b, which came first
  form.Add<tk::TLabel>("label");  // never a stop
  AddKeys("hidden", 0).SetVisible(false);
  AddKeys("disabled", 0).SetEnabled(false);
  AddKeys("k0", 0);
  auto find = [&](const char* name) -> const tk::TControl* {
    for (const auto& c : form.Controls())
      if (c->Name() == name) return c.get();
    return nullptr;
  };
  const struct {
    const char* from;  // nullptr: no stop
    bool forward;
    const char* to;
  } table[] = {
      {nullptr, true, "k0"}, {nullptr, false, "k2"},  {"k0", true, "k1"},    {"k1", true, "b"},
      {"b", true, "k2"},     {"k2", true, "k0"},      {"k0", false, "k2"},   {"b", false, "k1"},
      {"label", true, "k0"}, {"hidden", false, "k2"},
  };
  for (const auto& t : table)
    EXPECT_EQ(NameOf(form.NextTabStop(t.from ? find(t.from) : nullptr, t.forward)), t.to)
        << (t.from ? t.from : "none") << (t.forward ? " forward" : " back");
}

TEST_F(FocusAndAccess, NoTabStopsNoNextStop) {
  form.Add<tk::TLabel>("label");
  EXPECT_EQ(form.NextTabStop(nullptr, true), nullptr);
}

// While a is visible and focused it takes space (32), so the form does not hear it, but F5 (116)
// reaches a and then the form. A hidden control can still be given the focus, which logs its
// enter, yet the next space goes straight to the form.
TEST_F(FocusAndAccess, TheFocusedControlHasKeysFirstWhatItLeavesGoesToTheForm) {
  KeyControl& a = AddKeys("a", 0, tk::VK_SPACE);
  KeyControl& b = AddKeys("b", 1);
  EXPECT_TRUE(form.KeyDown(tk::VK_SPACE, 0));  // nothing focused: the form
  form.SetFocusedControl(&a);
  EXPECT_TRUE(form.KeyDown(tk::VK_SPACE, 0));
  EXPECT_TRUE(form.KeyDown(tk::VK_F5, 0));
  form.SetFocusedControl(&b);
  a.SetVisible(false);
  form.SetFocusedControl(&a);  // hidden now: keys pass it by
  EXPECT_TRUE(form.KeyDown(tk::VK_SPACE, 0));
  form.SetFocusedControl(nullptr);
  const std::vector<std::string> expected = {
      "form key 32", "a enter", "a key 32", "a key 116", "form key 116", "a leave", "b enter",
      "b leave",     "a enter", "form key 32", "a leave",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(form.FocusedControl(), nullptr);
}

// Focusing the same control again must stay silent, or a screen reader could announce it twice;
// the single entry in heard shows that.
TEST_F(FocusAndAccess, FocusedIsTheFormsFocusedControlAndTakingItIsAnnounced) {
  KeyControl& a = AddKeys("a", 0);
  KeyControl& b = AddKeys("b", 1);
  form.SetFocusedControl(&a);
  form.SetFocusedControl(&a);  // no change, nothing heard
  EXPECT_TRUE(a.Focused());
  EXPECT_FALSE(b.Focused());
  EXPECT_EQ(a.AccessibleItem(0).states, unsigned{tk::asFocusable | tk::asFocused});
  EXPECT_EQ(b.AccessibleItem(0).states, unsigned{tk::asFocusable});
  EXPECT_EQ(host.heard, (std::vector<std::string>{"a 0 focus"}));
}

// A label or button is named by its caption unless a name was set, as with named. SetBounds takes
// a width and height while the expected rectangles hold right and bottom edges, so 1, 2, 30, 10
// becomes 1, 2, 31, 12. The invisible label reports an empty rectangle, and the disabled button
// stays focusable but is also unavailable.
TEST_F(FocusAndAccess, EachKindOfControlDescribesItself) {
  tk::TLabel& label = form.Add<tk::TLabel>("label");
  label.SetBounds(1, 2, 30, 10);
  label.SetCaption(Verbatim("  pencolor "));
  tk::TBitBtn& button = form.Add<tk::TBitBtn>("button");
  button.SetBounds(5, 20, 40, 25);
  button.SetCaption(Verbatim("clear"));
  button.SetEnabled(false);
  tk::TPaintBox& box = form.Add<tk::TPaintBox>("box");
  box.SetBounds(50, 50, 100, 40);
  box.SetAccessibleName(Verbatim("drawing board "));
  box.SetAccessibleDescription(Verbatim("no strokes"));
  tk::TLabel& named = form.Add<tk::TLabel>("named");
  named.SetCaption(Verbatim("x"));
  named.SetAccessibleName(Verbatim("what x means"));
  named.SetVisible(false);

  const struct {
    const tk::TControl* control;
    tk::TAccessibleRole role;
    const char* name;
    const char* description;
    unsigned states;
    tk::TRect bounds;
  } table[] = {
      {&label, tk::arStaticText, "pencolor", "", 0, {1, 2, 31, 12}},
      {&button, tk::arPushButton, "clear", "", tk::asFocusable | tk::asUnavailable, {5, 20, 45, 45}},
      {&box, tk::arGraphic, "drawing board", "no strokes", 0, {50, 50, 150, 90}},
      {&named, tk::arStaticText, "what x means", "", tk::asInvisible, {}},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.control->Name());
    ASSERT_EQ(t.control->AccessibleCount(), 1);
    const tk::TAccessibleItem item = t.control->AccessibleItem(0);
    EXPECT_EQ(item.role, t.role);
    EXPECT_EQ(tk::ReadableText(item.name.English()), t.name);  // as the host reads it out
    EXPECT_EQ(item.description.English(), t.description);
    EXPECT_EQ(item.states, t.states);
    EXPECT_EQ(item.bounds, t.bounds);
  }
}

// Setting the same text again is no change, so five calls give three notices. The box on no form
// shows that the setter works without a host and still keeps the name.
TEST_F(FocusAndAccess, ANameOrDescriptionChangeIsHeardOnceWithoutAFormNothingIs) {
  tk::TPaintBox& box = form.Add<tk::TPaintBox>("box");
  box.SetAccessibleDescription(Verbatim("no strokes"));
  box.SetAccessibleDescription(Verbatim("no strokes"));
  box.SetAccessibleDescription(Verbatim("1 stroke"));
  box.SetAccessibleName(Verbatim("drawing board"));
  box.SetAccessibleName(Verbatim("drawing board"));
  EXPECT_EQ(host.heard, (std::vector<std::string>{"box 0 description", "box 0 description", "box 0 name"}));
  tk::TPaintBox alone;
  alone.SetAccessibleName(Verbatim("on no form"));
  EXPECT_EQ(alone.AccessibleItem(0).name, Verbatim("on no form"));
}

// The second click throws inside the handler. Nothing escapes ClickItem: the exception's text
// reaches the host as a verbatim message instead.
TEST_F(FocusAndAccess, ClickItemWorksAButtonUnderTheFormsGuard) {
  tk::TBitBtn& button = form.Add<tk::TBitBtn>("button");
  int clicks = 0;
  button.OnClick = [&](tk::TObject*) {
    if (++clicks == 2) throw std::runtime_error("no more");
  };
  form.ClickItem(button, 0);
  form.ClickItem(button, 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(host.messages, (std::vector<text::Message>{text::Message::Verbatim("no more")}));
}

// Blanks inside a text are kept, a tab at the end counts as a blank, and a text of blanks alone
// becomes empty.
TEST(ReadableText, LeavesOutTheBlanksAtEitherEnd) {
  const struct {
    const char* in;
    const char* out;
  } table[] = {{"pencolor ", "pencolor"}, {"  pen width\t", "pen width"}, {"a  b", "a  b"}, {"   ", ""}, {"", ""}};
  for (const auto& t : table) EXPECT_EQ(tk::ReadableText(t.in), t.out) << '"' << t.in << '"';
}

}  // namespace
