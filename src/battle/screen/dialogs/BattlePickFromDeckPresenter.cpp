/*
 * Turns the mulligan dialog into a pick that can end with a single card. Setup raises the
 * Immediate flag, which makes the inherited drop handling close the dialog; OnLoaded prepares the
 * view without the mulligan's ready notification and adds the skill text. OnKill then treats
 * answered and unanswered dialogs differently.
 */
#include "battle/screen/dialogs/BattlePickFromDeckPresenter.h"

#include "assets/PathUtility.h"
#include "battle/rules/BattleCard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

// The extra `id` makes this an overload, not an override: a call through the base type runs the
// mulligan's Setup.
void BattlePickFromDeckPresenter::Setup(BattleCardActionManager* actionManager, eng::Transform* anchor, int32_t id,
                                        std::vector<BattleCardControllPtr> cards, bool /*isFirst*/) {
  Hold(actionManager, anchor, std::move(cards));
  cardId = id;
  flags.AddFlag(Flag::Immediate);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattlePickFromDeckPresenter::OnLoaded(BattleMulliganView& view) {
  view.Setup(manager.get(), false);
  SetupCards(view);
  BindViewEvents(view);
  if (eng::ui::Text* text = view.m_SkillDescription.get()) {
    // Missing master data, card, skill or description each end in an empty text. Only the card's
    // `skill_1` is looked up.
    const auto master = MasterDataManager::MasterDataSet();
    const auto card = master ? master->GetCard(cardId) : nullptr;
    const auto skill = card && master ? master->GetCardSkill(card->skill_1) : nullptr;
    text->SetText(skill ? skill->description.value_or("") : std::string());
  }
}

void BattlePickFromDeckPresenter::OnKill() {
  if (answered()) return BattleMulliganPresenter::OnKill();
  for (const BattleCardControllPtr& control : targets) {
    BattleCard* card = control ? control->card.get() : nullptr;
    if (!card || !card->view()) continue;
    card->SetupCollision(false);
    card->ResetGestureEvent();
  }
  BattleCardChoice::CloseDetail(hud());
  // Skips the presenter's kill event: the owner that kills an unanswered dialog is not waiting for it.
  NUIBehaviour::OnKill();
}

}  // namespace Vantor
