/*
 * Fills one skill row, either from given texts or from a skill's record. Both Setup overloads
 * attach the row to its parent first, because the range and icon handles are created with that
 * parent on first use and then reused. Parts that the template does not have are skipped.
 */
#include "cards/CardSkillViewItem.h"

#include "assets/PathUtility.h"
#include "cards/CardViewModel.h"
#include "data/master/MCardSkill.h"

namespace Vantor {

// The default copy is possible because eng::Fresh wraps the two unique_ptr members, which could
// not be copied bare.
CardSkillViewItem::CardSkillViewItem(const CardSkillViewItem&) = default;

ManagedPrefab<>& CardSkillViewItem::skillRange() {
  if (!m_SkillRange) m_SkillRange = std::make_unique<ManagedPrefab<>>(parent(), false, m_SkillRangeIconAnchor.get());
  return *m_SkillRange;
}

ManagedPrefab<>& CardSkillViewItem::skillIcon() {
  if (!m_SkillIcon) m_SkillIcon = std::make_unique<ManagedPrefab<>>(parent(), false, m_skillIconAnchor.get());
  return *m_SkillIcon;
}

void CardSkillViewItem::SetupRange(int32_t rangeAssetId) {
  if (!m_SkillRangeIconAnchor) return;
  if (rangeAssetId < 1) {
    m_SkillRangeIconAnchor->sceneObject().SetActive(false);
    return;
  }
  // A row can be set up again for another skill, so an anchor hidden by an earlier call has to be
  // shown again.
  m_SkillRangeIconAnchor->sceneObject().SetActive(true);
  skillRange().LoadAsync(*this, PathUtility::GetUIPrefabSkillMapPath(rangeAssetId), nullptr);
}

void CardSkillViewItem::Setup(IBehaviour* parent, const std::string& skillNameText, const std::string& manaCostText,
                              const std::string& skillDescriptionText, int32_t rangeAssetId) {
  Attach(parent);
  if (m_skillNameText) m_skillNameText->SetText(skillNameText);
  if (m_manaCostText) m_manaCostText->SetText(manaCostText);
  if (m_skillDescriptionText) m_skillDescriptionText->SetText(skillDescriptionText);
  SetupRange(rangeAssetId);
}

std::string CardSkillViewItem::CostText(const MasterData::MCardSkill& skill) {
  return skill.IsRequiredManaCost() ? std::to_string(skill.cost) : std::string();
}

void CardSkillViewItem::Setup(IBehaviour* parent, const MasterData::MCardSkill& skill) {
  Attach(parent);
  if (m_skillNameText) m_skillNameText->SetText(skill.name.value_or(""));
  if (m_manaCostText) m_manaCostText->SetText(CostText(skill));
  if (m_skillDescriptionText) m_skillDescriptionText->SetText(skill.description.value_or(""));
  if (m_skillCategoryImage.image()) {
    // Counter skills share the passive icon, and every other type gets the active one.
    const bool passive =
        skill.IsSkillType(MasterData::SkillType::Passive) || skill.IsSkillType(MasterData::SkillType::Counter);
    m_skillCategoryImage.LoadAsync(*this, PathUtility::uiCommonAtlas,
                                   passive ? "ui_common_icon_skill_passive" : "ui_common_icon_skill_active", true);
  }
  SetupRange(CardViewModel::GetRangeAssetId(skill));
  // Unlike the range, the icon has no value that hides its anchor: it is loaded whenever the
  // anchor exists.
  if (m_skillIconAnchor) skillIcon().LoadAsync(*this, PathUtility::GetUIPrefabSkillIconPath(skill.rendering_id), nullptr);
}

}  // namespace Vantor
