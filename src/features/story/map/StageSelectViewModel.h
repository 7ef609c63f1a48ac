#pragma once
// What the stage select screen shows of one battle stage; the map model fills its missions.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantor {
class CommonRewardViewItemModel;
class DeckDetailViewModel;
}  // namespace Vantor

namespace Vantor::UI {

struct AreaViewModel;
struct StageViewModel;

// The player's story stamina as last received (0 without story status).
int32_t StoryStaminaPoint();
// "WorldStage_CostStamina" with the stamina and what is left after the cost; a negative rest is red.
std::string StaminaConfirmation(int32_t stamina, int32_t cost);
// The stage's reward as the stage screens show it.
std::shared_ptr<CommonRewardViewItemModel> StageRewardViewModel(const StageViewModel& stage);

struct StageSelectViewModel {
  // A battle mission of a stage.
  struct Mission {
    int32_t missionId = 0;
    bool complete = false;
    std::string text;
    bool operator==(const Mission&) const = default;
  };

  int32_t enemyImageId = 0;
  int32_t chapter = 0;
  int32_t stageIndex = 0;
  int32_t stamina = 0;
  std::string stageName;
  std::string stageDescription;
  std::string specialRule;
  std::string victoryCondition;
  std::string defeatCondition;
  std::shared_ptr<DeckDetailViewModel> deckDetailViewModel;
  std::shared_ptr<CommonRewardViewItemModel> rewardViewModel;
  bool hasNotes = false;
  std::string notes;
  std::optional<std::vector<Mission>> missions;
  bool isClear = false;

  static std::shared_ptr<StageSelectViewModel> Build(const AreaViewModel& area, const StageViewModel& stage,
                                                     std::shared_ptr<DeckDetailViewModel> deck);
  std::string GetStaminaConfirmation() const { return StaminaConfirmation(StoryStaminaPoint(), stamina); }
};

}  // namespace Vantor::UI
