/*
 * Declares a view that turns widget callbacks into events and a presenter that answers them. The
 * view's On methods mostly just invoke an event, so the presenter never touches single widgets,
 * and it talks back through Setup, SelectNextMenu and ScrollToIndex. Both hold the same
 * RankingViewModel: the presenter writes it and the view reads it during Setup. Changing the model
 * alone therefore shows nothing.
 */
#pragma once
// The rankings screen: one ranking at a time by kind and, for the kinds that have one, period; each change
// fetches afresh. The kind carousel, kind and period toggles, the my-ranking auto-scroll, flick paging, card
// detail and the chosen player's shared decks.

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "core/korvet/nsFlag.h"
#include "data/player/AccountRecords.h"
#include "features/home/RankingMenuScrollView.h"
#include "features/home/ranking/RankingFetchStates.h"
#include "features/home/ranking/RankingListViews.h"
#include "features/home/ranking/RankingViewModel.h"
#include "features/shop/PackPurchaseCheck.h"
#include "platform/engine/ui/Event.h"
#include "platform/rx/Subject.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace kit::gesture {
class Gesture;
}

namespace Vantor {

// Draws the model and owns the short-lived state of touches and auto-scroll. It fetches nothing
// and keeps no selection of its own beyond the model.
class RankingView : public eng::ComponentT<RankingView, AnimatorView> {
 public:
  // AutoScroll is entered by ScrollToIndex; arrival, a touch, a lost target or a new Setup leads
  // back to Wait.
  enum class State : int32_t { Wait = 0, AutoScroll = 1 };

  void Setup(std::shared_ptr<RankingViewModel> model);
  void SelectNextMenu(bool next);
  void ScrollToIndex(int32_t index);
  void SetScrollRectEnable(bool on);

  void OnChangeRankingMenuType(RankingType kind) { m_OnChangedRankingMenuType.Invoke(kind); }
  void OnPrevRankingMenuType() { m_OnPagerActionRankingMenuType.Invoke(UIEvent::PageAction::Prev); }
  void OnNextRankingMenuType() { m_OnPagerActionRankingMenuType.Invoke(UIEvent::PageAction::Next); }
  // Each toggle reports through KindToggle, so switching from one kind to another raises a single
  // event.
  void OnChangeMenuRankPoint(bool on) { KindToggle(on, RankingType::RankPoint); }
  void OnChangeMenuPlayerPoint(bool on) { KindToggle(on, RankingType::PlayerPoint); }
  void OnChangeMenuCardUseRate(bool on) { KindToggle(on, RankingType::CardUseRate); }
  void OnChangeMenuDeckShareNum(bool on) { KindToggle(on, RankingType::DeckShareNum); }
  void OnChangeMenuOrgWinRate(bool on) { KindToggle(on, RankingType::OrgWinRate); }
  void OnChangePeriodDaily(bool on) { PeriodToggle(on, RankingPeriodType::Daily); }
  void OnChangePeriodWeekly(bool on) { PeriodToggle(on, RankingPeriodType::Weekly); }
  void OnChangePeriodMonthly(bool on) { PeriodToggle(on, RankingPeriodType::Monthly); }
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressDeckRecipe(int64_t playerId) { m_OnPressDeckRecipe.Invoke(playerId); }
  void OnPressMyRanking() { m_OnPressMyRanking.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressSubTutorial() { m_OnPressSubTutorial.Invoke(); }
  void OnTransformStart(kit::gesture::Gesture& gesture);
  void OnTransformComplete(kit::gesture::Gesture& gesture);
  void OnFlick(kit::gesture::Gesture& gesture);

  void OnUpdateState() override;
  // The base class stores the state as an integer, so it is cast back here.
  State viewState() { return static_cast<State>(state().GetState()); }

  eng::Ref<eng::SceneObject> m_WeeklyArea;
  eng::Ref<eng::SceneObject> m_MonthlyArea;
  eng::Ref<eng::SceneObject> m_MyRankingArea;
  eng::Ref<RankingMenuScrollView> m_MenuScrollView;
  eng::Ref<RankingRankPointScrollView> m_RankPointScrollView;
  eng::Ref<RankingPlayerPointScrollView> m_PlayerPointScrollView;
  eng::Ref<RankingCardUseRateScrollView> m_CardUseRateScrollView;
  eng::Ref<RankingDeckShareNumScrollView> m_DeckShareNumScrollView;
  eng::Ref<RankingOrgWinRateViewItem> m_OrgWinRateViewItem;
  UIEvent::OnChangedRankingMenuType m_OnChangedRankingMenuType;
  // Raised by the pager buttons and by OnFlick; it asks for a direction and leaves the choice of
  // kind to the carousel.
  UIEvent::OnPagerAction m_OnPagerActionRankingMenuType;
  eng::ui::Event<RankingPeriodType> m_OnChangedRankingPeriodType;
  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressRankingUser m_OnPressDeckRecipe;
  eng::ui::Event<> m_OnPressMyRanking;
  eng::ui::Event<> m_OnPressClose;
  // Raised only when the auto-scroll arrives, not when a touch or a new Setup cuts it short.
  eng::ui::Event<> m_OnEndAutoScroll;
  eng::ui::Event<> m_OnPressSubTutorial;

  std::shared_ptr<RankingViewModel> model;
  // Decided once in OnTransformStart and read by OnFlick at the end of the same gesture.
  bool isFlick = false;
  // The next three fields are set together by ScrollToIndex and mean something only during
  // AutoScroll.
  float targetPosY = 0;
  eng::Ref<eng::RectTransform> targetRectTransform;
  eng::Ref<eng::ui::ScrollRect> targetScrollRect;

 private:
  // A toggle that is switched off also calls back; ignoring it leaves only the newly chosen kind.
  void KindToggle(bool on, RankingType kind) {
    if (on) m_OnChangedRankingMenuType.Invoke(kind);
  }
  void PeriodToggle(bool on, RankingPeriodType period) {
    if (on) m_OnChangedRankingPeriodType.Invoke(period);
  }
  std::string NoItemText() const;
  template <class List, class Rows>
  void ShowList(List* list, RankingType kind, const Rows& rows);
};

// Owns the selection, the fetch nodes and the model. Input is recorded at once but acted on in
// OnUpdateSelect, so a step is never interrupted from inside a view callback.
class RankingPresenter : public UIPresenter<RankingView> {
 public:
  static constexpr const char* kViewAsset = "UIRanking";
  // Requests from the view that wait until the running kind reaches WaitSelect.
  enum class Flag : int32_t { OnPressCardDetail = 0, OnPressDeckRecipe = 1, OnChangePeriodType = 2, OnPressSubTutorial = 3 };
  // The values must follow the order of RankingType, shifted by one, because OnUpdateSelect
  // converts between them by arithmetic.
  enum class State : int32_t { RatingPoint = 0, PlayerPoint = 1, CardUseRate = 2, DeckShareNum = 3, OrgWinRate = 4 };
  // Steps within one kind. Fetch must stay 0, as a kind that is newly entered starts there.
  enum class SubStateAction : int32_t { Fetch = 0, SubTutorial = 1, WaitSelect = 2, CardDetail = 3, DeckRecipe = 4 };
  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(RankingView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // The kind's fetch step: true once its rows are in the model; false while it runs and after a failure.
  bool FetchRankingDataState(SubState& state, RankingType kind, RankingPeriodType period);
  rx::Observable<rx::Unit> OnEndAutoScroll() const { return onEndAutoScroll->AsObservable(); }

  Korvet::nsFlag<Flag> flag;
  // The kind that was asked for; model->rankingType is the one being shown and follows when its
  // fetch starts.
  RankingType rankingType = RankingType::RankPoint;
  RankingPeriodType periodType = RankingPeriodType::Weekly;
  std::shared_ptr<RankingViewModel> model;
  // Null when no player data is loaded; rows then take the player info from the reply.
  std::shared_ptr<PlayerData::PlayerInfo> myPlayerInfo;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
  // Filled only by the card ranking, in row order, and empty for the other kinds.
  std::vector<std::shared_ptr<CardDetailViewModel>> cardDetailViewModels;
  // The player whose decks the DeckRecipe step searches for, set just before its flag.
  int64_t selectUserId = 0;
  // One holder per kind, as each fetch has its own node type; RunFetch resets it when the fetch
  // ends.
  NodeRef<FetchRankingRankPointData> fetchRankingRankPointData;
  NodeRef<FetchRankingPlayerPointData> fetchRankingPlayerPointData;
  NodeRef<FetchRankingCardData> fetchRankingCardData;
  NodeRef<FetchRankingDeckShareData> fetchRankingDeckShareData;
  NodeRef<FetchRankingOrgData> fetchRankingOrgData;

 private:
  void RunKind(SubState& kindState, RankingType kind);
  void OnPressMyRanking();
  template <class Fetch, class Make, class Read>
  bool RunFetch(SubState& state, NodeRef<Fetch>& holder, Make make, Read read);
  void ReadRankPoint(FetchRankingRankPointData& fetch);
  void ReadPlayerPoint(FetchRankingPlayerPointData& fetch);
  void ReadCard(FetchRankingCardData& fetch);
  void ReadDeckShare(FetchRankingDeckShareData& fetch);
  void ReadOrg(FetchRankingOrgData& fetch);
  // Created with the presenter, so rows can subscribe before any scroll has run.
  std::shared_ptr<rx::Subject<rx::Unit>> onEndAutoScroll = std::make_shared<rx::Subject<rx::Unit>>();
  // Shared by the help and card detail steps, which works because only one of them can be active
  // at a time.
  CloseWatch m_Child;
};

}  // namespace Vantor
