#pragma once
// The versus cut-in (Battle_VS) before the mulligan: both players' standing characters, names, ranks and
// factions, who moves first; when the cut-in's animation ends it reports once and closes at once.

#include <cstdint>
#include <functional>
#include <memory>

#include "assets/ManagedPrefab.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class BattleData;

class BattleVsView : public eng::ComponentT<BattleVsView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "BattleCutInVS";

  // Loads each side's standing character under its anchor; a side without an anchor gets none.
  void Setup(int32_t yourAssetId, int32_t opponentAssetId);

  eng::Ref<eng::Transform> yourStandAnchor;
  eng::Ref<eng::Transform> opponentStandAnchor;

 private:
  ManagedPrefab<>& Stand(bool opponent);

  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_YourStand;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_OpponentStand;
};

class BattleVsPresenter : public UIPresenter<BattleVsView> {
 public:
  using UIPresenter::UIPresenter;

  // Keeps the sides (the battle mirror outlives the cut-in) and the action, loads the view and opens.
  void Setup(const BattleData& own, const BattleData& opponent, bool isFirst, std::function<void()> onComplete);
  void OnLoaded(BattleVsView& view) override;

  const BattleData* yourBattleData = nullptr;
  const BattleData* opponentBattleData = nullptr;
  bool isFirst = false;
  std::function<void()> onComplete;
};

}  // namespace Vantor
