#pragma once
// A running direction action (a card movement or a screen started by a direction record): the interpreter
// waits for the running ones before a script's "WaitAnimation" goes on.

namespace Vantor {

class IDirectionAction {
 public:
  virtual ~IDirectionAction() = default;
  virtual bool IsCompleted() const = 0;
};

}  // namespace Vantor
