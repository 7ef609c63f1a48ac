#pragma once
// The colour table of the button styles.

#include <map>

#include "platform/engine/core/Math.h"

namespace Vantor {

class ButtonColor {
 public:
  enum class Type : int { None = 0, Default = 1, Primary = 2, Success = 3, Warning = 4, Cancel = 5, Special = 6, Common = 7 };
  struct Colors {
    eng::Color tabOff;
    eng::Color on;
  };

  // The `on` colour; black for a type outside the table.
  static eng::Color Get(Type _type);
  static eng::Color GetTabOff(Type _type);

  static const std::map<Type, Colors> m_Dict;
};

}  // namespace Vantor
