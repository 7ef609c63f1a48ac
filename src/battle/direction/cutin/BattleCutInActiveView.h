#pragma once
// The active-skill cut-in screen's view: the character's standing picture for a unit, the card face for a
// spell or relic, the skill name, and the spell or skill object set. Its animator plays the show and hide.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/AnimatorView.h"

namespace MasterData {
struct MCard;
}

namespace Vantor {

enum class CutInCardSize : int32_t { Small = 0, Large = 1 };

class BattleCutInActiveView : public eng::ComponentT<BattleCutInActiveView, AnimatorView> {
 public:
  BattleCutInActiveView() = default;
  BattleCutInActiveView(const BattleCutInActiveView& other);

  void Setup(const std::shared_ptr<const MasterData::MCard>& card, const std::string& skillName, bool isSpell);

  float controllLockTime() const { return m_ControllLockTime; }
  eng::Transform* characterAnchor() const { return m_CharacterAnchor.get(); }
  eng::Transform* cardAnchor() const { return m_CardAnchor.get(); }
  eng::ui::Text* skillName() const { return m_SkillName.get(); }
  eng::SceneObject* icon() const { return m_Icon.get(); }
  eng::SceneObject* card() const { return m_Card.get(); }
  const std::vector<eng::Ref<eng::SceneObject>>& spellObjects() const { return m_SpellObjects; }
  const std::vector<eng::Ref<eng::SceneObject>>& skillObjects() const { return m_SkillObjects; }
  CutInCardSize cardSize() const { return m_CardSize; }
  bool useStoryPicture() const { return m_UseStoryPicture; }
  // Created on first use, owned by the view, uncached, instantiating under the matching anchor.
  ManagedPrefab<eng::SceneObject>& characterPrefab();
  ManagedCard& cardPrefab();

  float m_ControllLockTime = 0;
  eng::Ref<eng::Transform> m_CharacterAnchor;
  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::ui::Text> m_SkillName;
  eng::Ref<eng::SceneObject> m_Icon;
  eng::Ref<eng::SceneObject> m_Card;
  std::vector<eng::Ref<eng::SceneObject>> m_SpellObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_SkillObjects;
  CutInCardSize m_CardSize = CutInCardSize::Small;
  bool m_UseStoryPicture = false;

 private:
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_CharacterPrefab;
  eng::Fresh<std::unique_ptr<ManagedCard>> m_CardPrefab;
};

}  // namespace Vantor
