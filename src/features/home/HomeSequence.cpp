/*
 * Runs the requests that come before the home screen one state at a time, then creates the screen
 * and hands it the results. A fetch state starts its node on entry and polls it on later updates;
 * on success it keeps the data, drops the node and moves on. A failed invite request is passed
 * over, while the other requests end the sequence through FailToTitle. Sequence changes are
 * disabled on entering the home data request and enabled again in OpenHome.
 */
#include "features/home/HomeSequence.h"

#include <string>

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/entry/InviteManager.h"
#include "features/home/HomePresenter.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

HomeSequence::HomeSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

// Takes the reference itself, so Reset empties the caller's member. Only the title request depends
// on the VM; the fetch is dropped and the state terminated without one too.
template <class F>
void HomeSequence::FailToTitle(NodeRef<F>& fetch, SubState& state) {
  if (VM* owner = vm(); owner && owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::Title,
                                    owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::Title), false);
  if (F* f = fetch.get()) f->Kill();
  fetch.Reset();
  state.Term();
}

// Both calls pass this sequence, so a block set here is lifted by the matching call from the same
// object.
void HomeSequence::SetSequenceChangeBlocked(bool blocked) {
  VM* owner = vm();
  if (!owner || !owner->sequence) return;
  SequenceChangeState& changes = owner->sequence->GetSequenceChangeState();
  if (blocked) {
    changes.SetDisable(*this);
  } else {
    changes.SetEnable(*this);
  }
}

void HomeSequence::OnUpdateSequence(SubState& state) {
  // Read once before the switch, because the cases may move the state on.
  const bool entered = state.IsOnEnter();
  switch (static_cast<State>(state.GetState())) {
    case State::FetchLoginBonusData:
      if (entered) fetchLoginBonusData = MakeNode<FetchLoginBonusData>(*this);
      if (FetchLoginBonusData* f = fetchLoginBonusData.get()) {
        if (f->IsSucceed()) {
          // Taken before Kill, since the node is not touched after it; the later fetch states keep
          // the same order.
          loginBonusData = f->data;
          f->Kill();
          fetchLoginBonusData.Reset();
          state.Next(true);
        } else if (f->IsFailed()) {
          FailToTitle(fetchLoginBonusData, state);
        }
      }
      break;
    case State::FetchShopOneTimeNewData:
      if (entered) fetchShopOneTimeNewData = MakeNode<FetchShopOneTimeNewData>(*this);
      if (FetchShopOneTimeNewData* f = fetchShopOneTimeNewData.get()) {
        if (f->IsSucceed()) {
          oneTimeShopNewResponseData = f->data;
          f->Kill();
          fetchShopOneTimeNewData.Reset();
          state.Next(true);
        } else if (f->IsFailed()) {
          FailToTitle(fetchShopOneTimeNewData, state);
        }
      }
      break;
    case State::FetchHomeData:
      if (entered) {
        SetSequenceChangeBlocked(true);
        fetchHomeData = MakeNode<FetchHomeData>(*this);
      }
      if (FetchHomeData* f = fetchHomeData.get()) {
        if (f->IsSucceed()) {
          homeData = f->data;
          f->Kill();
          fetchHomeData.Reset();
          state.Next(true);
        } else if (f->IsFailed()) {
          FailToTitle(fetchHomeData, state);
        }
      }
      break;
    case State::CheckInvite:
      if (entered) fetchInviteData = MakeNode<FetchInviteData>(*this, true, false);
      if (FetchInviteData* f = fetchInviteData.get()) {
        InviteManager* invites = vm() ? vm()->inviteManager.get() : nullptr;
        if (f->IsSucceed()) {
          // A successful answer without a list leaves the invite manager as it is.
          if (invites && f->data && f->data->invite_list) invites->OnListReceived(*f->data->invite_list);
          f->Kill();
          fetchInviteData.Reset();
          state.Next(true);
        } else if (f->IsFailed()) {
          f->Kill();
          fetchInviteData.Reset();
          if (invites) invites->ClearInvite();
          state.Next(true);
        }
      }
      break;
    case State::FetchMissionNewBieData:
      if (entered) {
        auto master = MasterDataManager::MasterDataSet();
        // Missing master data counts as no beginner missions: no request is made,
        // missionNewbieData is not set, and Setup has to cope with null.
        if (!master || !master->IsNewbieMission()) {
          state.Next(true);
          break;
        }
        fetchMissionNewBieData = MakeNode<FetchMissionNewBieData>(*this);
      }
      if (FetchMissionNewBieData* f = fetchMissionNewBieData.get()) {
        if (f->IsSucceed()) {
          missionNewbieData = f->data;
          f->Kill();
          fetchMissionNewBieData.Reset();
          state.Next(true);
        } else if (f->IsFailed()) {
          FailToTitle(fetchMissionNewBieData, state);
        }
      }
      break;
    case State::LoginBonus:
      state.Next(true);
      break;
    case State::Home:
      if (entered) OpenHome();
      break;
  }
}

void HomeSequence::OpenHome() {
  // Comes before the checks, so an early return below cannot leave the block in place.
  SetSequenceChangeBlocked(false);
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  if (!controller) return;
  IUIPresenter* screen = controller->Create(UIType::Home_Top, false);
  // The cast yields null for a missing screen as well as for another class, so one check covers
  // both.
  auto* home = dynamic_cast<HomePresenter*>(screen);
  if (!home) return;
  home->Setup(homeData, oneTimeShopNewResponseData, missionNewbieData, loginBonusData);
  // The listener gets a NodeRef instead of a raw pointer, as the screen's event may outlive this
  // sequence.
  NodeRef<HomeSequence> self(this);
  home->onSetupDone().AddListener(eng::WeakListener(self, &HomeSequence::AddSequenceFlag, SequenceFlag::SetupDone));
}

}  // namespace Vantor
