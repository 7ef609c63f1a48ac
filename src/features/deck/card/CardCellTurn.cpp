/*
 * Turns a list cell from its back to its face, at once or a frame later, and loads the sleeve
 * behind it. Turn begins with Stop, so a cell given new data drops the earlier wait and tween
 * before starting its own.
 */
#include "features/deck/card/CardCellTurn.h"

#include <utility>

#include "assets/PathUtility.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

namespace {

eng::Task TurnAfterOneFrame(std::function<void()> start) {
  co_await eng::NextFrame{};
  start();
}

}  // namespace

void CardCellTurn::Stop() {
  delay.Stop();
  delay = {};
  tween.Kill(false);
  tween = {};
}

void CardCellTurn::ShowBack(eng::Transform& cell) { cell.SetLocalEulerAngles({0, 180, 0}); }

void CardCellTurn::Turn(eng::Behaviour& host, eng::Transform& cell, bool afterOneFrame, std::function<void()> done) {
  Stop();
  eng::Ref<eng::Transform> target(&cell);
  // The lambda holds a plain `this` and checks only the cell's transform, so the CardCellTurn must
  // live as long as that cell, as it does when it is the cell's member.
  auto start = [this, target, done = std::move(done)] {
    if (!target) return;
    tween = tw::Rotate(target, {0, 0, 0}, kTurnSeconds, tw::RotateMode::Shortest, true);
    if (done) tween.OnComplete(done);
    tween.Play();
  };
  // A cell whose face loads while it is hidden (a pooled or template copy) has no frames to wait through.
  if (afterOneFrame && host.sceneObject().activeInHierarchy())
    delay = host.StartCoroutine(TurnAfterOneFrame(std::move(start)));
  else
    start();
}

void LoadSleeveBack(ManagedPrefab<>& slot, IManagedResourceUser& user, int32_t sleeveId) {
  auto master = MasterDataManager::MasterDataSet();
  auto sleeve = master ? master->GetSleeve(sleeveId == 0 ? 1 : sleeveId) : nullptr;
  if (!sleeve) {
    // A reused cell may still hold the sleeve of its previous entry, so the slot is emptied and
    // not just left alone.
    slot.Release();
    return;
  }
  slot.LoadAsync(user, PathUtility::GetUIPrefabSleevePath(sleeve->asset_id), nullptr);
}

}  // namespace Vantor
