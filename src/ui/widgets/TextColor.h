#pragma once
// The palette of text roles shared by every screen.

#include <cstdint>
#include <map>

#include "platform/engine/core/Math.h"

namespace Vantor {

class TextColor {
 public:
  enum class Type : int32_t {
    Primary = 0,
    Default = 100,
    Warning = 200,
    Attention = 300,
    Support = 400,
    Label = 500,
    Tips = 600,
  };

  static const eng::Color White;
  static const eng::Color Cream;
  static const eng::Color Red;
  static const eng::Color Yellow;
  static const eng::Color Gray;
  static const eng::Color Dark;
  static const eng::Color Brown;

  // Only the seven roles are valid; any other value gives clear black.
  static eng::Color Get(Type _type);

  static const std::map<Type, eng::Color>& m_Dict();
};

}  // namespace Vantor
