#include "core/korvet/RotateText.h"

#include <algorithm>

void RotateText::OnWake() { textComponent = sceneObject().GetComponent<eng::ui::Text>(); }

void RotateText::ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) {
  if (!isActiveAndEnabled() || !textComponent) return;
  // The layout gives one six-vertex group per character that is not part of a rich-text tag.
  characters.clear();
  for (const auto& ch : textComponent->textInfo().characters)
    if (!ch.isTag) characters.push_back(ch.character);
  if (characters.empty()) return;
  constexpr float c = -4.371139e-8f;  // cos of a quarter turn in single precision
  const size_t groups = std::min(characters.size(), vertices.size() / 6);
  for (size_t n = 0; n < groups; ++n) {
    if (std::find(nonrotatableCharacters.begin(), nonrotatableCharacters.end(), characters[n]) !=
        nonrotatableCharacters.end())
      continue;
    eng::ui::UIVertex* g = &vertices[n * 6];
    const float cx = (g[0].position.x + g[3].position.x) * 0.5f;
    const float cy = (g[0].position.y + g[3].position.y) * 0.5f;
    for (int k = 0; k < 6; ++k) {
      const float x = g[k].position.x - cx;
      const float y = g[k].position.y - cy;
      g[k].position = {cx + (x * c - y), cy + (x + y * c), 0};
    }
  }
}
