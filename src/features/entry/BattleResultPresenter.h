#pragma once
// The battle result screen (Battle_Result): plays its panels one after the other (player points, rating
// points, the rank gauge, then the stage, battle or weekend challenge reward), then offers its buttons:
// choose a deck and fight again, fight again (or the next puzzle), and go back. It never closes itself:
// every way out is a sequence change.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "assets/ManagedResource.h"
#include "assets/ManagedVoice.h"
#include "battle/flow/BattleMatchCache.h"
#include "core/korvet/MaskFlag.h"
#include "features/entry/BattleResultView.h"
#include "features/entry/BattleResultViewModel.h"
#include "features/entry/RankGauge.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

class BattleResultPresenter : public UIPresenter<BattleResultView> {
 public:
  static constexpr const char* kViewAsset = "UIBattleResult";
  static constexpr const char* kPlayerPointUp = "UIBattleResult_PlayerPointUp";
  static constexpr const char* kPlayerPointDown = "UIBattleResult_PlayerPointDown";
  static constexpr const char* kBattleReward = "UIBattleResult_BattleReward";
  static constexpr const char* kStoryReward = "UIBattleResult_StoryReward";
  static constexpr const char* kWeeklyReward = "UIBattleResult_WeeklyReward";

  enum class Flag : uint32_t { None = 0, OnPressSelectDeck = 1, OnPressRetry = 2, OnPressGoHome = 4 };
  using BattleResultPresenterFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t { Result = 0, WaitSelect = 1, SelectDeck = 2, Retry = 3, GoHome = 4, NextPuzzle = 5 };
  enum class Step : int32_t {
    PlayerPoint = 0,
    RatingPoint = 1,
    Rank = 2,
    Reward = 3,
    StoryReward = 4,
    BattleReward = 5,
    Buttons = 6,
  };

  using UIPresenter::UIPresenter;
  ~BattleResultPresenter() override;

  void Setup(std::shared_ptr<BattleResultViewModel> model);
  void OnLoaded(BattleResultView& view) override;
  void UpdateElements(bool enable) override;
  void OnUpdateSelect(SubState& state) override;

  std::optional<std::vector<int32_t>> GetBannedCardIds() const;
  static bool TryGetLatestUsedDeckId(const BattleMatchCache* cache, int64_t& deckId);
  void GoWorldMap();

  std::shared_ptr<BattleResultViewModel> model;
  std::shared_ptr<CommonRewardViewItemModel> rewardViewModel;
  std::shared_ptr<BattleMatchCache> cache;
  std::unique_ptr<ManagedVoice> m_AvatarVoice;
  std::unique_ptr<ManagedPrefab<>> m_PlayerPoint;
  std::unique_ptr<ManagedPrefab<>> m_RatingPoint;
  std::unique_ptr<ManagedPrefab<>> m_Reward;
  std::unique_ptr<ManagedPrefab<>> m_WeeklyReward;
  NodeRef<RankGaugeState> rankGaugeState;
  BattleResultPresenterFlag flags;

 private:
  // Each returns true when it changed a state, so that the machine runs again in the same frame.
  bool UpdateStep(SubState& step);
  bool UpdateState(SubState& state);
  bool PointStep(SubState& step, bool skip, int32_t point, int32_t delta, std::unique_ptr<ManagedPrefab<>>& handle,
                 const char* title, eng::Transform* anchor);
  bool RankStep(SubState& step);
  bool StoryRewardStep(SubState& step);
  bool BattleRewardStep(SubState& step);
  bool WeekEndRewardStep(SubState& step);
  void EnterButtons(SubState& state);
  void OpenDeckList(SubState& state);
  void Retry(SubState& state);
  void GoHome(SubState& state);
  void NextPuzzle(SubState& state);
  // A panel instance placed under `anchor` and shown, its clip wired to the step's next event and played.
  void ShowPanel(ManagedPrefab<>& handle, eng::Transform* anchor, bool play);
  // The stage reward block of `handle`, filled, with `title` when given.
  void ShowStoryReward(ManagedPrefab<>& handle, const char* title);
  void Preload(const char* asset);
  void LoadPanel(std::unique_ptr<ManagedPrefab<>>& handle, const char* asset);
  // True once, the frame the step's panel has loaded; a panel that cannot load lets the step go on.
  bool PanelLoaded(ManagedPrefab<>& handle);
  // After the step's next event: to `next`, or to the following step without one.
  bool TakeStepNext(SubState& step, std::optional<Step> next);
  // Plays `clip`, its next event ending the step.
  void WatchNext(UITweenClip& clip);
  std::shared_ptr<CommonRewardViewItemModel> BuildRewardModel() const;
  void StoreMatch(const BattleMatchCache& match);
  void ChangeTo(SequenceType type, ScreenEffectType effect, bool force);

  bool m_StepNext = false;
  bool m_PanelShown = false;
  bool m_RankReady = false;
  bool m_RewardShown = false;
  bool m_Started = false;
  std::vector<std::unique_ptr<ManagedResource>> m_Preloads;
};

void RegisterBattleResultScreens();

}  // namespace Vantor
