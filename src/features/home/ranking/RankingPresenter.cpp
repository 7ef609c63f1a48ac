/*
 * Runs the rankings screen as a view that raises events and a presenter that polls state machines
 * each update. Listeners added in OnLoaded only record what was chosen: a kind in rankingType,
 * other requests as flags. OnUpdateSelect holds one outer state per kind and lets RunKind step its
 * child through fetch, help, waiting, card detail and deck search. A finished fetch is copied by a
 * Read method into the model the view shares, and RankingView::Setup must then run again to show
 * it. OnLoaded has to come first, since it creates that model.
 */
#include "features/home/ranking/RankingPresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/T.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/WeakClose.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/PoolScrollContent.h"

namespace Vantor {

namespace {

using Korvet::nsSceneObjectExtensions;

// The number under which the player data is asked whether this screen's help has been read.
constexpr int32_t kRankingHelp = 10;

// The rows of a player kind: the server's entries in order, then the player's own entry when the list lacks it.
template <class Row, class Result>
std::vector<Row> RankingPlayerRows(const Result* data, const PlayerData::PlayerInfo* me,
                                   const rx::Observable<rx::Unit>& onEnd, int64_t Row::*points) {
  // A missing or empty list gives no rows at all, even when the reply carries the player's own
  // ranking, so the no-item text can show.
  std::vector<Row> rows;
  if (!data || !data->ranking_list || data->ranking_list->empty()) return rows;
  for (const auto& entry : *data->ranking_list) {
    // Null entries are skipped, so a row's index may differ from its place in the reply.
    if (!entry) continue;
    Row row;
    // The row types name their score field differently, so the caller passes a member pointer and
    // one template fills them all.
    row.ranking = entry->rank;
    row.*points = entry->point;
    row.playerInfo = entry->player_info;
    row.onEndAutoScroll = onEnd;
    rows.push_back(std::move(row));
  }
  // Rows without player info cannot match, and without a known player the answer is false.
  const bool listed = me && std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
                        return row.playerInfo && row.playerInfo->player_id == me->player_id;
                      });
  // With 100 listed players and the own rank at 350, the own row is added at index 100 and still
  // shows 350. GetMyRankingIndex can then find it like any other row.
  if (data->player_ranking && !listed) {
    Row own;
    own.ranking = data->player_ranking->rank;
    own.*points = data->player_ranking->point;
    // The local player data wins over the reply's, and it is copied so that the row owns its own
    // object.
    own.playerInfo = me ? std::make_shared<PlayerData::PlayerInfo>(*me) : data->player_ranking->player_info;
    own.onEndAutoScroll = onEnd;
    rows.push_back(std::move(own));
  }
  return rows;
}

}  // namespace

// ---- view

std::string RankingView::NoItemText() const {
  // The unaggregated flag picks the text for results still being counted. Without a model the
  // plain no-item text is used.
  return UI::T::_(model && model->isUnaggregated ? "Ranking_Aggregating" : "Ranking_NoItem");
}

// Shows the list if its kind is the model's and resets it otherwise, so at most one list is
// active. It reads model unchecked, which Setup has tested before calling.
template <class List, class Rows>
void RankingView::ShowList(List* list, RankingType kind, const Rows& rows) {
  if (!list) return;
  const bool shown = model->rankingType == kind;
  list->sceneObject().SetActive(shown);
  // A hidden list is reset as well, so it keeps no rows of an earlier kind. The model's isNoItem
  // goes along because an empty list means "nothing found" only after a fetch has finished.
  if (!shown || rows.empty())
    list->Reset(model->isNoItem, NoItemText());
  else
    list->Setup(this, rows);
}

// Safe to repeat with the same model: the presenter calls it on load, when a fetch starts and when
// it succeeds. A null model is stored, but nothing on screen changes.
void RankingView::Setup(std::shared_ptr<RankingViewModel> _model) {
  model = std::move(_model);
  if (!model) return;
  if (m_MyRankingArea) {
    const RankingType kind = model->rankingType;
    // Rank points have no period, matching the fetch for that kind, which takes none.
    const bool periods = kind != RankingType::RankPoint;
    nsSceneObjectExtensions::SetActiveChanged(m_WeeklyArea.get(), periods);
    nsSceneObjectExtensions::SetActiveChanged(m_MonthlyArea.get(), periods);
    // These are the kinds whose rows hold players, the same three that GetMyRankingIndex searches.
    const bool mine =
        kind == RankingType::RankPoint || kind == RankingType::PlayerPoint || kind == RankingType::DeckShareNum;
    nsSceneObjectExtensions::SetActiveChanged(m_MyRankingArea.get(), mine);
  }
  if (m_MenuScrollView) m_MenuScrollView->Setup(this, model->menuDatas);
  ShowList(m_RankPointScrollView.get(), RankingType::RankPoint, model->rankPointDatas);
  ShowList(m_PlayerPointScrollView.get(), RankingType::PlayerPoint, model->playerPointDatas);
  ShowList(m_CardUseRateScrollView.get(), RankingType::CardUseRate, model->cardUseRateDatas);
  ShowList(m_DeckShareNumScrollView.get(), RankingType::DeckShareNum, model->deckShareNumDatas);
  if (RankingOrgWinRateViewItem* gauge = m_OrgWinRateViewItem.get()) {
    const bool shown = model->rankingType == RankingType::OrgWinRate;
    gauge->sceneObject().SetActive(shown);
    // The gauge has no rows to count, so an empty rate table decides between drawing it and
    // showing the text.
    if (shown && !model->orgWinRateData.winRateDic.empty())
      gauge->Setup(model->orgWinRateData);
    else
      gauge->Reset(NoItemText());
  }
  // Stops an auto-scroll still under way, since its target position was worked out from the
  // previous rows.
  state().SetState(static_cast<int>(State::Wait));
}

void RankingView::SelectNextMenu(bool next) {
  if (!m_MenuScrollView) return;
  if (next)
    m_MenuScrollView->SelectNextCell();
  else
    m_MenuScrollView->SelectPrevCell();
}

namespace {

// The shown list's pooled content and scroll area, if any list is shown.
template <class List>
bool RankingShownList(List* list, PoolScrollContent*& content, eng::ui::ScrollRect*& area) {
  // Leaves both outputs untouched when it returns false, so the caller can try one list after
  // another.
  if (!list || !list->sceneObject().activeSelf()) return false;
  content = list->scrollContent();
  area = list->m_ScrollRect.get();
  return true;
}

}  // namespace

// Only records the target and enters AutoScroll; the movement itself happens in OnUpdateState. The
// chain of tests stops at the first active list, and with none active, as for the win rates, the
// call does nothing.
void RankingView::ScrollToIndex(int32_t index) {
  PoolScrollContent* content = nullptr;
  eng::ui::ScrollRect* area = nullptr;
  const bool any = RankingShownList(m_RankPointScrollView.get(), content, area) ||
                   RankingShownList(m_PlayerPointScrollView.get(), content, area) ||
                   RankingShownList(m_CardUseRateScrollView.get(), content, area) ||
                   RankingShownList(m_DeckShareNumScrollView.get(), content, area);
  if (!any || !content) return;
  targetScrollRect = area;
  targetPosY = content->GetPositionFromIndex(index, PoolScrollContent::Layout::Vertical);
  targetRectTransform = content->rectTransform();
  state().SetState(static_cast<int>(State::AutoScroll));
}

// Switches the scroll areas of all four lists, shown or not, so a change of kind during a drag
// leaves none of them disabled afterwards.
void RankingView::SetScrollRectEnable(bool on) {
  auto enable = [on](eng::ui::ScrollRect* area) {
    if (area) area->SetEnabled(on);
  };
  if (m_RankPointScrollView) enable(m_RankPointScrollView->m_ScrollRect.get());
  if (m_PlayerPointScrollView) enable(m_PlayerPointScrollView->m_ScrollRect.get());
  if (m_CardUseRateScrollView) enable(m_CardUseRateScrollView->m_ScrollRect.get());
  if (m_DeckShareNumScrollView) enable(m_DeckShareNumScrollView->m_ScrollRect.get());
}

// Moves the list towards targetPosY one step per update while in AutoScroll and does nothing in
// Wait.
void RankingView::OnUpdateState() {
  SubState& s = state();
  if (!s.IsState(static_cast<int>(State::AutoScroll))) return;
  eng::RectTransform* target = targetRectTransform.get();
  // The content can disappear during the scroll; the state then returns to Wait without raising
  // the end event.
  if (!target) {
    s.SetState(static_cast<int>(State::Wait));
    return;
  }
  // Remaining momentum would pull against the steps below, so it is stopped once on entry.
  if (s.IsOnEnter())
    if (eng::ui::ScrollRect* area = targetScrollRect.get()) area->StopMovement();
  eng::Vector3 at = target->localPosition();
  const float gap = targetPosY - at.y;
  if (std::fabs(gap) <= 0.01f) {
    at.y = targetPosY;
  } else {
    // A third of the way each frame, at least 0.01, never past the target.
    float step = gap * 0.33f;
    // The minimum step keeps a tiny gap from shrinking forever, and the next line caps it so that
    // it cannot overshoot.
    if (std::fabs(step) < 0.01f) step = gap > 0 ? 0.01f : -0.01f;
    if (std::fabs(step) > std::fabs(gap)) step = gap;
    at.y += step;
  }
  target->SetLocalPosition(at);
  // The scroll counts as done with less than 10 units left and stays where it is. From 0 to 100
  // the gap shrinks to 67, 44.9, 30.1, 20.2, 13.5 and 9.05, so it ends on the sixth step.
  if (std::fabs(targetPosY - at.y) < 10) {
    m_OnEndAutoScroll.Invoke();
    s.SetState(static_cast<int>(State::Wait));
  }
}

// A touch takes over from the auto-scroll, which then ends without its event. The first movement
// also decides whether the whole drag counts as sideways.
void RankingView::OnTransformStart(kit::gesture::Gesture& gesture) {
  state().SetState(static_cast<int>(State::Wait));
  const eng::Vector2 moved = gesture.screenPosition() - gesture.previousScreenPosition();
  const float x = std::fabs(moved.x), y = std::fabs(moved.y);
  const float length = std::sqrt(x * x + y * y);
  // True when the movement is more horizontal than vertical: (30, -10) gives 0.95 against 0.32.
  // The length test comes first to avoid dividing by zero, and an exact diagonal counts as
  // vertical.
  isFlick = length > 0 && x / length > y / length;
  // Keeps the list from scrolling during a sideways drag; OnTransformComplete enables it again.
  if (isFlick) SetScrollRectEnable(false);
}

void RankingView::OnTransformComplete(kit::gesture::Gesture&) { SetScrollRectEnable(true); }

// Pages only at the end of a gesture that OnTransformStart judged sideways. Moving left asks for
// the next kind and moving right for the previous one.
void RankingView::OnFlick(kit::gesture::Gesture& gesture) {
  if (!isFlick || gesture.state() != kit::gesture::GestureState::Ended || !model) return;
  auto* flick = dynamic_cast<kit::gesture::FlickGesture*>(&gesture);
  // Any other gesture type gives 0, which matches neither direction below.
  const float dx = flick ? flick->screenFlickVector().x : 0;
  const int32_t kind = static_cast<int32_t>(model->rankingType);
  // The bounds stop paging at the ends: no Next from OrgWinRate, no Prev from RankPoint.
  if (dx < 0 && kind <= static_cast<int32_t>(RankingType::DeckShareNum))
    m_OnPagerActionRankingMenuType.Invoke(UIEvent::PageAction::Next);
  else if (dx > 0 && kind > static_cast<int32_t>(RankingType::RankPoint))
    m_OnPagerActionRankingMenuType.Invoke(UIEvent::PageAction::Prev);
}

// ---- presenter

void RankingPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Restores the kind and period left in the cache, builds the model and connects the view's events.
// The first fetch is not started here but by the first OnUpdateSelect.
void RankingPresenter::OnLoaded(RankingView& v) {
  VM* owner = vm();
  if (auto left = owner && owner->cache ? owner->cache->GetOnce<RankingCache>(CacheKey::Ranking) : nullptr) {
    rankingType = left->rankingType;
    periodType = left->periodType;
  }
  const auto player = PlayerDataManager::PlayerDataSet();
  myPlayerInfo = player && player->GetPlayer() ? player->GetPlayerInfo() : nullptr;
  model = RankingViewModel::Build(rankingType, periodType);
  // Nothing has been fetched yet, so the empty lists must not claim that there are no items.
  model->isNoItem = false;
  model->isUnaggregated = false;
  v.Setup(model);

  // The listeners hold this reference and test it on each call, so an event that arrives after the
  // presenter is gone does nothing.
  NodeRef<RankingPresenter> self(this);
  // No flag is needed for a kind: OnUpdateSelect notices that rankingType differs from the kind it
  // is running.
  v.m_OnChangedRankingMenuType.AddListener([self](RankingType kind) {
    if (RankingPresenter* p = self.get()) {
      Debug::Log(Korvet::Format("ランキング切り替え：{0}", kind));
      p->rankingType = kind;
    }
  });
  v.m_OnPagerActionRankingMenuType.AddListener([self](UIEvent::PageAction action) {
    RankingPresenter* p = self.get();
    if (!p) return;
    static const char* const kNames[] = {"Prev", "Next", "First", "Last"};
    const auto index = static_cast<size_t>(action);
    Debug::Log(Korvet::Format("ランキングページャー切り替え：{0}", index < 4 ? kNames[index] : "?"));
    // The carousel knows two directions only, so every action other than Next moves back.
    if (RankingView* view = p->view()) view->SelectNextMenu(action == UIEvent::PageAction::Next);
  });
  // The flag waits until WaitSelect. A period chosen during a fetch therefore does not disturb it,
  // but causes a new fetch afterwards.
  v.m_OnChangedRankingPeriodType.AddListener([self](RankingPeriodType period) {
    if (RankingPresenter* p = self.get()) {
      Debug::Log(Korvet::Format("期間切り替え：{0}", period));
      p->periodType = period;
      p->flag.AddFlag(Flag::OnChangePeriodType);
    }
  });
  v.m_OnPressCard.AddListener([self](CardDetailViewModel& card) {
    if (RankingPresenter* p = self.get()) {
      Debug::Log(Korvet::Format("カード詳細：{0}", card.cardId));
      // A copy is kept because the detail screen opens in a later step, when the view's object may
      // have changed.
      p->cardDetailViewModel = std::make_shared<CardDetailViewModel>(card);
      p->flag.AddFlag(Flag::OnPressCardDetail);
    }
  });
  v.m_OnPressDeckRecipe.AddListener([self](int64_t playerId) {
    if (RankingPresenter* p = self.get()) {
      Debug::Log(Korvet::Format("デッキレシピ：{0}", playerId));
      p->selectUserId = playerId;
      p->flag.AddFlag(Flag::OnPressDeckRecipe);
    }
  });
  v.m_OnPressMyRanking.AddListener(eng::WeakListener(self, &RankingPresenter::OnPressMyRanking));
  // Passes the view's event on to the subject that the row data observes through OnEndAutoScroll.
  v.m_OnEndAutoScroll.AddListener([self] {
    if (RankingPresenter* p = self.get()) p->onEndAutoScroll->OnNext(rx::Unit{});
  });
  v.m_OnPressSubTutorial.AddListener(eng::WeakRelay(self, &RankingPresenter::flag, Flag::OnPressSubTutorial));
  v.m_OnPressClose.AddListener(WeakClose(self));
}

// Scrolls to the player's row, or shows a toast when the model has none, which includes kinds
// without player rows.
void RankingPresenter::OnPressMyRanking() {
  Debug::Log("自分のランキング");
  const int32_t index = model ? model->GetMyRankingIndex() : -1;
  if (index >= 0) {
    if (RankingView* v = view()) v->ScrollToIndex(index);
    return;
  }
  StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("Ranking_NoneMyRankingTitle"),
                                 UI::T::_("Ranking_NoneMyRankingDescription"))
                    ->SubState(*this));
}

void RankingPresenter::OnUpdateSelect(SubState& state) {
  // A change of kind switches the state in the same frame; the kind machine then starts at Fetch.
  for (int pass = 0; pass < 3; ++pass) {
    // The outer state is the kind's value minus one, so state 0 runs kind 1 and kind 4 is run by
    // state 3.
    const auto kind = static_cast<RankingType>(state.GetState() + 1);
    RunKind(state.GetChild(), kind);
    // Checked before looking at the kind, so a screen that is ending, for instance after a failed
    // fetch, does not start another one.
    if (state.IsTerm() || IsClosing()) return;
    if (rankingType == kind) return;
    const int32_t next = static_cast<int32_t>(rankingType) - 1;
    // A value outside the known kinds is ignored and the current state stays.
    if (next < 0 || next > static_cast<int32_t>(State::OrgWinRate)) return;
    state.SetState(next);
  }
}

// Repeats while a step changes the state, so steps that need no waiting pass in one frame. After a
// fetch with the help already read, it goes from Fetch through SubTutorial to WaitSelect and stops
// there in the third pass.
void RankingPresenter::RunKind(SubState& k, RankingType kind) {
  for (int pass = 0; pass < 4; ++pass) {
    const int before = k.GetState();
    switch (static_cast<SubStateAction>(before)) {
      case SubStateAction::Fetch:
        if (k.IsOnEnter()) {
          // Rows are dropped only when the kind changes. After a change of period the old ones
          // stay visible until the reply replaces them.
          if (model->rankingType != kind) model->ClearResults();
          model->rankingType = kind;
          model->periodType = periodType;
          // Both flags describe a finished reply, so they are cleared before the view is set up
          // for the wait.
          model->isNoItem = false;
          model->isUnaggregated = false;
          // ReadCard only appends to this list, so without the clear a second fetch would add its
          // cards behind the old ones.
          cardDetailViewModels.clear();
          if (RankingView* v = view()) v->Setup(model);
        }
        if (FetchRankingDataState(k.GetChild(), kind, periodType)) {
          // Set after every success, with or without rows, because ShowList looks at the rows
          // first. The view must be set up again to show the new data.
          model->isNoItem = true;
          if (RankingView* v = view()) v->Setup(model);
          k.SetState(static_cast<int>(SubStateAction::SubTutorial));
        } else if (k.GetChild().IsTerm()) {
          k.Term();
          return;
        }
        break;
      case SubStateAction::SubTutorial:
        if (k.IsOnEnter()) {
          const auto player = PlayerDataManager::PlayerDataSet();
          // Help opens by itself until it has been read, or at any time through its button.
          // Missing player data counts as unread.
          if (!flag.HasFlag(Flag::OnPressSubTutorial) && player && player->IsReadSubTutorial(kRankingHelp)) {
            k.SetState(static_cast<int>(SubStateAction::WaitSelect));
            break;
          }
          IUIPresenter* help = CreateScreen(vm(), UIType::SubTutorial);
          if (auto* typed = dynamic_cast<SubTutorialPresenter*>(help)) typed->Setup(SubTutorialType::Ranking);
          m_Child.Watch(help);
        }
        if (m_Child.TakeClosed()) {
          // The flag is deleted only after the help closes, because the entry test above still
          // needs it.
          flag.DelFlag(Flag::OnPressSubTutorial);
          k.SetState(static_cast<int>(SubStateAction::WaitSelect));
        }
        break;
      case SubStateAction::WaitSelect:
        // Handles one request per pass, in this order, and the others stay pending. The help flag
        // is only tested, not taken: without it the SubTutorial step would skip help that was
        // already read.
        if (flag.OneTimeFlag(Flag::OnPressCardDetail))
          k.SetState(static_cast<int>(SubStateAction::CardDetail));
        else if (flag.OneTimeFlag(Flag::OnPressDeckRecipe))
          k.SetState(static_cast<int>(SubStateAction::DeckRecipe));
        else if (flag.OneTimeFlag(Flag::OnChangePeriodType))
          k.SetState(static_cast<int>(SubStateAction::Fetch));
        else if (flag.HasFlag(Flag::OnPressSubTutorial))
          k.SetState(static_cast<int>(SubStateAction::SubTutorial));
        break;
      case SubStateAction::CardDetail:
        // The detail screen receives the pressed card and the cards ReadCard collected. Closing it
        // returns to WaitSelect without a new fetch.
        if (k.IsOnEnter()) {
          IUIPresenter* detail = CreateScreen(vm(), UIType::Card_Detail);
          if (auto* typed = dynamic_cast<CardDetailPresenter*>(detail))
            typed->Setup(ConstDefines::CardDetailPlace::RANKING, cardDetailViewModel, cardDetailViewModels);
          m_Child.Watch(detail);
        }
        if (m_Child.TakeClosed()) k.SetState(static_cast<int>(SubStateAction::WaitSelect));
        break;
      case SubStateAction::DeckRecipe:
        if (k.IsOnEnter()) {
          VM* owner = vm();
          auto request = std::make_shared<DeckRecipeCache>();
          request->menuType = DeckRecipeMenuType::List;
          request->searchData = DeckRecipeSearchData::Build(DeckSortType::SHARE);
          request->searchData->SetSearchUserId(selectUserId);
          request->returnSequence = SequenceType::Ranking;
          // The request must be in the cache before the sequence changes, since that is how the
          // chosen player's id reaches the deck screen.
          if (owner && owner->cache) owner->cache->Set(CacheKey::DeckRecipe, request);
          if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
            manager->ChangeSequence(SequenceType::DeckRecipe,
                                    manager->GetSequenceChangeScreenEffectType(SequenceType::DeckRecipe), false);
        }
        // No transition leaves this step, as the sequence change is expected to replace the
        // screen.
        break;
    }
    if (k.GetState() == before) return;
  }
}

// ---- fetches

template <class Fetch, class Make, class Read>
bool RankingPresenter::RunFetch(SubState& s, NodeRef<Fetch>& holder, Make make, Read read) {
  // State 0 means running and 1 finished. The node is created on entry only, so later calls just
  // poll it.
  if (!s.IsState(0)) return false;
  if (s.IsOnEnter()) holder = make();
  Fetch* fetch = holder.get();
  if (!fetch) return false;
  if (fetch->IsSucceed()) {
    // The result is read before Kill, because the data belongs to the fetch node.
    read(*fetch);
    fetch->Kill();
    holder.Reset();
    s.SetState(1);
    return true;
  }
  if (fetch->IsFailed()) {
    fetch->Kill();
    holder.Reset();
    // A failure closes the screen. False is returned here as it is while running, so RunKind
    // checks IsTerm to tell the two apart.
    Close(nullptr, false);
    s.Term();
  }
  return false;
}

// Called each update until it returns true. The period matters only on the call that creates the
// node, and rank points ignore it.
bool RankingPresenter::FetchRankingDataState(SubState& s, RankingType kind, RankingPeriodType period) {
  // A finished step stays finished.
  if (s.IsState(1)) return true;
  switch (kind) {
    case RankingType::RankPoint:
      return RunFetch(
          s, fetchRankingRankPointData, [this] { return MakeNode<FetchRankingRankPointData>(*this, true); },
          [this](FetchRankingRankPointData& f) { ReadRankPoint(f); });
    case RankingType::PlayerPoint:
      return RunFetch(
          s, fetchRankingPlayerPointData,
          [this, period] { return MakeNode<FetchRankingPlayerPointData>(*this, period, true); },
          [this](FetchRankingPlayerPointData& f) { ReadPlayerPoint(f); });
    case RankingType::CardUseRate:
      return RunFetch(
          s, fetchRankingCardData, [this, period] { return MakeNode<FetchRankingCardData>(*this, period, true); },
          [this](FetchRankingCardData& f) { ReadCard(f); });
    case RankingType::DeckShareNum:
      return RunFetch(
          s, fetchRankingDeckShareData,
          [this, period] { return MakeNode<FetchRankingDeckShareData>(*this, period, true); },
          [this](FetchRankingDeckShareData& f) { ReadDeckShare(f); });
    case RankingType::OrgWinRate:
      return RunFetch(
          s, fetchRankingOrgData, [this, period] { return MakeNode<FetchRankingOrgData>(*this, period, true); },
          [this](FetchRankingOrgData& f) { ReadOrg(f); });
    default:
      // Not a kind: finished at once with no rows.
      s.SetState(1);
      return true;
  }
}

// Replaces the rows and can only turn isUnaggregated on; RunKind clears that flag before each
// fetch. The two other player kinds work the same way.
void RankingPresenter::ReadRankPoint(FetchRankingRankPointData& fetch) {
  model->rankPointDatas = RankingPlayerRows<RankingRankPointScrollCellData>(
      fetch.data.get(), myPlayerInfo.get(), OnEndAutoScroll(), &RankingRankPointScrollCellData::rankPoint);
  if (fetch.data && fetch.data->unaggregated == 1) model->isUnaggregated = true;
}

void RankingPresenter::ReadPlayerPoint(FetchRankingPlayerPointData& fetch) {
  model->playerPointDatas = RankingPlayerRows<RankingPlayerPointScrollCellData>(
      fetch.data.get(), myPlayerInfo.get(), OnEndAutoScroll(), &RankingPlayerPointScrollCellData::playerPoint);
  if (fetch.data && fetch.data->unaggregated == 1) model->isUnaggregated = true;
}

void RankingPresenter::ReadDeckShare(FetchRankingDeckShareData& fetch) {
  model->deckShareNumDatas = RankingPlayerRows<RankingDeckShareNumScrollCellData>(
      fetch.data.get(), myPlayerInfo.get(), OnEndAutoScroll(), &RankingDeckShareNumScrollCellData::deckShareNum);
  if (fetch.data && fetch.data->unaggregated == 1) model->isUnaggregated = true;
}

void RankingPresenter::ReadCard(FetchRankingCardData& fetch) {
  model->cardUseRateDatas.clear();
  const auto* data = fetch.data.get();
  if (data && data->ranking_list)
    for (const auto& entry : *data->ranking_list) {
      if (!entry) continue;
      // Both lists skip the same null entries, so a card's row and its detail model share an
      // index.
      model->cardUseRateDatas.push_back({entry->rank, entry->rate, entry->m_card_id});
      cardDetailViewModels.push_back(std::make_shared<CardDetailViewModel>(
          CardDetailViewModel::Build(entry->m_card_id, 1, ConstDefines::CardDisplayType::Type_11, false)));
    }
  if (data && data->unaggregated == 1) model->isUnaggregated = true;
}

void RankingPresenter::ReadOrg(FetchRankingOrgData& fetch) {
  model->orgWinRateData = {};
  const auto* data = fetch.data.get();
  if (data && data->ranking_list)
    for (const auto& entry : *data->ranking_list) {
      // A faction named twice keeps its first rate.
      if (!entry || model->orgWinRateData.Find(static_cast<Org>(entry->org))) continue;
      model->orgWinRateData.winRateDic.emplace_back(static_cast<Org>(entry->org), entry->rate);
    }
  if (data && data->unaggregated == 1) model->isUnaggregated = true;
}

}  // namespace Vantor
