#pragma once
// The battle reward panel of the result screen ("UIBattleResult_BattleReward"): a reward box that fills over
// a set of three battles, with one coloured stamp per battle. Its view shows the colours, the winning streak
// and today's remaining rewards; one of three clips plays the current battle's stamp and the box's grade
// change, and the third opens the box when the battle granted the reward. Also the small modal reward screen
// (Battle_ResultReward), which nothing opens yet.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleConstDefines.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/UITweenClip.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor {

// The sound effect through the core's sound manager; nothing without one.
void PlayResultSe(const std::string& cue);

class BattleRewardView : public eng::ComponentT<BattleRewardView, ViewBase> {
 public:
  using BattleRewardColor = BattleConstDefines::BattleRewardColor;

  // `battleCount` is not read.
  void Setup(std::shared_ptr<CommonRewardViewItemModel> model, int32_t battleCount, int32_t winStreak,
             const std::optional<std::vector<BattleRewardColor>>& colors, int32_t canReciveTodayNum);

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
  std::vector<eng::Ref<eng::ui::Image>> m_RewardImageColors;
  eng::Ref<eng::ui::Text> m_WinStreakNum;
  eng::Ref<eng::ui::Text> m_WinStreak;
  eng::Ref<eng::ui::Text> m_LootBoxDescription;
  eng::Ref<eng::ui::Text> m_RewardTodayNum;
};

// The first battle of a set; the second and third replace only the sequence.
class BattleRewardAnimation1 : public eng::ComponentT<BattleRewardAnimation1, UITweenClip> {
 public:
  using BattleRewardColor = BattleConstDefines::BattleRewardColor;
  using BattleRewardGrade = BattleConstDefines::BattleRewardGrade;
  using UITweenClip::Play;

  // Keeps the values and shows the box icon of the grade before (or after, when there was none).
  void Setup(BattleRewardColor rewardColor, BattleRewardGrade preRewardGrade, BattleRewardGrade rewardGrade,
             bool hasReward);
  void Initialize() override;
  void Play(tw::Sequence& sequence) override;
  // The box's grade change, 1.2 s into the sequence.
  void OnChangedReward();
  // None and Green share the first icon; a value outside the grades has none.
  UIGrayScaleCanvasGroup* GetRewardGradeObject(BattleRewardGrade grade) const;

  eng::Ref<eng::ui::CanvasGroup> m_Root;
  eng::Ref<eng::ui::CanvasGroup> m_RewardItem;
  eng::Ref<eng::ui::CanvasGroup> m_RewardIcon;
  eng::Ref<eng::ui::CanvasGroup> m_RewardName;
  eng::Ref<eng::ui::CanvasGroup> m_RewardDescription;
  eng::Ref<eng::ui::CanvasGroup> m_LootBox;
  std::vector<eng::Ref<UIGrayScaleCanvasGroup>> m_LootBoxIcons;      // one per grade
  std::vector<eng::Ref<eng::anim::ParticleSystem>> m_BonusEffects;   // Red, Green, Gold
  std::vector<eng::Ref<eng::ui::CanvasGroup>> m_BonusStamps;         // first, second, third battle
  std::vector<eng::Ref<eng::anim::ParticleSystem>> m_RewardChangeEffects;  // to Silver, to Gold
  eng::Ref<eng::anim::ParticleSystem> m_RewardGetEffect;
  BattleRewardColor rewardColor = BattleRewardColor::Green;
  BattleRewardGrade preRewardGrade = BattleRewardGrade::None;
  BattleRewardGrade rewardGrade = BattleRewardGrade::None;
  bool hasReward = false;

 protected:
  // The common part: the stamp of battle `stamp` (0-based) lit at 1.0 s after the ones before it, the bonus
  // effect placed at `effectX`, the box faded in and the grade change at 1.2 s.
  void PlayStamp(tw::Sequence& sequence, int stamp, float effectX);

 private:
  eng::anim::ParticleSystem* BonusEffect() const;
};

class BattleRewardAnimation2 : public eng::ComponentT<BattleRewardAnimation2, BattleRewardAnimation1> {
 public:
  using UITweenClip::Play;
  void Play(tw::Sequence& sequence) override { PlayStamp(sequence, 1, -405); }
};

class BattleRewardAnimation3 : public eng::ComponentT<BattleRewardAnimation3, BattleRewardAnimation1> {
 public:
  using UITweenClip::Play;
  void Play(tw::Sequence& sequence) override;
};

class BattleResultRewardView : public eng::ComponentT<BattleResultRewardView, AnimatorView> {
 public:
  void Setup(std::shared_ptr<CommonRewardViewItemModel> viewModel);
  void OnPressClose() { m_OnClose.Invoke(); }

  eng::Ref<CommonRewardViewItem> m_RewardViewItem;
  eng::Ref<eng::ui::Text> m_Notes;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::ui::Event<> m_OnClose;
};

class BattleResultRewardPresenter : public UIPresenter<BattleResultRewardView> {
 public:
  static constexpr const char* kViewAsset = "UIBattleResult_Reward_ScreenModal";
  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<CommonRewardViewItemModel> reward);
  void OnLoaded(BattleResultRewardView& view) override;

  std::shared_ptr<CommonRewardViewItemModel> reward;
};

}  // namespace Vantor
