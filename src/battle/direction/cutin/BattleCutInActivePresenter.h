#pragma once
// The active-skill cut-in screen (Battle_CutInActive): loads the named cut-in view, goes straight to its
// interactive phase, and tells its opener when the cut-in may count as over.

#include <memory>
#include <string>

#include "battle/direction/cutin/BattleCutInActiveView.h"
#include "ui/presenter/UIPresenter.h"

namespace MasterData {
struct MCard;
}

namespace Vantor {

class BattleCutInActivePresenter : public UIPresenter<BattleCutInActiveView> {
 public:
  using UIPresenter::UIPresenter;

  // Loads "battle/cutin/prefabs/<name>" and opens; a name that is no plain relative asset name is refused
  // with an error line and the screen ends at once.
  void Setup(const std::string& name, std::shared_ptr<const MasterData::MCard> card, std::string skillName,
             bool isSpell);
  void OnLoaded(BattleCutInActiveView& view) override;
  // With a lock time: once it has been leaving for longer than that; otherwise once it is killed.
  bool IsCompleted();

  // Letters, digits, '_' and '/', not empty, no "..", not starting with '/'.
  static bool IsPlainAssetName(const std::string& name);

  float controllLockDuration = 0;
  std::shared_ptr<const MasterData::MCard> card;
  std::string skillName;
  bool isSpell = false;
};

// Registers the cut-in screen with the screen factory.
void RegisterBattleCutInScreens();

}  // namespace Vantor
