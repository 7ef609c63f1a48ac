#pragma once
// Blends its graphic towards grey by a rate from 0 (full colour) to 1 (grey). The rate goes to the shader in
// the second texture-coordinate channel of every vertex; the grey-scale material is set while enabled.

#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Graphic.h"

namespace Vantor {

class UIGrayScale : public eng::ComponentT<UIGrayScale, eng::ui::MeshModifier> {
 public:
  static constexpr std::string_view shaderName = "UI/Custom/GrayScale";
  static constexpr std::string_view materialName = "UIGrayScale";
  static constexpr std::string_view fontShaderName = "UI/Custom/FontGrayScale";
  static constexpr std::string_view fontMaterialName = "UIFontGrayScale";

  bool ignore() const { return m_Ignore; }
  void SetIgnore(bool value) { m_Ignore = value; }
  eng::Material* material() const { return m_Material.get(); }
  void SetMaterial(eng::Material* value) { m_Material = value; }
  float rate() const { return m_Rate; }
  // A new value is stored and rebuilds the graphic's vertices; the same value does nothing.
  void SetRate(float value);

  void ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) override;
  // Applies the material (grey-scale while active and enabled, the default otherwise) and rebuilds.
  void SetDirty() { Apply(isActiveAndEnabled()); }

  bool m_Ignore = false;
  eng::Ref<eng::Material> m_Material;
  float m_Rate = 0.0f;

 protected:
  void OnEnabled() override { Apply(true); }
  void OnDisabled() override { Apply(false); }

 private:
  void Apply(bool active);
};

}  // namespace Vantor
