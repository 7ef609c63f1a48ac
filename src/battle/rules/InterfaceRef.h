#pragma once
// A weak handle on an object known by one of its interfaces (a unit, a card, a component that handles
// field notices): it reads absent once the node or engine object behind it is destroyed. An object that is
// neither a node nor an engine object is held as it is, for as long as its holder says.

#include <memory>

#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Object.h"

namespace Vantor {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(I* object) : ptr_(object) {  // NOLINT(google-explicit-constructor)
    if (!object) return;
    if (auto* node = dynamic_cast<IBehaviour*>(object)) {
      life_ = detail::NodeLife(*node);
      tracked_ = true;
    } else if (auto* engineObject = dynamic_cast<eng::Object*>(object)) {
      life_ = engineObject->lifeToken();
      tracked_ = true;
    }
  }

  I* get() const {
    if (tracked_ && !(life_ && life_->alive)) return nullptr;
    return ptr_;
  }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The same object, alive or not.
  bool Is(const I* object) const { return ptr_ == object; }

 private:
  I* ptr_ = nullptr;
  std::shared_ptr<eng::LifeToken> life_;
  bool tracked_ = false;
};

}  // namespace Vantor
