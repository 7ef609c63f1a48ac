/*
 * Drives the account switch screen and its login confirmation against the HTTP peer, from opening
 * the screen to the answer it closes with. The fixture presses the view's buttons and closes
 * toasts and alerts as a player would, waiting after each step for the screen or request that
 * should follow. The tests then compare what the switch left behind: stored preferences, cached
 * values, the HTTP client and its queue, and the peer's accounts. The last test covers the factory
 * that builds the switch states and its error messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/PlayerGetByUID.h"
#include "core/korvet/CacheManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerPrefsController.h"
#include "features/title/account/AccountDialogs.h"
#include "features/title/account/AccountSwitchScreens.h"
#include "features/title/TitleDataStates.h"
#include "features/title/account/PeerAccountWorld.h"
#include "platform/testing/FakeDevice.h"

namespace title_test {
namespace {

using Vantor::UIAnswerPtr;
using Type = WWWKit::HttpDefine::TakeOverConnectionType;

// Records the close answer of a screen.
struct Closed {
  // Kept apart from `answer`, because a screen may close with a null answer, which would look the
  // same as not having closed.
  bool closed = false;
  UIAnswerPtr answer;
  void Listen(Vantor::IUIPresenter& screen) {
    // The listener captures `this`, so the Closed object must stay where it is, and alive, as long
    // as the screen can still close.
    screen.onClose().AddListener([this](const UIAnswerPtr& a) {
      closed = true;
      answer = a;
    });
  }
  // False for a null answer and for one of another type too, so it cannot show that the screen
  // really reported "not switched".
  bool Switched() const {
    const auto* s = dynamic_cast<const Vantor::UIAnswer::AccountSwitched*>(answer.get());
    return s && s->isSwitched;
  }
  // Stricter than Switched: the answer must be an AccountSwitched with this very value.
  // SaidSwitched(false) therefore fails when the screen closes without such an answer.
  bool SaidSwitched(bool value) const {
    const auto* s = dynamic_cast<const Vantor::UIAnswer::AccountSwitched*>(answer.get());
    return s && s->isSwitched == value;
  }
};

struct SwitchFixture {
  PeerAccountWorld w;
  // Not owned here; null until Open succeeds, so the other helpers may be called only after that.
  Vantor::AccountSwitchPresenter* screen = nullptr;
  Closed closed;

  // Opens the switch screen and waits until it is at Main (or past Login).
  bool Open() {
    screen = dynamic_cast<Vantor::AccountSwitchPresenter*>(w.controller->Create(UIType::Menu_Account_Switch));
    if (!screen) return false;
    // Listens before Setup, so that a close during the first steps is recorded as well. The view
    // and the select state appear only after some frames, hence the wait.
    closed.Listen(*screen);
    screen->Setup();
    return w.RunReal([&] { return screen->view() && screen->selectState(); });
  }
  // State 1 alone is not enough, since a toast may still be lying over the screen. Input is meant
  // to start once both conditions hold.
  bool AtMain() { return screen->selectState()->IsState(1) && w.Open(UIType::Toast).empty(); }
  void EnterPair(const std::string& id, const std::string& pw) {
    // Sets the text and then ends the edit, the two steps of real typing, so the screen's own edit
    // handler runs before login is pressed.
    for (auto [field, text] : {std::pair{screen->view()->m_TakeOverIdInputField.get(), id},
                               std::pair{screen->view()->m_TakeOverPwInputField.get(), pw}}) {
      field->InputField->SetText(text);
      field->OnEndEdit(text);
    }
    screen->view()->OnPressTakeOverIdLogin();
  }
  Vantor::AccountLoginConfirmPresenter* Confirmation() {
    // Takes the last one opened; null means that no confirmation is showing, which the refusal
    // test checks for.
    auto open = w.Open(UIType::AccountLoginConfirm);
    return open.empty() ? nullptr : dynamic_cast<Vantor::AccountLoginConfirmPresenter*>(open.back());
  }
  // Counts from the peer's log, so a call can show up while its answer is still being held back.
  // The switch test uses that to act in the middle of the call.
  size_t Calls(const std::string& method) {
    size_t n = 0;
    for (const auto& r : w.api.Requests()) n += r.method == method ? 1 : 0;
    return n;
  }
};

TEST(AccountSwitchOverPeer, FromTheTitleItFetchesThePlayerFirst) {
  SwitchFixture f;
  // On the title no player data is loaded yet. The screen has to ask for the player before it can
  // show one, so get_by_uid must be the first request.
  Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
  ASSERT_TRUE(f.Open());
  ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
  ASSERT_FALSE(f.w.api.Requests().empty());
  EXPECT_EQ(f.w.api.Requests().front().method, "player/get_by_uid");
  ASSERT_NE(f.screen->playerText(), nullptr);
  // This display id can only have come from the peer's answer, as the local data was cleared
  // above.
  EXPECT_EQ(f.screen->playerText()->displayId, 123456789);
  EXPECT_FALSE(f.closed.closed);
}

// The player fetch of a node's subtree, if one runs.
Vantor::FetchPlayerInfoState* FindPlayerFetch(Vantor::IBehaviour* node) {
  // Goes depth first through the children and skips a fetch that was already killed, so the caller
  // gets one that can still change the screen. A null node gives null.
  for (Vantor::IBehaviour* c = node ? node->child() : nullptr; c; c = c->next()) {
    if (auto* fetch = dynamic_cast<Vantor::FetchPlayerInfoState*>(c); fetch && !fetch->killed()) return fetch;
    if (Vantor::FetchPlayerInfoState* deeper = FindPlayerFetch(c)) return deeper;
  }
  return nullptr;
}

TEST(AccountSwitchOverPeer, AFailedPlayerFetchClosesTheScreenAfterTheToast) {
  SwitchFixture f;
  Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
  // The fetch claims no status, so a peer failure goes to the sequence's handlers; the screen sees a failure
  // only when the fetch itself ends failed. Hold the answer so the failure comes first.
  api_peer::Injection slow;
  slow.delayMs = 1500;
  f.w.api.InjectFor("player/get_by_uid", slow);
  // Gives the key a text of its own, so the toast check below shows that this message was used and
  // not some other one.
  f.w.texts->texts["Common_Connection_Error"] = "通信エラー";
  ASSERT_TRUE(f.Open());
  Vantor::FetchPlayerInfoState* fetch = nullptr;
  ASSERT_TRUE(f.w.RunReal([&] { return (fetch = FindPlayerFetch(f.screen)) != nullptr; }));
  // Waits until the request has reached the peer. Only then is there an answer under way that can
  // arrive after the fetch has been ended.
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.api.Requests().empty(); }));
  EXPECT_EQ(f.w.api.Requests().front().method, "player/get_by_uid");
  // Forces the failure from outside while the peer still holds its answer back. The screen should
  // see a fetch that failed by itself.
  fetch->state().SetState(static_cast<int>(Vantor::ConnectionStateBase::State::Failed));
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Toast).empty(); }));
  EXPECT_EQ(f.w.Toasts(), std::vector<std::string>{"通信エラー"});
  // The screen waits for the toast to go: closing both at once would take the message away before
  // it was read.
  EXPECT_FALSE(f.closed.closed);
  f.w.Close(UIType::Toast, nullptr);
  ASSERT_TRUE(f.w.RunReal([&] { return f.closed.closed; }));
  EXPECT_FALSE(f.closed.Switched());
  // The late answer of the killed fetch raises nothing.
  EXPECT_FALSE(f.w.RunReal([&] { return f.w.Dialog() != nullptr || !f.w.Open(UIType::Toast).empty(); }, 2.0));
}

TEST(AccountSwitchOverPeer, TheDevicesOwnAccountIsRefusedByTheServerOrByItsDisplayId) {
  struct Case {
    const char* name;
    std::string id;
    std::string pw;
  };
  const std::vector<Case> cases = {
      {"the server answers it is mine", "1111111111", "own001"},
      {"another player id under the device's display id", "5555555555", "same01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SwitchFixture f;
    // An account that only the second check can catch. Its player id 77 is not the device's, so
    // the look-up itself succeeds; its display id 555 equals the one set on the device below, and
    // the screen must refuse it for that.
    api_peer::TakeOverAccount twin;
    twin.uuid = "uuid-3";
    twin.password = "pw-3";
    twin.token = "tok-3";
    twin.playerId = 77;
    twin.displayId = 555;  // the device's display id
    twin.takeOverId = "5555555555";
    twin.takeOverPw = "same01";
    f.w.api.AddTakeOverAccount(twin);
    auto set = Vantor::PlayerDataManager::GetPlayerDataSet();
    // Changes the loaded player data in place, before the screen opens, so the screen works with
    // display id 555 from the start.
    set->t_player->display_id = 555;
    ASSERT_TRUE(f.Open());
    ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
    f.w.texts->texts["Login_TakeOverIdPw_SameUser"] = "同じアカウントです";
    f.EnterPair(c.id, c.pw);
    ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Toast).empty(); }));
    // The refusal comes before the confirmation: the player is never asked to confirm a switch to
    // the account already in use.
    EXPECT_EQ(f.Confirmation(), nullptr);
    f.w.Close(UIType::Toast, nullptr);
    // Closing the toast leads back to Main with the screen still open, so another pair can be
    // entered.
    ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
    EXPECT_FALSE(f.closed.closed);
  }
}

TEST(AccountSwitchOverPeer, ATakeOverSwitchAsksThenClearsTheOldAccountsState) {
  SwitchFixture f;
  // Fills the preferences with values that differ from the ones expected afterwards, for example
  // list type 3 against 1 and deck 9 against 0. Otherwise a key that was not cleared could pass
  // unnoticed.
  Vantor::PlayerPrefsController::SaveAuthData(Vantor::AuthData("stale", "stale"));
  Vantor::PlayerPrefsController::SaveCardFilter("filter");
  Vantor::PlayerPrefsController::SaveCardListType(3);
  Vantor::PlayerPrefsController::SaveStoryUseDeckId(9);
  Vantor::PlayerPrefsController::SaveNotificateToken("fcm-1");
  Vantor::PlayerPrefsController::SavePlayerDisplayId(555);
  Vantor::PlayerPrefsController::SaveCrystalFirstPurchase(1);
  Vantor::PlayerPrefsController::SaveCurrentLanguage(2);
  ASSERT_TRUE(f.Open());
  ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
  f.EnterPair("1234567890", "abc123");
  // The confirmation exists before its view does, so both are waited for; the test presses a
  // button on that view next.
  ASSERT_TRUE(f.w.RunReal([&] { return f.Confirmation() != nullptr && f.Confirmation()->view(); }));
  Vantor::AccountLoginConfirmPresenter* confirm = f.Confirmation();
  ASSERT_NE(confirm->targetPlayerInfo(), nullptr);
  EXPECT_EQ(confirm->targetPlayerInfo()->player_id, 42);

  // The device has an account: the logout alert asks first; its close button goes back.
  ASSERT_TRUE(f.w.RunReal([&] { return confirm->selectState() != nullptr; }));
  confirm->view()->OnPressLogin();
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::AccountLogoutAlert).empty(); }));
  // A null answer stands for the close button. The confirmation must fall back to state 0 and the
  // peer must have seen no switch call.
  f.w.Close(UIType::AccountLogoutAlert, nullptr);
  ASSERT_TRUE(f.w.RunReal([&] { return confirm->selectState()->IsState(0); }));
  EXPECT_EQ(f.Calls("player/takeover"), 0u);

  confirm->view()->OnPressLogin();
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::AccountLogoutAlert).empty(); }));
  // Select01 is the answer that agrees to the logout; only this one lets the switch go on.
  auto yes = std::make_shared<Vantor::UIAnswer::SystemDialog>();
  yes->answerType = Answer::Select01;
  api_peer::Injection slow;
  // Holds both calls back for a second, which gives the test time to plant old data while the
  // switch is under way. The injections must be set before the alert closes, as the call goes out
  // right after.
  slow.delayMs = 1000;
  f.w.api.InjectFor("player/takeover", slow);
  f.w.api.InjectFor("player/get_by_uid", slow);
  f.w.Close(UIType::AccountLogoutAlert, yes);
  ASSERT_TRUE(f.w.RunReal([&] { return f.Calls("player/takeover") == 1; }));
  // While the switch call is out, the old account still has a cached value and requests waiting.
  f.w.vm->cache->Set(Vantor::CacheKey::Story, 7);
  // Holding the old client keeps it alive after it is replaced. Its queue can still be read, and
  // the new client cannot turn up at the same address and look like the old one.
  const std::shared_ptr<WWWKit::HttpClient> oldEngine = f.w.http->HttpClientScript();
  int answered = 0;
  // Two requests of the old account, each with a callback that would raise `answered`. The switch
  // has to drop them, or their answers would reach code that already works for the new account.
  for (int i = 0; i < 2; ++i) {
    auto record = std::make_shared<Vantor::PlayerGetByUID>();
    record->Request = std::make_shared<Vantor::PlayerGetByUID::RequestData>();
    record->Parameter::SetCallbackResult(Vantor::ResponseStatus::SUCCESS,
                                         [&answered](WWWKit::HKWWW&, Vantor::ResponseStatus) { ++answered; });
    f.w.http->WWW(record);
  }
  // The toast marks the end of the switch, so the checks after it see the finished state.
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Toast).empty(); }));
  EXPECT_EQ(f.Calls("player/takeover"), 1u);
  // The 7 set during the call must be gone, so the read falls back to its default of -1.
  EXPECT_EQ(f.w.vm->cache->GetInt(Vantor::CacheKey::Story, -1), -1);
  EXPECT_NE(f.w.http->HttpClientScript(), oldEngine);
  // Emptying the old queue and never calling back are separate checks: a request that had left the
  // queue could still be answered, so the test runs on for a while before it looks at the counter.
  EXPECT_TRUE(oldEngine->queue().IsNone());
  EXPECT_FALSE(f.w.RunReal([&] { return answered > 0; }, 2.0));
  EXPECT_EQ(answered, 0);
  // The peer moved the device's login to the other account.
  EXPECT_EQ(f.w.api.TakeOverAccounts()[1].uuid, "uuid-1");

  // The account-bound keys are gone; the login, the language and the player data go as the step says.
  EXPECT_EQ(Vantor::PlayerPrefsController::LoadCardFilter(), "");
  // Cleared keys read as their defaults, here list type 1 and deck 0. The first-purchase flag,
  // saved as 1, reads as true again, while language 2 belongs to the device and stays.
  EXPECT_EQ(Vantor::PlayerPrefsController::LoadCardListType(), 1);
  EXPECT_EQ(Vantor::PlayerPrefsController::GetStoryUseDeckId(), 0);
  EXPECT_EQ(Vantor::PlayerPrefsController::LoadNotificateToken(), "");
  EXPECT_EQ(Vantor::PlayerPrefsController::GetPlayerDisplayId(), 0);
  EXPECT_TRUE(Vantor::PlayerPrefsController::IsCrystalFirstPurchase());
  EXPECT_EQ(Vantor::PlayerPrefsController::GetCurrentLanguage(), 2);
  // The stored login was "stale" and must now be the uuid the device holds, the one the peer tied
  // to the other account.
  const auto stored = Vantor::PlayerPrefsController::LoadAuthData();
  ASSERT_TRUE(stored && stored->uuid);
  EXPECT_EQ(*stored->uuid, "uuid-1");
  // The old player data is dropped rather than replaced, so the next user of it has to fetch the
  // new account's player.
  EXPECT_EQ(Vantor::PlayerDataManager::GetPlayerDataSet(), nullptr);

  f.w.Close(UIType::Toast, nullptr);
  ASSERT_TRUE(f.w.RunReal([&] { return f.closed.closed; }));
  EXPECT_TRUE(f.closed.Switched());
}

TEST(AccountSwitchOverPeer, TheOutsidePagesOpenWithAFreshLoginTokenThatNoLogLineHolds) {
  struct Case {
    const char* name;
    // A pointer to the button handler, so both pages share one test body.
    void (Vantor::AccountSwitchView::*press)();
    std::string page;
  };
  const std::vector<Case> cases = {
      {"Twitter", &Vantor::AccountSwitchView::OnPressTwitterLogin, "twitter_authorize_url?bt=fresh-tok"},
      {"LINE", &Vantor::AccountSwitchView::OnPressLineLogin, "line_authorize_url?bt=fresh-tok&at=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SwitchFixture f;
    // Differs from the token the device already holds. Finding it in the URL shows that the login
    // was renewed for this page and the old token was not reused.
    f.w.auth->refreshToken = "fresh-tok";
    ASSERT_TRUE(f.Open());
    ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
    (f.screen->view()->*c.press)();
    ASSERT_TRUE(f.w.RunReal([&] { return !f.w.host.device().openedUrls.empty(); }));
    EXPECT_EQ(f.w.host.device().openedUrls.back(), f.w.api.BaseUrl() + c.page);
    // Opening the page does not close the screen: it goes back to Main with the overlay gone,
    // ready for the next press.
    ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
    EXPECT_TRUE(f.w.Open(UIType::NowLoading_Simple).empty());
    for (const auto& line : f.w.host.log().lines())
      EXPECT_EQ(line.message.find("fresh-tok"), std::string::npos) << line.message;
  }
}

TEST(AccountSwitchOverPeer, AFailedLoginForAPageClosesTheOverlayAndSaysSo) {
  SwitchFixture f;
  ASSERT_TRUE(f.Open());
  ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
  f.screen->view()->OnPressTwitterLogin();
  // The failure is set only once the screen is waiting for the login, so it meets the waiting step
  // and not an earlier check.
  ASSERT_TRUE(f.w.RunReal([&] { return f.screen->waitingForLogin(); }));
  EXPECT_FALSE(f.w.Open(UIType::NowLoading_Simple).empty());
  f.w.auth->status = WWWKit::IAuthClient::AuthStatus::PortwellSignupError;
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Toast).empty(); }));
  EXPECT_TRUE(f.w.Open(UIType::NowLoading_Simple).empty());
  // No page may open after a failed login, since its URL would need the new token.
  EXPECT_TRUE(f.w.host.device().openedUrls.empty());
  f.w.Close(UIType::Toast, nullptr);
  ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
  // A login that never answers gives up after its limit.
  f.w.auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
  f.screen->view()->OnPressLineLogin();
  ASSERT_TRUE(f.w.RunReal([&] { return f.screen->waitingForLogin(); }));
  // Steps in simulated seconds and stops at the first toast, so the limit is reached without real
  // waiting. The screen must give up within 25 of them.
  for (int i = 0; i < 25 && f.w.Open(UIType::Toast).empty(); ++i) f.w.host.Frame(1.0);
  EXPECT_FALSE(f.w.Open(UIType::Toast).empty());
  EXPECT_TRUE(f.w.Open(UIType::NowLoading_Simple).empty());
}

// With null as the first argument of Setup there is no account that could be lost, so pressing
// login starts the switch directly and the logout alert must stay away.
TEST(AccountLoginConfirmOverPeer, WithoutAnAccountThereIsNoAlertAndAFailedSwitchSaysNotSwitched) {
  struct Case {
    const char* name;
    std::function<void(Vantor::AccountLoginConfirmPresenter&)> setup;
    bool switched;
  };
  auto target = std::make_shared<PlayerData::PlayerInfo>();
  target->player_id = 42;
  target->display_id = 4242;
  const std::vector<Case> cases = {
      {"take-over pair",
       [target](Vantor::AccountLoginConfirmPresenter& p) {
         p.Setup(nullptr, Type::TAKE_OVER_ID, "1234567890", "abc123", target);
       },
       true},
      // No identity service: the developer-ID switch fails.
      {"developer ID", [target](Vantor::AccountLoginConfirmPresenter& p) { p.Setup(nullptr, "hw-2", target); },
       false},
      {"LINE", [target](Vantor::AccountLoginConfirmPresenter& p) { p.Setup(nullptr, Type::LINE, "custom", target); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SwitchFixture f;
    auto* confirm = dynamic_cast<Vantor::AccountLoginConfirmPresenter*>(f.w.controller->Create(UIType::AccountLoginConfirm));
    ASSERT_NE(confirm, nullptr);
    Closed closed;
    closed.Listen(*confirm);
    c.setup(*confirm);
    ASSERT_TRUE(f.w.RunReal([&] { return confirm->view() && confirm->selectState(); }));
    confirm->view()->OnPressLogin();
    // Success ends in a toast, failure in a dialog. Waiting for either keeps the loop general; the
    // branch below then closes the one that belongs to the case.
    ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Toast).empty() || f.w.Dialog(); }));
    EXPECT_TRUE(f.w.Open(UIType::AccountLogoutAlert).empty());
    if (c.switched) {
      f.w.Close(UIType::Toast, nullptr);
    } else {
      f.w.AnswerDialog(Answer::Select01);
    }
    ASSERT_TRUE(f.w.RunReal([&] { return closed.closed; }));
    // Uses the strict form, because a failed switch must close with an explicit "not switched" and
    // not merely without an answer.
    EXPECT_TRUE(closed.SaidSwitched(c.switched));
    // A failed switch leaves the stored login and the player data alone.
    EXPECT_EQ(Vantor::PlayerDataManager::GetPlayerDataSet() != nullptr, !c.switched);
  }
}

TEST(SwitchAccountStateFactoryTest, BuildsByTypeAndNamesWhatIsMissing) {
  PeerAccountWorld w;
  using F = Vantor::SwitchAccountStateFactory;
  struct Case {
    F factory;
    const char* error;  // null: builds
  };
  // Each type looks only at its own fields. The HARWICK_ID row with a custom token fails although
  // a token was given, because it is in the wrong field. The take-over pair travels through
  // TokenOrSecret, and type 9, which has no branch of its own, gets the general message.
  const std::vector<Case> cases = {
      {F::ConnectionType(Type::TWITTER).TokenOrSecret("t", ""), "token or secret is not set."},
      {F::ConnectionType(Type::LINE), "custom token is not set."},
      {F::ConnectionType(Type::TAKE_OVER_ID).TokenOrSecret("", "p"), "id or pw is not set."},
      {F::ConnectionType(Type::HARWICK_ID).CustomToken("x"), "HarwickId Token is not set."},
      {F::ConnectionType(static_cast<Type>(9)).TokenOrSecret("a", "b"), "parameter is not set."},
      {F::ConnectionType(Type::HARWICK_ID).HarwickIdToken("hw"), nullptr},
      {F::ConnectionType(Type::TWITTER).TokenOrSecret("t", "s"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error ? c.error : "builds");
    if (!c.error) {
      // With its fields set, Build has to return a live node; the missing identity service shows
      // up only when that node runs.
      Vantor::NodeRef<Vantor::SwitchAccountState> built = c.factory.Build(w.vm);
      ASSERT_TRUE(built);
      // No identity service: each ends at once with FirebaseError, the overlay closed.
      ASSERT_TRUE(w.RunTo([&] { return built->Finished(); }));
      EXPECT_EQ(built->GetResult(), Vantor::SwitchAccountState::Result::FirebaseError);
      EXPECT_FALSE(built->loadingPresenter);
      // The world is shared by all rows, so the finished state is taken out before the next one is
      // built.
      built->Kill();
      continue;
    }
    try {
      c.factory.Build(w.vm);
      // Reached only if Build did not throw. Without this line a missing exception would pass
      // silently; an exception of another type leaves the try block and fails the test as well.
      ADD_FAILURE() << "built";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
}

}  // namespace
}  // namespace title_test
