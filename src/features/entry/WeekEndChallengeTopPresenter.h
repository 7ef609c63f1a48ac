#pragma once
// The weekend challenge top screen (UIType WeekEndChallenge_Top): the event's period, rule, record, current
// reward and deck, and every action of the event: start a battle, restart the set, the reward and
// banned-card lists, deck check and change, the missions and the help page. Closing it leads Home.

#include <cstdint>
#include <memory>

#include "core/korvet/MaskFlag.h"
#include "data/player/TDeck.h"
#include "features/entry/WeekEndChallengeTopView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class MissionPresenter;
class WeekEndChallengeViewModel;

class WeekEndChallengeTopPresenter : public UIPresenter<WeekEndChallengeTopView> {
 public:
  static constexpr const char* kViewAsset = "UIWeeklyDetail";

  enum class Flag : uint32_t {
    None = 0,
    Ready = 1,
    Reward = 2,
    Restart = 4,
    BannedCard = 16,
    CheckDeck = 32,
    EditDeck = 64,
    Mission = 128,
    SubTuto = 256,
  };
  using WeekEndChallengeTopPresenterFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t {
    WaitTap = 0,
    Ready = 1,
    Reward = 2,
    Restart = 3,
    BannedCard = 4,
    CheckDeck = 5,
    EditDeck = 6,
    Mission = 7,
    SubTuto = 8,
  };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<WeekEndChallengeViewModel> viewModel);
  void OnLoaded(WeekEndChallengeTopView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The deck checks before a battle; a refusal shows its toast and answers false.
  bool CanReady();
  // The battle request under BattleMatch and the change to the battle match sequence.
  void Ready();
  // Adopts a deck chosen in the deck list (the empty deck when the player no longer has it).
  void OnSelectDeck(std::shared_ptr<PlayerData::TDeck> deck);

  std::shared_ptr<WeekEndChallengeViewModel> viewModel;
  NodeRef<MissionPresenter> m_MissionPresenter;
  bool missionOnLoaded = false;
  WeekEndChallengeTopPresenterFlag flag;

 private:
  void OnPressBannedCards();
  void CloseToHome();
  void BackToWaitTap();
  void EnterState(State state);
  void OpenChild(UIType type, const std::function<void(IUIPresenter&)>& setup,
                 std::function<void(WeekEndChallengeTopPresenter&, const UIAnswerPtr&)> onClose = {});
  void OpenDeckList();
  void OpenMission();
  void UpdateMission();
  void AfterRestart();
  void FailedToast(const char* title, const char* message);

  int64_t m_EditDeckId = 0;
  bool m_DeckUpdated = false;
};

}  // namespace Vantor
