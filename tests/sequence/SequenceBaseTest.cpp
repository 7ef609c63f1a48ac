/*
 * Drives a SequenceBase, in the form of a counting Probe, through its connection errors, dialogs,
 * failed asset loads, invitations, aborts, master data re-fetch and bars. An error status reaches
 * a handler, the handler stores dialog data and sets a state, and the state shows the dialog and
 * asks the manager for the next sequence once it is closed. The status tests call the handlers
 * registered on a record directly, while the ban and re-fetch tests send real requests through the
 * fake web transport. Handlers act at once, but states move only when the host runs a frame, so
 * the order of Close, Frame and the checks matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/nsGZipUtility.h"
#include "sequence/SequenceBaseWorld.h"
#include "data/master/FetchMasterData.h"
#include "features/entry/InviteData.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/SdkFixture.h"
#include "net/HKWWW.h"
#include "net/Serializer.h"
#include "platform/testing/FakeWebTransport.h"
#include "ui/bars/BarPresenters.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIPresenterFactory.h"

namespace seqbase_test {
namespace {

using plat::web::FakeReply;
using plat::web::FakeRequest;
using State = SequenceBase::State;
using S = ResponseStatus;

// A record with no callbacks of its own unless a test adds them.
class Record : public Vantor::Parameter {
 public:
  std::string method() const override { return "test/record"; }
};

Vantor::HKWWW EmptyReply() { return Vantor::HKWWW::CreateDebugData(std::string()); }

// Plays the part of the HTTP layer: looks the status up in the record and calls what is registered
// there, with no request sent. A failed ASSERT leaves only this function, so the calling test
// still goes on to its own checks.
void Answer(Vantor::Parameter& record, S status) {
  auto reply = EmptyReply();
  auto it = record.callbacks().find(status);
  ASSERT_NE(it, record.callbacks().end()) << static_cast<int>(status);
  // The whole list for the status runs, so a sequence handler added beside the record's own would
  // run too and show up in the counters.
  for (const auto& callback : it->second) callback(reply, status);
}

// ---- the status table

TEST(SequenceBaseCallbacks, OnlyOpenStatusesGetTheSequencesHandlersAfterItsOwn) {
  BaseWorld w;
  Probe& seq = w.Make();
  // Must be set before SetUndefinedCallback, because the probe reads it there, in
  // SetUniqueConnectionCallBack, to decide whether to register its own server error callback.
  seq.ownServerError = true;
  Record record;
  int ownTimeouts = 0;
  record.SetCallbackResult(S::ERROR_TIMEOUT, [&](Vantor::HKWWW&, S) { ++ownTimeouts; });

  seq.SetUndefinedCallback(record);
  EXPECT_EQ(seq.uniqueCalls, 1);
  // Walks the sequence's own table instead of a copied list, so a status added to a row is checked
  // here without a change to the test.
  for (const auto& row : SequenceBase::errorHandleSetupDatas())
    for (S status : row.statusList) EXPECT_TRUE(record.IsResponseStatus(status)) << static_cast<int>(status);
  EXPECT_FALSE(record.IsResponseStatus(S::SUCCESS));

  // The request's own time-out and the sequence's own server error are the ones that run.
  Answer(record, S::ERROR_TIMEOUT);
  Answer(record, S::SERVER_ERROR);
  EXPECT_EQ(ownTimeouts, 1);
  EXPECT_EQ(seq.ownCalls, 1);
  EXPECT_EQ(seq.timeouts, 0);
  // Neither of the two callbacks that ran touches the state. Had the sequence's time-out handler
  // run as well, timeouts would be 1 and the state ToTitle.
  EXPECT_EQ(BaseWorld::StateOf(seq), State::Update);
}

TEST(SequenceBaseCallbacks, TheOverrideIsWhatIsRegistered) {
  BaseWorld w;
  Probe& seq = w.Make();
  // Makes Probe::Timeout count the call and stop there. A registration bound to the base version
  // would leave timeouts at 0 and move the state to ToTitle, so the two checks below tell the
  // cases apart.
  seq.baseTimeout = false;
  Record record;
  seq.SetUndefinedCallback(record);
  Answer(record, S::ERROR_TIMEOUT);
  EXPECT_EQ(seq.timeouts, 1);
  EXPECT_EQ(BaseWorld::StateOf(seq), State::Update);

  EXPECT_TRUE(seq.GetCallback(SequenceBase::ErrorHandle::Timeout));
  // A value that matches no handler must give an empty function, which callers can test before
  // they call it.
  EXPECT_FALSE(seq.GetCallback(static_cast<SequenceBase::ErrorHandle>(42)));
}

TEST(SequenceBaseCallbacks, ACallbackOfAGoneSequenceDoesNothing) {
  BaseWorld w;
  Probe& seq = w.Make();
  Record record;
  seq.SetUndefinedCallback(record);
  seq.Kill();
  // Lets the kill take effect while the record still holds the callbacks. From here on seq must
  // not be used, so the check below reads the screen controller instead.
  w.host.Frame();
  Answer(record, S::MAINTENANCE);  // no crash, no dialog
  EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 0);
}

TEST(SequenceBaseCallbacks, EachFatalStatusShowsItsTranslatedTextWithAnEmptyTitle) {
  struct Case {
    S status;
    const char* key;
    State state;
    bool setsReady;
  };
  // APP_VERSION_UP is the odd row: it leads to UpdateApplication and leaves Ready cleared, while
  // the others go to ToTitle and set it. Some statuses share a text, so the key alone does not
  // identify the status.
  const std::vector<Case> cases = {
      {S::ERROR_HASH, "Common_Connection_Error", State::ToTitle, true},
      {S::ERROR_AUTH, "Common_Connection_Error", State::ToTitle, true},
      {S::ERROR_TIMEOUT, "Common_Connection_Error_TimeOut", State::ToTitle, true},
      {S::APP_VERSION_UP, "Common_Connection_AppVersionUp", State::UpdateApplication, false},
      {S::ASSETBUNDLE_VERSION_UP, "Common_Connection_AssetVersionUp", State::ToTitle, true},
      {S::OTHER_CLIENT_PLAYING, "Common_Other_Client_Playing", State::ToTitle, true},
      {S::MAINTENANCE, "Common_Connection_Maintenance", State::ToTitle, true},
      {S::SUCCESS_UNHANDLE, "Common_Connection_UndefinedSuccess", State::ToTitle, true},
      {S::ERROR_UNHANDLE, "Common_Connection_UndefinedFailed", State::ToTitle, true},
      {S::SERVER_ERROR, "Common_Connection_UndefinedFailed", State::ToTitle, true},
  };
  BaseWorld w;
  // Each text differs from its key by a prefix, so a dialog that showed the bare key instead of
  // looking it up would fail the comparison.
  for (const Case& c : cases) w.texts->texts[c.key] = std::string("訳 ") + c.key;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    Probe& seq = w.Make();
    // Make() sets Ready, so it is cleared first; otherwise the check could not tell a handler that
    // sets the flag from one that leaves it alone.
    seq.DelSequenceFlag(SequenceFlag::Ready);
    Record record;
    seq.SetUndefinedCallback(record);
    Answer(record, c.status);
    EXPECT_EQ(BaseWorld::StateOf(seq), c.state);
    EXPECT_EQ(seq.HasSequenceFlag(SequenceFlag::Ready), c.setsReady);
    // The handler fills the dialog data during the call itself, so no frame is needed before
    // reading it.
    ASSERT_TRUE(seq.systemDialogData);
    EXPECT_EQ(seq.systemDialogData->titleLabel, "");
    EXPECT_EQ(seq.systemDialogData->messageLabel, std::string("訳 ") + c.key);
    EXPECT_EQ(seq.systemDialogData->extraMessageLabel, "");
    seq.Kill();
  }
}

TEST(SequenceBaseCallbacks, LoginErrorAndUserResetDialogs) {
  BaseWorld w;
  w.texts->texts["Common_Connection_Error_Login"] = "ログイン失敗";
  Probe& login = w.Make();
  login.DelSequenceFlag(SequenceFlag::Ready);
  login.OnLoginError();
  EXPECT_EQ(BaseWorld::StateOf(login), State::ToTitle);
  EXPECT_TRUE(login.HasSequenceFlag(SequenceFlag::Ready));
  EXPECT_EQ(login.systemDialogData->messageLabel, "ログイン失敗");

  Probe& reset = w.Make();
  reset.DelSequenceFlag(SequenceFlag::Ready);
  // The client in use before the reset, kept for the comparison at the end.
  auto before = w.http->HttpClientScript();
  reset.UserReset();
  EXPECT_EQ(BaseWorld::StateOf(reset), State::ToTitle);
  EXPECT_FALSE(reset.HasSequenceFlag(SequenceFlag::Ready));  // left as it was
  EXPECT_EQ(reset.systemDialogData->titleLabel, "ユーザーリセット");
  EXPECT_EQ(reset.systemDialogData->messageLabel, "認証情報がリセットされました");
  EXPECT_NE(w.http->HttpClientScript(), before);  // a new client
}

// Unlike the other fatal statuses, this one leads to ToStartup and leaves Ready cleared. It is
// reached through the registered callback, whereas UserReset is called directly and ends in
// ToTitle.
TEST(SequenceBaseCallbacks, ResetUuidGoesToStartupWithANewClient) {
  BaseWorld w;
  w.texts->texts["Common_Connection_ResetUUID"] = "再認証";
  Probe& seq = w.Make();
  seq.DelSequenceFlag(SequenceFlag::Ready);
  Record record;
  seq.SetUndefinedCallback(record);
  auto before = w.http->HttpClientScript();
  Answer(record, S::RESET_UUID);
  EXPECT_EQ(BaseWorld::StateOf(seq), State::ToStartup);
  EXPECT_FALSE(seq.HasSequenceFlag(SequenceFlag::Ready));
  EXPECT_EQ(seq.systemDialogData->messageLabel, "再認証");
  EXPECT_NE(w.http->HttpClientScript(), before);
}

// ---- the dialog states

TEST(SequenceBaseDialogs, ClosingTheDialogAsksForTheStatesSequence) {
  struct Case {
    State state;
    SequenceType next;
    bool force;
  };
  // Only the return to title is a forced change; both ways to Startup are unforced.
  const std::vector<Case> cases = {
      {State::ToTitle, SequenceType::Title, true},
      {State::ToStartup, SequenceType::Startup, false},
      {State::UpdateApplication, SequenceType::Startup, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // A new world for each case, because a request or dialog left from the previous one would
    // spoil the checks for no request and for exactly one dialog.
    BaseWorld w;
    Probe& seq = w.Make();
    // The data has to be in place before the state is entered, since the state is set directly
    // here and no error handler has built it.
    seq.systemDialogData = Vantor::SystemDialogViewModel::Build("", "text");
    seq.state().SetState(static_cast<int>(c.state), true);
    w.host.Frame();
    PromptScreen* dialog = w.ui->Last(UIType::SystemDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(seq.systemDialogData->isErrorDialog);
    w.host.Frames(3);
    EXPECT_FALSE(w.Requested());  // waits for the player

    // Closing only raises the close event; the change is requested when the state runs in the next
    // frame.
    dialog->Close(false);
    w.host.Frame();
    ASSERT_TRUE(w.Requested());
    EXPECT_EQ(w.Requested()->nextSequenceType, c.next);
    EXPECT_EQ(w.Requested()->force, c.force);
    // Count includes closed screens, so 1 means the state did not open the dialog again after the
    // close.
    EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 1);
  }
}

// The application update goes to the channel SDK only once it has started.
class SequenceBaseUpdateApplication : public sdktest::SdkTest {
 protected:
  // Runs the update dialog to its close; the number of update calls the SDK received.
  int UpdateCalls() {
    // Uses the fixture's host, so the sequence runs in the same engine as the SDK set up by Start.
    // BaseWorld then creates no host of its own.
    BaseWorld w(&host);
    Probe& seq = w.Make();
    Record record;
    seq.SetUndefinedCallback(record);
    // The full name picks the free function even if a member called Answer is inherited from the
    // fixture's base.
    seqbase_test::Answer(record, S::APP_VERSION_UP);
    w.host.Frame();
    PromptScreen* dialog = w.ui->Last(UIType::SystemDialog);
    EXPECT_NE(dialog, nullptr);
    // ASSERT macros need a void function, so the null dialog is handled by hand. Both tests expect
    // 0 or 1, so -1 fails them too.
    if (!dialog) return -1;
    // The SDK must not be called while the dialog is still open.
    EXPECT_EQ(activity.Count("VersionUpdate"), 0);
    dialog->Close(false);
    w.host.Frame();
    EXPECT_TRUE(w.Requested() && w.Requested()->nextSequenceType == SequenceType::Startup);
    return activity.Count("VersionUpdate");
  }
};

TEST_F(SequenceBaseUpdateApplication, NotWhenTheSdkFailedToStart) {
  Start(sdktest::kInitFailed);
  ASSERT_FALSE(Vantor::SDKManager::IsInited());
  // An SDK object exists although its start failed, so the zero calls below come from the start
  // check and not from a missing SDK.
  ASSERT_NE(Vantor::SDKManager::GetCurrentSDK(), nullptr);
  EXPECT_EQ(UpdateCalls(), 0);
}

TEST_F(SequenceBaseUpdateApplication, OnceWhenTheSdkHasStarted) {
  Start(sdktest::kInitOk);
  ASSERT_TRUE(Vantor::SDKManager::IsInited());
  EXPECT_EQ(UpdateCalls(), 1);
}

// ---- failed asset loads

TEST(SequenceBaseAssets, AFailedLoadShowsTheToastWaitsAndReturnsToTitle) {
  BaseWorld w;
  w.texts->texts["Home_FailedAssetLoad_Title"] = "読み込み失敗";
  Probe& seq = w.Make();
  w.host.Frame();
  EXPECT_EQ(seq.steps, 1);

  w.bundles->hasError = true;
  // The return to title waits for two things, the toast's close and the end of the running loads.
  // Holding loads back here lets the test meet the conditions one at a time.
  w.bundles->loadingDone = false;
  w.host.Frame();
  EXPECT_EQ(BaseWorld::StateOf(seq), State::FailedAssetsLoad);
  // The step count stays at 1: the error is noticed before the sequence's own step of that frame.
  EXPECT_EQ(seq.steps, 1);
  PromptScreen* toast = w.ui->Last(UIType::Toast);
  ASSERT_NE(toast, nullptr);
  w.host.Frames(2);
  EXPECT_FALSE(w.Requested());

  toast->Close(false);
  w.host.Frames(2);
  EXPECT_FALSE(w.Requested());  // loads still running
  EXPECT_EQ(w.bundles->deletes, 0);

  w.bundles->loadingDone = true;
  w.host.Frame();
  // The failed assets are dropped only after the loads have ended, and once. The scripted
  // DeleteErrorAssets also clears hasError.
  EXPECT_EQ(w.bundles->deletes, 1);
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Title);
  EXPECT_TRUE(w.Requested()->force);
  EXPECT_EQ(w.ui->Count(UIType::Toast), 1);
}

TEST(SequenceBaseAssets, IgnoreFileErrorKeepsTheSequenceRunning) {
  BaseWorld w;
  Probe& seq = w.Make();
  seq.AddSequenceFlag(SequenceFlag::IgnoreFileError);
  // The error stays set for all three frames, because nothing calls DeleteErrorAssets; the flag
  // must hold back the failure path in each of them.
  w.bundles->hasError = true;
  w.host.Frames(3);
  EXPECT_EQ(BaseWorld::StateOf(seq), State::Update);
  EXPECT_EQ(seq.steps, 3);
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
  EXPECT_EQ(w.bundles->deletes, 0);
}

// ---- invitations

TEST(SequenceBaseInvites, ThePromptNeedsSetupDoneAndEnableInviteRoom) {
  struct Case {
    bool setupDone;
    bool enable;
    bool invited;
    bool prompt;
  };
  const std::vector<Case> cases = {
      {false, false, true, false}, {true, false, true, false}, {false, true, true, false},
      {true, true, false, false},  {true, true, true, true},
  };
  for (const Case& c : cases) {
    // Packs the case into digits for the failure message: setup done and enabled but not invited
    // gives 100 + 10 + 0 = 110.
    SCOPED_TRACE(c.setupDone * 100 + c.enable * 10 + c.invited);
    BaseWorld w;
    Probe& seq = w.Make();
    seq.SetSequenceFlag(SequenceFlag::SetupDone, c.setupDone);
    seq.SetSequenceFlag(SequenceFlag::EnableInviteRoom, c.enable);
    if (c.invited) w.invites->AddDirectInvite(std::make_shared<Vantor::InviteData>());
    // Two frames, so that a prompt opened again in the second one would raise the count to 2.
    w.host.Frames(2);
    EXPECT_EQ(w.ui->Count(UIType::InvitedRoom), c.prompt ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(seq.inviteRoom), c.prompt);
    EXPECT_EQ(seq.steps, 2);  // the sequence's own steps run beside the prompt
  }
}

TEST(SequenceBaseInvites, AClosedPromptIsDroppedAndAnAbortClosesItByForce) {
  BaseWorld w;
  Probe& seq = w.Make();
  seq.AddSequenceFlag(SequenceFlag::SetupDone | SequenceFlag::EnableInviteRoom);
  w.invites->AddDirectInvite(std::make_shared<Vantor::InviteData>());
  w.host.Frame();
  PromptScreen* first = w.ui->Last(UIType::InvitedRoom);
  ASSERT_NE(first, nullptr);
  first->Close(false);
  EXPECT_FALSE(first->forced);
  // The sequence lets go of a prompt the player closed only when it next runs; an abort, further
  // down, does so within the call.
  w.host.Frame();
  EXPECT_FALSE(seq.inviteRoom);

  w.invites->AddDirectInvite(std::make_shared<Vantor::InviteData>());
  w.host.Frame();
  // Held by NodeRef and not as a plain pointer, because it is tested again after the abort and
  // must show whether the screen still exists before forced is read.
  NodeRef<PromptScreen> second(w.ui->Last(UIType::InvitedRoom));
  ASSERT_TRUE(second);
  EXPECT_EQ(w.ui->Count(UIType::InvitedRoom), 2);
  seq.AbortRequest();
  EXPECT_FALSE(seq.inviteRoom);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->forced);

  // No new prompt after the abort, whatever arrives.
  w.invites->AddDirectInvite(std::make_shared<Vantor::InviteData>());
  // The test itself clears no flag and a fresh invitation is waiting, so it is the abort that
  // keeps a third prompt from opening.
  w.host.Frames(2);
  EXPECT_EQ(w.ui->Count(UIType::InvitedRoom), 2);
  EXPECT_FALSE(seq.inviteRoom);
}

TEST(SequenceBaseAbort, NotWhileEnableAbortIsCleared) {
  BaseWorld w;
  Probe& seq = w.Make();
  seq.DelSequenceFlag(SequenceFlag::EnableAbort);
  seq.AbortRequest();
  // The request is remembered although it cannot act yet. Once EnableAbort is back, IsEnableAbort
  // becomes true without a second AbortRequest.
  EXPECT_TRUE(seq.HasSequenceFlag(SequenceFlag::AbortRequest));
  EXPECT_TRUE(seq.waitUIs().empty());
  EXPECT_FALSE(seq.IsEnableAbort());
  seq.AddSequenceFlag(SequenceFlag::EnableAbort);
  EXPECT_TRUE(seq.IsEnableAbort());
}

// ---- the ban text

TEST(SequenceBaseBan, TheTranslationAndTheServerTextAreJoinedAsTheyAre) {
  BaseWorld w;
  // Both texts contain braces on purpose. If either were used as a format string, the placeholders
  // would be replaced or rejected; the expected result is plain joining with a line break.
  w.texts->texts["Common_Connection_UserBanned"] = "停止 {0} {x}";
  Probe& seq = w.Make();
  w.http->SetErrorHandler(&seq);
  // The HTTP exchange itself succeeds with 200; the error is carried by the X-APP-STATUS header,
  // and the body is the server's text for the player.
  w.host.web().Route("POST", kNoAuthRpc,
                     FakeReply::Text(200, "until {1} }{", {{"X-APP-STATUS", "88888"}}));
  w.http->NoAuthWWW(std::make_shared<OpenRecord>());
  ASSERT_TRUE(w.host.RunUntil([&] { return BaseWorld::StateOf(seq) == State::ToTitle; }, 60));
  EXPECT_EQ(seq.systemDialogData->messageLabel, "停止 {0} {x}\nuntil {1} }{");
}

// ---- the master data re-fetch

std::string Pack(const std::vector<std::optional<std::string>>& texts) {
  // The elements are optional so that a case can place a nil where a text belongs. The bytes are
  // copied by range, which keeps zero bytes that a C string would cut off.
  auto bytes = Vantor::Serializer::Serialize(texts);
  return std::string(bytes.begin(), bytes.end());
}

// The smallest master data download: an empty map of tables, its gzip, and its version.
struct TinyDownload {
  TinyDownload() {
    Vantor::Serializer::RegistResolver();
    const std::string document("\x80", 1);
    gzip = Korvet::nsGZipUtility::ComporessGZIP(document);
    // The version is the hash of the document before compression, not of the gzip bytes that are
    // sent.
    version = Vantor::FetchMasterData::CalcSHA256(std::vector<uint8_t>(document.begin(), document.end()));
  }
  FakeReply Reply() const { return FakeReply::Text(200, std::string(gzip.begin(), gzip.end())); }
  std::vector<uint8_t> gzip;
  std::string version;
};

// A world with a scripted server for the no-auth endpoint. Script sets the replies, Send issues
// one request, and the counters tell how often the client posted, downloaded and succeeded.
struct Refetch : BaseWorld {
  // Answers the download's failure dialog, as the player would.
  bool CloseFailureDialog() {
    PromptScreen* dialog = ui->Last(UIType::SystemDialog);
    // Returns false both before the dialog appears and after it was answered, so the function can
    // be polled every frame and closes each dialog once.
    if (!dialog || dialog->closed) return false;
    dialog->Close(false);
    return true;
  }
  // Answers the request with each reply in turn (the last one again when they run out).
  void Script(std::vector<FakeReply> replies) {
    auto list = std::make_shared<std::vector<FakeReply>>(std::move(replies));
    // The counter is shared, not captured by value, so it survives this function and stays common
    // to any copies of the handler.
    auto served = std::make_shared<size_t>(0);
    host.web().Route("POST", kNoAuthRpc, [list, served](const FakeRequest&) {
      // With two replies the third request gives min(2, 1) = 1, the second reply again. The list
      // must hold at least one reply, since size() - 1 wraps around on an empty one.
      size_t at = std::min(*served, list->size() - 1);
      ++*served;
      return (*list)[at];
    });
  }
  static FakeReply Status(const char* status, std::string body = "") {
    return FakeReply::Text(200, body, {{"X-APP-STATUS", status}});
  }
  size_t Posts() { return Count("POST"); }
  size_t Gets() { return Count("GET"); }
  // Counts by method alone, whatever the URL, so a download from an unexpected address is counted
  // too.
  size_t Count(const char* method) {
    size_t n = 0;
    for (const FakeRequest& r : host.web().requests())
      if (r.method == method) ++n;
    return n;
  }
  // Sends the record as a feature would, with a success callback of its own.
  void Send() {
    record = std::make_shared<OpenRecord>();
    // Captures this, so the world must outlive the request. The same record is answered after a
    // re-fetch, which is why one success is expected for two posts.
    record->SetCallbackResult(S::SUCCESS, [this](Vantor::HKWWW&, S) { ++successes; });
    http->NoAuthWWW(record);
  }
  std::shared_ptr<OpenRecord> record;
  int successes = 0;
};

TEST(SequenceBaseRefetch, NewDataThenTheRequestIsSentOnceMore) {
  Refetch w;
  Probe& seq = w.Make();
  w.http->SetErrorHandler(&seq);
  const std::string url = "https://127.0.0.1/master/7.bin";
  const TinyDownload download;
  // The delay stretches the download over several frames, which gives the loop below frames in
  // which to see the steps paused.
  w.host.web().Route("GET", url, download.Reply().After(3));
  w.Script({Refetch::Status("90001", Pack({download.version, url})), Refetch::Status("10000")});
  w.Send();

  ASSERT_TRUE(w.host.RunUntil([&] { return seq.refetchMasterData != nullptr; }, 60));
  EXPECT_TRUE(w.host.log().Contains("Master Data Url: " + url));
  EXPECT_TRUE(w.host.log().Contains("正在重新获取MasterData"));
  // The sequence's own steps wait while the data is fetched.
  const int stepsBefore = seq.steps;
  int fetchFrames = 0;
  for (; seq.refetchMasterData && fetchFrames < 60; ++fetchFrames) {
    w.host.Frame();
    // Checked again after the frame, because the steps may resume in the very frame that ends the
    // fetch.
    if (seq.refetchMasterData) {
      EXPECT_EQ(seq.steps, stepsBefore);
    }
  }
  // Guards against an empty proof: had the fetch ended at once, the loop would have checked
  // nothing.
  EXPECT_GE(fetchFrames, 3);
  EXPECT_FALSE(seq.refetchMasterData);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.successes > 0; }, 120));
  EXPECT_TRUE(w.host.log().Contains("MasterData的重新获取已经完成，所以再次发送通信"));
  // Extra frames would bring out a third post or a second download. The expected trace is post,
  // 90001, one GET, post again, 10000.
  w.host.Frames(10);
  EXPECT_EQ(w.Gets(), 1u);
  EXPECT_EQ(w.Posts(), 2u);
  EXPECT_EQ(w.successes, 1);
  EXPECT_FALSE(seq.refetchMasterData);
  EXPECT_EQ(BaseWorld::StateOf(seq), State::Update);
  EXPECT_FALSE(w.Requested());
  EXPECT_GT(seq.steps, stepsBefore);
}

TEST(SequenceBaseRefetch, AFailedDownloadReturnsToTitle) {
  Refetch w;
  Probe& seq = w.Make();
  seq.DelSequenceFlag(SequenceFlag::Ready);
  w.http->SetErrorHandler(&seq);
  const std::string url = "https://127.0.0.1/master/7.bin";
  w.host.web().Route("GET", url, FakeReply::Text(500, "no"));
  // The version "7" is no real hash, which does not matter here because the download fails before
  // there is data to compare.
  w.Script({Refetch::Status("90001", Pack({"7", url}))});
  w.Send();

  // The download's failure is told in a dialog first; Title follows its answer.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.CloseFailureDialog(); }, 120));
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 120));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Title);
  EXPECT_TRUE(w.Requested()->force);
  EXPECT_TRUE(seq.HasSequenceFlag(SequenceFlag::Ready));
  EXPECT_TRUE(seq.state().IsTerm());
  EXPECT_FALSE(seq.refetchMasterData);
  // Without new master data the original request is not sent again.
  EXPECT_EQ(w.Posts(), 1u);
}

TEST(SequenceBaseRefetch, BadRepliesTakeTheFailurePathWithoutASecondDownload) {
  const std::string url = "https://127.0.0.1/master/7.bin";
  const TinyDownload download;
  std::string truncated = Pack({"7", url});
  truncated.resize(truncated.size() / 2);
  // A valid encoding of the wrong kind: a single integer where a list of texts belongs.
  const std::string number = [] {
    auto bytes = Vantor::Serializer::Serialize(int32_t{90001});
    return std::string(bytes.begin(), bytes.end());
  }();
  struct Case {
    const char* name;
    std::vector<FakeReply> replies;
    size_t gets;
    bool dialog;  // the undefined-failure dialog, or the download's failure (Title without a dialog)
  };
  // Only the first row downloads: its single reply repeats, so the request sent again after the
  // fetch meets 90001 once more and gives up. Malformed payloads fail before any GET. The last two
  // hold a proper pair, but the address is refused, which takes the download's failure path.
  const std::vector<Case> cases = {
      {"a second 90001", {Refetch::Status("90001", Pack({download.version, url}))}, 1, true},
      {"one text", {Refetch::Status("90001", Pack({"7"}))}, 0, true},
      {"three texts", {Refetch::Status("90001", Pack({"7", url, "x"}))}, 0, true},
      {"a nil", {Refetch::Status("90001", Pack({"7", std::nullopt}))}, 0, true},
      {"a number", {Refetch::Status("90001", number)}, 0, true},
      {"truncated", {Refetch::Status("90001", truncated)}, 0, true},
      {"no body", {Refetch::Status("90001", "")}, 0, true},
      {"a file URL", {Refetch::Status("90001", Pack({"7", "file:///etc/passwd"}))}, 0, false},
      {"plain http elsewhere", {Refetch::Status("90001", Pack({"7", "http://example.com/m.bin"}))}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Refetch w;
    w.texts->texts["Common_Connection_UndefinedFailed"] = "不明なエラー";
    Probe& seq = w.Make();
    w.http->SetErrorHandler(&seq);
    w.host.web().Route("GET", url, download.Reply());
    w.Script(c.replies);
    w.Send();
    // A refused download ends in its failure dialog; the player answers it.
    ASSERT_TRUE(w.host.RunUntil(
        [&] {
          // Rows that expect the undefined-failure dialog leave it open, because closing it would
          // let the sequence move on from ToTitle, the state checked below.
          if (!c.dialog) w.CloseFailureDialog();
          return BaseWorld::StateOf(seq) != State::Update;
        },
        200));
    // A copy taken before the extra frames, during which the manager may take the request and
    // empty the original.
    const auto requested = w.Requested();
    w.host.Frames(5);
    EXPECT_EQ(w.Gets(), c.gets);
    EXPECT_EQ(w.successes, 0);
    // One send and at most one repeat; a client that kept retrying on 90001 would go past this.
    EXPECT_LE(w.Posts(), 2u);
    if (c.dialog) {
      EXPECT_EQ(BaseWorld::StateOf(seq), State::ToTitle);
      ASSERT_TRUE(seq.systemDialogData);
      EXPECT_EQ(seq.systemDialogData->messageLabel, "不明なエラー");
      EXPECT_TRUE(w.host.log().Contains("DATA_VERSION_UP"));
      ASSERT_NE(w.ui->Last(UIType::SystemDialog), nullptr);
    } else {
      EXPECT_TRUE(seq.state().IsTerm());
      ASSERT_TRUE(requested);
      EXPECT_EQ(requested->nextSequenceType, SequenceType::Title);
      EXPECT_TRUE(requested->force);
      // The one dialog is the download's own, already answered in the loop above; no second one
      // may follow.
      EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 1);
    }
  }
}

}  // namespace
}  // namespace seqbase_test

namespace seqbase_test {
namespace {

using Vantor::FooterFlag;
using Vantor::HeaderFlag;

// The bars: made once unless the flags say Disable or Ignore, then only updated.
TEST(SequenceBaseBars, ABarIsMadeOnceAndThenUpdated) {
  BaseWorld w;
  Vantor::RegisterBarPresenters();
  Probe& seq = w.Make();

  // With no bar held yet, Disable and Ignore must not create one, so all three getters stay null.
  seq.UpdateHeader(HeaderFlag::Disable);
  seq.UpdateHeaderItem(HeaderFlag::Ignore);
  seq.UpdateFooter(FooterFlag::Disable);
  EXPECT_EQ(w.ui->GetHeader(), nullptr);
  EXPECT_EQ(w.ui->GetHeaderItem(), nullptr);
  EXPECT_EQ(w.ui->GetFooter(), nullptr);

  seq.UpdateHeader(HeaderFlag::Back);
  seq.UpdateHeaderItem(HeaderFlag::Immediate);
  seq.UpdateFooter(FooterFlag::IgnoreAnimation);
  Vantor::HeaderPresenter* header = w.ui->GetHeader();
  Vantor::HeaderItemPresenter* item = w.ui->GetHeaderItem();
  Vantor::FooterPresenter* footer = w.ui->GetFooter();
  ASSERT_NE(header, nullptr);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->footerFlag(), FooterFlag::IgnoreAnimation);
  EXPECT_EQ(footer->selectType(), Vantor::FooterSelectType::Home);

  // Held bars are updated, even with Disable: no second bar is made.
  seq.UpdateHeader(HeaderFlag::Disable);
  seq.UpdateHeaderItem(HeaderFlag::Back);
  seq.UpdateFooter(FooterFlag::Disable);
  // Comparing addresses shows that the same presenters were kept; the flags below show that they
  // still received the update.
  EXPECT_EQ(w.ui->GetHeader(), header);
  EXPECT_EQ(w.ui->GetHeaderItem(), item);
  EXPECT_EQ(w.ui->GetFooter(), footer);
  EXPECT_EQ(header->headerFlag(), HeaderFlag::Disable);
  EXPECT_EQ(item->headerFlag(), HeaderFlag::Back);
  EXPECT_EQ(footer->footerFlag(), FooterFlag::Disable);

  // The factory's registrations are not tied to this world, so they are removed here to keep them
  // from reaching tests that run later in the same process.
  for (Vantor::UIType type : {Vantor::UIType::Header, Vantor::UIType::HeaderItem, Vantor::UIType::Footer})
    Vantor::UIPresenterFactory::Unregister(type);
}

}  // namespace
}  // namespace seqbase_test
