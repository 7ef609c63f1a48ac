#pragma once
// The tutorial draw's two screens. The opening is the pack opening with the tutorial's card backs, the
// navigator's cut-in on a first draw only and no card turning by itself. The list shows every drawn card
// grouped by rarity and offers keep (the tutorial ends) or redraw (a new draw from the server).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/PlayerTutorialGacha.h"
#include "assets/ManagedResource.h"
#include "cards/CardDetailViewModel.h"
#include "core/korvet/nsFlag.h"
#include "features/deck/card/CardListScrollView.h"
#include "features/deck/card/CardListScrollViewItemData.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/gacha/GachaPresenter.h"
#include "features/tutorial/TutorialConnectionStates.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class TutorialGachaPresenter : public GachaPresenter {
 public:
  static constexpr const char* kViewAsset = "UITutorial_Gacha";

  using GachaPresenter::GachaPresenter;
  using GachaPresenter::Setup;

  // `autoStart`: the opening runs as soon as the view is in (a redraw).
  void Setup(std::shared_ptr<PlayerTutorialGacha::Result> result, bool autoStart);
  void OnLoaded(GachaView& view) override { GachaPresenter::OnLoaded(view); }
  void OnUpdateSelect(SubState& state) override { GachaPresenter::OnUpdateSelect(state); }

  // The tutorial reply's sleeves: legend, rare, and the normal one for the rest.
  int32_t SleeveIdOf(RareType rare) const override;
  bool TurnsByItself(RareType, const GachaSpin::GachaSpinResult&) const override { return false; }
  // On every first draw, whatever the cards; never on a redraw.
  bool NaviCutIn(bool, const GachaViewDataAsset&) const override { return !autoStart; }

  std::shared_ptr<PlayerTutorialGacha::Result> tutorialResult;
};

struct TutorialGachaResultViewModel {
  std::vector<CardListScrollViewItemData> items;
};

class TutorialGachaResultView : public eng::ComponentT<TutorialGachaResultView, AnimatorView> {
 public:
  // Keeps the model, fills the card list, whose card presses it passes on, and labels the title and buttons.
  void Setup(std::shared_ptr<TutorialGachaResultViewModel> model);
  // Bound to the keep and redraw buttons.
  void OnPressApply() { m_OnPressApply.Invoke(); }
  void OnPressRetry() { m_OnPressRetry.Invoke(); }

  std::shared_ptr<TutorialGachaResultViewModel> model;
  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<CardListScrollView> m_CardListScrollView;
  eng::Ref<CommonButtonViewItem> m_ApplyButton;
  eng::Ref<CommonButtonViewItem> m_RetryButton;
  UIEvent::OnPressCard m_OnPressCard;
  eng::ui::Event<> m_OnPressApply;
  eng::ui::Event<> m_OnPressRetry;
};

class TutorialGachaResultPresenter : public UIPresenter<TutorialGachaResultView> {
 public:
  static constexpr const char* kViewAsset = "UITutorial_PackAcquisitionList_FullScreen";
  enum class Flag : int32_t { OnSelectCard = 0, OnPressRetry = 1, OnPressApply = 2 };
  enum class State : int32_t { WaitSelect = 0, CardDetail = 1, ApplyConfirm = 2, Apply = 3, RetryConfirm = 4 };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<PlayerTutorialGacha::Result> result);
  std::shared_ptr<TutorialGachaResultViewModel> CreateViewModel(const PlayerTutorialGacha::Result* drawn) const;

  void OnLoaded(TutorialGachaResultView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> flag;
  std::shared_ptr<PlayerTutorialGacha::Result> result;
  std::shared_ptr<CardDetailViewModel> selectCard;
  std::shared_ptr<TutorialGachaResultViewModel> viewModel;
  NodeRef<TutorialUpdateStepState> connectionStateBase;
  std::map<std::string, std::unique_ptr<ManagedResource>> preloadResources;

 private:
  void GoTo(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }
  void UpdateWaitSelect(SubState& state);
  void UpdateCardDetail(SubState& state);
  // The yes/no dialog of the keys `prefix` + "ConfirmTitle", "ConfirmMain", "ConfirmYes" opened on entry;
  // then true once it has closed, `yes` for a Select01 answer.
  bool UpdateConfirm(SubState& state, const std::string& prefix, bool& yes);
  void UpdateApply(SubState& state);
  void UpdateRetryConfirm(SubState& state);
  void Redraw();
  CloseWatch m_Child;
};

// Tutorial_Gacha, Tutorial_GachaResult and their layouts.
void RegisterTutorialGachaScreens();
void RegisterTutorialGachaLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
