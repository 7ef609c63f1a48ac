/*
 * Runs the battle menu, its room sub-menu, the room number dialog and the rank deck choice as real
 * presenters over RoomWorld, and checks where each press leads. A press ends in a toast, a
 * sub-screen, an API call or a requested sequence change, and the tests look at both the expected
 * outcome and the absence of the others. Data for the next sequence travels through the view
 * model's cache: the menu consumes its own entry, and the sub-menu, the dialog and the rank
 * sequence leave one behind. Limits and penalties are compared with a pinned clock, and they are
 * set before the menu starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/korvet/TimeData.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/entry/MultiSequence.h"
#include "features/entry/RankBattleSequence.h"
#include "features/entry/RoomWorld.h"
#include "platform/engine/ui/Controls.h"
#include "ui/animation/HomeSelectAnimation.h"

namespace MultiMenuTest_cases {

using namespace room_test;
using MenuState = BattlePresenter::State;
using RoomState = BattleRoomSelectPresenter::State;

// The pinned clock time. Limit windows and penalty ends are given relative to it, so results do
// not depend on when the tests run.
constexpr int64_t kNow = 1700000000;

// Builds a limit that is in force at kNow, since its window runs from 100 before to 100 after. The
// toast text differs from the button text, so a test that expects the toast text also proves which
// of the two was used.
std::shared_ptr<MasterData::MActionLimit> Limit(ActionLimitType type) {
  auto row = std::make_shared<MasterData::MActionLimit>();
  row->id = static_cast<int32_t>(type);
  row->ui_type = static_cast<int32_t>(type);
  row->ui_text = "準備中";
  row->toast_text = "閉鎖中";
  row->start_at = kNow - 100;
  row->end_at = kNow + 100;
  return row;
}

// An invitation with nothing but its display id, which is enough for the badges and for
// HasInvite().
std::shared_ptr<InviteData> Listed(std::string displayId) {
  auto data = std::make_shared<InviteData>();
  data->display_id = std::move(displayId);
  return data;
}

// RoomWorld with a pinned clock and a running Multi sequence. Tests set limits, penalty, replies
// and invitations first, then call StartMulti and work on the menu it returns.
struct MenuWorld : RoomWorld {
  MenuWorld() { TimeData::SetTimestamp(kNow); }
  ~MenuWorld() {
    // The reference is empty if no sequence was started or if it was killed before, so both cases
    // skip the kill. The clock is global and has to be released afterwards, or later tests would
    // run at kNow.
    if (MultiSequence* s = multi.get()) s->Kill();
    TimeData::ResetClock();
  }

  // Works on a copy of the current master data, so the other tables stay filled while the limit
  // list is replaced. Setup() runs on the copy before it is published, so readers do not see a set
  // with a new list that has not been set up.
  void SetLimits(std::vector<std::shared_ptr<MasterData::MActionLimit>> rows) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*MasterDataManager::MasterDataSet());
    set->m_action_limit_list = std::move(rows);
    set->Setup();
    MasterDataManager::SetMasterDataSet(set);
  }
  // Takes an absolute time on the same scale as kNow; kNow + 3600 is a penalty still running.
  void SetPenaltyUntil(int64_t at) { PlayerDataManager::PlayerDataSet()->GetPlayerStatus()->rank_match_lock_time_at_unix = at; }

  // The Multi sequence over the entry (if any), its menu in its select phase.
  BattlePresenter* StartMulti(std::optional<UIBattleType> entry) {
    // Without an entry the cache slot is left alone, which is how a plain visit to the menu
    // differs from a return out of the lobby. The entry has to be stored before the sequence is
    // made current, because the sequence takes it while starting.
    if (entry) {
      auto cache = std::make_shared<MultiSequenceCache>();
      cache->battleType = *entry;
      vm->cache->Set(CacheKey::SequenceChange, cache);
    }
    multi = MakeNode<MultiSequence>(*manager, manager->refTransform());
    multi->sequenceType = SequenceType::Multi;
    multi->AddSequenceFlag(SequenceFlag::Ready | SequenceFlag::EnableAbort);
    manager->SetCurrentSequence(multi);
    // The sequence is also the handler for HTTP errors, so failed calls made from the menu are
    // reported to it.
    http->SetErrorHandler(multi.get());
    menu = OpenedInSelect<BattlePresenter>(UIType::Multi_Top);
    return menu;
  }
  // Looks at the state as it is now, without stepping; callers wrap it in StepUntil when the state
  // still has to be reached.
  bool MenuIn(MenuState s) { return menu && menu->selectState() && menu->selectState()->IsState(static_cast<int>(s)); }
  // The room sub-menu the menu holds (a child screen, not on the controller's stack), in its select phase.
  BattleRoomSelectPresenter* SubMenu() {
    BattleRoomSelectPresenter* p = nullptr;
    // The pointer is looked up again on each step, since the menu may hold no sub-menu yet or one
    // that is already closing. A sub-menu that is closing does not count, so after a close and a
    // new press this finds the new one.
    const bool ok = StepUntil([&] {
      p = menu ? dynamic_cast<BattleRoomSelectPresenter*>(menu->battleRoomSelectPresenter.get()) : nullptr;
      return p && !p->IsClosing() && p->uiState() == UIPresenterState::SELECT && p->selectState();
    });
    return ok ? p : nullptr;
  }
  // A missing item or button also gives false, so an EXPECT_FALSE on this does not prove that the
  // button exists.
  bool Interactable(const eng::Ref<CommonActionLimitViewItem>& button) const {
    return button && button->Button() && button->Button()->interactable();
  }
  // Unlike MenuIn this one steps, for up to 60 steps, until the state is reached.
  bool SubMenuIn(BattleRoomSelectPresenter& p, RoomState s) {
    return StepUntil([&] { return p.selectState() && p.selectState()->IsState(static_cast<int>(s)); }, 60);
  }

  NodeRef<MultiSequence> multi;
  BattlePresenter* menu = nullptr;
};

TEST(BattlePresenter, EachPressIsCheckedInTheTablesOrder) {
  struct Case {
    const char* what;
    UIBattleType press;
    std::vector<ActionLimitType> limits;
    bool penalty;
    const char* toastTitle;  // null: no toast
    const char* toastText;
    std::optional<SequenceType> change;
    bool subMenu;
  };
  // The rows fix the order of the checks. With both a rank limit and a penalty the limit's toast
  // wins; free battle shows its closed toast whether or not a limit is set; and a rank limit
  // together with a penalty does not stop the room button.
  const std::vector<Case> cases = {
      {"rank limit before the penalty", UIBattleType::Rank, {ActionLimitType::BATTLE_RANK}, true,
       "ActionLimit_BattleRank", "閉鎖中", std::nullopt, false},
      {"rank penalty", UIBattleType::Rank, {}, true, "Common_Lock_RankMatch_Title", "Common_Lock_RankMatch_Text",
       std::nullopt, false},
      {"rank open", UIBattleType::Rank, {}, false, nullptr, nullptr, SequenceType::RankBattle, false},
      {"free is never open", UIBattleType::Free, {}, false, "暂未开放", "敬请期待", std::nullopt, false},
      {"free with its limit too", UIBattleType::Free, {ActionLimitType::BATTLE_FREE}, false, "暂未开放", "敬请期待",
       std::nullopt, false},
      {"room limit", UIBattleType::Room, {ActionLimitType::BATTLE_LOBBY}, false, "ActionLimit_BattleLobby", "閉鎖中",
       std::nullopt, false},
      {"room open", UIBattleType::Room, {ActionLimitType::BATTLE_RANK}, true, nullptr, nullptr, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuWorld w;
    std::vector<std::shared_ptr<MasterData::MActionLimit>> rows;
    for (ActionLimitType type : c.limits) rows.push_back(Limit(type));
    w.SetLimits(rows);
    if (c.penalty) w.SetPenaltyUntil(kNow + 3600);
    ASSERT_NE(w.StartMulti(std::nullopt), nullptr);
    // The grey look follows the penalty and not the button pressed: the last row presses Room and
    // still expects a rate of 1, while the rows without a penalty expect 0.
    EXPECT_EQ(w.menu->view()->m_RankBattleButton->GrayScaleGroup()->rate(), c.penalty ? 1.0f : 0.0f);
    switch (c.press) {
      case UIBattleType::Rank: w.menu->view()->OnPressRankBattle(); break;
      case UIBattleType::Free: w.menu->view()->OnPressFreeBattle(); break;
      default: w.menu->view()->OnPressRoomBattle(); break;
    }
    // Rows without a toast or a change assert an absence, so the menu gets time to produce one by
    // mistake.
    w.Wait(0.3);
    // The pressed type is remembered even when the press is refused with a toast.
    EXPECT_EQ(w.menu->battleType, c.press);
    ToastPresenter* toast = w.Toast();
    if (c.toastTitle) {
      ASSERT_NE(toast, nullptr);
      EXPECT_EQ(toast->data->titleText, c.toastTitle);
      EXPECT_EQ(toast->data->subText, c.toastText);
    } else {
      EXPECT_EQ(toast, nullptr);
    }
    EXPECT_EQ(w.changed.has_value(), c.change.has_value());
    if (c.change && w.changed) {
      EXPECT_EQ(w.changed->nextSequenceType, *c.change);
      EXPECT_FALSE(w.changed->force);
    }
    EXPECT_EQ(w.menu->battleRoomSelectPresenter.get() != nullptr, c.subMenu);
  }
}

// Covers the entry's whole life: it is taken out of the cache by the first visit, speeds up a
// single opening, and is gone for the second visit.
TEST(BattlePresenter, ArrivingFromTheLobbyOpensTheRoomMenuFastOnceAndTakesTheEntry) {
  MenuWorld w;
  ASSERT_NE(w.StartMulti(UIBattleType::Room), nullptr);
  // The cache slot is empty, yet the sequence still holds the data it took, as the next check
  // shows.
  EXPECT_EQ(w.MultiEntry(), nullptr);
  ASSERT_NE(w.multi->cacheData, nullptr);
  EXPECT_TRUE(w.multi->HasSequenceFlag(SequenceFlag::SetupDone));
  BattleRoomSelectPresenter* first = w.SubMenu();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->fastAnim);
  EXPECT_TRUE(w.menu->view()->m_Animator->GetBool("Fast"));
  EXPECT_TRUE(w.MenuIn(MenuState::Room));
  // While the sub-menu is open the other two buttons are locked. The room button stays usable
  // because pressing it again is what closes the sub-menu.
  EXPECT_FALSE(w.Interactable(w.menu->view()->m_RankBattleButton));
  EXPECT_FALSE(w.Interactable(w.menu->view()->m_FreeBattleButton));
  EXPECT_TRUE(w.Interactable(w.menu->view()->m_RoomBattleButton));

  // The room button again closes it; the next opening animates.
  NodeRef<BattleRoomSelectPresenter> closing(first);
  w.menu->view()->OnPressRoomBattle();
  ASSERT_TRUE(w.StepUntil([&] { return !closing || closing->IsClosing(); }, 60));
  ASSERT_TRUE(w.StepUntil([&] { return w.MenuIn(MenuState::WaitSelect); }, 60));
  EXPECT_TRUE(w.Interactable(w.menu->view()->m_RankBattleButton));
  EXPECT_EQ(w.menu->battleRoomSelectPresenter.get(), nullptr);
  w.menu->view()->OnPressRoomBattle();
  BattleRoomSelectPresenter* second = w.SubMenu();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The fast flag must be cleared after its first use, in the new presenter as well as in the
  // menu's animator.
  EXPECT_FALSE(second->fastAnim);
  EXPECT_FALSE(w.menu->view()->m_Animator->GetBool("Fast"));

  // A second visit without a new entry opens on nothing.
  w.multi->Kill();
  // The sequence and the menu are both killed, and one step lets that take effect, so StartMulti
  // cannot find the old menu still open.
  w.menu->Kill();
  w.Step();
  ASSERT_NE(w.StartMulti(std::nullopt), nullptr);
  w.Wait(0.3);
  EXPECT_EQ(w.multi->cacheData, nullptr);
  EXPECT_EQ(w.menu->battleRoomSelectPresenter.get(), nullptr);
  EXPECT_TRUE(w.MenuIn(MenuState::WaitSelect));
}

// The badge is checked in two places: on the menu's room button when the menu starts, and inside
// the sub-menu, where it must change at once as invitations arrive or are cleared.
TEST(BattleRoomSelectPresenter, ItsBadgeFollowsTheInvitationsAndItsCancelClosesIt) {
  MenuWorld w;
  w.invites->OnMessageReceived(Listed("1"));
  ASSERT_NE(w.StartMulti(std::nullopt), nullptr);
  EXPECT_TRUE(w.menu->view()->m_RoomBadge->sceneObject().activeSelf());
  // Clearing before the press makes the sub-menu open without its badge, so the next message is
  // what turns it on.
  w.invites->ClearInvite();
  w.menu->view()->OnPressRoomBattle();
  BattleRoomSelectPresenter* sub = w.SubMenu();
  ASSERT_NE(sub, nullptr);
  BattleRoomSelectView* view = sub->view();
  EXPECT_EQ(view->m_CreateRoomButton->Label()->text(), "Multi_RoomButtonCreate");
  EXPECT_FALSE(view->m_InviteBadge->sceneObject().activeSelf());
  w.invites->OnMessageReceived(Listed("2"));
  EXPECT_TRUE(view->m_InviteBadge->sceneObject().activeSelf());
  w.invites->ClearInvite();
  EXPECT_FALSE(view->m_InviteBadge->sceneObject().activeSelf());

  NodeRef<BattleRoomSelectPresenter> held(sub);
  // Cancel has to reach the menu as well: it drops its sub-menu and goes back to waiting for a
  // choice.
  view->OnPressFooterCancel();
  ASSERT_TRUE(w.StepUntil([&] { return !held || held->IsClosing(); }, 60));
  ASSERT_TRUE(w.StepUntil([&] { return w.MenuIn(MenuState::WaitSelect); }, 60));
  EXPECT_EQ(w.menu->battleRoomSelectPresenter.get(), nullptr);
}

TEST(BattleRoomSelectPresenter, CreateLeavesAHostRequestAndChangesToTheLobby) {
  MenuWorld w;
  ASSERT_NE(w.StartMulti(UIBattleType::Room), nullptr);
  BattleRoomSelectPresenter* sub = w.SubMenu();
  ASSERT_NE(sub, nullptr);
  sub->view()->OnPressCreateRoom();
  w.Step();
  ASSERT_TRUE(w.changed);
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Lobby);
  EXPECT_FALSE(w.changed->force);
  // The lobby reads this request when it starts. A host entry without the rematch flag is the
  // combination that makes it send the create call.
  ASSERT_NE(w.LobbyEntry(), nullptr);
  EXPECT_EQ(w.LobbyEntry()->connectionType, LobbyCache::ConnectionType::Host);
  EXPECT_FALSE(w.LobbyEntry()->reMatch);
  EXPECT_EQ(w.StartCalls(), 0);  // the lobby creates the room
}

// The pushed invitation "1" only lights the badge; what is listed comes from the server's reply.
// The held ones are dropped even if that reply is empty, so the badge does not go on pointing at
// nothing.
TEST(BattleRoomSelectPresenter, TheInvitedListIsFetchedAgainAndTheHeldInvitationsDroppedEitherWay) {
  struct Case {
    const char* what;
    nlohmann::json result;
    bool listed;
  };
  const std::vector<Case> cases = {
      {"one invitation", {{"invite_list", {{{"invite_id", 5}, {"player_info", nullptr}}}}}, true},
      {"none", {{"invite_list", nlohmann::json::array()}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuWorld w;
    // The reply body is MessagePack with the payload under "result", packed by hand here so that a
    // null player_info can be sent.
    const std::vector<uint8_t> body = nlohmann::json::to_msgpack(nlohmann::json{{"result", c.result}});
    w.replies["battle/invite_list"] = std::string(body.begin(), body.end());
    w.invites->OnMessageReceived(Listed("1"));
    ASSERT_NE(w.StartMulti(UIBattleType::Room), nullptr);
    BattleRoomSelectPresenter* sub = w.SubMenu();
    ASSERT_NE(sub, nullptr);
    sub->view()->OnPressInviteRoom();
    // An empty list gives a dialog in place of the list screen, and answering it returns the
    // sub-menu to its waiting state.
    if (!c.listed) {
      EXPECT_EQ(w.DialogMessage(), "BattleRoom_NotHaveInvite");
      w.AnswerDialog();
      EXPECT_TRUE(w.SubMenuIn(*sub, RoomState::Wait));
      EXPECT_FALSE(w.invites->HasInvite());
      continue;
    }
    AnsweredScreen* list = nullptr;
    ASSERT_TRUE(w.StepUntil([&] { return (list = w.Open<AnsweredScreen>(UIType::Multi_SelectInvited)) != nullptr; }));
    ASSERT_EQ(sub->inviteRooms.size(), 1u);
    EXPECT_EQ(sub->inviteRooms[0]->invite_id, 5);
    EXPECT_FALSE(w.invites->HasInvite());
    // Closing the list without a choice also leads back to waiting, so the sub-menu stays usable.
    w.AnswerScreen(*list, nullptr);
    EXPECT_TRUE(w.SubMenuIn(*sub, RoomState::Wait));
  }
}

// ---- the room number dialog

struct NumberWorld : MenuWorld {
  // Goes in through the room entry and the sub-menu, as the dialog is opened from there. Gives
  // null as soon as one stage fails, so tests need a single check.
  BattleLobbyInputRoomIdPresenter* OpenDialog() {
    if (!StartMulti(UIBattleType::Room)) return nullptr;
    BattleRoomSelectPresenter* sub = SubMenu();
    if (!sub) return nullptr;
    sub->view()->OnPressEnterRoom();
    return OpenedInSelect<BattleLobbyInputRoomIdPresenter>(UIType::Lobby_InputRoomId);
  }
  // Typing into the field, then leaving it, as the player does.
  static void Type(BattleLobbyInputRoomIdView& view, const std::string& text) {
    // The value is read when the field is left, so text appended without the final deactivation
    // would not count as typed.
    eng::ui::InputField& field = *view.m_RoomIdInputField;
    field.ActivateInputField();
    field.AppendText(text);
    field.DeactivateInputField();
  }
};

TEST(BattleLobbyInputRoomIdPresenter, NothingTypedOrZeroOnlyToasts) {
  // "00" shows that the number is what counts and not the text: it parses to 0 and is treated like
  // an empty field.
  for (const char* typed : {"", "0", "00"}) {
    SCOPED_TRACE(typed);
    NumberWorld w;
    BattleLobbyInputRoomIdPresenter* dialog = w.OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // For the empty case the field is not touched at all, which covers pressing the button right
    // after opening.
    if (*typed) NumberWorld::Type(*dialog->view(), typed);
    dialog->view()->OnPressEnterRoom();
    w.Wait(0.3);
    ASSERT_NE(w.Toast(), nullptr);
    EXPECT_EQ(w.Toast()->data->titleText, "BattleLobby_SearchIdTitle");
    EXPECT_EQ(w.Toast()->data->subText, "BattleLobby_SearchIdMain");
    EXPECT_TRUE(w.Calls("battle/join_room").empty());
    // No dialog and no request, so the player can type again at once.
    EXPECT_TRUE(dialog->selectState()->IsState(static_cast<int>(BattleLobbyInputRoomIdPresenter::State::Wait)));
  }
}

// Text that does not parse sets the number to -1. Only 0 is stopped by the toast, so -1 passes
// that check, goes to the server and comes back as not found.
TEST(BattleLobbyInputRoomIdPresenter, ATextThatIsNoNumberIsSentAsMinusOneAndNotFoundWaitsForAnother) {
  NumberWorld w;
  w.replies["battle/join_room"] = RoomReply<BattleJoinRoom>([](BattleJoinRoom::Result& r) { r.not_found = true; });
  BattleLobbyInputRoomIdPresenter* dialog = w.OpenDialog();
  ASSERT_NE(dialog, nullptr);
  BattleLobbyInputRoomIdView& view = *dialog->view();
  EXPECT_EQ(view.m_Title->text(), "BattleLobby_SearchIdTitle");
  NumberWorld::Type(view, "12ab");
  // Leaving the field also empties it, so the rejected text is gone before the button is pressed.
  EXPECT_EQ(view.m_RoomIdInputField->text(), "");
  EXPECT_EQ(view.inputRoomId, -1);
  view.OnPressEnterRoom();
  EXPECT_EQ(w.DialogMessage(), "BattleRoom_NotFoundRoom");
  ASSERT_EQ(w.Calls("battle/join_room").size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(w.Calls("battle/join_room")[0].params), nlohmann::json({{"room_id", -1}}));
  w.AnswerDialog();
  ASSERT_TRUE(w.StepUntil(
      [&] { return dialog->selectState()->IsState(static_cast<int>(BattleLobbyInputRoomIdPresenter::State::Wait)); }));
  EXPECT_FALSE(w.changed);
  EXPECT_EQ(w.LobbyEntry(), nullptr);
  // The same dialog instance must still be open; a closed and reopened one would fail this
  // comparison.
  EXPECT_EQ(w.Open<BattleLobbyInputRoomIdPresenter>(UIType::Lobby_InputRoomId), dialog);
}

TEST(BattleLobbyInputRoomIdPresenter, AFoundRoomIsEnteredAsItsGuestWithTheTypedNumber) {
  NumberWorld w;
  w.replies["battle/join_room"] = RoomReply<BattleJoinRoom>();
  BattleLobbyInputRoomIdPresenter* dialog = w.OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // The spaces are dropped in parsing: " 4321 " is sent as 4321.
  NumberWorld::Type(*dialog->view(), " 4321 ");
  dialog->view()->OnPressEnterRoom();
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 120));
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Lobby);
  EXPECT_FALSE(w.changed->force);
  EXPECT_EQ(nlohmann::json::parse(w.Calls("battle/join_room")[0].params), nlohmann::json({{"room_id", 4321}}));
  const auto entry = w.LobbyEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->connectionType, LobbyCache::ConnectionType::Guest);
  // The entry carries the number the player typed, while the token comes from the join reply.
  EXPECT_EQ(entry->roomId, 4321);
  EXPECT_EQ(entry->token, "TOKEN");
}

TEST(BattleLobbyInputRoomIdView, ParsesSignedThirtyTwoBitDecimalsOnly) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // The largest accepted value is 2147483647; one more does not fit 32 bits and gives no value
  // instead of wrapping round. Spaces are ignored at the ends but not between digits, and a valid
  // start such as "12" in "12ab" is not enough.
  const std::vector<Case> cases = {{"12", 12},          {"-7", -7},         {"+8", 8},          {" 9 ", 9},
                                   {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"12ab", std::nullopt},
                                   {"", std::nullopt},  {"1 2", std::nullopt}, {"0x10", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BattleLobbyInputRoomIdView::ParseRoomId(c.text), c.value);
  }
}

// ---- the rank deck choice

TEST(RankBattleSequence, AChosenDeckStartsTheRankMatchAndNoneReturnsToTheMenu) {
  // The sequence opens the deck list itself; the answer to that screen alone decides between the
  // match and the way back to the menu.
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen);
    RoomWorld w;
    auto sequence = MakeNode<RankBattleSequence>(*w.manager, w.manager->refTransform());
    sequence->sequenceType = SequenceType::RankBattle;
    sequence->AddSequenceFlag(SequenceFlag::Ready | SequenceFlag::EnableAbort);
    w.manager->SetCurrentSequence(sequence);
    AnsweredScreen* list = nullptr;
    ASSERT_TRUE(w.StepUntil([&] { return (list = w.Open<AnsweredScreen>(UIType::Deck_List)) != nullptr; }));
    UIAnswerPtr answer;
    if (chosen) {
      auto select = std::make_shared<UIAnswer::SelectDeck>();
      select->viewModel = std::make_shared<DeckDetailViewModel>();
      // The test expects the first deck in the player's list to be kDeck, as the checks below
      // compare with that id.
      select->viewModel->deck = PlayerDataManager::PlayerDataSet()->GetDeckList().front();
      answer = select;
    }
    w.AnswerScreen(*list, answer);
    ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 60));
    if (!chosen) {
      EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Multi);
      // Leaving without a deck must store no match request, or a later battle match could pick it
      // up.
      EXPECT_EQ(w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch), nullptr);
      sequence->Kill();
      continue;
    }
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::BattleMatch);
    EXPECT_EQ(w.changed->screenEffectType, ScreenEffectType::TransitionBattleRank);
    EXPECT_FALSE(w.changed->force);
    // The choice is recorded in three places: the player's selected deck, the match request for
    // the next sequence, and the sequence's own useDeck.
    EXPECT_EQ(PlayerDataManager::PlayerDataSet()->GetSelDeckId(), battlematch_test::kDeck);
    const auto match = w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->battleType, BT::Rank);
    EXPECT_EQ(match->deckId, battlematch_test::kDeck);
    EXPECT_EQ(sequence->useDeck->id, battlematch_test::kDeck);
    sequence->Kill();
  }
}

}  // namespace MultiMenuTest_cases
