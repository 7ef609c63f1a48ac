#pragma once
// Blends the scene's ambient light towards a target colour; the battle direction sets the target and
// tweens the intensity (1 shows the scene's own light, 0 the target colour).

#include <cstdint>
#include <memory>

#include "core/korvet/Format.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

class RenderingManager : public eng::ComponentT<RenderingManager, UIBaseBehaviour> {
 public:
  enum class ColorTargetType : int32_t { Midnight = 0, Dark = 1, Flame = 2 };
  friend KORVET_ENUM_NAMES(ColorTargetType, {ColorTargetType::Midnight, "Midnight"}, {ColorTargetType::Dark, "Dark"},
                           {ColorTargetType::Flame, "Flame"})

  float ambientIntensity() const { return m_AmbientIntensity; }
  void SetAmbientIntensity(float value) { m_AmbientIntensity = value; }
  eng::Color ambientLight() const { return m_AmbientLight; }
  void SetAmbientLight(eng::Color value) { m_AmbientLight = value; }

  // Flame and Dark their colours, any other value Midnight.
  eng::Color GetTargetColor(ColorTargetType type) const;

  // Every frame, as a tree child: the blend, written to the scene only when it differs.
  void OnUpdateState() override;

  float m_AmbientIntensity = 1.0f;  // 0 to 1
  eng::Color m_AmbientLight{};
  eng::Color m_MidnightColor = eng::Color32(64, 74, 156, 255);
  eng::Color m_DarkColor = eng::Color32(0, 0, 0, 255);
  eng::Color m_FlameColor = eng::Color32(196, 67, 3, 255);
  ColorTargetType colorTargetType = ColorTargetType::Midnight;
  eng::Color defaultAmbientLight{};

 protected:
  // Takes the scene's current ambient values.
  void OnEnabled() override;
};

}  // namespace Vantor
