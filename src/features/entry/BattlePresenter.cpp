/*
 * Runs the multiplayer menu as a two-state select phase fed by press bits. Setup stores the
 * requested type before it loads the view, OnLoaded wires the view's buttons to
 * OnPressUIBattleButton, and that handler turns an accepted press into a bit in m_BattleFlag.
 * OnUpdateSelect then reads the bits: WaitSelect changes sequence or enters Room, and Room opens
 * the child menu and waits for the same bit to close it. fastAnim travels from OnLoaded to
 * UpdateRoom when the menu opens straight into the room choice.
 */
#include "features/entry/BattlePresenter.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/app/ActionLimitType.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/BattleRoomSelectPresenter.h"
#include "features/entry/InviteManager.h"
#include "features/entry/LobbyCache.h"
#include "ui/animation/HomeSelectAnimation.h"
#include "ui/screens/ChildMenu.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/ActionLimitGate.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using SelectButton = HomeSelectAnimation::SelectButton;

}  // namespace

// ---- view

void BattleView::Setup(int64_t rankMatchPaneltyTimeAtUnix) {
  if (m_Title) m_Title->SetText(UI::T::_("Multi_HomeTitle"));
  if (m_RankBattleButton) m_RankBattleButton->Setup(static_cast<int>(ActionLimitType::BATTLE_RANK));
  if (m_FreeBattleButton) m_FreeBattleButton->Setup(static_cast<int>(ActionLimitType::BATTLE_FREE));
  if (m_RoomBattleButton) m_RoomBattleButton->Setup(static_cast<int>(ActionLimitType::BATTLE_LOBBY));
  if (m_PaneltyTimer) m_PaneltyTimer->Setup(UI::T::_("Common_Lock_RankMatch"), rankMatchPaneltyTimeAtUnix);
  if (m_RoomBadge) m_RoomBadge->DispExclamation(HoldsInvitation(vm()));
}

// Runs with the view's state update rather than once in Setup, so the rank button can follow the
// countdown while the menu stays open.
void BattleView::OnUpdateState() { GreyWhilePenalty(m_PaneltyTimer.get(), m_RankBattleButton.get()); }

// ---- presenter

void BattlePresenter::Setup(UIBattleType type) {
  battleType = type;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattlePresenter::OnLoaded(BattleView& view) {
  const auto player = PlayerDataManager::PlayerDataSet();
  const auto status = player ? player->GetPlayerStatus() : nullptr;
  // Without player data or a status the lock time passed on is 0.
  view.Setup(status ? status->rank_match_lock_time_at_unix : 0);
  NodeRef<BattlePresenter> self(this);
  view.m_OnPressUIBattleButton.AddListener(eng::WeakForward(self, &BattlePresenter::OnPressUIBattleButton));
  // Opening straight into the room choice raises the same bit as a press, so UpdateWaitSelect
  // treats both alike. The bit waits in m_BattleFlag until the select phase reads it.
  if (battleType == UIBattleType::Room) {
    fastAnim = true;
    m_BattleFlag.AddFlag(BattleFlag::OnPressRoom);
    HomeSelectAnimation::Select(view.m_Animator.get(), SelectButton::Right, fastAnim);
  }
}

void BattlePresenter::Toast(const std::string& title, const std::string& text) {
  StartSubState(ToastData::Build(ToastType::CommonImpossible, title, text)->SubState(*this));
}

void BattlePresenter::OnPressUIBattleButton(UIBattleType type) {
  battleType = type;
  switch (type) {
    case UIBattleType::Rank: {
      if (ActionLimitGate::ToastIfLimited(*this, ActionLimitType::BATTLE_RANK, "ActionLimit_BattleRank")) return;
      BattleView* v = view();
      // The action limit is checked first, so a player who is both limited and under the penalty
      // sees just the limit toast. Either way the rank bit stays down.
      if (v && v->IsPenaltyActive()) {
        Toast(UI::T::_("Common_Lock_RankMatch_Title"), UI::T::_("Common_Lock_RankMatch_Text"));
        return;
      }
      m_BattleFlag.AddFlag(BattleFlag::OnPressRank);
      return;
    }
    case UIBattleType::Free: Toast(kFreeClosedTitle, kFreeClosedText); return;
    case UIBattleType::Room:
      if (ActionLimitGate::ToastIfLimited(*this, ActionLimitType::BATTLE_LOBBY, "ActionLimit_BattleLobby")) return;
      m_BattleFlag.AddFlag(BattleFlag::OnPressRoom);
      return;
    default: return;
  }
}

void BattlePresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect: UpdateWaitSelect(state); break;
    case State::Room: UpdateRoom(state); break;
  }
}

void BattlePresenter::SetButtonsInteractable(bool rank, bool free, bool room) {
  BattleView* v = view();
  if (!v) return;
  if (v->m_RankBattleButton) v->m_RankBattleButton->SetInteractable(rank);
  if (v->m_FreeBattleButton) v->m_FreeBattleButton->SetInteractable(free);
  if (v->m_RoomBattleButton) v->m_RoomBattleButton->SetInteractable(room);
}

void BattlePresenter::UpdateWaitSelect(SubState& state) {
  if (state.IsOnEnter()) SetButtonsInteractable(true, true, true);
  // One bit is served per update, rank first. Taking it through OneTimeFlag matters for the room
  // bit: were it still raised on the next update, UpdateRoom would read it as the closing press.
  if (m_BattleFlag.OneTimeFlag(BattleFlag::OnPressRank)) {
    ChangeSequenceWithItsEffect(vm(), SequenceType::RankBattle, false);
    state.Term();
  } else if (m_BattleFlag.OneTimeFlag(BattleFlag::OnPressFree)) {
    ChangeSequenceWithItsEffect(vm(), SequenceType::FreeBattle, false);
    state.Term();
  } else if (m_BattleFlag.OneTimeFlag(BattleFlag::OnPressRoom)) {
    state.SetState(static_cast<int>(State::Room), true);
  }
}

void BattlePresenter::UpdateRoom(SubState& state) {
  BattleView* v = view();
  eng::anim::Animator* animator = v ? v->m_Animator.get() : nullptr;
  if (state.IsOnEnter()) {
    HomeSelectAnimation::Select(animator, SelectButton::Right, fastAnim);
    NodeRef<BattlePresenter> self(this);
    // The child menu gets a relay to this presenter's OnPressRoom bit, so its cancel and a second
    // press of the room button end in the same check below.
    IUIPresenter* menu = OpenChildMenu(*this, UIType::Multi_RoomSelect, battleRoomSelectPresenter,
                                       eng::WeakRelay(self, &BattlePresenter::m_BattleFlag, BattleFlag::OnPressRoom));
    if (auto* typed = dynamic_cast<BattleRoomSelectPresenter*>(menu)) typed->Setup(fastAnim);
    // Room stays pressable because its second press closes the sub-menu; rank and free come back
    // when WaitSelect is entered again.
    SetButtonsInteractable(false, false, true);
    // Cleared after both uses above, so the fast variant applies to the first opening alone.
    fastAnim = false;
    return;
  }
  if (!m_BattleFlag.OneTimeFlag(BattleFlag::OnPressRoom)) return;
  HomeSelectAnimation::Back(animator, SelectButton::Right);
  CloseChildMenu(battleRoomSelectPresenter);
  state.SetState(static_cast<int>(State::WaitSelect), true);
}

}  // namespace Vantor
