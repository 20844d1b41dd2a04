#pragma once
#include <stdexcept>
#include <utility>

#include "text/message.h"

namespace text {

// An exception whose text is for the user: the error handler shows Text()
// translated; what() is its English, for logs and for handlers that know no
// better.
class MessageError : public std::runtime_error {
 public:
  explicit MessageError(Message message) : std::runtime_error(message.English()), message_(std::move(message)) {}
  const Message& Text() const { return message_; }

 private:
  Message message_;
};

}  // namespace text
