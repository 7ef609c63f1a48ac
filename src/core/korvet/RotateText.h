#pragma once
// Turns each character of the text on its object a quarter turn counter-clockwise about its quad's centre,
// except the characters listed as non-rotatable.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"

class RotateText : public eng::ComponentT<RotateText, eng::ui::MeshModifier> {
 public:
  eng::Ref<eng::ui::Text> textComponent;
  std::u32string characters;
  std::vector<char32_t> nonrotatableCharacters;

  void ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) override;

 protected:
  void OnWake() override;
};
