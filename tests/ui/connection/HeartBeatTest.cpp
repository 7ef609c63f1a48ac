/*
 * Checks the periodic heartbeat request and what its replies lead to. HeartBeatWorld routes every
 * call under the base address to one changeable answer and starts with a login already in place.
 * The tests let time pass or send a single beat, then look at the requests sent, the sequences
 * killed, the open dialog and the quitting flag. An error reply kills the current sequence and
 * opens a dialog, while a time-out or a failed login is only logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/LocalBase.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "net/HttpManager.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/ScriptedAuthClient.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/connection/HeartBeat.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/World.h"
#include "platform/testing/LogCapture.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {
namespace {

using plat::web::FakeReply;
using plat::web::FakeRequest;

using net_test::kBase;
constexpr const char* kHeartBeat = "http://127.0.0.1:8080/heartbeat";

class KilledSequence : public SequenceBase {
 public:
  // The counter belongs to the world and is held by reference, so the count outlasts each killed
  // sequence.
  KilledSequence(IBehaviour* parent, eng::Transform* transform, int& kills)
      : SequenceBase(parent, transform), kills_(kills) {}
  void OnKill() override { ++kills_; }

 private:
  int& kills_;
};

// Screens, the facade over a scripted login and a game server answering every call with `answer`.
struct HeartBeatWorld : dialog_test::DialogWorld {
  HeartBeatWorld() {
    texts->texts["Common_Decide"] = "決定";
    // The address and the login factory are set before the HttpManager is made. They are static
    // settings, which is why the destructor resets them for the next test.
    HttpManager::SetHostUrl(std::string(kBase));
    HttpManager::SetAuthClientFactory(Testing::ScriptedAuthClient::Factory(auth));
    // The answer is read when a request arrives, so a test can change it after the world is built.
    host.web().Route("*", std::string(kBase) + "*", [this](const FakeRequest&) { return answer; });
    vm->httpManager = http = MakeNode<HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    // Data, token and status together stand for a finished login, so a beat can go out without
    // logging in first.
    auth->authData = AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    sequences = MakeNode<SequenceManager>(*vm, &vm->transform());
    vm->sequence = sequences;
    beat = &eng::CreateObject("HeartBeat").AddComponent<HeartBeat>();
  }
  ~HeartBeatWorld() {
    HttpManager::SetAuthClientFactory({});
    HttpManager::SetHostUrl(std::nullopt);
  }
  const std::vector<FakeRequest>& sent() { return host.web().requests(); }
  // Gives null both for no dialog and for more than one, so a non-null result proves there is
  // exactly one. Killed presenters are not counted.
  SystemDialogPresenter* Dialog() const {
    SystemDialogPresenter* found = nullptr;
    int count = 0;
    for (const UIPresenterRef& p : controller->presenters())
      if (p && !p.killed() && p->uiType() == UIType::SystemDialog) {
        found = dynamic_cast<SystemDialogPresenter*>(p.get());
        ++count;
      }
    return count == 1 ? found : nullptr;
  }
  // A fresh current sequence, as the manager would have after a change.
  void NewSequence() {
    auto sequence = MakeNode<KilledSequence>(*sequences, sequences->refTransform(), kills);
    sequences->SetCurrentSequence(NodeRef<SequenceBase>(sequence.get()));
  }
  int Beats() {
    int n = 0;
    for (const auto& request : sent()) n += request.url == kHeartBeat ? 1 : 0;
    return n;
  }

  std::shared_ptr<Testing::ScriptedAuthClient::Shared> auth = std::make_shared<Testing::ScriptedAuthClient::Shared>();
  FakeReply answer = FakeReply::Text(200, "ok");
  NodeRef<HttpManager> http;
  NodeRef<SequenceManager> sequences;
  eng::Ref<HeartBeat> beat;
  int kills = 0;
};

TEST(HeartBeat, BeatsEveryThreeSecondsOnlyWhileRunning) {
  HeartBeatWorld w;
  EXPECT_FALSE(w.beat->IsRunning());
  w.host.Seconds(7.0);
  EXPECT_EQ(w.Beats(), 0);  // stopped from creation; nothing starts it

  w.beat->SetRun();
  EXPECT_TRUE(w.beat->IsRunning());
  // About three seconds at 60 frames a second, with five frames to spare.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Beats() == 1; }, 3 * 60 + 5));
  const FakeRequest& first = w.sent().back();
  EXPECT_EQ(first.method, "POST");
  EXPECT_EQ(*first.headers.Find("X-TOKEN"), "tok-1");
  EXPECT_TRUE(first.FormFields().empty());

  // Two more intervals fit into 6.2 s, which brings the total from 1 to 3.
  w.host.Seconds(6.2);
  EXPECT_EQ(w.Beats(), 3);
  w.beat->SetStop();
  // Long enough for two more beats if stopping had failed.
  w.host.Seconds(6.0);
  EXPECT_EQ(w.Beats(), 3);
}

TEST(HeartBeat, ErrorRepliesKillTheSequenceEachTimeAndOpenOneDialogWhoseClosingQuits) {
  HeartBeatWorld w;
  // The status is 200, so it is the X-ERR header that marks the reply as an error, and its text
  // becomes the dialog's message.
  w.answer = FakeReply::Text(200, "stopped", {{"X-ERR", "サーバーを停止しました"}});
  w.NewSequence();
  w.beat->MakeOneBeat();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.kills == 1; }, 30));
  // The first sequence is already killed; a new one lets the second error reply show that it kills
  // again.
  w.NewSequence();
  w.beat->MakeOneBeat();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.kills == 2; }, 30));
  // Leaves time for a second dialog to appear, which the exactly-one check would then catch.
  w.host.Frames(3);

  SystemDialogPresenter* dialog = w.Dialog();
  ASSERT_NE(dialog, nullptr);  // exactly one
  EXPECT_EQ(dialog->model->titleLabel, "");
  EXPECT_EQ(dialog->model->messageLabel, "サーバーを停止しました");
  EXPECT_EQ(dialog->model->selectButtonLabel, "決定");
  EXPECT_FALSE(eng::Application::isQuitting());

  dialog->Close(std::make_shared<UIAnswer::SystemDialog>(), true);
  // Quitting may be set by Close itself or some frames later, so both are accepted.
  if (!eng::Application::isQuitting()) w.host.RunUntil([] { return eng::Application::isQuitting(); }, 30);
  EXPECT_TRUE(eng::Application::isQuitting());
  // The component may already be gone once the application is quitting, hence the null check
  // before its dialog reference is read.
  if (HeartBeat* beat = w.beat.get()) {
    EXPECT_FALSE(beat->dialogPresenter);
  }
}

TEST(HeartBeat, ATimeOutOrAMissingLoginOnlyLogs) {
  const struct {
    const char* name;
    bool loggedIn;
    const char* line;
  } cases[] = {{"time-out", true, "[HeatBeat] TimeOut"}, {"no login", false, "[HeatBeat] InternalServerError"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeartBeatWorld w;
    eng::testing::LogCapture logs;
    w.answer = FakeReply::TimedOut();
    if (!c.loggedIn) {
      // With no token and an uninitialised status, the beat first has to trigger a login, which
      // the test then refuses.
      w.auth->token.reset();
      w.auth->status = WWWKit::IAuthClient::AuthStatus::NotInitialized;
    }
    w.NewSequence();
    w.beat->MakeOneBeat();
    if (!c.loggedIn) {
      // Wait until the login has been started, so that there is an attempt for Fail to refuse.
      ASSERT_TRUE(w.host.RunUntil([&] { return w.auth->logins >= 1; }, 10));
      w.auth->Fail("refused");
    }
    // The long wait lets the error be logged, and would also give a wrongly triggered kill, dialog
    // or quit time to show up.
    w.host.Seconds(22.0);
    EXPECT_GE(logs.Count(c.line, eng::LogType::Error), 1u);
    EXPECT_EQ(w.kills, 0);
    EXPECT_EQ(w.Dialog(), nullptr);
    EXPECT_FALSE(eng::Application::isQuitting());
  }
}

}  // namespace
}  // namespace Vantor
