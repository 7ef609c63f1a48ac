/*
 * Runs the home sequence over real HTTP, through curl, against an API peer started inside the
 * test. A visit fetches the login bonus, the one-time shop, the badge batch, the invitations and,
 * when there are beginner missions, their list, then opens the home screen with the replies. The
 * tests set results or inject faults on the peer before StartHome, then run frames until a
 * condition holds and read the recorded requests, the opened screens and the requested sequence
 * change. The last test needs no peer: it sends the invitation manager a message from another
 * thread.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "features/home/HomeWorld.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace {

using home_test::HomeUIController;
using home_test::HomeWorld;
using Vantor::SequenceFlag;
using Vantor::SequenceType;
using Vantor::UIType;
using State = Vantor::HomeSequence::State;

// The home world over real HTTP to the local API peer.
struct PeerWorld : HomeWorld {
  // The peer is started before its address is read for SetHostUrl, and the transport is replaced
  // before a test can start the sequence. The texts differ from one another so that a dialog shows
  // which key it was built from.
  PeerWorld() {
    api.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
    texts->texts = {{"Download_GetOneTimeNewFailed", "ワンタイム失敗"},
                    {"Download_GetHomeDataFailed", "ホーム失敗"},
                    {"Download_GetHomeDataFailedTimeout", "ホーム時間切れ"},
                    {"Common_Close", "閉じる"}};
  }
  // This body runs before the members and the base are destroyed, so the peer stops while the
  // world it serves still exists.
  ~PeerWorld() { api.Stop(); }

  // Gives one entry per recorded request, in order. A batch counts once, under the method of its
  // first element, so the five badge calls appear as a single mission/new.
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& call : api.Requests()) out.push_back(call.method);
    return out;
  }
  bool HomeOpened() const { return Home() != nullptr; }

  api_peer::ApiPeer api;
};

const std::vector<std::string> kBatchTexts = {
    R"({"jsonrpc":"2.0","id":"mission_new","method":"mission/new","prms":""})",
    R"({"jsonrpc":"2.0","id":"info_new","method":"info/new","prms":""})",
    R"({"jsonrpc":"2.0","id":"gift_new","method":"gift/new","prms":""})",
    R"({"jsonrpc":"2.0","id":"friend_new","method":"friend/new","prms":""})",
    R"({"jsonrpc":"2.0","id":"newbie_mission_new","method":"mission/new_newbie","prms":""})",
};

TEST(HomeSequenceOverPeer, OneVisitFetchesInOrderAndHandsTheRepliesToTheHomeScreen) {
  struct Case {
    const char* name;
    bool newbie;
    std::vector<std::string> methods;
  };
  // The beginner list is the last step and the only difference between the cases: the visit makes
  // four requests without it and five with it.
  const std::vector<Case> cases = {
      {"no beginner missions", false,
       {"player/login_bonus", "one_time_shop/new", "mission/new", "battle/invite_list"}},
      {"beginner missions", true,
       {"player/login_bonus", "one_time_shop/new", "mission/new", "battle/invite_list", "mission/newbie_list"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PeerWorld w;
    w.SetNewbieMissions(c.newbie);
    // Just two badge results are set. The other three counts are expected to reach the home screen
    // as 0.
    w.api.SetResult("gift/new", 2);
    w.api.SetResult("info/new", true);
    w.api.SetResult("player/login_bonus", nullptr);  // no result: no login bonus
    Vantor::HomeSequence& seq = w.StartHome();

    ASSERT_TRUE(w.RunReal([&] { return w.HomeOpened(); }));
    EXPECT_EQ(w.Methods(), c.methods);
    EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 0);

    // The batch carries exactly the five element texts and none of the single-call fields.
    const auto calls = w.api.Requests();
    // Guards the index below: the badge batch is the third request, after the login bonus and the
    // one-time shop.
    ASSERT_GE(calls.size(), 3u);
    std::vector<std::string> batch;
    // The batch is sent as a form that repeats one field name, so another name fails at once and
    // the collected values keep their sending order.
    for (const auto& [name, value] : calls[2].form) {
      EXPECT_EQ(name, "_json[]");
      if (name == "_json[]") batch.push_back(value);
    }
    EXPECT_EQ(batch, kBatchTexts);
    EXPECT_EQ(calls[2].path, "/rpc");

    home_test::RecordingHome* home = w.Home();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->setups, 1);
    ASSERT_TRUE(home->gotHome);
    EXPECT_EQ(home->gotHome->gift_new, 2);
    EXPECT_TRUE(home->gotHome->info_new);
    EXPECT_EQ(home->gotHome->mission_new, 0);
    EXPECT_EQ(home->gotHome->friend_new, 0);
    EXPECT_EQ(home->gotHome->newbie_mission_new, 0);
    EXPECT_EQ(home->gotBonus, nullptr);
    ASSERT_TRUE(home->gotOneTime);
    ASSERT_TRUE(home->gotOneTime->result);
    // The beginner reply is handed over exactly when the step ran; otherwise the home screen gets
    // a null pointer.
    EXPECT_EQ(home->gotNewbie != nullptr, c.newbie);
    EXPECT_TRUE(seq.state().GetChild().IsState(static_cast<int>(State::Home)));
    EXPECT_TRUE(w.manager->GetSequenceChangeState().CanChangeSequence());

    // Setup done only when the home screen says so.
    w.host.Frames(3);
    EXPECT_FALSE(seq.HasSequenceFlag(SequenceFlag::SetupDone));
    home->onSetupDone().Invoke();
    EXPECT_TRUE(seq.HasSequenceFlag(SequenceFlag::SetupDone));
    EXPECT_FALSE(w.Requested().has_value());
  }
}

TEST(HomeSequenceOverPeer, ChangesAreBlockedFromTheBadgeBatchUntilTheHomeScreen) {
  PeerWorld w;
  api_peer::Injection slow;
  slow.delayMs = 300;
  // The delay on the batch, matched by its first element, keeps the sequence in FetchHomeData long
  // enough for the test to see that state and check the block.
  w.api.InjectFor("mission/new", slow);
  Vantor::HomeSequence& seq = w.StartHome();
  ASSERT_TRUE(w.RunReal([&] { return seq.state().GetChild().IsState(static_cast<int>(State::FetchHomeData)); }));
  EXPECT_FALSE(w.manager->GetSequenceChangeState().CanChangeSequence());
  ASSERT_TRUE(w.RunReal([&] { return w.HomeOpened(); }));
  EXPECT_TRUE(w.manager->GetSequenceChangeState().CanChangeSequence());
}

TEST(HomeSequenceOverPeer, ADataFetchFailureShowsItsTextThenGoesToTitle) {
  struct Case {
    const char* name;
    const char* method;  // the injected method (a batch by its first element)
    bool timeout;
    const char* text;
  };
  // The one-time shop shows the same text for both kinds of failure, while the badge batch and the
  // beginner list have a separate text for a time-out.
  const std::vector<Case> cases = {
      {"one-time shop, transport", "one_time_shop/new", false, "ワンタイム失敗"},
      {"one-time shop, time-out", "one_time_shop/new", true, "ワンタイム失敗"},
      {"badge batch, transport", "mission/new", false, "ホーム失敗"},
      {"badge batch, time-out", "mission/new", true, "ホーム時間切れ"},
      {"beginner missions, transport", "mission/newbie_list", false, "ホーム失敗"},
      {"beginner missions, time-out", "mission/newbie_list", true, "ホーム時間切れ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PeerWorld w;
    // Beginner missions are on in every case, because without them mission/newbie_list is not
    // requested and its injected fault would not be met.
    w.SetNewbieMissions(true);
    api_peer::Injection fault;
    if (c.timeout) {
      // A time-out case is made through the reply's status, with no delay injected, so the test
      // does not have to wait for one.
      fault.status = "98002";
    } else {
      fault.httpCode = 500;
    }
    w.api.InjectFor(c.method, fault);
    Vantor::HomeSequence& seq = w.StartHome();

    Vantor::SystemDialogPresenter* dialog = nullptr;
    // The assignment inside the condition is intended: it stores the latest dialog and ends the
    // run once that pointer is not null.
    ASSERT_TRUE(w.RunReal([&] { return (dialog = w.ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog)); }));
    ASSERT_TRUE(dialog->model);
    EXPECT_EQ(dialog->model->messageLabel, c.text);
    // The change to the title waits for the player's answer; nothing may be requested while the
    // dialog is open.
    EXPECT_FALSE(w.Requested().has_value());
    HomeUIController::Answer(*dialog);

    ASSERT_TRUE(w.RunReal([&] { return w.Requested().has_value(); }));
    EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Title);
    EXPECT_FALSE(w.Requested()->force);
    EXPECT_TRUE(seq.state().GetChild().IsTerm());
    EXPECT_EQ(w.ui->Count(UIType::Home_Top), 0);
    // The failed call is the last one made, so the sequence does not go on to later fetches after
    // an error.
    EXPECT_EQ(w.api.Requests().back().method, c.method);
  }
}

TEST(HomeSequenceOverPeer, AFailingLoginBonusIsLeftToTheCommonHandlers) {
  // A reply that cannot be read (cut short, or another format) takes the road of a server error.
  for (const char* kind : {"http 500", "truncated", "foreign"}) {
  SCOPED_TRACE(kind);
  PeerWorld w;
  w.texts->texts["Common_Connection_Error"] = "通信エラー";
  api_peer::Injection fault;
  // The kind is turned into a std::string because comparing two char pointers with == would
  // compare addresses, not text.
  if (std::string(kind) == "http 500") fault.httpCode = 500;
  if (std::string(kind) == "truncated") fault.body = api_peer::Injection::Body::Truncated;
  if (std::string(kind) == "foreign") fault.body = api_peer::Injection::Body::Foreign;
  w.api.InjectFor("player/login_bonus", fault);
  Vantor::HomeSequence& seq = w.StartHome();
  // The sequence base's own error state takes it; the fetch reports nothing and the sequence waits.
  const bool got = w.RunReal([&] { return seq.systemDialogData != nullptr; }, 2);
  // Prints the request count, the child state and the log before the assertion below ends the
  // test, to show where the sequence stopped.
  if (!got) {
    std::fprintf(stderr, "DBG requests=%zu child=%d\n", w.api.RequestCount(), seq.state().GetChild().GetState());
    for (const auto& line : w.host.log().lines()) std::fprintf(stderr, "LOG %s\n", line.message.c_str());
  }
  ASSERT_TRUE(got);
  // Both outcomes are accepted: the child may still be in its login bonus state or may already
  // have ended.
  EXPECT_TRUE(seq.state().GetChild().IsState(static_cast<int>(State::FetchLoginBonusData)) ||
              seq.state().GetChild().IsTerm());
  // One request means that the one-time shop step was not started after the failure.
  EXPECT_EQ(w.api.RequestCount(), 1u);
  EXPECT_EQ(w.ui->Count(UIType::Home_Top), 0);
  }
}

TEST(HomeSequenceOverPeer, InvitationsAreAddedOnSuccessAndClearedOnFailureOrAnEmptyList) {
  // display_id is sent as a number too large for 32 bits and must come out as the text key
  // 123456789012.
  const nlohmann::json listed = {{"invite_list",
                                  {{{"invite_id", 77},
                                    {"player_info",
                                     {{"player_id", 5}, {"display_id", 123456789012}, {"name", "ミナ"},
                                      {"m_icon_id", 3}, {"m_title_id", 4}, {"m_rank_id", 6}}}}}}};
  struct Case {
    const char* name;
    nlohmann::json result;
    bool fail;
    size_t held;  // after the visit, with one invitation from another player held before
  };
  // One invitation from player 1 is held beforehand. A listed one from another player makes two,
  // while an empty list, an absent list and a failure each drop the earlier one as well. In the
  // failure case the result is set too, but the injected fault wins.
  const std::vector<Case> cases = {
      {"one listed", listed, false, 2},
      {"empty list", {{"invite_list", nlohmann::json::array()}}, false, 0},
      {"absent list", nlohmann::json::object(), false, 0},
      {"transport failure", listed, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PeerWorld w;
    auto before = std::make_shared<Vantor::InviteData>();
    before->display_id = "1";
    // Sent before the subscription is made, so its publication is not among the recorded sizes.
    w.invites->OnMessageReceived(before);
    std::vector<size_t> published;
    auto sub = w.vm->subscription->OnUpdateInvitesAsObservable().Subscribe(
        [&](const Vantor::SubscriptionManager::Invites& list) { published.push_back(list.size()); });
    w.api.SetResult("battle/invite_list", c.result);
    if (c.fail) {
      api_peer::Injection fault;
      fault.httpCode = 500;
      w.api.InjectFor("battle/invite_list", fault);
    }
    w.StartHome();
    // The home screen opens in the failure case too: unlike the other data fetches, the invitation
    // step does not stop the visit.
    ASSERT_TRUE(w.RunReal([&] { return w.HomeOpened(); }));
    EXPECT_EQ(w.invites->list.size(), c.held);
    EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 0);  // no dialog for the invitation step
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), c.held);
    if (c.held == 2) {
      const auto& got = w.invites->list.at("123456789012");
      // A listed invitation keeps local number 0 and is not direct, so it is held in the list
      // without joining the queue of direct ones.
      EXPECT_EQ(got->id, 0);
      EXPECT_FALSE(got->direct);
      EXPECT_EQ(got->invite_id, 77);
      EXPECT_EQ(got->user_name, "ミナ");
      // The reply uses other names for these: m_icon_id becomes avatar_id, m_title_id becomes
      // title_id and m_rank_id becomes rank.
      EXPECT_EQ(got->avatar_id, 3);
      EXPECT_EQ(got->title_id, 4);
      EXPECT_EQ(got->rank, 6);
      EXPECT_FALSE(w.host.log().Contains("ミナ"));  // the inviter's name stays out of the log
    }
    // The callback refers to published, which is destroyed before w, so the subscription is ended
    // first.
    sub.Dispose();
  }
}

TEST(InviteManagerThreads, AKeyValueMessageOffTheMainThreadIsRefusedBeforeItIsRead) {
  HomeWorld w;
  std::vector<size_t> published;
  auto sub = w.vm->subscription->OnUpdateInvitesAsObservable().Subscribe(
      [&](const Vantor::SubscriptionManager::Invites& list) { published.push_back(list.size()); });
  bool refused = false;
  // The exception has to be caught inside the thread, since one that leaves a thread function ends
  // the process. The join makes the write to refused visible to the checks below.
  std::thread([&] {
    try {
      w.invites->OnMessageReceived(std::map<std::string, std::string>{});
    } catch (const std::logic_error&) {
      refused = true;
    }
  }).join();
  EXPECT_TRUE(refused);
  // An empty map read on the main thread would throw std::invalid_argument, which is also a
  // std::logic_error, but would use up a number. The id still being 0 is what shows that the
  // thread check came first.
  EXPECT_EQ(w.invites->id, 0);
  EXPECT_FALSE(w.invites->HasInvite());
  EXPECT_TRUE(published.empty());
  sub.Dispose();
}

}  // namespace
