#pragma once
// What the battle's dialogs must show by eye, read from the scene graph: each caption the text of its
// phrase (not a key, not the object's name), legible on its own button or panel, and every part inside the
// portrait canvas of the view's root.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
#include "platform/kits/loc/Package.h"
#include "support/Legibility.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::Tests::dialog_checks {

// The phrases as the demo's English package holds them, current for the running engine. Call before the
// view is made: captions read their phrase when they are enabled.
inline void UsePhrases(std::initializer_list<std::pair<const char*, const char*>> phrases) {
  kit::loc::Package& package = kit::loc::Package::Current();
  for (const auto& [key, text] : phrases) package.SetText("English", key, text);
  package.SetCurrentLanguage("English");
}

inline eng::Rect RectOf(const eng::SceneObject& object) { return legibility::WorldRect(*object.rectTransform()); }

// What keeps the button from telling what it does: empty when it reads `expected` legibly.
inline std::string ButtonProblems(const CommonButtonViewItem& button, const std::string& expected) {
  const eng::ui::Text* label = button.Label();
  const std::string name = button.sceneObject().name();
  if (!label) return name + ": no label";
  if (label->text() != expected) return name + ": caption \"" + label->text() + "\", not \"" + expected + "\"";
  if (!button.ButtonImage()) return name + ": no ground";
  return legibility::Problems(*label, button.ButtonImage()->color());
}

// The shown parts of `root` (itself included) that leave `canvas`, by name; a part faded out is not shown.
inline std::vector<std::string> OutsideCanvas(const eng::SceneObject& root, const eng::Rect& canvas) {
  std::vector<std::string> out;
  for (eng::ui::Graphic* graphic : root.GetComponentsInChildren<eng::ui::Graphic>(false)) {
    const eng::SceneObject& object = graphic->sceneObject();
    if (!object.activeInHierarchy() || !object.rectTransform()) continue;
    // Faded out (a carousel's neighbour at rest): not drawn.
    if (eng::ui::CanvasGroup::EffectiveAlpha(object) <= 0) continue;
    if (!legibility::Inside(RectOf(object), canvas)) out.push_back(object.name());
  }
  return out;
}

// Each caption that carries a phrase shows that phrase's text.
inline std::vector<std::string> UnresolvedCaptions(const eng::SceneObject& root) {
  std::vector<std::string> out;
  for (kit::loc::LocalizedText* caption : root.GetComponentsInChildren<kit::loc::LocalizedText>(true)) {
    const eng::ui::Text* text = caption->GetComponent<eng::ui::Text>();
    const auto phrase = kit::loc::Package::Current().GetText(caption->phraseName());
    if (!text || !phrase || text->text() != *phrase || text->text() == caption->phraseName())
      out.push_back(caption->phraseName());
  }
  return out;
}

}  // namespace Vantor::Tests::dialog_checks
