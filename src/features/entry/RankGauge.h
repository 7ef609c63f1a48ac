#pragma once
// The rank gauge of the result screen: a rating change split into one segment per rank, played on one
// gauge panel ("UIBattleResult_RankGauge") whose bar fills or empties between the rank's bounds, with a
// bump at a bound and a rank-up or rank-down pop-up (Rank_Change) between segments.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/AnimationBase.h"
#include "ui/animation/UITweenClip.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

struct RankGaugeData {
  int32_t rank = 0;
  std::string rankName;
  int32_t ratingPoint = 0;        // at the segment's start
  int32_t targetRatingPoint = 0;  // at its end, within [prev, next]
  int32_t prevRatingPoint = 0;    // the rank below's range_max, 0 without one
  int32_t nextRatingPoint = 0;    // range_max + 1
  bool max = false;               // no rank above
  bool min = false;               // no rank below

  bool IsRankDown() const { return !min && targetRatingPoint == prevRatingPoint; }
  bool IsRankUp() const { return !max && nextRatingPoint == targetRatingPoint; }
};

// The segments of a change from `ratingPoint` at rank `rank` to `targetRatingPoint`, over the master rank
// table. At most as many as the table has rows, so a table whose bounds do not rise cannot loop.
std::vector<RankGaugeData> SplitRankGauge(int32_t rank, int32_t ratingPoint, int32_t targetRatingPoint);

class RankGaugeView : public eng::ComponentT<RankGaugeView, ViewBase> {
 public:
  void Setup(int32_t rank, const std::string& rankName);

  ManagedImage m_RankImage;
  ManagedImage m_RankImageNext;
  eng::Ref<eng::ui::Text> m_RankText;
  ManagedAtlasSprite m_RankName;
  ManagedAtlasSprite m_RankNameNext;
};

class RankGaugeAnimation : public eng::ComponentT<RankGaugeAnimation, UITweenClip> {
 public:
  using UITweenClip::Play;
  void Initialize() override;
  void Play(tw::Sequence& sequence) override;

  int32_t m_RatingPoint = 0;
  int32_t m_TargetRatingPoint = 0;
  int32_t m_PrevRatingPoint = 0;
  int32_t m_NextRatingPoint = 0;
  eng::Ref<eng::ui::CanvasGroup> m_Root;
  eng::Ref<eng::ui::Slider> m_Slider;
  eng::Ref<eng::anim::ParticleSystem> m_HandleEffect;
  eng::Ref<eng::ui::Text> m_NextRating;
  eng::Ref<eng::anim::ParticleSystem> m_RankDownEffect;
  eng::Ref<eng::anim::ParticleSystem> m_RankUpEffect;

 private:
  void ShowNextRating(int32_t value);
};

class RankGaugeState : public NUIBehaviour {
 public:
  static constexpr const char* kGaugeAsset = "UIBattleResult_RankGauge";
  enum class State : int32_t { Load = 0, Play = 1, RankUp = 2, RankDown = 3, Complete = 4 };

  RankGaugeState(IBehaviour* parent, eng::Transform* anchor);

  void Setup(int32_t rank, int32_t ratingPoint, int32_t targetRatingPoint);
  bool IsComplete() { return state().IsState(static_cast<int>(State::Complete)); }
  void OnUpdateState() override;

  std::deque<RankGaugeData> list;
  std::unique_ptr<ManagedPrefab<RankGaugeView>> m_Rank;
  UIPresenterRef popup;

 private:
  void PlaySegment();
  void OpenPopup(bool up);

  RankGaugeData m_Current;
  bool m_Next = false;
  bool m_Wired = false;
};

class RankChangeView : public eng::ComponentT<RankChangeView, ViewBase> {
 public:
  // Names the rank left and the one reached ("Silver I → Silver II"), or the one alone when no other is known.
  void Setup(int32_t rank, const std::string& name, const std::string& previousName = "");

  ManagedImage m_Rank;
  eng::Ref<eng::ui::Text> m_RankText;
};

class RankChangePresenter : public UIPresenter<RankChangeView> {
 public:
  static constexpr const char* kRankUpAsset = "uibattleresult_rankup";
  static constexpr const char* kRankDownAsset = "uibattleresult_rankdown";
  using UIPresenter::UIPresenter;

  void Setup(int32_t rank, const std::string& rankName, bool up);
  void OnLoaded(RankChangeView& view) override;
  // Closes itself 0.8 s after it has opened.
  void OnUpdateSelect(SubState& state) override;

  int32_t rank = 0;
  std::string rankName;
  // The rank the gauge played before the change.
  std::string previousRankName;
};

// The pop-up's opening and closing; the rank-down one moves its labels vertically.
class RankUpAnimation : public eng::ComponentT<RankUpAnimation, AnimationBase> {
 public:
  void Initialize() override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  eng::Ref<eng::ui::CanvasGroup> m_Root;
  eng::Ref<eng::Transform> m_BG;
  eng::Ref<eng::ui::CanvasGroup> m_Icon;
  eng::Ref<eng::ui::CanvasGroup> m_Text;
  eng::Ref<eng::ui::CanvasGroup> m_RankUpText;  // the rank-down pop-up has its own title
  std::vector<eng::Ref<eng::Transform>> m_Labels;
  eng::Ref<eng::anim::ParticleSystem> m_RankUpEffect;  // and its own effect

 protected:
  virtual void AddLabels(tw::Sequence& sequence);
  virtual float IconFade() const { return 0.3f; }
  virtual eng::ui::CanvasGroup* TitleGroup() const { return m_RankUpText.get(); }
  virtual eng::anim::ParticleSystem* ChangeEffect() const { return m_RankUpEffect.get(); }
};

class RankDownAnimation : public eng::ComponentT<RankDownAnimation, RankUpAnimation> {
 public:
  eng::Ref<eng::ui::CanvasGroup> m_RankDownText;
  eng::Ref<eng::anim::ParticleSystem> m_RankDownEffect;

 protected:
  eng::ui::CanvasGroup* TitleGroup() const override { return m_RankDownText.get(); }
  eng::anim::ParticleSystem* ChangeEffect() const override { return m_RankDownEffect.get(); }
  void AddLabels(tw::Sequence& sequence) override;
  float IconFade() const override { return 0.7f; }
};

}  // namespace Vantor
