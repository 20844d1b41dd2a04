#pragma once
#include <string>

namespace tk {

class TObject {
 public:
  virtual ~TObject() = default;
};

enum TComponentStateFlag : unsigned { csDesigning = 1 };

// A named part of a form. The designing state silences a component's events.
class TComponent : public TObject {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool Designing() const { return (state_ & csDesigning) != 0; }

 protected:
  // Only a designer would set it; this program never does, its tests do through subclasses.
  void SetDesigning(bool on) { state_ = on ? (state_ | csDesigning) : (state_ & ~csDesigning); }

 private:
  std::string name_;
  unsigned state_ = 0;
};

}  // namespace tk
