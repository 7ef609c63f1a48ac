/*
 * Drives the connection states frame by frame against a fake server and checks the hooks they
 * call, the state they end in and the overlay and dialogs they open. Small subclasses log their
 * hooks or count calls, and each fixture supplies the host, the canned reply and the shared log.
 * Tests create a node, set its fields before the first frame, then advance the host until a
 * condition holds. Node references turn false once the node is destroyed, so they are tested
 * before use after a kill.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/ConnectionStateWorld.h"
#include "data/connection/FetchDataState.h"
#include "ui/connection/ConnectionWithConfirmStateBase.h"
#include "ui/connection/LoadingStateBase.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor::ConnectionStateTests {
namespace {

using ReplyTests::DiffBody;
using ReplyTests::DiffRecord;
using ReplyTests::Item;
using ReplyTests::Items;
using ReplyTests::ItemsOf;
using State = ConnectionStateBase::State;
using Answer = UIAnswer::SystemDialog::AnswerType;

// Logs every hook; what it registers and how its steps end are set by the test.
class TestState : public ConnectionStateBase {
 public:
  // The record's type R selects the matching base constructor, so one template serves
  // authenticated, open and purchase records.
  template <class R>
  TestState(IBehaviour* parent, std::shared_ptr<R> record, bool dispLoading, std::optional<Headers> headers,
            std::shared_ptr<HookLog> _log)
      : ConnectionStateBase(parent, std::move(record), dispLoading, std::move(headers)), log(std::move(_log)) {}

  // The record kinds have separate overloads, and all three go to Modify so that the log looks the
  // same for each.
  void ModifyParameter(ConnectionBase& r) override { Modify(r); }
  void ModifyParameter(NoAuthConnectionBase& r) override { Modify(r); }
  void ModifyParameter(PurchaseConnectionBase& r) override { Modify(r); }
  void OnSuccess(WWWKit::HKWWW&, ResponseStatus status) override { Log("OnSuccess", status); }
  bool HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus status) override {
    Log("HasErrorOnSuccess", status);
    // Returning true turns a successful reply into a failure: the error step runs in place of the
    // completion step.
    return rejectSuccess;
  }
  void OnError(WWWKit::HKWWW&, ResponseStatus status) override { Log("OnError", status); }
  // Next goes on to the send. Cancel ends the call before ModifyParameter is reached.
  ConfirmResult ConfirmAction(SubState&) override { return confirm; }
  bool CompleteAction(SubState&) override {
    log->calls.push_back("CompleteAction");
    // Returning false keeps the machine in this step, which lets a test look at it or send it a
    // late callback.
    return !holdSteps;
  }
  bool ErrorAction(SubState&, ResponseStatus status) override {
    Log("ErrorAction", status);
    return !holdSteps;
  }

  // Shared with the fixture, so the calls can still be read after the node is destroyed.
  std::shared_ptr<HookLog> log;
  std::vector<S> errors;  // registered with SetErrorAction
  // Registers the fallback statuses through SetIgnoreError, and has no effect for a purchase
  // record.
  bool ignoreErrors = false;
  bool rejectSuccess = false;
  bool holdSteps = false;  // the completion and error steps never end
  ConfirmResult confirm = ConfirmResult::Next;

 private:
  // Runs during the first update and not in the constructor, which is why tests can fill errors
  // and ignoreErrors after Make returns.
  template <class R>
  void Modify(R& record) {
    log->calls.push_back("ModifyParameter");
    for (S s : errors) SetErrorAction(record, s);
    // The condition depends on R, so for a purchase record the call is dropped at compile time and
    // needs no matching SetIgnoreError overload.
    if constexpr (!std::is_same_v<R, PurchaseConnectionBase>)
      if (ignoreErrors) SetIgnoreError(record);
  }
  // Hooks without a status push to calls alone, so the two lists differ in length and can't be
  // matched by index. After ModifyParameter, OnError and ErrorAction there are three calls but two
  // statuses.
  void Log(const char* what, S status) {
    log->calls.push_back(what);
    log->statuses.push_back(status);
  }
};

struct StateFixture : ConnectionWorld {
  template <class R = DiffRecord>
  NodeRef<TestState> Make(std::shared_ptr<R> record = nullptr, bool dispLoading = false,
                          std::optional<ConnectionStateBase::Headers> headers = std::nullopt) {
    // A caller that doesn't need to hold the record passes null and gets a default one, so R must
    // be default constructible.
    if (!record) record = std::make_shared<R>();
    return MakeNode<TestState>(*vm, std::move(record), dispLoading, std::move(headers), log);
  }
  std::shared_ptr<HookLog> log = std::make_shared<HookLog>();
};

int StateOf(const NodeRef<TestState>& s) { return s->state().GetState(); }

// ---- the road of one call

TEST(ConnectionState, ConfirmFetchAndTheSendHappenInTheFirstUpdateAndEachKindTakesItsRoad) {
  const ConnectionStateBase::Headers extra{{"X-EXTRA", "e-1"}};
  struct Case {
    const char* name;
    // A function rather than a node, because the fixture is built inside the loop and the record
    // type differs from case to case.
    std::function<NodeRef<TestState>(StateFixture&)> make;
    Parameter::SendKind kind;
    const char* url;
    bool extraSent;
  };
  const std::vector<Case> cases = {
      {"authenticated", [&](StateFixture& f) { return f.Make<DiffRecord>(nullptr, false, extra); },
       Parameter::SendKind::WWW, "http://127.0.0.1:8080/rpc", false},
      {"without login", [&](StateFixture& f) { return f.Make<OpenRecord>(nullptr, false, extra); },
       Parameter::SendKind::NoAuthWWW, "http://127.0.0.1:8080/no_auth_rpc", true},
      {"purchase", [&](StateFixture& f) { return f.Make<BuyRecord>(nullptr, false, extra); },
       Parameter::SendKind::AuthWWW, "http://127.0.0.1:8080/purchase/android", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateFixture f;
    NodeRef<TestState> s = c.make(f);
    // The state keeps its record in one of three pointers by kind. The last branch assumes a
    // purchase record when the other two are null.
    Parameter* record = s->connectionBase ? static_cast<Parameter*>(s->connectionBase.get())
                        : s->noAuthConnectionBase ? static_cast<Parameter*>(s->noAuthConnectionBase.get())
                                                  : static_cast<Parameter*>(s->purchaseConnectionBase.get());
    // One frame is enough to pass the confirm and fetch steps, send the request and arrive at the
    // wait.
    f.host.Frame();
    EXPECT_EQ(StateOf(s), static_cast<int>(State::WaitFetch));
    EXPECT_EQ(record->sentAs().kind, c.kind);
    ASSERT_TRUE(f.host.RunUntil([&] { return s->IsSucceed(); }, 30));
    ASSERT_EQ(f.sent().size(), 1u);
    EXPECT_EQ(f.sent()[0].url, c.url);
    // The extra headers go out for the open and purchase kinds. The authenticated kind leaves them
    // unsent.
    EXPECT_EQ(f.sent()[0].headers.Has("X-EXTRA"), c.extraSent);
    if (c.extraSent) {
      EXPECT_EQ(*f.sent()[0].headers.Find("X-EXTRA"), "e-1");
    }
    // OnSuccess runs before HasErrorOnSuccess, so a hook that rejects the reply has already seen
    // OnSuccess do its work.
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"ModifyParameter", "OnSuccess", "HasErrorOnSuccess",
                                                      "CompleteAction"}));
    // A success leaves the stored status at zero, since it is filled in on the error path.
    EXPECT_EQ(static_cast<int>(s->responseStatus), 0);
    ASSERT_TRUE(s->extraHeaders.has_value());  // kept even when not sent
  }
}

TEST(ConnectionState, ARecordIsRequired) {
  StateFixture f;
  // The null record is refused while the node is being made, for a subclass as well as for the
  // base class itself.
  EXPECT_THROW(MakeNode<TestState>(*f.vm, std::shared_ptr<DiffRecord>(), false, std::nullopt, f.log),
               std::invalid_argument);
  EXPECT_THROW(MakeNode<ConnectionStateBase>(*f.vm, std::shared_ptr<OpenRecord>(), false), std::invalid_argument);
}

TEST(ConnectionState, RegisteredErrorsReachTheErrorStepAndOthersGoToTheSequenceDefault) {
  struct Case {
    const char* name;
    S reply;
    bool ignore;           // SetIgnoreError rather than the status itself
    bool reachesState;
    S stored;
  };
  // In the ignored cases the stored status is the one the server sent, not the fallback it was
  // matched by: 12345 stays 12345. The last case stores nothing, as no callback of the state runs.
  const std::vector<Case> cases = {
      {"registered", S::ERROR_API_CONFLICT, false, true, S::ERROR_API_CONFLICT},
      {"ignored: unhandled success", static_cast<S>(12345), true, true, static_cast<S>(12345)},
      {"ignored: unhandled error", S::SERVER_ERROR, true, true, S::SERVER_ERROR},
      {"not registered", S::MAINTENANCE, false, false, static_cast<S>(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateFixture f;
    Defaults defaults;
    // Receives statuses for which the record has no callback, so its counter shows which of the
    // two sides handled the reply.
    f.http->SetErrorHandler(&defaults);
    f.status = c.reply;
    NodeRef<TestState> s = f.Make();
    if (c.ignore) {
      s->ignoreErrors = true;
    } else {
      s->errors = {S::ERROR_API_CONFLICT};
    }
    // Waits for the queue and not for a final state, because the unregistered case never reaches
    // one. The check on sent() keeps an idle queue before the request from ending the wait.
    f.host.RunUntil([&] { return f.Idle() && !f.sent().empty(); }, 30);
    f.host.Frames(3);
    EXPECT_EQ(s->responseStatus, c.stored);
    if (c.reachesState) {
      EXPECT_TRUE(s->IsFailed());
      EXPECT_EQ(f.log->calls, (std::vector<std::string>{"ModifyParameter", "OnError", "ErrorAction"}));
      EXPECT_EQ(defaults.maintenance, 0);
    } else {
      // With its status handled elsewhere the state is not told of the reply and stays in the
      // wait.
      EXPECT_EQ(StateOf(s), static_cast<int>(State::WaitFetch));
      EXPECT_EQ(defaults.maintenance, 1);
    }
  }
}

TEST(ConnectionState, SetIgnoreErrorRegistersTheThreeFallbackStatuses) {
  StateFixture f;
  NodeRef<TestState> s = f.Make();
  // These records are separate from the one the state holds, so what is found on them comes from
  // the direct calls and not from ModifyParameter.
  auto record = std::make_shared<DiffRecord>();
  s->SetIgnoreError(*record);
  auto open = std::make_shared<OpenRecord>();
  s->SetIgnoreError(*open);
  for (Parameter* r : {static_cast<Parameter*>(record.get()), static_cast<Parameter*>(open.get())})
    for (S status : {S::SUCCESS_UNHANDLE, S::ERROR_UNHANDLE, S::ERROR_TIMEOUT})
      EXPECT_TRUE(r->IsResponseStatus(status)) << static_cast<int>(status);
}

// A callback that comes when the state is past WaitFetch still moves it.
TEST(ConnectionState, ASecondRegisteredStatusAfterTheCompletionStepStillSetsTheErrorStep) {
  StateFixture f;
  auto record = std::make_shared<DiffRecord>(false);
  NodeRef<TestState> s = f.Make(record);
  s->errors = {S::ERROR_API_CONFLICT, S::ERROR_API_NOT_FOUND};
  // Without this the completion step would end at once, and the late callback would not find the
  // machine in the middle of it.
  s->holdSteps = true;
  ASSERT_TRUE(f.host.RunUntil([&] { return StateOf(s) == static_cast<int>(State::CompleteAction); }, 30));
  WWWKit::HKWWW late(nullptr, nullptr, record);
  // Calls the registered callbacks directly, with a reply made by hand. at() throws if the status
  // was never registered.
  for (const auto& callback : record->GetCallback().at(S::ERROR_API_NOT_FOUND)) callback(late, S::ERROR_API_NOT_FOUND);
  EXPECT_EQ(StateOf(s), static_cast<int>(State::ErrorAction));
  EXPECT_EQ(s->responseStatus, S::ERROR_API_NOT_FOUND);
  // The callback itself just sets the state and status. The error step runs on the following
  // update.
  f.host.Frame();
  EXPECT_EQ(f.log->calls.back(), "ErrorAction");
  EXPECT_EQ(f.log->statuses.back(), S::ERROR_API_NOT_FOUND);
}

TEST(ConnectionState, ARejectedSuccessStillAppliesTheDiffAndFailsWithoutAStatus) {
  StateFixture f;
  PlayerDataManager::SetPlayerDataSet(Items({Item(1, 5)}));
  // Item 1 goes from 5 to 9 and item 2 is new, so the result shows both a changed and an added
  // row.
  const std::vector<uint8_t> body = DiffBody(Items({Item(1, 9), Item(2, 1)}), nullptr, std::nullopt);
  f.answer = FakeReply::Text(200, std::string(body.begin(), body.end()));
  NodeRef<TestState> s = f.Make();
  s->rejectSuccess = true;
  ASSERT_TRUE(f.host.RunUntil([&] { return s->IsFailed(); }, 30));
  // The diff is applied whatever the hook answers, so a rejected success does not roll the player
  // data back.
  EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet()), (std::vector<std::pair<int32_t, int32_t>>{{1, 9}, {2, 1}}));
  EXPECT_EQ(static_cast<int>(s->responseStatus), 0);
  EXPECT_EQ(f.log->calls,
            (std::vector<std::string>{"ModifyParameter", "OnSuccess", "HasErrorOnSuccess", "ErrorAction"}));
  // The server reported no error, so the error step is handed zero. An override of ErrorAction has
  // to cope with that value.
  EXPECT_EQ(f.log->statuses.back(), static_cast<S>(0));
}

// ---- the loading overlay

TEST(ConnectionState, TheOverlayLivesFromTheSendToTheEndOfTheWait) {
  struct Case {
    const char* name;
    bool dispLoading;
    bool killDuringWait;
    int made;
  };
  const std::vector<Case> cases = {
      {"not asked for", false, false, 0},
      {"closed by the completion step", true, false, 1},
      {"closed by a kill during the wait", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateFixture f;
    // The delay of five keeps the reply from arriving in the first frame, so the wait and its
    // overlay can be observed.
    f.answer = FakeReply::Text(200, "").After(5);
    NodeRef<TestState> s = f.Make<DiffRecord>(nullptr, c.dispLoading);
    f.host.Frame();
    ASSERT_EQ(StateOf(s), static_cast<int>(State::WaitFetch));
    EXPECT_EQ(f.Stacked(UIType::NowLoading_Simple).size(), c.dispLoading ? 1u : 0u);
    EXPECT_EQ(static_cast<bool>(s->loadingPresenter), c.dispLoading);
    // A copy is taken because the state's own reference is cleared when the wait ends, and the
    // node itself is gone after a kill.
    UIPresenterRef overlay = s->loadingPresenter;
    if (c.killDuringWait) {
      s->Kill();
      // The overlay is killed and off the stack within the call to Kill, with no frame in between.
      EXPECT_TRUE(overlay.killed());
      EXPECT_TRUE(f.Stacked(UIType::NowLoading_Simple).empty());
      f.host.Frames(10);  // the reply still comes, to a destroyed node
      EXPECT_FALSE(s);
    } else {
      ASSERT_TRUE(f.host.RunUntil([&] { return s->IsSucceed(); }, 30));
      // The state drops its reference and the stack is cleared by the time it succeeds. One more
      // frame is allowed before the overlay object must be gone.
      EXPECT_FALSE(s->loadingPresenter);
      EXPECT_TRUE(f.Stacked(UIType::NowLoading_Simple).empty());
      f.host.Frame();
      EXPECT_FALSE(overlay);
    }
    EXPECT_EQ(f.overlaysMade, c.made);
  }
}

// A reply that comes after the node was destroyed runs none of its hooks but still changes the player
// data, since the record's own handler is bound beside the state's.
TEST(ConnectionState, AReplyAfterTheNodeIsDestroyedSkipsTheHooksButAppliesTheDiff) {
  StateFixture f;
  PlayerDataManager::SetPlayerDataSet(Items({Item(1, 5)}));
  const std::vector<uint8_t> body = DiffBody(Items({Item(1, 7)}), nullptr, std::nullopt);
  f.answer = FakeReply::Text(200, std::string(body.begin(), body.end())).After(6);
  NodeRef<TestState> s = f.Make<DiffRecord>(nullptr, true);
  s->errors = {S::ERROR_API_CONFLICT};
  // The kill has to come after the send, or there would be no reply in flight for this test to
  // cover.
  ASSERT_TRUE(f.host.RunUntil([&] { return !f.sent().empty(); }, 10));
  s->Kill();
  f.host.Frame();
  ASSERT_FALSE(s);
  // The queue goes on with the request although the node that started it no longer exists.
  ASSERT_TRUE(f.host.RunUntil([&] { return f.Idle(); }, 30));
  f.host.Frames(2);
  // ModifyParameter ran before the kill. No later hook is logged, yet item 1 moves from 5 to 7.
  EXPECT_EQ(f.log->calls, std::vector<std::string>{"ModifyParameter"});
  EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet()), (std::vector<std::pair<int32_t, int32_t>>{{1, 7}}));
}

TEST(ConnectionState, AutoKillEndsInTheTerminalStateAfterEachOutcome) {
  struct Case {
    const char* name;
    S reply;
    ConnectionStateBase::ConfirmResult confirm;
    std::vector<std::string> calls;
  };
  // The canceled case expects no calls at all, which fixes the order: the confirm step comes
  // before ModifyParameter.
  const std::vector<Case> cases = {
      {"succeeded", S::SUCCESS, ConnectionStateBase::ConfirmResult::Next,
       {"ModifyParameter", "OnSuccess", "HasErrorOnSuccess", "CompleteAction"}},
      {"failed", S::ERROR_API_CONFLICT, ConnectionStateBase::ConfirmResult::Next,
       {"ModifyParameter", "OnError", "ErrorAction"}},
      {"canceled", S::SUCCESS, ConnectionStateBase::ConfirmResult::Cancel, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateFixture f;
    f.status = c.reply;
    NodeRef<TestState> s = f.Make();
    s->errors = {S::ERROR_API_CONFLICT};
    s->confirm = c.confirm;
    s->autoKill = true;
    // The reference is tested first, since the node may already be destroyed by the time the
    // condition is checked.
    ASSERT_TRUE(f.host.RunUntil([&] { return !s || s->IsKilled(); }, 30));
    if (s) {
      EXPECT_TRUE(s->state().IsTerm());
    }
    f.host.Frame();
    EXPECT_FALSE(s);
    EXPECT_EQ(f.log->calls, c.calls);
    EXPECT_EQ(f.sent().empty(), c.confirm == ConnectionStateBase::ConfirmResult::Cancel);
  }
}

// ---- the confirm dialog

class ConfirmState : public ConnectionWithConfirmStateBase {
 public:
  ConfirmState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, bool dispLoading)
      : ConnectionWithConfirmStateBase(parent, std::move(record), dispLoading) {}
  std::shared_ptr<SystemDialogViewModel> GetConfirmDialogData() override {
    // Counts the requests for dialog data, so a dialog opened a second time would show up as 2.
    ++asked;
    return SystemDialogViewModel::BuildYesNo("確認", "送りますか");
  }
  int asked = 0;
};

TEST(ConnectionWithConfirmState, OnlyOkSendsAndOnlyCancelEnds) {
  struct Case {
    const char* name;
    std::optional<Answer> answer;  // none: the dialog closes without an answer
    State expected;
  };
  const std::vector<Case> cases = {
      {"ok", Answer::OK, State::WaitFetch},
      {"cancel", Answer::Cancel, State::Canceled},
      {"second select", Answer::Select02, State::Confirm},
      {"no answer", std::nullopt, State::Confirm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateFixture f;
    // The reply must not arrive during the checks: one frame and then five more pass after the
    // answer, which stays below 20.
    f.answer = FakeReply::Text(200, "").After(20);
    auto record = std::make_shared<DiffRecord>();
    NodeRef<ConfirmState> s = MakeNode<ConfirmState>(*f.vm, record, true);
    f.host.Frames(2);
    SystemDialogPresenter* dialog = f.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->model->titleLabel, "確認");
    EXPECT_EQ(s->state().GetState(), static_cast<int>(State::Confirm));
    if (c.answer) {
      auto answer = std::make_shared<UIAnswer::SystemDialog>();
      answer->answerType = *c.answer;
      dialog->Close(answer, true);
    } else {
      // The cast selects the interface's Close, which takes no answer, in place of the presenter's
      // own form used above.
      static_cast<IUIPresenter*>(dialog)->Close(true);  // no answer stored
    }
    f.host.Frame();
    EXPECT_EQ(s->state().GetState(), static_cast<int>(c.expected));
    // The record itself tells whether it was sent, so this holds even before the fake server has
    // seen the request.
    EXPECT_EQ(record->sentAs().kind,
              c.expected == State::WaitFetch ? Parameter::SendKind::WWW : Parameter::SendKind::None);
    // After any answer other than OK or Cancel the state remains in Confirm without asking again.
    // The extra frames show that it neither moves on nor opens another dialog.
    f.host.Frames(5);
    EXPECT_EQ(s->state().GetState(), static_cast<int>(c.expected));
    EXPECT_EQ(f.Dialog(), nullptr);  // asked once, and gone
    EXPECT_EQ(s->asked, 1);
    EXPECT_EQ(f.overlaysMade, c.expected == State::WaitFetch ? 1 : 0);
    if (c.expected != State::WaitFetch) {
      EXPECT_TRUE(f.sent().empty());
    }
  }
}

// ---- the fetch state's error step

class FetchState : public FetchDataState {
 public:
  using FetchDataState::FetchDataState;
  std::string GetErrorText(ResponseStatus status) override {
    // The text depends on the status, so the dialog's message shows that the time out status
    // reached this call.
    return status == S::ERROR_TIMEOUT ? "取得できません(時間切れ)" : "取得できません";
  }
};

TEST(FetchDataState, ATimeOutFailsAfterOneDialogOrAtOnceWithout) {
  for (bool withDialog : {true, false}) {
    SCOPED_TRACE(withDialog ? "with the dialog" : "without the dialog");
    StateFixture f;
    f.answer = FakeReply::TimedOut();
    NodeRef<FetchState> s =
        MakeNode<FetchState>(*f.vm, std::make_shared<DiffRecord>(), true, withDialog, SystemDialogType::Close);
    f.host.Frame();
    ASSERT_EQ(f.Stacked(UIType::NowLoading_Simple).size(), 1u);
    // The limit is 60 * 25 = 1500 frames, far above the 30 used elsewhere, to leave room for the
    // time out to be reported.
    ASSERT_TRUE(f.host.RunUntil([&] { return s->responseStatus == S::ERROR_TIMEOUT; }, 60 * 25));
    f.host.Frame();
    // The overlay closes when the wait ends, before the error dialog is answered, so the two are
    // not stacked together.
    EXPECT_TRUE(f.Stacked(UIType::NowLoading_Simple).empty());
    if (!withDialog) {
      EXPECT_TRUE(s->IsFailed());
      EXPECT_TRUE(f.Stacked(UIType::SystemDialog).empty());
      continue;
    }
    EXPECT_EQ(s->state().GetState(), static_cast<int>(State::ErrorAction));
    SystemDialogPresenter* dialog = f.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->model->dialogType, SystemDialogType::Close);
    EXPECT_EQ(dialog->model->messageLabel, "取得できません(時間切れ)");
    EXPECT_EQ(dialog->model->cancelButtonLabel, "閉じる");
    EXPECT_EQ(dialog->model->titleLabel + dialog->model->extraMessageLabel + dialog->model->selectButtonLabel +
                  dialog->model->select2ButtonLabel,
              "");
    // The state waits in the error step for as long as the dialog is open and fails once it has
    // closed.
    f.host.Frames(3);
    EXPECT_FALSE(s->IsFailed());
    auto answer = std::make_shared<UIAnswer::SystemDialog>();
    answer->answerType = Answer::Select02;  // whatever the answer
    dialog->Close(answer, false);
    f.host.Frame();
    EXPECT_TRUE(s->IsFailed());
    EXPECT_EQ(f.Stacked(UIType::SystemDialog).size(), 0u);
  }
}

// A body that does not decode inside the success step is the request's failure: one error dialog, then
// Failed, and the queue goes on; the body itself is never logged.
TEST(FetchDataState, AnUndecodableReplyFailsThroughItsErrorDialogOnce) {
  class Decoding : public FetchState {
   public:
    // The base is initialized first and takes a copy of the pointer, so moving it into record_
    // afterwards is fine. In the opposite order the base would get null.
    Decoding(IBehaviour* parent, std::shared_ptr<DiffRecord> record)
        : FetchState(parent, record, false, true, SystemDialogType::Close), record_(std::move(record)) {}
    void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) override {
      // GetData throws when the body can't be decoded, which skips the count below. decoded
      // therefore counts the replies that were read to the end.
      record_->GetData(reply);
      ++decoded;
    }
    int decoded = 0;

   private:
    std::shared_ptr<DiffRecord> record_;
  };
  StateFixture f;
  // The HTTP status is 200, so the request succeeds as far as the transport goes and fails only
  // when the hook decodes the body.
  f.answer = FakeReply::Text(200, "<html><body>502 Bad Gateway</body></html>");
  auto record = std::make_shared<DiffRecord>();
  NodeRef<Decoding> s = MakeNode<Decoding>(*f.vm, record);
  ASSERT_TRUE(f.host.RunUntil([&] { return f.Dialog() != nullptr; }, 60));
  EXPECT_EQ(s->decoded, 0);
  // The exception is turned into the unhandled error status, which the base class has registered,
  // and so it takes the ordinary error step.
  EXPECT_EQ(s->responseStatus, S::ERROR_UNHANDLE);
  EXPECT_EQ(f.Dialog()->model->messageLabel, "取得できません");
  // The queue is free again while the dialog is still open, so other requests need not wait for
  // the player to close it.
  EXPECT_TRUE(f.Idle());
  EXPECT_TRUE(f.host.log().Contains("deck/add", eng::LogType::Error));
  EXPECT_FALSE(f.host.log().Contains("Bad Gateway"));
  f.host.Frames(3);
  EXPECT_EQ(f.Stacked(UIType::SystemDialog).size(), 1u);
  f.Dialog()->Close(std::make_shared<UIAnswer::SystemDialog>(), false);
  f.host.Frame();
  EXPECT_TRUE(s->IsFailed());
  EXPECT_TRUE(f.Stacked(UIType::SystemDialog).empty());

  // The next request is sent and answered as usual (a nil body decodes to nothing).
  f.answer = FakeReply::Text(200, std::string("\xc0", 1));
  NodeRef<Decoding> next = MakeNode<Decoding>(*f.vm, std::make_shared<DiffRecord>());
  ASSERT_TRUE(f.host.RunUntil([&] { return next->IsSucceed() || next->IsFailed(); }, 60));
  EXPECT_TRUE(next->IsSucceed());
  // Both nodes share the fixture, so the count includes the failed request and shows that it was
  // not sent again.
  EXPECT_EQ(f.sent().size(), 2u);
}

// Its own registrations survive only when an override calls the base.
TEST(FetchDataState, RegistersTheUnhandledErrorAndTheTimeOut) {
  class Overriding : public FetchDataState {
   public:
    Overriding(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, bool callBase)
        : FetchDataState(parent, std::move(record), false, false, SystemDialogType::Message), callBase_(callBase) {}
    void ModifyParameter(ConnectionBase& record) override {
      // The base method is what registers the two statuses, so skipping it leaves the record
      // without either of them.
      if (callBase_) FetchDataState::ModifyParameter(record);
    }

   private:
    bool callBase_;
  };
  for (bool callBase : {true, false}) {
    StateFixture f;
    f.answer = FakeReply::Text(500, "boom");
    auto record = std::make_shared<DiffRecord>();
    NodeRef<Overriding> s = MakeNode<Overriding>(*f.vm, record, callBase);
    // Waits for the queue to empty, because without the registrations the state never reports a
    // failure to wait for.
    f.host.RunUntil([&] { return f.Idle() && !f.sent().empty(); }, 30);
    f.host.Frames(2);
    EXPECT_EQ(record->IsResponseStatus(S::ERROR_UNHANDLE), callBase);
    EXPECT_EQ(record->IsResponseStatus(S::ERROR_TIMEOUT), callBase);
    // The 500 reply fails the state when the base was called. Otherwise no callback matches and it
    // does not fail.
    EXPECT_EQ(s->IsFailed(), callBase) << callBase;
  }
}

// ---- the multi-step frame

class Steps : public LoadingStateBase {
 public:
  Steps(IBehaviour* parent, bool showLoading, std::shared_ptr<HookLog> _log)
      : LoadingStateBase(parent, showLoading), log(std::move(_log)) {}
  void OnBeforeLoadingInitialize() override { log->calls.push_back("OnBeforeLoadingInitialize"); }
  void OnAfterLoadingInitialize() override { log->calls.push_back("OnAfterLoadingInitialize"); }
  void OnEnterDone() override { log->calls.push_back("OnEnterDone"); }
  void OnSuccess() override { log->calls.push_back("OnSuccess"); }
  void OnError() override { log->calls.push_back("OnError"); }
  void OnFinished() override { log->calls.push_back("OnFinished"); }
  // Asked while the state waits. Once it returns true, HasError decides between OnError and
  // OnSuccess.
  bool IsDone() override { return done; }
  bool HasError() override { return error; }

  std::shared_ptr<HookLog> log;
  bool done = false;
  bool error = false;
};

TEST(LoadingStateBase, RunsItsHooksOnceInOrderThenReportsFinished) {
  for (bool error : {true, false}) {
    SCOPED_TRACE(error ? "error" : "success");
    StateFixture f;
    NodeRef<Steps> s = MakeNode<Steps>(*f.vm, true, f.log);
    // Set while done is still false, it has no effect yet: the state stays in Wait for the three
    // frames below.
    s->error = error;
    f.host.Frames(3);
    EXPECT_EQ(s->state().GetState(), static_cast<int>(LoadingStateBase::State::Wait));
    EXPECT_EQ(f.Stacked(UIType::NowLoading_Simple).size(), 1u);
    EXPECT_FALSE(s->Finished());
    s->done = true;
    // One frame covers the rest of the way: the outcome hook, OnFinished and the closing of the
    // overlay.
    f.host.Frame();
    EXPECT_TRUE(s->Finished());
    EXPECT_TRUE(f.Stacked(UIType::NowLoading_Simple).empty());
    // More frames after the end would add repeated entries to the log if a hook ran again.
    f.host.Frames(3);
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"OnBeforeLoadingInitialize", "OnAfterLoadingInitialize",
                                                      "OnEnterDone", error ? "OnError" : "OnSuccess", "OnFinished"}));
    EXPECT_EQ(f.overlaysMade, 1);
  }
}

TEST(LoadingStateBase, AKillClosesTheOverlayAndNoneIsMadeUnlessAsked) {
  StateFixture f;
  NodeRef<Steps> shown = MakeNode<Steps>(*f.vm, true, f.log);
  // Without the loading flag no overlay is made, so the two nodes together account for a single
  // one.
  NodeRef<Steps> quiet = MakeNode<Steps>(*f.vm, false, f.log);
  f.host.Frame();
  EXPECT_EQ(f.overlaysMade, 1);
  UIPresenterRef overlay = shown->loadingPresenter;
  ASSERT_TRUE(overlay);
  EXPECT_FALSE(quiet->loadingPresenter);
  shown->Kill();
  EXPECT_TRUE(overlay.killed());
  // The second node still finishes after the first was killed, which shows that they share no
  // state that the kill would touch.
  quiet->done = true;
  f.host.Frame();
  EXPECT_TRUE(quiet->Finished());
  EXPECT_EQ(f.overlaysMade, 1);
}

}  // namespace
}  // namespace Vantor::ConnectionStateTests
