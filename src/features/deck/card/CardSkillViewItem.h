#pragma once
// One skill row: its name, cost and description, its category icon, skill icon and range picture.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace MasterData {
struct MCardSkill;
}

namespace Vantor {

class CardSkillViewItem : public eng::ComponentT<CardSkillViewItem, UIBaseBehaviour> {
 public:
  CardSkillViewItem() = default;
  CardSkillViewItem(const CardSkillViewItem& other);

  // The three texts as given; a range id below 1 hides the range anchor.
  void Setup(IBehaviour* parent, const std::string& skillNameText, const std::string& manaCostText,
             const std::string& skillDescriptionText, int32_t rangeAssetId);
  // From the skill's record: its texts, category icon, range picture and skill icon.
  void Setup(IBehaviour* parent, const MasterData::MCardSkill& skill);

  // Created on first use under their anchors.
  ManagedPrefab<>& skillRange();
  ManagedPrefab<>& skillIcon();

  eng::Ref<eng::ui::Text> m_skillNameText;
  eng::Ref<eng::ui::Text> m_manaCostText;
  eng::Ref<eng::ui::Text> m_skillDescriptionText;
  ManagedAtlasSprite m_skillCategoryImage;
  eng::Ref<eng::Transform> m_skillIconAnchor;
  eng::Ref<eng::Transform> m_SkillRangeIconAnchor;

 private:
  void SetupRange(int32_t rangeAssetId);

  std::unique_ptr<ManagedPrefab<>> m_SkillRange;
  std::unique_ptr<ManagedPrefab<>> m_SkillIcon;
};

}  // namespace Vantor
