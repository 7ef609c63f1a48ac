/*
 * Writes an avatar's numbers into the panel's texts and controls which parts are visible. Setup
 * fills the panel at once, and the change handlers then rewrite single parts. Texts, gauge, title
 * and canvas group are each checked before use, so an asset that lacks one still gets the rest.
 * Waking sets the group's alpha to zero and Show raises it, so the numbers can be written before
 * the panel is seen.
 */
#include "battle/rules/BattleFieldStatusView.h"

#include <string>

#include "assets/PathUtility.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

namespace {

void WriteStatusNumber(const eng::Ref<eng::ui::Text>& text, int32_t value) {
  if (eng::ui::Text* t = text.get()) t->SetText(std::to_string(value));
}

void ShowStatusPart(const eng::Ref<eng::Transform>& part, bool shown) {
  Korvet::nsSceneObjectExtensions::SetActiveChanged(part ? &part->sceneObject() : nullptr, shown);
}

}  // namespace

void BattleFieldStatusView::OnWake() {
  if (eng::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = 0.0f;
  ShowStatusPart(m_SecretAnchor, false);
}

void BattleFieldStatusView::Setup(int32_t power, int32_t hp, int32_t mana, int32_t maxMana, int32_t titleID) {
  WriteStatusNumber(powerText, power);
  WriteStatusNumber(hpText, hp);
  WriteStatusNumber(manaText, mana);
  WriteStatusNumber(manaMaxText, maxMana);
  // The gauge holds its own copy of the mana, so it must be written wherever manaText is, here and
  // in OnManaChanged.
  if (BattleManaGauge* g = manaGauge.get()) g->nowMana = mana;
  if (CommonTitleViewItem* title = titleViewItem.get()) title->Setup(false, titleID, *this);
}

void BattleFieldStatusView::Show(bool isHiddenHp) {
  if (eng::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = 1.0f;
  // Set on every Show, so a later Show(false) brings back an HP part that Show(true) hid.
  DispHP(!isHiddenHp);
}

void BattleFieldStatusView::OnPowerChanged(int32_t value) { WriteStatusNumber(powerText, value); }
void BattleFieldStatusView::OnHPChanged(int32_t value) { WriteStatusNumber(hpText, value); }

void BattleFieldStatusView::OnManaChanged(int32_t value) {
  WriteStatusNumber(manaText, value);
  if (BattleManaGauge* g = manaGauge.get()) g->nowMana = value;
}

void BattleFieldStatusView::OnManaMaxChanged(int32_t value) { WriteStatusNumber(manaMaxText, value); }

void BattleFieldStatusView::OnChangedSecret(int32_t count) { ShowStatusPart(m_SecretAnchor, count > 0); }

void BattleFieldStatusView::DispHP(bool shown) { ShowStatusPart(m_ToughnessAnchor, shown); }

void BattleFieldStatusView::PlayManaDownEffect() {
  Debug::Log("PlayManaDownEffect in status view");
  // The effect's parent is the gauge, else the mana anchor, else the panel itself, so there is one
  // even when the asset sets neither reference.
  eng::Transform* at = manaGauge ? &manaGauge->transform() : m_ManaDisplayAnchor.get();
  if (!at) at = &transform();
  NodeRef<FieldEffectPlayer> player = MakeNode<FieldEffectPlayer>(*this, at);
  FieldEffectPlayParameter param;
  param.isLocalPosition = true;
  player->Setup(PathUtility::GetEffectPath(kManaDownEffect), param);
}

}  // namespace Vantor
