// What the toolkit shows the user is a text::Message: a marked text, or a
// part that says it is verbatim. A plain string does not compile there, so an
// unmarked text cannot reach a title, a caption or a screen reader.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "text/message.h"
#include "toolkit/bit_btn.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/paint_box.h"

namespace {

using text::Message;

static_assert(!std::is_constructible_v<Message, std::string>);
static_assert(!std::is_constructible_v<Message, const char*>);
static_assert(!std::is_convertible_v<Message, std::string>);

// Each setter of a shown text, given `T`.
template <typename T>
concept FormCaptionTakes = requires(tk::TForm& f, T v) { f.SetCaption(v); };
template <typename T>
concept LabelCaptionTakes = requires(tk::TLabel& l, T v) { l.SetCaption(v); };
template <typename T>
concept ButtonCaptionTakes = requires(tk::TBitBtn& b, T v) { b.SetCaption(v); };
template <typename T>
concept MenuCaptionTakes = requires(tk::TMenuItem& m, T v) { m.SetCaption(v); };
template <typename T>
concept MenuAddTakes = requires(tk::TMenuItem& m, T v) { m.Add(v); };
template <typename T>
concept AccessibleNameTakes = requires(tk::TControl& c, T v) { c.SetAccessibleName(v); };
template <typename T>
concept AccessibleDescriptionTakes = requires(tk::TControl& c, T v) { c.SetAccessibleDescription(v); };

template <typename T>
constexpr bool kEverySetterTakes = FormCaptionTakes<T> && LabelCaptionTakes<T> && ButtonCaptionTakes<T> &&
                                   MenuCaptionTakes<T> && MenuAddTakes<T> && AccessibleNameTakes<T> &&
                                   AccessibleDescriptionTakes<T>;
template <typename T>
constexpr bool kNoSetterTakes = !FormCaptionTakes<T> && !LabelCaptionTakes<T> && !ButtonCaptionTakes<T> &&
                                !MenuCaptionTakes<T> && !MenuAddTakes<T> && !AccessibleNameTakes<T> &&
                                !AccessibleDescriptionTakes<T>;

static_assert(kEverySetterTakes<Message> && kEverySetterTakes<text::Marked>);
static_assert(kNoSetterTakes<std::string> && kNoSetterTakes<const char*>);
// The keys shown beside a menu item and a component's name are portable strings, not texts.
static_assert(requires(tk::TMenuItem& m, std::string s) { m.SetShortCut(s); });

// A file named like a word is still a file name: a verbatim caption is never
// the marked word, whose translation it would otherwise take.
TEST(ShownTexts, AVerbatimCaptionStaysApartFromTheMarkedWord) {
  tk::TForm form(100, 50);
  form.SetCaption(Message::Verbatim("clear"));
  EXPECT_EQ(form.Caption().English(), "clear");
  EXPECT_NE(form.Caption(), Message(FH_TR("form", "clear")));
  tk::TMenuItem menu;
  menu.Add(Message::Verbatim("-"));
  menu.Add(FH_TR("menu", "-"));  // a marked "-" is a caption, only the verbatim one a separator
  EXPECT_TRUE(menu.Items()[0]->IsLine());
  EXPECT_FALSE(menu.Items()[1]->IsLine());
}

}  // namespace
