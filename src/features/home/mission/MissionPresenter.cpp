/*
 * Runs the missions screen as two nested states: the outer one is the open tab, and its child
 * walks Fetch, Check and WaitSelect, with WaitSubState or CardDetail as detours from WaitSelect. A
 * press that starts a mission call raises a flag and creates a connection node; UpdateTab later
 * takes the flag and polls the node, so the two must be set together. The tabs share one list
 * result and one view model, and isFetch decides whether entering Fetch asks the server or reuses
 * the held result. UpdateTab does nothing until OnLoaded has made the view model.
 */
#include "features/home/mission/MissionPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/SequenceJump.h"
#include "features/home/mission/MissionConnectionStates.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/ActionLimitGate.h"

namespace Vantor {

namespace {

using Toggle = MissionPresenter::MissionSelectToggle;
using Action = MissionPresenter::SubStateAction;

// One tab: its kind, select flag, list of the result, action limit and limit toast title.
struct MissionTab {
  MissionType type;
  Toggle toggle;
  // Names the member of the result that holds this tab's records, so the same code can read
  // whichever list a tab needs.
  MissionListGet::MissionList MissionListGet::Result::*list;
  ActionLimitType limit;
  const char* limitTitle;
};

// A new tab needs a row here and also a State, a case in tabState and a case in the outer switch
// of OnUpdateSelect; tabState sends an unlisted type to the Mission tab.
constexpr MissionTab kMissionTabs[] = {
    {MissionType::MISSION, Toggle::OnSelectMission, &MissionListGet::Result::daily_missions,
     ActionLimitType::MISSION_DAILY, "ActionLimit_MissionDaily"},
    {MissionType::ACHIEVEMENT, Toggle::OnSelectAchieve, &MissionListGet::Result::total_missions,
     ActionLimitType::MISSION_ACHIEVE, "ActionLimit_MissionArchive"},
    {MissionType::EVENT, Toggle::OnSelectEvent, &MissionListGet::Result::event_missions, ActionLimitType::MISSION_EVENT,
     "ActionLimit_MissionSpecial"},
};

// Null for a type without a row in the table; the callers test for it.
const MissionTab* TabOf(MissionType type) {
  for (const MissionTab& tab : kMissionTabs)
    if (tab.type == type) return &tab;
  return nullptr;
}

// A limit is active when the master data has a record for it at the current time. Without master
// data nothing counts as limited.
bool MissionLimitActive(ActionLimitType type) {
  const auto master = MasterDataManager::MasterDataSet();
  return master && master->GetActionLimit(type, TimeData::CreateTimeDataFromNow()) != nullptr;
}

// Points into `result`, so it is valid only while that result is held. The list behind the pointer
// can be absent too, which is why callers test both the pointer and what it points to.
const MissionListGet::MissionList* RecordsOf(const MissionListGet::Result* result, MissionType type) {
  const MissionTab* tab = TabOf(type);
  return result && tab ? &(result->*(tab->list)) : nullptr;
}

// An absent list counts 0 and null records are skipped.
int32_t ReceivableIn(const MissionListGet::MissionList* list) {
  int32_t n = 0;
  if (list && *list)
    for (const auto& record : **list)
      if (record && record->can_receive) ++n;
  return n;
}

void ToSubState(SubState& state, Action next) { state.SetState(static_cast<int>(next), true); }

}  // namespace

MissionPresenter::MissionPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : UIPresenter(parent, transform, std::move(setting)) {}

void MissionPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

MissionType MissionPresenter::Build() {
  VM* owner = vm();
  auto hint = owner && owner->cache ? owner->cache->GetOnce<HomeBannerCache>(CacheKey::HomeBanner) : nullptr;
  if (hint) {
    // The hint's number is compared with the MissionType values themselves. A hint to a limited
    // tab is dropped and the defaults below decide.
    const int32_t sub = hint->GetSubParamToInt();
    for (const MissionTab& tab : kMissionTabs)
      if (static_cast<int32_t>(tab.type) == sub && !MissionLimitActive(tab.limit)) return tab.type;
  }
  if (!MissionLimitActive(ActionLimitType::MISSION_DAILY)) return MissionType::MISSION;
  // With both daily and achievements limited the answer is EVENT, without a test of the event
  // limit, so a tab is always returned.
  return MissionLimitActive(ActionLimitType::MISSION_ACHIEVE) ? MissionType::EVENT : MissionType::ACHIEVEMENT;
}

std::optional<std::vector<MissionModelPtr>> MissionPresenter::GetMissionModels(MissionType type) const {
  // The qualifier is needed: this member hides the free function of the same name, which builds
  // the rows.
  auto rows = Vantor::GetMissionModels(missionListResult.get(), type);
  // A mission without a master row or a reward has nothing to show; its model logged why.
  if (rows)
    std::erase_if(*rows, [](const MissionModelPtr& row) { return !row->rewardData() || !row->rewardData()->reward1; });
  return rows;
}

void MissionPresenter::OnLoaded(MissionView& view) {
  missionViewModel = std::make_shared<MissionViewModel>(Build());
  // False while the list is still to come; WaitSelect sets it to true together with the rows.
  missionViewModel->noItem = false;
  view.Setup(*missionViewModel);
  if (const MissionTab* tab = TabOf(missionViewModel->missionType)) missionSelectToggle.Toggle(tab->toggle);
  NodeRef<MissionPresenter> self(this);
  // Added after the first Setup, so events the view raises while taking its opening tab do not
  // reach this presenter.
  view.m_OnPressMissionViewEvent.AddListener(eng::WeakForward(self, &MissionPresenter::OnPressMissionViewEvent));
  view.m_OnChangedMissionType.AddListener(eng::WeakForward(self, &MissionPresenter::OnChangedMissionType));
  view.m_OnPressMission.AddListener(eng::WeakForward(self, &MissionPresenter::OnPressMission));
  view.m_OnPressCard.AddListener(eng::WeakForward(self, &MissionPresenter::OnPressCard));
  view.m_OnPressClose.AddListener(eng::WeakListener(self, &MissionPresenter::OnPressClose));
  // Makes the first entry into Fetch ask the server, as there is no result to reuse yet.
  isFetch = true;
}

void MissionPresenter::Draw() {
  if (MissionView* v = view(); v && missionViewModel) v->Setup(*missionViewModel);
}

void MissionPresenter::Toast(const char* titleKey, const char* bodyKey) {
  StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_(titleKey), UI::T::_(bodyKey))->SubState(*this));
}

// An allowed press only toggles the select flag; runTab sees it on a later update and changes the
// state. On a limited tab the toast is shown and the view's toggle is put back to the tab the
// model still names.
void MissionPresenter::OnChangedMissionType(MissionType type) {
  const MissionTab* tab = TabOf(type);
  if (!tab || !missionViewModel) return;
  if (!ActionLimitGate::ToastIfLimited(*this, tab->limit, tab->limitTitle)) {
    missionSelectToggle.Toggle(tab->toggle);
    return;
  }
  if (MissionView* v = view()) v->SetToggleIsOn(missionViewModel->missionType);
}

void MissionPresenter::OnPressMissionViewEvent(MissionView::MissionViewEvent event) {
  // One mission call at a time: a press is ignored while a connection node is held, since a new
  // node would replace the one being polled.
  if (event != MissionView::MissionViewEvent::ReceiveAll || !missionViewModel || missionConnection) return;
  std::vector<MissionModelPtr> receivable;
  // The rows come from the view model, so this receives the waiting rewards of the tab shown, not
  // those of the other tabs.
  if (missionViewModel->missionModels)
    for (const auto& row : *missionViewModel->missionModels)
      if (row && row->missionData() && row->missionData()->can_receive) receivable.push_back(row);
  if (receivable.empty()) {
    Toast("Mission_ReceiveAllNoCountTitle", "Mission_ReceiveAllNoCountDescription");
    return;
  }
  missionFlag.AddFlag(MissionFlag::OnPressMissionReceiveAll);
  missionConnection = MakeNode<MissionReceiveAllState>(*this, std::move(receivable));
}

void MissionPresenter::OnPressMission(const UIEvent::MissionActionData& data) {
  if (!data.mission || !missionViewModel) return;
  switch (data.actionType) {
    case UIEvent::MissionActionType::Change:
      // Tested before the running call, so the toast appears even while another call is held.
      if (!missionViewModel->canChange) {
        Toast("Mission_ChangeChangedTitle", "Mission_ChangeChangedDescription");
        return;
      }
      if (missionConnection) return;
      missionFlag.AddFlag(MissionFlag::OnPressMissionChange);
      missionConnection = MakeNode<MissionChangeState>(*this, data.mission);
      return;
    case UIEvent::MissionActionType::Sequence:
      // Needs no connection node, so a jump is possible while a call runs.
      SequenceJump::Jump(vm(), data.mission->sequence(), true);
      return;
    case UIEvent::MissionActionType::Receive:
      if (missionConnection) return;
      missionFlag.AddFlag(MissionFlag::OnPressMissionReceive);
      missionConnection = MakeNode<MissionReceiveState>(*this, data.mission);
      return;
  }
}

void MissionPresenter::OnPressCard(const CardDetailViewModel& model) {
  // Keeps a copy, as the detail opens on a later update; another press before that replaces it.
  cardDetailViewModel = std::make_shared<CardDetailViewModel>(model);
  missionFlag.AddFlag(MissionFlag::OnPressMissionCard);
}

void MissionPresenter::OnPressClose() {
  auto answer = std::make_shared<UIAnswer::MissionCount>();
  // Adds up the counts of the tabs: 2, 0 and 3 waiting rewards add 5 to the answer.
  if (missionViewModel)
    for (const auto& [type, count] : missionViewModel->canReceiveMissionNumDic) answer->count += count;
  Close(answer, false);
}

void MissionPresenter::OnUpdateSelect(SubState& state) {
  const auto tabState = [](MissionType type) {
    switch (type) {
      case MissionType::ACHIEVEMENT: return State::Achieve;
      case MissionType::EVENT: return State::Event;
      default: return State::Mission;
    }
  };
  // Entering a tab restarts its child at Fetch, even when the list needs no new call, because
  // Fetch also moves the view model to the new tab.
  const auto runTab = [&](MissionType type) {
    if (state.IsOnEnter()) state.GetChild().SetState(static_cast<int>(Action::Fetch), true);
    UpdateTab(state.GetChild(), type);
    if (!state.IsState(static_cast<int>(tabState(type)))) return;  // closed
    // HasFlag leaves the toggle set. It keeps naming the selected tab, and once the state has
    // followed it the type test stops it from firing again.
    for (const MissionTab& tab : kMissionTabs)
      if (tab.type != type && missionSelectToggle.HasFlag(tab.toggle)) {
        state.SetState(static_cast<int>(tabState(tab.type)), true);
        return;
      }
  };
  switch (static_cast<State>(state.GetState())) {
    case State::Init:
      if (state.IsOnEnter()) state.SetState(static_cast<int>(tabState(missionViewModel ? missionViewModel->missionType
                                                                                        : MissionType::MISSION)),
                                            true);
      break;
    case State::Mission: runTab(MissionType::MISSION); break;
    case State::Achieve: runTab(MissionType::ACHIEVEMENT); break;
    case State::Event: runTab(MissionType::EVENT); break;
  }
}

void MissionPresenter::UpdateTab(SubState& state, MissionType type) {
  if (!missionViewModel) return;
  switch (static_cast<Action>(state.GetState())) {
    case Action::Fetch:
      if (state.IsOnEnter()) {
        // The tab left loses its new marks.
        if (const auto* shown = RecordsOf(missionListResult.get(), missionViewModel->missionType); shown && *shown)
          for (const auto& record : **shown)
            if (record) record->is_new = false;
        // Set after the loop above, which needs the old value to find the tab being left.
        missionViewModel->missionType = type;
        // Changing tabs with a fresh result goes straight to Check; after a successful receive or
        // change isFetch is true and the list is asked for again.
        if (!isFetch) {
          ToSubState(state, Action::Check);
          break;
        }
        missionViewModel->SetupCanCange();
        // The old rows are taken off the screen before the call, so they cannot be pressed while
        // it runs.
        missionViewModel->missionModels.reset();
        missionViewModel->noItem = false;
        Draw();
        fetchMissionData = MakeNode<FetchMissionData>(*this);
      }
      if (FetchMissionData* fetch = fetchMissionData.get()) {
        if (fetch->IsSucceed()) {
          missionListResult = fetch->data;
          // One result carries the lists of the three tabs, so all the counts are renewed
          // together.
          for (const MissionTab& tab : kMissionTabs)
            missionViewModel->canReceiveMissionNumDic[tab.type] = ReceivableIn(RecordsOf(missionListResult.get(), tab.type));
          // The node is ended before the reference is dropped; after Reset it could no longer be
          // reached from here.
          fetch->Kill();
          fetchMissionData.Reset();
          isFetch = false;
          ToSubState(state, Action::Check);
        } else if (fetch->IsFailed()) {
          fetch->Kill();
          fetchMissionData.Reset();
          // Without a list there is nothing to show: the screen closes with no answer and the
          // child state ends.
          Close(nullptr, false);
          state.Term();
        }
      }
      break;
    case Action::Check:
      if (state.IsOnEnter()) {
        newMissionIds.clear();
        // The marks are read but not cleared, so the rows built in WaitSelect still carry them.
        // They go when the tab is left, and a return to it without a new fetch then reports
        // nothing.
        if (const auto* records = RecordsOf(missionListResult.get(), type); records && *records)
          for (const auto& record : **records)
            if (record && record->is_new) newMissionIds.push_back(record->id);
        if (newMissionIds.empty()) {
          ToSubState(state, Action::WaitSelect);
          break;
        }
        missionConnection = MakeNode<MissionCheckState>(*this, static_cast<int32_t>(type), newMissionIds);
      }
      if (ConnectionStateBase* check = missionConnection.get()) {
        // Failure and cancel lead on just like success: the rows can be shown whether or not the
        // report arrived.
        if (check->IsSucceed() || check->IsFailed() || check->IsCanceled()) {
          check->Kill();
          missionConnection.Reset();
          ToSubState(state, Action::WaitSelect);
        }
      } else {
        ToSubState(state, Action::WaitSelect);
      }
      break;
    case Action::WaitSelect:
      if (state.IsOnEnter()) {
        missionViewModel->missionModels = GetMissionModels(type);
        missionViewModel->noItem = true;
        Draw();
      }
      // The || stops at the first flag it takes, so a card press raised in the same update stays
      // set until WaitSelect runs again.
      if (missionFlag.OneTimeFlag(MissionFlag::OnPressMissionReceive) ||
          missionFlag.OneTimeFlag(MissionFlag::OnPressMissionChange) ||
          missionFlag.OneTimeFlag(MissionFlag::OnPressMissionReceiveAll)) {
        ToSubState(state, Action::WaitSubState);
      } else if (missionFlag.OneTimeFlag(MissionFlag::OnPressMissionCard)) {
        ToSubState(state, Action::CardDetail);
      }
      break;
    case Action::WaitSubState: {
      ConnectionStateBase* call = missionConnection.get();
      if (!call) {
        ToSubState(state, Action::WaitSelect);
      } else if (call->IsCanceled() || call->IsFailed()) {
        call->Kill();
        missionConnection.Reset();
        ToSubState(state, Action::WaitSelect);
      } else if (call->IsSucceed()) {
        call->Kill();
        missionConnection.Reset();
        // The call succeeded, so the held list is out of date.
        isFetch = true;
        ToSubState(state, Action::Fetch);
      }
      break;
    }
    case Action::CardDetail:
      if (m_CardDetailStep.Run(state.IsOnEnter(), vm(), ConstDefines::CardDetailPlace::MISSION, cardDetailViewModel))
        ToSubState(state, Action::WaitSelect);
      break;
  }
}

}  // namespace Vantor
