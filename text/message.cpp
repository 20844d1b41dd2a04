/*
 * Builds messages as a small tree and flattens that tree to English. The factories set the kind
 * and its payload; arguments and lines share parts_, so English() renders both by calling itself
 * on the parts. A marked text has its arguments rendered first and then handed as plain strings to
 * FillPlaceholders, which makes one pass over the pattern.
 */
#include "text/message.h"

#include <cstring>
#include <ostream>

namespace text {

Message Message::Verbatim(std::string text) {
  Message m;
  m.kind_ = MessageKind::kVerbatim;
  m.text_ = std::move(text);
  return m;
}

Message Message::Key(std::string portable) {
  Message m;
  m.kind_ = MessageKind::kKey;
  m.text_ = std::move(portable);
  return m;
}

Message Message::Lines(std::vector<Message> lines) {
  Message m;
  m.kind_ = MessageKind::kLines;
  m.parts_ = std::move(lines);
  return m;
}

Message& Message::Arg(Message arg) & {
  parts_.push_back(std::move(arg));
  return *this;
}

std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& args, long count) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // A placeholder without an argument stays as written: with the one argument "a", "%1 of %2"
    // gives "a of %2". Just one digit is read, so "%12" is argument 1 followed by a literal 2.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
      out += args[static_cast<std::size_t>(next - '1')];
      ++i;
    } else if (pattern[i] == '%' && next == 'n') {
      out += std::to_string(count);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string Message::English() const {
  switch (kind_) {
    case MessageKind::kEmpty:
      return {};
    case MessageKind::kVerbatim:
    case MessageKind::kKey:
      return text_;
    case MessageKind::kLines: {
      std::string out;
      for (std::size_t i = 0; i < parts_.size(); ++i) out += (i ? "\n" : "") + parts_[i].English();
      return out;
    }
    case MessageKind::kMarked:
      break;
  }
  std::vector<std::string> args;
  args.reserve(parts_.size());
  for (const Message& part : parts_) args.push_back(part.English());
  // The singular needs a count of exactly 1; 0 and negative counts take source.
  const char* source = marked_.singular != nullptr && count_ == 1 ? marked_.singular : marked_.source;
  return FillPlaceholders(source, args, count_);
}

bool operator==(const Message& a, const Message& b) {
  // Compares by content, since equal literals may have different addresses; a null equals only
  // another null.
  const auto same = [](const char* x, const char* y) { return x == y || (x && y && std::strcmp(x, y) == 0); };
  return a.kind_ == b.kind_ && same(a.marked_.context, b.marked_.context) && same(a.marked_.source, b.marked_.source) &&
         same(a.marked_.singular, b.marked_.singular) && a.text_ == b.text_ && a.parts_ == b.parts_ &&
         a.count_ == b.count_;
}

std::ostream& operator<<(std::ostream& out, const Message& message) { return out << message.English(); }

}  // namespace text
