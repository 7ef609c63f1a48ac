/*
 * Drives the battle lobby through a LobbyWorld: room messages are handed in by the test, and what
 * the lobby sends is read back as a list of handler ids. A typical test enters as host or guest,
 * delivers a Matching message that names the members, presses something or delivers a further
 * message, and then compares view state, toasts, dialogs and the sent list. A delivered room is a
 * full list of its members, so a player missing from it has left or was kicked. Table cases build
 * a new world per row, so sent messages and open dialogs don't carry over from one row to the
 * next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleMatchCache.h"
#include "data/master/HomeRecords.h"
#include "features/entry/LobbyWorld.h"

namespace BattleLobbyTest_cases {

using namespace lobby_test;
using MH = MessageHandlerID;

constexpr int32_t Id(MH id) { return static_cast<int32_t>(id); }

// A lobby without a select state counts as being in no state, so the check fails cleanly instead
// of dereferencing null.
bool InState(BattleLobbyPresenter& lobby, LobbyState s) {
  return lobby.selectState() && lobby.selectState()->IsState(static_cast<int>(s));
}

// The toast's title and text once one is up; empty when none came.
std::pair<std::string, std::string> ToastTexts(LobbyWorld& w) {
  // Both the toast and its data are awaited because the return below dereferences both.
  if (!w.StepUntil([&] { return w.Toast() && w.Toast()->data; }, 60)) return {};
  return {w.Toast()->data->titleText, w.Toast()->data->subText};
}

// Choosing a deck sends SetDeck, but the deck pane fills only from the server's reply. Ready then
// refuses an empty pane or a deck that does not hold 40 cards, and it does so before RoomMatch is
// sent. In the 39-card row the server accepts the deck, so the pane is filled and the card total
// alone stops it.
TEST(BattleLobby, ReadyChecksTheAcceptedDeckAndItsCardTotalBeforeSending) {
  struct Case {
    const char* what;
    int cards;
    bool accepted;  // the server's SetDeck marked the deck set
    const char* text;
  };
  const std::vector<Case> cases = {
      {"a full deck", 40, true, nullptr},
      {"one card short", 39, true, "40 cards"},
      {"no deck the server accepted", 40, false, "BattleRoom_DeckNotSelectDescription"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LobbyWorld w;
    w.SetDeck(LobbyWorld::DeckOf(c.cards));
    BattleLobbyPresenter* lobby = w.Enter(false);
    ASSERT_NE(lobby, nullptr);
    w.Deliver(MH::Matching, RoomOf({Member(kOtherId, true), Member(kPlayerId, false)}));
    lobby->OnSelectDeck(PlayerDataManager::PlayerDataSet()->GetDeck(kRoomDeck));
    w.Step();
    EXPECT_EQ(w.Sent(), (std::vector<int32_t>{Id(MH::SetDeck)}));
    // After the id, Member takes the host flag, the ready flag and the deck-set flag. The last one
    // is what the accepted column varies.
    w.Deliver(MH::SetDeck, RoomOf({Member(kOtherId, true), Member(kPlayerId, false, false, c.accepted)}));
    EXPECT_EQ(lobby->playerDeckPresenter->IsEmpty(), !c.accepted);
    lobby->view()->OnPressReady();
    w.Step();
    // A row without text is the one that passes. Its state is Ready and not ReadyForEachOther,
    // since the other member has not reported ready, and the deck pane locks so the deck can't
    // change under a sent ready.
    if (!c.text) {
      EXPECT_EQ(w.Sent(), (std::vector<int32_t>{Id(MH::SetDeck), Id(MH::RoomMatch)}));
      EXPECT_EQ(lobby->view()->state, BattleLobbyView::State::Ready);
      EXPECT_TRUE(lobby->playerDeckPresenter->view()->locked);
      continue;
    }
    EXPECT_EQ(ToastTexts(w), std::make_pair(std::string("BattleRoom_DeckNotSelectTitle"), std::string(c.text)));
    // The list still holds just the deck choice, so the refusal happened on the client.
    EXPECT_EQ(w.Sent(), (std::vector<int32_t>{Id(MH::SetDeck)}));
    EXPECT_EQ(lobby->view()->state, BattleLobbyView::State::Wait);
  }
}

TEST(BattleLobby, ReadyCancelAndDeckChoiceBeforeTheRoomNamedThisPlayerSendNothing) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*press)(BattleLobbyPresenter&);
  };
  const std::vector<Case> cases = {
      {"ready", [](BattleLobbyPresenter& l) { l.view()->OnPressReady(); }},
      {"cancel", [](BattleLobbyPresenter& l) { l.view()->OnPressCancel(); }},
      {"deck", [](BattleLobbyPresenter& l) { l.OnSelectDeck(PlayerDataManager::PlayerDataSet()->GetDeck(kRoomDeck)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LobbyWorld w;
    // No Matching message is delivered after this, so the lobby has no member that it could act
    // for.
    BattleLobbyPresenter* lobby = w.Enter(true);
    ASSERT_NE(lobby, nullptr);
    // The own pane shows an empty profile with room number 0 meanwhile.
    EXPECT_EQ(lobby->yourLobbyPresenter->view()->m_RoomIdText->text(), "Room 0");
    c.press(*lobby);
    EXPECT_EQ(ToastTexts(w).first, "BattleRoom");
    EXPECT_TRUE(w.Sent().empty());
  }
}

TEST(BattleLobby, BothReadyShowsReadyForEachOtherAndEitherCancelReturnsBoth) {
  LobbyWorld w;
  BattleLobbyPresenter* lobby = w.Enter(true);
  ASSERT_NE(lobby, nullptr);
  w.Meet(*lobby, true);
  // The press reports this player's ready; the state for both comes from the room delivered
  // afterwards.
  lobby->view()->OnPressReady();
  w.Step();
  w.Deliver(MH::RoomMatch, RoomOf({Member(kOtherId, false, true), Member(kPlayerId, true, true, true)}));
  EXPECT_EQ(lobby->view()->state, BattleLobbyView::State::ReadyForEachOther);
  EXPECT_EQ(lobby->opponentLobbyPresenter->view()->model->state, BattleLobbyOpponentViewModel::State::Ready);
  // The opponent cancels: this player stays ready.
  w.Deliver(MH::RoomMatch, RoomOf({Member(kOtherId, false, false), Member(kPlayerId, true, true, true)}));
  EXPECT_EQ(lobby->view()->state, BattleLobbyView::State::Ready);
  EXPECT_EQ(lobby->opponentLobbyPresenter->view()->model->state, BattleLobbyOpponentViewModel::State::Wait);
  // This player cancels: the deck pane comes back unlocked.
  lobby->view()->OnPressCancel();
  // No reply to the cancel is delivered, so the return to Wait and the unlocked deck pane come
  // from the lobby itself.
  w.Step();
  EXPECT_EQ(lobby->view()->state, BattleLobbyView::State::Wait);
  EXPECT_FALSE(lobby->playerDeckPresenter->view()->locked);
  // Ready and cancel share the RoomMatch handler id, so the id alone can't tell them apart. The
  // test adds only that the message carries a body.
  EXPECT_EQ(w.Sent().back(), Id(MH::RoomMatch));
  EXPECT_FALSE(w.socket()->sent.back().Body->empty());
}

TEST(BattleLobby, TheHostKicksTheGuestAndSeesAnEmptySlot) {
  LobbyWorld w;
  BattleLobbyPresenter* lobby = w.Enter(true);
  ASSERT_NE(lobby, nullptr);
  w.Deliver(MH::Matching, RoomOf({Member(kOtherId, false), Member(kPlayerId, true)}));
  BattleLobbyOpponentView& pane = *lobby->opponentLobbyPresenter->view();
  EXPECT_TRUE(pane.m_KickFriendButton->activeSelf());
  EXPECT_TRUE(pane.m_FriendRequestButton->activeSelf());
  EXPECT_EQ(pane.m_InvitingText->text(), "BattleRoom_OpponentWaiting");
  pane.OnPressKickFriend();
  EXPECT_EQ(w.DialogMessage(), "Kick rival?");
  // The kick leaves after this answer, not on the button press, and the sent list then holds that
  // one message.
  w.AnswerDialog();
  w.Step();
  EXPECT_EQ(w.Sent(), (std::vector<int32_t>{Id(MH::KickPlayer)}));
  // The slot empties through the server's room without the guest. The host's lobby itself stays
  // open.
  w.Deliver(MH::KickPlayer, RoomOf({Member(kPlayerId, true)}));
  EXPECT_EQ(ToastTexts(w).second, "BattleLobby_LetYouLeaved");
  EXPECT_EQ(lobby->lobbyData->opponent, nullptr);
  EXPECT_EQ(pane.model->state, BattleLobbyOpponentViewModel::State::NotInvite);
  EXPECT_FALSE(w.Closed(*lobby));
}

TEST(BattleLobby, AGuestHasNoKickButtonAndALeaveButton) {
  LobbyWorld w;
  BattleLobbyPresenter* lobby = w.Enter(false);
  ASSERT_NE(lobby, nullptr);
  w.Deliver(MH::Matching, RoomOf({Member(kOtherId, true), Member(kPlayerId, false)}));
  EXPECT_FALSE(lobby->opponentLobbyPresenter->view()->m_KickFriendButton->activeSelf());
  EXPECT_EQ(lobby->view()->m_DismissButton->m_Label->text(), "BattleRoom_ButtonLeave");
}

// The same message means different things by role and by who is left in the room. ExitGame tells a
// host that the guest went, which is a toast and a return to waiting, but tells a guest that the
// room is dissolved, which is a dialog and the end of the lobby. A guest who finds itself missing
// from a KickPlayer room gets a dialog too.
TEST(BattleLobby, LeavingMessagesToastTheHostAndEndTheGuestsLobby) {
  struct Case {
    const char* what;
    MH message;
    bool host;
    Room room;
    const char* toast;  // the host's notice; none: the guest's dialog
    const char* dialog;
    bool released;  // the battle connection is let go
  };
  const std::vector<Case> cases = {
      {"the guest leaves", MH::ExitGame, true, RoomOf({Member(kPlayerId, true)}), "BattleLobby_OpponentLeaved", nullptr,
       false},
      {"the host dissolves", MH::ExitGame, false, RoomOf({Member(kPlayerId, false)}), nullptr,
       "BattleLobby_RoomDissolutionByOwner", true},
      {"the host kicks this guest", MH::KickPlayer, false, RoomOf({Member(kOtherId, true)}), nullptr,
       "BattleLobby_LeaveTheRoomByOwner", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LobbyWorld w;
    BattleLobbyPresenter* lobby = w.Enter(c.host);
    ASSERT_NE(lobby, nullptr);
    w.Closed(*lobby);
    // The other member gets the opposite host flag, so the room has exactly one host in each row.
    w.Deliver(MH::Matching, RoomOf({Member(kOtherId, !c.host), Member(kPlayerId, c.host)}));
    w.Deliver(c.message, c.room);
    if (c.toast) {
      EXPECT_EQ(ToastTexts(w).second, c.toast);
      EXPECT_EQ(lobby->lobbyData->opponent, nullptr);
      EXPECT_TRUE(InState(*lobby, LobbyState::Wait));
      continue;
    }
    EXPECT_EQ(w.DialogMessage(), c.dialog);
    // Nothing may be sent while the dialog is still unanswered.
    EXPECT_TRUE(w.Sent().empty());
    w.AnswerDialog();
    w.Wait(0.5);
    ASSERT_TRUE(w.Closed(*lobby));
    EXPECT_EQ(w.Closed(*lobby)->result, Answer::Kicked);
    // Compares two truths: whether the manager is gone and whether the row expects it to be. A
    // dissolved room lets it go, while a kick keeps it so that ExitGame can still be sent.
    EXPECT_EQ(w.vm->battleMessageManager().get() == nullptr, c.released);
    // A kicked player's connection stays and takes the exit.
    if (!c.released) EXPECT_EQ(w.Sent(), (std::vector<int32_t>{Id(MH::ExitGame)}));
  }
}

// The handler id published with the Close state decides how the close is read. After a room
// request it is a lost connection, with a dialog and the Disconnect result; after ExitGame it was
// expected and the lobby carries on waiting.
TEST(BattleLobby, AConnectionClosedAfterARoomRequestIsLostButNotAfterLeaving) {
  struct Case {
    const char* what;
    MH last;
    bool dialog;
  };
  const std::vector<Case> cases = {
      {"after SetDeck", MH::SetDeck, true},
      {"after RoomMatch", MH::RoomMatch, true},
      {"after ExitGame", MH::ExitGame, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LobbyWorld w;
    BattleLobbyPresenter* lobby = w.Enter(false);
    ASSERT_NE(lobby, nullptr);
    w.Closed(*lobby);
    w.Publish(WebSocketStateType::Close, c.last);
    if (!c.dialog) {
      // A dialog that must not come needs time in which it could have come, so frames pass before
      // its absence is checked.
      w.Wait(0.3);
      EXPECT_EQ(w.Dialog(), nullptr);
      EXPECT_TRUE(InState(*lobby, LobbyState::Wait));
      continue;
    }
    EXPECT_EQ(w.DialogMessage(), "BattleMatch_DisconnectDescription");
    w.AnswerDialog();
    w.Wait(0.5);
    ASSERT_TRUE(w.Closed(*lobby));
    EXPECT_EQ(w.Closed(*lobby)->result, Answer::Disconnect);
    EXPECT_EQ(w.vm->battleMessageManager().get(), nullptr);
  }
}

TEST(BattleLobby, DismissWithAKickPendingShowsTheKickedDialogFirst) {
  LobbyWorld w;
  BattleLobbyPresenter* lobby = w.Enter(false);
  ASSERT_NE(lobby, nullptr);
  w.Closed(*lobby);
  w.Deliver(MH::Matching, RoomOf({Member(kOtherId, true), Member(kPlayerId, false)}));
  lobby->view()->OnPressDismiss();
  ResponseMessage kick;
  kick.HandlerID = Id(MH::KickPlayer);
  kick.Body = Serializer::Serialize(RoomOf({Member(kOtherId, true)}));
  // Handed to the socket with no step between the press and the kick, so both are pending when the
  // lobby next chooses a dialog. The kick has to win, because the player is no longer in the room
  // that the dismiss dialog would ask about.
  w.socket()->Deliver(kick);
  EXPECT_EQ(w.DialogMessage(), "BattleLobby_LeaveTheRoomByOwner");
  w.AnswerDialog();
  w.Wait(0.5);
  ASSERT_TRUE(w.Closed(*lobby));
  // The result is Kicked although the player had pressed dismiss first.
  EXPECT_EQ(w.Closed(*lobby)->result, Answer::Kicked);
}

TEST(BattleLobby, TheDismissDialogAsksAndOnlyItsYesLeaves) {
  struct Case {
    const char* what;
    bool host;
    UIAnswer::SystemDialog::AnswerType choice;
    const char* title;
  };
  const std::vector<Case> cases = {
      {"host cancels", true, UIAnswer::SystemDialog::AnswerType::Cancel, "BattleLobby_RoomDissolution"},
      {"guest leaves", false, UIAnswer::SystemDialog::AnswerType::Select01, "BattleLobby_LeaveTheRoom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LobbyWorld w;
    BattleLobbyPresenter* lobby = w.Enter(c.host);
    ASSERT_NE(lobby, nullptr);
    w.Closed(*lobby);
    lobby->view()->OnPressDismiss();
    ASSERT_TRUE(w.StepUntil([&] { return w.Dialog() != nullptr; }, 60));
    EXPECT_EQ(w.Dialog()->model->titleLabel, c.title);
    // The dialog must have reached its selectable state before it is closed with an answer.
    ASSERT_TRUE(w.UntilSelect(*w.Dialog()));
    // Closed with an explicit answer because the rows differ in the choice made. Select01 is the
    // yes.
    w.Dialog()->Close(Testing::DialogAnswer(c.choice), false);
    w.Wait(0.5);
    const bool left = c.choice == UIAnswer::SystemDialog::AnswerType::Select01;
    EXPECT_EQ(w.Closed(*lobby) != nullptr, left);
    if (left) {
      EXPECT_EQ(w.Closed(*lobby)->result, Answer::Dismiss);
      EXPECT_EQ(w.vm->battleMessageManager().get(), nullptr);
    } else {
      EXPECT_TRUE(InState(*lobby, LobbyState::Wait));
    }
  }
}

// The first-match request depends on the room and on the master data. An action limit suppresses
// it, a host alone in the room asks with opponent 0, and a host with a guest asks with the guest's
// id. The mark and the count appear only from a successful reply: the failed row serves the same
// body, count 3 included, but with an error status, and must end with no mark and count 0.
TEST(BattleLobby, TheFirstMatchRequestFollowsTheRoomAndTheActionLimit) {
  struct Case {
    const char* what;
    bool limited;
    bool alone;
    const char* reply;   // none: not a first match; "fail": an error status
    const char* params;  // the request sent; none: no request
    bool mark;
    int32_t count;
  };
  const std::vector<Case> cases = {
      {"limited", true, false, nullptr, nullptr, false, 0},
      {"alone", false, true, nullptr, R"({"opponent_player_id":0})", false, 0},
      {"failed", false, false, "fail", R"({"opponent_player_id":78})", false, 0},
      {"first match", false, false, "first", R"({"opponent_player_id":78})", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LobbyWorld w;
    if (c.limited) {
      // A copy of the master set is changed and then published, so the set in use so far keeps its
      // own limit list. This has to happen before the lobby is entered.
      auto master = std::make_shared<MasterData::MasterDataSet>(*MasterDataManager::MasterDataSet());
      auto limit = std::make_shared<MasterData::MActionLimit>();
      limit->id = 1;
      limit->ui_type = static_cast<int32_t>(ActionLimitType::ROOM_NEW_FUNCTION);
      // The window runs from 0 to a time far ahead, so the limit is in force whenever the test
      // runs.
      limit->start_at = 0;
      limit->end_at = 4102444800;
      master->m_action_limit_list = std::vector<std::shared_ptr<MasterData::MActionLimit>>{limit};
      master->Setup();
      MasterDataManager::SetMasterDataSet(master);
    }
    if (c.reply) {
      PlayerFirstMatchInfo::ResponseData reply;
      reply.result = std::make_shared<PlayerFirstMatchInfo::Result>();
      reply.result->count = 3;
      reply.result->is_first_match = 1;
      const std::vector<uint8_t> bytes = Serializer::Serialize(reply);
      // Built from an iterator range, which keeps zero bytes in the binary reply. A conversion
      // from a C string would stop at the first one.
      w.replies["player/first_match_info"] = std::string(bytes.begin(), bytes.end());
      if (std::string(c.reply) == "fail") w.statuses["player/first_match_info"] = ResponseStatus::ERROR_UNHANDLE;
    }
    BattleLobbyPresenter* lobby = w.Enter(true);
    ASSERT_NE(lobby, nullptr);
    w.Deliver(MH::Matching, c.alone ? RoomOf({Member(kPlayerId, true)})
                                    : RoomOf({Member(kOtherId, false), Member(kPlayerId, true)}));
    w.Wait(0.5);
    // Some rows can leave a dialog open; it is answered so that the lobby can go on before the
    // checks.
    if (w.Dialog()) w.AnswerDialog();
    w.Wait(0.3);
    const auto calls = w.Calls("player/first_match_info");
    // A row without params expects no request at all, and the others expect exactly one.
    ASSERT_EQ(calls.size(), c.params ? 1u : 0u);
    if (c.params) EXPECT_EQ(Params(calls[0].params), Params(c.params));
    EXPECT_EQ(lobby->opponentLobbyPresenter->view()->m_FirstBattle->activeSelf(), c.mark);
    EXPECT_EQ(lobby->yourLobbyPresenter->firstMatchNum, c.count);
  }
}

// The Ready message fills in the room and stores the battle entry, and only the later BattleStart
// message changes the sequence. A resource id that the master lacks is logged and leaves the
// resource unset, yet the battle still starts.
TEST(BattleLobby, TheReadyMessagePreparesAFreeBattleAndTheStartChangesToTheBattle) {
  struct Case {
    const char* what;
    int32_t resource;
    bool known;
  };
  const std::vector<Case> cases = {{"a known resource", 5, true}, {"a resource the master lacks", 99, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LobbyWorld w;
    BattleLobbyPresenter* lobby = w.Enter(false);
    ASSERT_NE(lobby, nullptr);
    w.Meet(*lobby, false);
    // Entering and meeting may already have requested sounds, so the music is counted as a
    // difference: one more for resource 5, none for 99.
    const size_t sounds = w.sound->requests.size();
    w.Deliver(MH::Ready, RoomOf({Member(kOtherId, true, true), Member(kPlayerId, false, true, true)}, c.resource));
    BattleDataManager& data = *w.vm->battleMessageManager()->battleDataManager();
    EXPECT_EQ(data.roomId(), 31);
    EXPECT_TRUE(data.IsMatchingCompleted());
    const auto entry = w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->battleType, BT::Free);
    EXPECT_EQ(entry->deckId, kRoomDeck);
    EXPECT_EQ(data.battleResource != nullptr, c.known);
    EXPECT_EQ(w.sound->requests.size(), sounds + (c.known ? 1 : 0));
    if (!c.known) EXPECT_TRUE(w.host.log().Contains("no battle resource 99"));
    ResponseMessage start;
    start.HandlerID = Id(MH::BattleStart);
    BattleMessageData body;
    // SvCall is optional and must be created before its CallID can be set.
    body.SvCall.emplace();
    body.SvCall->CallID = static_cast<int32_t>(SvCallID::BattleStart);
    start.Body = Serializer::Serialize(body);
    w.socket()->Deliver(start);
    w.Step();
    ASSERT_TRUE(w.changed);
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Battle);
    // The screen effect is the one for a room battle, although the stored entry has the type Free.
    EXPECT_EQ(w.changed->screenEffectType, BattleConstDefines::ToChangeScreenEffectType(BT::Room));
    EXPECT_FALSE(w.changed->force);
  }
}

}  // namespace BattleLobbyTest_cases
