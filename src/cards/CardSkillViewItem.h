#pragma once
// One skill row: its name, cost and description, its category icon, skill icon and range picture.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace MasterData {
struct MCardSkill;
}

namespace Vantor {

// The skill row templates under the UI parts path, by the kind of row.
struct CardSkillSet {
  static constexpr std::string_view PassiveShort = "basecardskillpassiveshortset";
  static constexpr std::string_view Passive = "basecardskillpassiveset";
  static constexpr std::string_view Active = "basecardskillactiveset";
  static constexpr std::string_view Unique = "basecardskilluniqueset";
  static constexpr std::string_view Spell = "basecardskillspellset";
  static constexpr std::array<std::string_view, 5> All = {PassiveShort, Passive, Active, Unique, Spell};
  // The card detail's larger rows.
  static constexpr std::string_view DetailPassive = "basedetailcardskillpassiveset";
  static constexpr std::string_view DetailActive = "basedetailcardskillactiveset";
  static constexpr std::string_view DetailUnique = "basedetailcardskilluniqueset";
  static constexpr std::string_view DetailSpell = "basedetailcardskillspellset";
  static constexpr std::array<std::string_view, 4> DetailAll = {DetailPassive, DetailActive, DetailUnique, DetailSpell};
  // The deck editor's side panel rows.
  static constexpr std::string_view DeckPassive = "basedeckcardskillpassiveset";
  static constexpr std::string_view DeckActive = "basedeckcardskillactiveset";
  static constexpr std::string_view DeckUnique = "basedeckcardskilluniqueset";
  static constexpr std::string_view DeckSpell = "basedeckcardskillspellset";
  static constexpr std::string_view DeckPassiveShort = "basedeckcardskillpassiveshortset";
  static constexpr std::array<std::string_view, 5> DeckAll = {DeckPassive, DeckActive, DeckUnique, DeckSpell,
                                                              DeckPassiveShort};
};

class CardSkillViewItem : public eng::ComponentT<CardSkillViewItem, UIBaseBehaviour> {
 public:
  CardSkillViewItem() = default;
  CardSkillViewItem(const CardSkillViewItem& other);

  // The three texts as given; a range id below 1 hides the range anchor.
  void Setup(IBehaviour* parent, const std::string& skillNameText, const std::string& manaCostText,
             const std::string& skillDescriptionText, int32_t rangeAssetId);
  // From the skill's record: its texts, category icon, range picture and skill icon.
  void Setup(IBehaviour* parent, const MasterData::MCardSkill& skill);
  // The row's mana cost: the skill's cost, or nothing for a skill that asks for no mana (a keyword such as
  // Guard is no cheaper for a "0" beside it).
  static std::string CostText(const MasterData::MCardSkill& skill);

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

  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_SkillRange;
  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_SkillIcon;
};

}  // namespace Vantor
