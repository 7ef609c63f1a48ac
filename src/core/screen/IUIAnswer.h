#pragma once

#include <memory>

namespace Vantor {

// What a closed screen answers to its opener; listeners test the record's class.
class IUIAnswer {
 public:
  virtual ~IUIAnswer() = default;
};

using UIAnswerPtr = std::shared_ptr<IUIAnswer>;

}  // namespace Vantor
