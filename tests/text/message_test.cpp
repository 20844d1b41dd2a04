/*
 * Checks the English text a Message gives once its arguments or count are filled in, and when two
 * messages count as equal. Marked texts, verbatim strings, key names and joined lines all come out
 * through English(), so one table can compare them as plain strings. Equality is tested apart,
 * since messages that read the same may still differ.
 */
#include "text/message.h"

#include <gtest/gtest.h>

namespace {

using text::Message;

TEST(MessageEnglish, FillsEachPlaceholderOnceAndKeepsArgumentsVerbatim) {
  struct Case {
    Message message;
    const char* english;
  };
  const Case cases[] = {
      {Message(), ""},
      {FH_TR("t", "clear"), "clear"},
      {Message(FH_TR("t", "not saved: %1: %2")).Arg("/tmp/x: y.freehand").Arg(FH_TR("t", "the file is read-only")),
       "not saved: /tmp/x: y.freehand: the file is read-only"},
      // An argument's own placeholders are not filled again; a missing argument's placeholder stays.
      {Message(FH_TR("t", "%1 and %2")).Arg("%2"), "%2 and %2"},
      {Message(FH_TR("t", "%2 before %1")).Arg("a").Arg("b"), "b before a"},
      {Message(FH_TR("t", "100% of %1")).Arg("it"), "100% of it"},
      {Message::Key("Ctrl+Shift+S"), "Ctrl+Shift+S"},
      {Message::Lines({FH_TR("t", "one"), Message::Verbatim("two"), Message()}), "one\ntwo\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.message.English(), c.english);
}

// 21 takes the plural, so the choice rests on the whole number and not on its last digit.
TEST(MessageEnglish, CountPicksTheSingularOnlyForOne) {
  const text::Marked strokes = FH_TR_N("t", "%n strokes", "%n stroke");
  const std::pair<long, const char*> cases[] = {{0, "0 strokes"}, {1, "1 stroke"}, {2, "2 strokes"}, {21, "21 strokes"}};
  for (const auto& [n, english] : cases) EXPECT_EQ(Message(strokes).SetCount(n).English(), english) << n;
}

TEST(MessageEquality, ComparesTextsNotAddresses) {
  // Strings built at run time hold the same characters as the literals at other addresses, so
  // comparing pointers would fail here.
  const std::string context = "t";
  const std::string source = "clear";
  EXPECT_EQ(Message(FH_TR("t", "clear")), Message(text::Marked{context.c_str(), source.c_str()}));
  EXPECT_NE(Message(FH_TR("t", "clear")), Message(FH_TR("u", "clear")));
  EXPECT_NE(Message(FH_TR("t", "clear")), Message::Verbatim("clear"));  // a file named like a word stays a file name
  EXPECT_NE(Message(FH_TR("t", "%1")).Arg("a"), Message(FH_TR("t", "%1")).Arg("b"));
}

}  // namespace
