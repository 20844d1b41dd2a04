#pragma once
#include <functional>
#include <type_traits>
#include <utility>

namespace tk {

// An event handler bound to its owner: Bind(this, &TForm1::PaintBox1MouseDown)
// is a std::function with the handler's own parameter list, ready for an event
// member. The owner must outlive the event.
template <class Owner, class Class, class... Args>
std::function<void(Args...)> Bind(Owner* owner, void (Class::*handler)(Args...)) {
  static_assert(std::is_base_of_v<Class, Owner>, "the handler must be a member of the owner");
  return [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); };
}

}  // namespace tk
