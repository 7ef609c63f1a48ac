/*
 * Opens the rule panel for one event, fills it with that event's rule text from the master data
 * and hides the tap-to-start line when the panel comes from the battle HUD.
 */
#include "features/entry/WeekEndChallengeRulePresenter.h"

#include "assets/PathUtility.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/ui/Controls.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void WeekEndChallengeRulePresenter::Setup(int32_t wecId, bool fromBattle) {
  m_WecId = wecId;
  fromBattleUI = fromBattle;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void WeekEndChallengeRulePresenter::OnLoaded(WeekEndChallengeRuleView& view) {
  NodeRef<WeekEndChallengeRulePresenter> self(this);
  const auto close = WeakClose(self);
  view.m_OnPressClose.AddListener(close);
  // The layout gives this button no handler, so it gets the same close listener as the panel's tap
  // area.
  if (view.m_CloseButtonInBattle && view.m_CloseButtonInBattle->Button())
    view.m_CloseButtonInBattle->Button()->onClick.AddListener(close);
  if (fromBattleUI && view.m_TapOnStartText) view.m_TapOnStartText->sceneObject().SetActive(false);
  const auto master = MasterDataManager::MasterDataSet();
  const auto rule = master ? master->GetMWecRule(m_WecId) : nullptr;
  if (rule && view.m_Description) view.m_Description->SetText(rule->description.value_or(""));
}

}  // namespace Vantor
