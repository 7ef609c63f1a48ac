/*
 * Tests the title's login and fetch states one at a time, without running the title sequence
 * around them. Each test sets up the scripted login or the fake server in a TitleWorld, makes the
 * state as a node under the world's VM, and runs frames until it reports a result or opens a
 * dialog or screen. The order matters: answers, texts and subscriptions are in place before the
 * frames that use them. Results are checked on the state itself, on what it leaves in the HTTP
 * facade or player data, and on the request it sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/title/FetchMaintenanceData.h"
#include "features/title/FetchPlayerDataByLogin.h"
#include "features/title/LoginState.h"
#include "features/title/SDKLoginState.h"
#include "features/title/TitleDataStates.h"
#include "features/title/TitleFetchStates.h"
#include "api/PlayerAdd.h"
#include "data/player/PlayerDataSetLoad.h"
#include "features/title/TitleWorld.h"
#include "ui/loading/SimpleNowloadingPresenter.h"

namespace title_test {
namespace {

using Vantor::MakeNode;
using Vantor::NodeRef;

// Counts the loading indicators made while the real one is in use.
struct CountedLoading {
  // Has to be built after the world, whose constructor registers the loading screens and could
  // otherwise replace this factory. The factory keeps `this`, so the destructor unregisters it
  // before the counter goes away.
  explicit CountedLoading(TitleWorld& w) {
    Vantor::UIPresenterFactory::Register(
        UIType::NowLoading_Simple,
        [this](Vantor::IBehaviour& parent, eng::Transform* transform, const Vantor::UISetting& setting) {
          ++made;
          return static_cast<Vantor::IUIPresenter*>(
              MakeNode<Vantor::SimpleNowloadingPresenter>(parent, transform, setting).get());
        });
    (void)w;
  }
  ~CountedLoading() { Vantor::UIPresenterFactory::Unregister(UIType::NowLoading_Simple); }
  int made = 0;
};

TEST(LoginStateTest, WithATokenHeldItSucceedsInItsEntryFrame) {
  TitleWorld w;
  CountedLoading loading(w);
  // Account, token and Initialized status are set together, as after an earlier login. The state
  // then finishes in one frame with logins still 0, yet it makes the loading indicator once and
  // has let go of it by the end.
  w.auth->authData = Vantor::AuthData("uuid-1", "pw-1");
  w.auth->token = "tok-held";
  w.auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
  NodeRef<Vantor::LoginState> login = MakeNode<Vantor::LoginState>(*w.vm, nullptr, std::nullopt, std::nullopt);
  w.host.Frame();
  EXPECT_TRUE(login->IsSucceed());
  EXPECT_EQ(loading.made, 1);
  EXPECT_FALSE(login->loadingPresenter);
  EXPECT_EQ(w.auth->logins, 0);
}

// A new account that could not be kept (a full disk) is told to the player before the title goes on with it.
TEST(LoginStateTest, ALoginWhoseAccountCannotBeStoredShowsTheSaveFailureThenSucceeds) {
  TitleWorld w;
  // The {0} is filled with the error code, which gives the "(2001)" expected below.
  w.texts->texts["Download_Error_LocalFs"] = "データの保存に失敗しました。({0})";
  w.auth->autoToken = "tok";
  w.auth->loginNotStored = true;
  NodeRef<Vantor::LoginState> login = MakeNode<Vantor::LoginState>(*w.vm, nullptr, std::nullopt, std::nullopt);
  ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "データの保存に失敗しました。(2001)");
  // The login itself has worked, but success is held back until the player closes the dialog;
  // these frames show that it does not come by itself.
  w.host.Frames(3);
  EXPECT_FALSE(login->IsSucceed());
  ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
  w.host.Frames(2);
  EXPECT_TRUE(login->IsSucceed());
  EXPECT_EQ(w.auth->logins, 1);
}

TEST(LoginStateTest, AnErrorWithoutAMessageOffersARetry) {
  struct Case {
    const char* name;
    Answer answer;
    bool failed;
    int logins;
  };
  const std::vector<Case> cases = {
      {"retry logs in again", Answer::Select01, false, 2},
      {"cancel fails", Answer::Cancel, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleWorld w;
    // Without an automatic token the scripted login stays open until Fail() ends it. The retry's
    // second login therefore stays open too: 2 logins and not failed, against 1 login and failed
    // after Cancel.
    w.auth->autoToken.reset();
    NodeRef<Vantor::LoginState> login = MakeNode<Vantor::LoginState>(*w.vm, nullptr, std::string("acc"),
                                                                    std::string("secret-pw"));
    eng::testing::LogCapture log;
    w.host.Frames(2);
    ASSERT_EQ(w.auth->logins, 1);
    // An empty message makes the state fall back to the general retry text.
    w.auth->Fail("");
    ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }));
    EXPECT_EQ(w.Dialog()->model->messageLabel, "再試行しますか");
    ASSERT_TRUE(w.AnswerDialog(c.answer));
    w.host.Frames(3);
    EXPECT_EQ(login->IsFailed(), c.failed);
    EXPECT_EQ(w.auth->logins, c.logins);
    EXPECT_EQ(log.Count("secret-pw"), 0u) << "the typed password is never logged";
  }
}

TEST(SDKLoginStateTest, BeforeTheSdkStartsItIsSkippedWithoutACall) {
  // The channel is set but no title is started, so nothing has initialised the SDK when the state
  // runs.
  TitleWorld w("Bridge");
  NodeRef<Vantor::SDKLoginState> sdk = MakeNode<Vantor::SDKLoginState>(*w.vm, nullptr);
  w.host.Frame();
  EXPECT_TRUE(sdk->IsSkipped());
  EXPECT_FALSE(sdk->IsSucceed() || sdk->IsFailed());
  EXPECT_EQ(w.host.log().Count("SDK Login Start"), 0u);
}

TEST(FetchMaintenanceDataTest, ARecordIsMaintenanceAndAFailureIsNot) {
  struct Case {
    const char* name;
    Reply reply;
    bool screen;       // the maintenance screen opens
    std::string text;  // else the dialog's text
    bool succeeds;
    bool maintenance;
  };
  // A record counts as maintenance and also ends the fetch as failed, while a time-out or
  // transport error fails with maintenance false. In the last row the SUCCESS status plays no
  // part: the fake server checks transportError first and returns an error without a status
  // header.
  const std::vector<Case> cases = {
      {"no record", MaintenanceReply(false), false, "", true, false},
      {"a record", MaintenanceReply(true), true, "", false, true},
      {"time-out", Envelope(ResponseStatus::ERROR_TIMEOUT), false, "メンテ情報タイムアウト", false, false},
      {"transport error", Reply{ResponseStatus::SUCCESS, {}, true}, false, "メンテ情報失敗", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleWorld w;
    w.Answer("title/maintenance", c.reply);
    NodeRef<Vantor::FetchMaintenanceData> fetch = MakeNode<Vantor::FetchMaintenanceData>(*w.vm, false);
    // Waits for a result, a dialog or the maintenance screen, since the rows with a screen or text
    // give no result until that is closed. The second wait below then picks up the result.
    ASSERT_TRUE(w.RunTo([&] {
      return fetch->IsSucceed() || fetch->IsFailed() || w.Dialog() || !w.Open(UIType::Maintenance).empty();
    }));
    if (c.screen) {
      EXPECT_FALSE(fetch->IsFailed()) << "fails only once the screen has closed";
      ASSERT_TRUE(w.Close(UIType::Maintenance, nullptr));
    } else if (!c.text.empty()) {
      ASSERT_NE(w.Dialog(), nullptr);
      EXPECT_EQ(w.Dialog()->model->messageLabel, c.text);
      ASSERT_TRUE(w.AnswerDialog(Answer::OK));
    }
    ASSERT_TRUE(w.RunTo([&] { return fetch->IsSucceed() || fetch->IsFailed(); }));
    EXPECT_EQ(fetch->IsSucceed(), c.succeeds);
    EXPECT_EQ(fetch->IsMaintenance(), c.maintenance);
  }
}

TEST(FetchPlayerDataByLoginTest, KeepsTheConstantsAndTheUnfinishedBattle) {
  TitleWorld w;
  // An unfinished battle reaches the client as the reversion part of the login reply; the session
  // "s-9" is followed from there to the state's own reversionParameter().
  auto reversion = std::make_shared<Vantor::ReversionParameter>();
  reversion->session = "s-9";
  w.Answer("player/login", LoginReply(reversion));
  NodeRef<Vantor::FetchPlayerDataByLogin> fetch = MakeNode<Vantor::FetchPlayerDataByLogin>(*w.vm, false, true);
  ASSERT_TRUE(w.RunTo([&] { return fetch->IsSucceed() || fetch->IsFailed(); }));
  EXPECT_TRUE(fetch->IsSucceed());
  ASSERT_NE(fetch->reversionParameter(), nullptr);
  EXPECT_EQ(fetch->reversionParameter()->session, "s-9");
  EXPECT_NE(w.http->serverConstDefine(), nullptr);
  ASSERT_FALSE(w.host.web().requests().empty());
  std::string params;
  // The call's arguments travel as JSON in the form field "params" of the latest request. The
  // default given to value() is false, so a missing "genuine" fails the check just as a false one
  // does.
  for (const auto& [name, value] : w.host.web().requests().back().FormFields())
    if (name == "params") params = value;
  EXPECT_EQ(nlohmann::json::parse(params).value("genuine", false), true);
}

TEST(FetchTitleScreenDataTest, FailsSilentlyOnATransportError) {
  TitleWorld w;
  // The transport error ends the fetch as failed with null data, and no dialog may open, unlike
  // the maintenance fetch.
  w.Answer("title/screen", Reply{ResponseStatus::SUCCESS, {}, true});
  NodeRef<Vantor::FetchTitleScreenData> fetch = MakeNode<Vantor::FetchTitleScreenData>(*w.vm, false);
  ASSERT_TRUE(w.RunTo([&] { return fetch->IsSucceed() || fetch->IsFailed(); }));
  EXPECT_TRUE(fetch->IsFailed());
  EXPECT_EQ(fetch->data(), nullptr);
  EXPECT_EQ(w.Dialog(), nullptr);
}

TEST(FetchPlayerDataTest, StoresTheSetBeforeItIsPublished) {
  TitleWorld w;
  Vantor::ConnectionDatas::PlayerDataSetLoad::ResponseData reply;
  reply.result = std::make_shared<PlayerData::PlayerDataSet>();
  reply.result->t_player = std::make_shared<PlayerData::TPlayer>();
  reply.result->t_player->name = "Kai";
  w.Answer("player/data_set", Body(reply));
  std::vector<std::string> storedWhenPublished;
  auto subscription = w.vm->subscription->OnUpdatePlayerAsObservable().Subscribe([&](const auto&) {
    auto set = Vantor::PlayerDataManager::GetPlayerDataSet();
    storedWhenPublished.push_back(set && set->t_player ? set->t_player->name.value_or("") : "<none>");
  });
  NodeRef<Vantor::FetchPlayerData> fetch = MakeNode<Vantor::FetchPlayerData>(*w.vm);
  ASSERT_TRUE(w.RunTo([&] { return fetch->IsSucceed() || fetch->IsFailed(); }));
  EXPECT_TRUE(fetch->IsSucceed());
  EXPECT_EQ(storedWhenPublished, std::vector<std::string>{"Kai"});
}

TEST(FetchTutorialDataByCreateTest, SendsTheAccountAndKeepsTheConstants) {
  TitleWorld w;
  Vantor::PlayerAdd::ResponseData reply;
  reply.result = std::make_shared<Vantor::PlayerAdd::Result>();
  reply.result->server_const = std::make_shared<Vantor::ServerConstDefine>();
  w.Answer("player/add", Body(reply));
  // The account passed in here has to come out as "uuid" in the request's params, and the
  // server_const of the reply has to end up in the HTTP facade.
  NodeRef<Vantor::FetchTutorialDataByCreate> fetch =
      MakeNode<Vantor::FetchTutorialDataByCreate>(*w.vm, Vantor::AuthData("uuid-9", "pw-9"), false);
  ASSERT_TRUE(w.RunTo([&] { return fetch->IsSucceed() || fetch->IsFailed(); }));
  EXPECT_TRUE(fetch->IsSucceed());
  EXPECT_NE(w.http->serverConstDefine(), nullptr);
  std::string params;
  for (const auto& [name, value] : w.host.web().requests().back().FormFields())
    if (name == "params") params = value;
  EXPECT_EQ(nlohmann::json::parse(params).value("uuid", std::string()), "uuid-9");
}

}  // namespace
}  // namespace title_test
