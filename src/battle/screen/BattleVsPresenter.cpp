/*
 * Runs the versus cut-in: two character stands and an animation, then a completion callback. Setup
 * stores its inputs and starts the view load; OnLoaded reads them back, starts the stand loads and
 * plays the animation, whose end runs the callback and closes the presenter.
 */
#include "battle/screen/BattleVsPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "battle/direction/cutin/BattleCutInVSAnimation.h"
#include "battle/rules/BattleData.h"
#include "data/master/ProfileRecords.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

// Makes the side's prefab on first use and returns that one afterwards, so Setup checks the anchor
// before calling.
ManagedPrefab<>& BattleVsView::Stand(bool opponent) {
  auto& slot = opponent ? m_OpponentStand : m_YourStand;
  if (!*slot)
    *slot = std::make_unique<ManagedPrefab<>>(this, false, (opponent ? opponentStandAnchor : yourStandAnchor).get());
  return **slot;
}

void BattleVsView::Setup(int32_t yourAssetId, int32_t opponentAssetId) {
  if (yourStandAnchor) Stand(false).LoadAsync(*this, PathUtility::GetCharaStandPrefabPath(yourAssetId), nullptr);
  if (opponentStandAnchor)
    Stand(true).LoadAsync(*this, PathUtility::GetCharaStandPrefabPath(opponentAssetId), nullptr);
}

void BattleVsPresenter::Setup(const BattleData& own, const BattleData& opponent, bool first,
                              std::function<void()> done) {
  // Only the addresses are kept: both sides must stay alive until OnLoaded has read them.
  yourBattleData = &own;
  opponentBattleData = &opponent;
  isFirst = first;
  onComplete = std::move(done);
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleVsView::kViewAsset));
  Open(false);
}

void BattleVsPresenter::OnLoaded(BattleVsView& view) {
  // A missing side or avatar gives asset id 0, which still goes into the stand path.
  auto assetOf = [](const BattleData* side) { return side && side->avatar() ? side->avatar()->asset_id : 0; };
  view.Setup(assetOf(yourBattleData), assetOf(opponentBattleData));
  NodeRef<BattleVsPresenter> self(this);
  auto finish = [self] {
    BattleVsPresenter* presenter = self.get();
    if (!presenter || presenter->IsKilled()) return;
    // Emptied before the call, so a repeated finish cannot run the callback twice.
    std::function<void()> done = std::move(presenter->onComplete);
    presenter->onComplete = nullptr;
    if (done) done();
    // The callback may have destroyed or killed the presenter, so it is looked up again.
    if (BattleVsPresenter* still = self.get(); still && !still->IsKilled()) still->Close(true);
  };
  auto* animation = view.sceneObject().GetComponentInChildren<BattleCutInVSAnimation>(true);
  if (!animation) {
    // A view without its animation has nothing to play: the cut-in counts as over.
    finish();
    return;
  }
  if (yourBattleData && opponentBattleData)
    animation->SetDetail(this, yourBattleData->roomPlayer(), opponentBattleData->roomPlayer());
  animation->SetAttackFirst(isFirst);
  animation->Play(finish);
}

}  // namespace Vantor
