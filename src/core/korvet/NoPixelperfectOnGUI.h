#pragma once
// A scope in which the immediate-mode GUI is scaled from a target screen size to the real screen, so that a
// debug screen laid out for the target size fills it. Dispose (or the end of the scope) resets the GUI's
// transformation to the identity.

#include "platform/engine/core/Math.h"

namespace Korvet {

class NoPixelperfectOnGUI {
 public:
  explicit NoPixelperfectOnGUI(eng::Vector2 targetScreenSize);
  ~NoPixelperfectOnGUI() { Dispose(); }
  NoPixelperfectOnGUI(const NoPixelperfectOnGUI&) = delete;
  NoPixelperfectOnGUI& operator=(const NoPixelperfectOnGUI&) = delete;

  void Dispose();

 private:
  bool disposed_ = false;
};

}  // namespace Korvet
