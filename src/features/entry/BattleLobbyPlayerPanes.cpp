/*
 * Turns a room Player into what the two lobby panes show, and presses on them into actions. Each
 * presenter keeps the latest player and room values and builds a fresh view model from them, both
 * when the view loads and at an Update, so an Update that comes before the view exists is not
 * lost. Own-pane presses act at once. Opponent-pane presses set a bit in lobbyFlag, which
 * OnUpdateSelect picks up in WaitSelect and turns into a sub state that runs one screen, dialog or
 * request and then goes back to WaitSelect.
 */
#include "features/entry/BattleLobbyPlayerPanes.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/entry/BattleLobbyRewardPresenter.h"
#include "features/entry/RoomFetchStates.h"
#include "features/entry/SeasonRankingView.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/services/device/Device.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/CreateScreen.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace Vantor {

namespace {

void ShowPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (eng::SceneObject* object = part.get()) object->SetActive(on);
}

const char* YourTrigger(BattleLobbyYourViewModel::State state) {
  return state == BattleLobbyYourViewModel::State::Ready ? "Ready" : "Wait";
}

// The strings have to match the trigger names in the pane's animator. The return after the switch
// covers a value outside the enum.
const char* OpponentTrigger(BattleLobbyOpponentViewModel::State state) {
  switch (state) {
    case BattleLobbyOpponentViewModel::State::NotInvite: return "NotInvite";
    case BattleLobbyOpponentViewModel::State::Invite: return "Invite";
    case BattleLobbyOpponentViewModel::State::Wait: return "Wait";
    case BattleLobbyOpponentViewModel::State::Ready: return "Ready";
  }
  return "NotInvite";
}

}  // namespace

// ---- models

void BattleLobbyPlayerBlockModel::Fill(const std::shared_ptr<Player>& player) {
  // Without a player the block keeps the values it had, so callers fill a newly made model.
  if (!player) return;
  iconId = player->IconId;
  userName = player->Name.value_or("");
  titleId = player->TitleId;
  rankId = player->RankId;
  winCount = kWinCount;
}

// Returns a model in every case. Without a player it is the default one: Wait, and room 0 whatever
// roomId was passed.
std::shared_ptr<BattleLobbyYourViewModel> BattleLobbyYourViewModel::Build(const std::shared_ptr<Player>& player,
                                                                          int32_t roomId) {
  auto model = std::make_shared<BattleLobbyYourViewModel>();
  if (!player) return model;
  model->Fill(player);
  model->state = player->IsReady ? State::Ready : State::Wait;
  model->roomId = roomId;
  return model;
}

std::shared_ptr<BattleLobbyOpponentViewModel> BattleLobbyOpponentViewModel::Build(const std::shared_ptr<Player>& player,
                                                                                  bool invite, bool isFriend,
                                                                                  bool isGuest) {
  auto model = std::make_shared<BattleLobbyOpponentViewModel>();
  if (!player) {
    // An empty slot has two looks: Invite while an invitation is marked, NotInvite otherwise.
    model->state = invite ? State::Invite : State::NotInvite;
    return model;
  }
  model->Fill(player);
  // Once a player is present invite plays no part; IsReady alone decides.
  model->state = player->IsReady ? State::Ready : State::Wait;
  model->isFriend = isFriend;
  model->isGuest = isGuest;
  return model;
}

// ---- the profile block

BattleLobbyPlayerView::BattleLobbyPlayerView(const BattleLobbyPlayerView&) = default;

ManagedPrefab<eng::SceneObject>& BattleLobbyPlayerView::Avatar() {
  return PrefabOnAnchor(m_Avatar, this, m_AvatarAnchor.get());
}

ManagedPrefab<eng::SceneObject>& BattleLobbyPlayerView::Title() {
  return PrefabOnAnchor(m_Title, this, m_TitleAnchor.get());
}

void BattleLobbyPlayerView::SetupBlock(const BattleLobbyPlayerBlockModel& block) {
  // The returned rank row supplies the rank text: no row gives "Unknown", a row without a name
  // gives an empty text.
  const std::shared_ptr<MasterData::MRank> rank = ShowPlayerAssetsOf(*this, block.iconId, block.rankId, block.titleId);
  if (m_UserName) m_UserName->SetText(block.userName);
  if (m_RankText) m_RankText->SetText(rank ? rank->name.value_or("") : std::string("Unknown"));
  // The sprite name comes from block.rankId and not from the rank row, so the load starts even
  // when no row was found.
  if (m_RankNameImage.image())
    m_RankNameImage.LoadAsync(*this, rank_view::kRankAtlas, rank_view::RankLabelSprite(block.rankId), false);
  if (m_WinCount) m_WinCount->SetText(Korvet::Format("{0}", block.winCount));
}

void BattleLobbyPlayerView::SetState(const char* trigger) {
  if (eng::anim::Animator* animator = m_Animator.get()) animator->SetTrigger(trigger);
}

void BattleLobbyYourView::Setup(std::shared_ptr<BattleLobbyYourViewModel> _model) {
  // A null model is replaced by a default one, so model is non-null after Setup and can be
  // dereferenced below.
  model = _model ? std::move(_model) : std::make_shared<BattleLobbyYourViewModel>();
  SetupBlock(*model);
  if (m_RoomIdText) m_RoomIdText->SetText(UI::T::_("BattleRoom_RoomID", {model->roomId}));
  SetState(YourTrigger(model->state));
}

void BattleLobbyYourView::OnPressCopyRoomId() {
  // Passes the number as plain text, 1234 as "1234". Before the first Setup there is no model and
  // the text is "0".
  m_OnPressCopyRoomId.Invoke(Korvet::Format("{0}", model ? model->roomId : 0));
}

void BattleLobbyOpponentView::Setup(std::shared_ptr<BattleLobbyOpponentViewModel> _model) {
  model = _model ? std::move(_model) : std::make_shared<BattleLobbyOpponentViewModel>();
  SetupBlock(*model);
  // isGuest means that the local player is not the host, and only the host may kick.
  ShowPart(m_KickFriendButton, !model->isGuest);
  ShowPart(m_FriendRequestButton, !model->isFriend);
  // The waiting text belongs to the Wait look; in the other states the label keeps its last text.
  if (model->state == BattleLobbyOpponentViewModel::State::Wait && m_InvitingText)
    m_InvitingText->SetText(UI::T::_(model->isFriend ? "BattleRoom_FriendWating" : "BattleRoom_OpponentWaiting"));
  SetState(OpponentTrigger(model->state));
}

// ---- own pane

void BattleLobbyYourPresenter::Setup(std::shared_ptr<Player> _player, int32_t _roomId, bool _hasReward) {
  // The values are stored before the load starts because OnLoaded builds the first model from
  // them.
  player = std::move(_player);
  roomId = _roomId;
  hasReward = _hasReward;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleLobbyYourPresenter::Update(std::shared_ptr<Player> _player, int32_t _roomId) {
  player = std::move(_player);
  roomId = _roomId;
  if (BattleLobbyYourView* v = view()) v->Setup(BattleLobbyYourViewModel::Build(player, roomId));
}

void BattleLobbyYourPresenter::OnLoaded(BattleLobbyYourView& view) {
  view.Setup(BattleLobbyYourViewModel::Build(player, roomId));
  ShowPart(view.m_RewardCheckButton, hasReward);
  // The listeners hold a NodeRef instead of this and look it up at each press; a null result drops
  // the press.
  NodeRef<BattleLobbyYourPresenter> self(this);
  view.m_OnPressCopyRoomId.AddListener([self](std::string text) {
    BattleLobbyYourPresenter* p = self.get();
    if (!p) return;
    plat::device::Clipboard::SetText(text);
    if (VM* owner = p->vm()) ToastData::Build(ToastType::CommonSuccess, "", UI::T::_("Common_Copyed"))->Presenter(*owner);
  });
  view.m_OnPressCheckReward.AddListener(eng::WeakListener(self, &BattleLobbyYourPresenter::OpenRewards));
}

// The list opens even with no open campaign, with rewards left empty. A non-null campaign implies
// a non-null master, so the second lookup needs no check.
void BattleLobbyYourPresenter::OpenRewards() {
  const auto master = MasterDataManager::MasterDataSet();
  const auto campaign = master ? master->GetOpenMFirstMatchCampaign(TimeData::CreateTimeDataFromNow()) : nullptr;
  BattleLobbyRewardPresenter::Rewards rewards;
  if (campaign) rewards = master->GetMFirstMatchCampaignRewards(campaign->id);
  if (auto* list = dynamic_cast<BattleLobbyRewardPresenter*>(CreateScreen(vm(), UIType::Lobby_CheckReward)))
    list->Setup(std::move(rewards), firstMatchNum);
}

// ---- opponent pane

void BattleLobbyOpponentPresenter::Setup(std::shared_ptr<Player> _player, bool _isGuest) {
  player = std::move(_player);
  isGuest = _isGuest;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleLobbyOpponentPresenter::Update(std::shared_ptr<Player> _player) {
  player = std::move(_player);
  Refresh();
  // Refresh may run first because Build ignores invite once there is a player. Clearing it matters
  // later: when this player leaves, the empty slot shows NotInvite and not an outdated Invite.
  if (player) invite = false;
}

void BattleLobbyOpponentPresenter::Update(bool _invite) {
  invite = _invite;
  Refresh();
}

void BattleLobbyOpponentPresenter::Refresh() {
  if (BattleLobbyOpponentView* v = view()) v->Setup(BattleLobbyOpponentViewModel::Build(player, invite, isFriend, isGuest));
}

void BattleLobbyOpponentPresenter::OnLoaded(BattleLobbyOpponentView& view) {
  view.Setup(BattleLobbyOpponentViewModel::Build(player, invite, isFriend, isGuest));
  NodeRef<BattleLobbyOpponentPresenter> self(this);
  // Presses are recorded, not run, because the sub states need the SubState that OnUpdateSelect
  // receives. A press made while another sub state runs stays set until WaitSelect.
  view.m_OnPressBattleLobbyOpponent.AddListener([self](UIEvent::BattleLobbyOpponentAction action) {
    BattleLobbyOpponentPresenter* p = self.get();
    if (!p) return;
    switch (action) {
      case UIEvent::BattleLobbyOpponentAction::InviteFriend: p->lobbyFlag.AddFlag(LobbyFlag::OnPressInviteFriend); break;
      case UIEvent::BattleLobbyOpponentAction::CancelInvite: p->lobbyFlag.AddFlag(LobbyFlag::OnPressCancelInvite); break;
      case UIEvent::BattleLobbyOpponentAction::RequestFriend: p->lobbyFlag.AddFlag(LobbyFlag::OnPressRequestFriend); break;
      case UIEvent::BattleLobbyOpponentAction::KickFriend: p->lobbyFlag.AddFlag(LobbyFlag::OnPressKickOpponent); break;
    }
  });
}

void BattleLobbyOpponentPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect: {
      // At most one press a frame; the others wait their turn.
      constexpr std::pair<LobbyFlag, State> order[] = {{LobbyFlag::OnPressCancelInvite, State::CancelInvite},
                                                       {LobbyFlag::OnPressInviteFriend, State::InviteFriend},
                                                       {LobbyFlag::OnPressRequestFriend, State::RequestFriend},
                                                       {LobbyFlag::OnPressKickOpponent, State::KickOpponent}};
      // The array order is the priority: with invite and cancel both set, cancel runs first, and
      // the break leaves the invite bit for the next pass through WaitSelect.
      for (const auto& [press, next] : order)
        if (lobbyFlag.OneTimeFlag(press)) {
          state.SetState(static_cast<int>(next), true);
          break;
        }
      break;
    }
    case State::InviteFriend: UpdateInviteFriend(state); break;
    case State::CancelInvite: UpdateCancelInvite(state); break;
    case State::RequestFriend: UpdateRequestFriend(state); break;
    case State::KickOpponent: UpdateKickOpponent(state); break;
  }
}

void BattleLobbyOpponentPresenter::UpdateInviteFriend(SubState& state) {
  // The screen is created on entering the state; later calls only poll m_Screen until it has an
  // answer.
  if (state.IsOnEnter()) {
    IUIPresenter* screen = CreateScreen(vm(), UIType::Lobby_InviteFriend);
    inviteFriendPresenter = screen;
    if (auto* list = dynamic_cast<BattleLobbyInviteFriendPresenter*>(screen)) list->Setup();
    m_Screen.Await(screen);
  }
  const std::optional<UIAnswerPtr> answer = m_Screen.Take();
  if (!answer) return;
  inviteFriendPresenter.Reset();
  // An answer of another type, or a null one, leaves the invitation mark as it was.
  if (const auto sent = std::dynamic_pointer_cast<InviteFriendAnswer>(*answer)) Update(sent->invite);
  BackToWait(state);
}

void BattleLobbyOpponentPresenter::UpdateCancelInvite(SubState& state) {
  if (state.IsOnEnter()) cancelInviteConnection = MakeNode<CancelInvite>(*this);
  // Withdrawn or not, the mark goes: a failed withdrawal has shown its dialog.
  const auto done = [&] {
    // The literal false picks the bool overload, which clears the mark and redraws the slot.
    Update(false);
    BackToWait(state);
  };
  TakeOutcome(cancelInviteConnection, [&](CancelInvite&) { done(); }, done);
}

// Sends a friend request to the player shown. The request state takes a friend row, so one is put
// together here from the Player's fields.
void BattleLobbyOpponentPresenter::UpdateRequestFriend(SubState& state) {
  if (state.IsOnEnter()) {
    auto info = std::make_shared<PlayerData::PlayerInfo>();
    if (player) {
      info->player_id = player->PlayerId;
      info->name = player->Name;
      info->m_icon_id = player->IconId;
      info->m_title_id = player->TitleId;
      info->m_rank_id = player->RankId;
    }
    auto row = std::make_shared<FriendList::Friend>();
    row->id = 0;
    row->player_info = std::move(info);
    friendConnection = MakeNode<FriendRequestState>(*this, std::move(row));
  }
  FriendRequestState* request = friendConnection.get();
  // Cancelled, failed and succeeded requests all end the state in the same way; until then it
  // stays here.
  if (!request || !(request->IsCanceled() || request->IsFailed() || request->IsSucceed())) return;
  request->Kill();
  friendConnection.Reset();
  BackToWait(state);
}

// Asks before kicking. A yes only raises m_OnKickOpponent: BattleLobbyPresenter sends the message,
// and the slot empties when its OnKickPlayer handler runs.
void BattleLobbyOpponentPresenter::UpdateKickOpponent(SubState& state) {
  if (state.IsOnEnter()) {
    VM* owner = vm();
    auto dialog = SystemDialogViewModel::BuildYesNo(
        "", UI::T::_("BattleLobby_LeaveTheRoomByOwnerConfirm", {player ? player->Name.value_or("") : std::string()}),
        UI::T::_("BattleLobby_LetYouLeave"), UI::T::_("Common_Cancel"));
    m_Screen.Await(owner ? dialog->Presenter(*owner) : nullptr);
  }
  const std::optional<UIAnswerPtr> answer = m_Screen.Take();
  if (!answer) return;
  const auto choice = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(*answer);
  // Cancel, or an answer of another type, kicks nobody.
  if (choice && choice->answerType == UIAnswer::SystemDialog::AnswerType::Select01) m_OnKickOpponent.Invoke();
  BackToWait(state);
}

}  // namespace Vantor
