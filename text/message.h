#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "text/marked.h"

namespace text {

// What a message is made of.
enum class MessageKind {
  kEmpty,     // no text at all
  kMarked,    // a marked text, its %1..%9 filled by arguments and %n by a count
  kVerbatim,  // shown exactly as given: a file name, a number, the system's own text
  kKey,       // a key's portable name ("Ctrl+Shift+S"), shown as the menus name that key
  kLines,     // messages one per line
};

// A text for the user: a marked text with its arguments, or a verbatim part.
// There is no conversion from a plain string, so an unmarked text cannot
// reach the user by accident; what is not to be translated says so (Verbatim).
// The shell translates a message part by part, never by parsing it back;
// English() is the message exactly as shown with no translation.
class Message {
 public:
  Message() = default;
  Message(const Marked& marked) : kind_(MessageKind::kMarked), marked_(marked) {}  // NOLINT: a marked text is a message
  static Message Verbatim(std::string text);
  static Message Key(std::string portable);
  static Message Lines(std::vector<Message> lines);  // lines joined by '\n'

  // Fills the next of %1..%9 (lowest number first, as QString::arg does).
  Message& Arg(Message arg) &;
  Message&& Arg(Message arg) && { return std::move(Arg(std::move(arg))); }
  Message& Arg(std::string verbatim) & { return Arg(Verbatim(std::move(verbatim))); }
  Message&& Arg(std::string verbatim) && { return std::move(Arg(Verbatim(std::move(verbatim)))); }
  Message& Arg(const char* verbatim) & { return Arg(Verbatim(verbatim)); }
  Message&& Arg(const char* verbatim) && { return std::move(Arg(Verbatim(verbatim))); }
  // The count of a text marked with FH_TR_N: picks the plural form and fills %n.
  Message& SetCount(long n) & { count_ = n; return *this; }
  Message&& SetCount(long n) && { count_ = n; return std::move(*this); }

  MessageKind Kind() const { return kind_; }
  bool Empty() const { return kind_ == MessageKind::kEmpty; }
  const Marked& MarkedText() const { return marked_; }     // kMarked only
  const std::string& Text() const { return text_; }         // kVerbatim and kKey only
  const std::vector<Message>& Parts() const { return parts_; }  // arguments, or lines
  long Count() const { return count_; }

  // The message in English, exactly as the user reads it with no translation.
  std::string English() const;

  friend bool operator==(const Message& a, const Message& b);

 private:
  MessageKind kind_ = MessageKind::kEmpty;
  Marked marked_;
  std::string text_;
  std::vector<Message> parts_;
  long count_ = 0;
};

// Fills %1..%9 of `pattern` with `args` in one pass (an argument's own "%2"
// stays as it is) and %n with `count`; a placeholder with no argument stays.
std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& args, long count);

// For test failures: the message in English.
std::ostream& operator<<(std::ostream& out, const Message& message);

}  // namespace text
