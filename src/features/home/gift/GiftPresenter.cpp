/*
 * Runs the gift box as two nested state machines: the outer state is the tab, and its child goes
 * from the fetch to waiting for a press, then to a receive flow or the card detail. View events do
 * not move these states themselves. They set a flag or the tab toggle, or start a receive node,
 * and OnUpdateSelect reads that on a later pass. Both tabs share giftDatas, which holds the list
 * fetched last and is empty while a fetch runs. A receive flow outlives a tab switch, because
 * giftConnection belongs to the presenter and not to a tab.
 */
#include "features/home/gift/GiftPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/home/mission/MissionDialogs.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using GiftStep = GiftPresenter::SubStateAction;
using GiftMenu = GiftView::GiftMenuType;

void ToGiftStep(SubState& state, GiftStep next) { state.SetState(static_cast<int>(next), true); }

// The models of a fetched list in the server's order; none for an absent list.
std::optional<std::vector<GiftModelPtr>> GiftModelsOf(
    const std::optional<std::vector<std::shared_ptr<PlayerData::TGift>>>& items) {
  if (!items) return std::nullopt;
  std::vector<GiftModelPtr> out;
  // Null entries are dropped, so giftCount can be lower than the server's number of items: three
  // items with one null count as 2.
  for (const auto& gift : *items)
    if (gift) out.push_back(std::make_shared<GiftModel>(gift));
  return out;
}

// Polls a fetch: the fetched list once it succeeded (and kills it), none while it runs; `failed` on failure.
template <class Fetch>
bool TakeGiftFetch(NodeRef<Fetch>& node, std::optional<std::vector<GiftModelPtr>>& list, bool& failed) {
  Fetch* fetch = node.get();
  // A node that is gone counts as a failed fetch; otherwise the tab would wait for it without end.
  if (!fetch) {
    failed = true;
    return true;
  }
  if (fetch->IsSucceed()) {
    // The list is taken before the Kill below. The models share ownership of the gift records, so
    // they stay valid after the fetch is gone.
    list = GiftModelsOf(fetch->data ? fetch->data->_items : std::nullopt);
  } else if (!fetch->IsFailed()) {
    return false;
  } else {
    failed = true;
  }
  fetch->Kill();
  node.Reset();
  return true;
}

}  // namespace

void GiftPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void GiftPresenter::OnLoaded(GiftView& view) {
  view.Setup(GiftMenu::Recieve, std::nullopt, false);
  NodeRef<GiftPresenter> self(this);
  view.m_OnPressGiftViewEvent.AddListener(eng::WeakForward(self, &GiftPresenter::OnPressGiftViewEvent));
  view.m_OnPressGift.AddListener(eng::WeakForward(self, &GiftPresenter::OnPressGift));
  view.m_OnChangedGiftMenuType.AddListener(eng::WeakForward(self, &GiftPresenter::OnChangedGiftMenuType));
  view.m_OnPressCard.AddListener(eng::WeakForward(self, &GiftPresenter::OnPressCard));
  view.m_OnPressClose.AddListener(eng::WeakListener(self, &GiftPresenter::OnPressClose));
}

// Only records the wanted tab. OnUpdateSelect compares it with the running tab and makes the
// switch.
void GiftPresenter::OnChangedGiftMenuType(GiftMenu type) {
  giftSelectToggle.Toggle(type == GiftMenu::RecieveHistory ? GiftSelectToggle::OnSelectHistory
                                                           : GiftSelectToggle::OnSelectGift);
}

void GiftPresenter::OnPressGiftViewEvent(GiftView::GiftViewEvent event) {
  if (event != GiftView::GiftViewEvent::ReceiveAll) return;
  Debug::Log("一括受け取り");
  // giftDatas is unset during a fetch, so a press before the list has arrived gets this toast too.
  if (!giftDatas || giftDatas->empty()) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("Gift_BundleNoCountTitle"),
                                   UI::T::_("Gift_BundleNoCountDescription"))
                      ->SubState(*this));
    return;
  }
  // One receive flow at a time.
  if (giftConnection) return;
  // The flag sends WaitSelect on to WaitSubState, where the outcome of the node started here is
  // read.
  giftFlag.AddFlag(GiftFlag::OnPressGiftReceiveAll);
  // The flow takes its list by value, so a tab switch that clears giftDatas does not change what
  // it receives.
  giftConnection = MakeNode<GiftReceiveAllState>(*this, *giftDatas);
}

void GiftPresenter::OnPressGift(const GiftModel& gift) {
  Debug::Log("ギフト受け取り");
  if (giftConnection) return;
  giftFlag.AddFlag(GiftFlag::OnPressGiftReceive);
  // The event only lends the gift, so the flow gets a model of its own, which shares the same gift
  // record and reward data.
  giftConnection = MakeNode<GiftReceiveState>(*this, std::make_shared<GiftModel>(gift));
}

void GiftPresenter::OnPressCard(const CardDetailViewModel& model) {
  Debug::Log("カード選択");
  // Kept as a member because the CardDetail step reads it on later updates, after this event has
  // ended.
  cardDetailViewModel = std::make_shared<CardDetailViewModel>(model);
  giftFlag.AddFlag(GiftFlag::OnPressGiftCard);
}

void GiftPresenter::OnPressClose() {
  auto answer = std::make_shared<UIAnswer::GiftCount>();
  // giftCount changes only when a gift list fetch succeeds, so closing from the history tab still
  // answers the count of the gift tab. It is 0 when no such fetch has succeeded yet.
  answer->count = giftCount;
  Close(answer, false);
}

void GiftPresenter::Draw(GiftMenu menuType, bool noItem) {
  if (GiftView* v = view()) v->Setup(menuType, giftDatas, noItem);
}

void GiftPresenter::OnUpdateSelect(SubState& state) {
  const auto runTab = [&](State tab, GiftMenu menuType, GiftSelectToggle other, State otherTab) {
    // Entering a tab puts the child back to Fetch whatever step the other tab left it in, so a
    // list of the old tab is not taken for one of the new.
    if (state.IsOnEnter()) state.GetChild().SetState(static_cast<int>(GiftStep::Fetch), true);
    UpdateTab(state.GetChild(), menuType);
    // A failed fetch closes the box and terms the child inside UpdateTab. The toggle must not then
    // start the other tab in a closing box.
    if (!state.IsState(static_cast<int>(tab)) || state.GetChild().IsTerm()) return;  // closed
    if (giftSelectToggle.HasFlag(other)) state.SetState(static_cast<int>(otherTab), true);
  };
  switch (static_cast<State>(state.GetState())) {
    case State::Gift: runTab(State::Gift, GiftMenu::Recieve, GiftSelectToggle::OnSelectHistory, State::History); break;
    case State::History:
      runTab(State::History, GiftMenu::RecieveHistory, GiftSelectToggle::OnSelectGift, State::Gift);
      break;
  }
}

bool GiftPresenter::PollFetch(SubState& state, GiftMenu menuType) {
  bool failed = false;
  std::optional<std::vector<GiftModelPtr>> list;
  bool ended = false;
  if (menuType == GiftMenu::Recieve) {
    ended = TakeGiftFetch(fetchGiftData, list, failed);
    if (ended && !failed) giftCount = list ? static_cast<int32_t>(list->size()) : 0;
  } else {
    ended = TakeGiftFetch(fetchGiftHistoryData, list, failed);
  }
  if (!ended) return false;
  if (failed) {
    // The fetch has shown its error dialog.
    Close(nullptr, false);
    state.Term();
    return true;
  }
  // Stored before Draw, which reads giftDatas. Here noItem is true, since an empty list is now a
  // result and not a fetch still under way.
  giftDatas = std::move(list);
  Draw(menuType, true);
  ToGiftStep(state, GiftStep::WaitSelect);
  return true;
}

void GiftPresenter::UpdateTab(SubState& state, GiftMenu menuType) {
  switch (static_cast<GiftStep>(state.GetState())) {
    case GiftStep::Fetch:
      if (state.IsOnEnter()) {
        // A fetch of the tab left behind is no longer read.
        for (NodeRef<FetchDataState> stale : {NodeRef<FetchDataState>(fetchGiftData.get()),
                                              NodeRef<FetchDataState>(fetchGiftHistoryData.get())})
          if (FetchDataState* fetch = stale.get()) fetch->Kill();
        fetchGiftData.Reset();
        fetchGiftHistoryData.Reset();
        // Cleared before Draw so that the rows of the previous list do not stay up during the
        // fetch.
        giftDatas.reset();
        Draw(menuType, false);
        if (menuType == GiftMenu::Recieve)
          fetchGiftData = MakeNode<FetchGiftData>(*this);
        else
          fetchGiftHistoryData = MakeNode<FetchGiftHistoryData>(*this);
      }
      PollFetch(state, menuType);
      break;
    case GiftStep::WaitSelect:
      // The receive flags come before the card flag, so a card pressed along with a receive stays
      // flagged until the flow is over.
      if (giftFlag.OneTimeFlag(GiftFlag::OnPressGiftReceive) || giftFlag.OneTimeFlag(GiftFlag::OnPressGiftReceiveAll))
        ToGiftStep(state, GiftStep::WaitSubState);
      else if (giftFlag.OneTimeFlag(GiftFlag::OnPressGiftCard))
        ToGiftStep(state, GiftStep::CardDetail);
      else if (giftConnection)  // started before a tab switch: its outcome is read here
        ToGiftStep(state, GiftStep::WaitSubState);
      break;
    case GiftStep::WaitSubState: {
      GiftConnectionBase* call = giftConnection.get();
      if (!call) {
        ToGiftStep(state, GiftStep::WaitSelect);
      } else if (call->IsCanceled() || call->IsFailed()) {
        // The list stays as it is after a cancel or a failure. Giftconnection must be reset,
        // because the press handlers ignore presses while it is set.
        call->Kill();
        giftConnection.Reset();
        ToGiftStep(state, GiftStep::WaitSelect);
      } else if (call->IsSucceed()) {
        call->Kill();
        giftConnection.Reset();
        // Back to Fetch rather than WaitSelect, so that the list and giftCount come from the
        // server again after the receipt.
        ToGiftStep(state, GiftStep::Fetch);
      }
      break;
    }
    case GiftStep::CardDetail:
      if (m_CardDetailStep.Run(state.IsOnEnter(), vm(), ConstDefines::CardDetailPlace::GIFT, cardDetailViewModel))
        ToGiftStep(state, GiftStep::WaitSelect);
      break;
  }
}

}  // namespace Vantor
