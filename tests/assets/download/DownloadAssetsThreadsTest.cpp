/*
 * Runs the complete download flow against a local asset server and API server and checks its
 * states, requests, dialogs, stored progress and bound bundles. A test serves a bundle set, may
 * inject a fault for one path, starts the flow, and runs the host until the flow ends or reaches
 * the moment of interest. Stored preferences and downloaded files outlive a flow within its world,
 * so several tests start a second flow to see what it reuses. The later tests damage or lose some
 * of that state between two flows, usually with a separate bind in between as at a new start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetListWriter.h"
#include "DownloadAssetsWorld.h"
#include "assets/download/AssetListFixture.h"
#include "assets/download/BindAssets.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/services/web/Installer.h"
#include "support/KeyTexts.h"

namespace {

using namespace dlflow_test;
using Confirm = DownloadAssetsSettings::ConfirmUIType;
using Progress = DownloadAssetsSettings::ProgressUIType;
using Vantor::PlayerPrefsController;
using Kind = download_peer::AssetFault::Kind;

// Chunks 1, none (4) and 9 are wanted by default; chunk 2 is not.
download_peer::AssetSet ThreeWantedOneNot() {
  // The three wanted bundles add up to 6000 bytes, which the confirm screen test relies on. Their
  // order matters too: the last test expects them to be fetched in this order when there is one
  // installer.
  download_peer::AssetSet set;
  set.buildId = 7;
  set.bundles = {Bundle("ui_title", 1, 3000), Bundle("card_a", std::nullopt, 2000, {"ui_title"}),
                 Bundle("story_9", 9, 1000), Bundle("event_2", 2, 500)};
  return set;
}

// A first flow that downloads `set` to its end; the flow is gone afterwards.
void DownloadToTheEnd(FlowWorld& w, const download_peer::AssetSet& set) {
  // An ASSERT in here only leaves this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
  // to stop as well. Files and preferences stay behind for the next flow.
  w.Serve(set);
  w.Start(FlowWorld::Settings());
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  ASSERT_TRUE(w.flow->IsComplete());
  w.flow->Kill();
  w.host.Frame();
}

TEST(DownloadAssetsFlow, AFreshDownloadBindsStoresAndSendsTheAssetVersion) {
  FlowWorld w;
  const auto served = w.Serve(ThreeWantedOneNot());
  w.Start(FlowWorld::Settings());
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  ASSERT_TRUE(w.flow->IsComplete());

  // The three files of the wanted chunks, each once and intact; the unwanted chunk never asked for.
  for (const char* name : {"ui_title", "card_a", "story_9"}) {
    SCOPED_TRACE(name);
    // The count of 1 rules out both a file that was skipped and one that was requested twice.
    EXPECT_EQ(w.Fetched(std::string("b/") + name + ".ab"), 1u);
    const auto file = w.DataPath() / "b" / (std::string(name) + ".ab");
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  // The expected bytes are built again from the same arguments, which works because Bundle gives
  // the same content each time.
  EXPECT_EQ(FileCrc(w.DataPath() / "b" / "ui_title.ab"), asset_lists::Crc32(Bundle("ui_title", 1, 3000).bytes));
  EXPECT_EQ(w.Fetched("b/event_2.ab"), 0u);

  // Every bundle of the dependency list is bound as downloaded.
  const Vantor::AssetBundleBinder& binder = w.vm->assetBundles->binder();
  // event_2 is included although its file was never requested. After a completed flow, a bound
  // entry therefore does not prove that the file is on disk.
  for (const char* name : {"ui_title", "card_a", "story_9", "event_2"}) {
    SCOPED_TRACE(name);
    const Vantor::AssetBundleBindData* bound = binder.Get(name);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->from, Vantor::AssetBundleFrom::Remote);
  }
  EXPECT_EQ(binder.Get("card_a")->data.dependencies, std::vector<std::string>{"ui_title"});
  EXPECT_EQ(w.vm->assetBundles->hash, served.hash);
  EXPECT_EQ(w.vm->assetBundles->url, served.url);

  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), served.hash);
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleVersion(), "1.0.7");
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(), PlayerPrefsController::AbnormalTerm::No);
  std::vector<std::string> saved = FlowWorld::SavedNames();
  // Several files can be on their way at once, so the order in which they are saved is not fixed.
  // The names are sorted before comparing here and in the other tests.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"card_a", "story_9", "ui_title"}));

  // Later API requests carry the asset version.
  auto record = std::make_shared<Vantor::MasterAssetBundle>();
  // Any further API call will do here. The first request fetched the asset master, so waiting for
  // a count of 2 means waiting for this one.
  w.vm->httpManager->WWW(record);
  ASSERT_TRUE(w.RunReal([&] { return w.api.RequestCount() >= 2; }));
  const auto calls = w.api.Requests();
  ASSERT_EQ(calls.back().method, "master/ab");
  ASSERT_EQ(calls.back().headers.count("x-asset-version"), 1u);
  EXPECT_EQ(calls.back().headers.at("x-asset-version"), "1.0.7");
  // The first request went out before the new version was known. It may lack the header or carry
  // another value, but it must not already carry 1.0.7.
  EXPECT_NE(calls.front().headers.count("x-asset-version") ? calls.front().headers.at("x-asset-version") : "", "1.0.7");
  EXPECT_TRUE(w.host.log().Contains("ダウンロード完了"));
}

// The full progress screen's detail area shows the words the language package gives its two phrases, not the
// phrases' own names ("D_Text" / "D_Test" stood on the demo's download screen).
TEST(DownloadAssetsFlow, TheProgressScreensDetailReadsTheLanguagePackagesWords) {
  FlowWorld w;
  const auto english = Vantor::testkit::UseDemoEnglish(*w.texts);
  // Both phrases must exist in the package, since the at() calls further down throw on a missing
  // key.
  ASSERT_EQ(english.count("D_Text"), 1u);
  ASSERT_EQ(english.count("D_Test"), 1u);
  w.Serve(ThreeWantedOneNot());
  w.Start(FlowWorld::Settings(Confirm::None, Progress::Default));
  Vantor::DownLoadView* view = nullptr;
  // Waits for the name text to be filled, not just for the screen to appear, so the comparisons do
  // not run on an empty label. While no screen is in front the cast gives null and the wait goes
  // on.
  ASSERT_TRUE(w.RunReal([&] {
    auto* screen = dynamic_cast<Vantor::DownLoadPresenter*>(w.Front(UIType::Download));
    view = screen ? screen->view() : nullptr;
    return view && !view->m_downLoadDetailAreaViewItem->m_orgNameText->text().empty();
  })) << w.Trace();
  const Vantor::DownLoadDetailAreaViewItem& detail = *view->m_downLoadDetailAreaViewItem;
  EXPECT_EQ(detail.m_orgNameText->text(), english.at("D_Text"));
  EXPECT_EQ(detail.m_orgDescriptionText->text(), english.at("D_Test"));
  // Searching backwards from position 0 can only match at the start, so this asks whether the text
  // begins with "D_".
  for (const eng::ui::Text* text : {detail.m_orgNameText.get(), detail.m_orgDescriptionText.get()})
    EXPECT_EQ(text->text().rfind("D_", 0), std::string::npos) << text->text();
}

TEST(DownloadAssetsFlow, TheSameHashWithCurrentStoredListsCompletesInTheFrameOfTheReply) {
  FlowWorld w;
  ASSERT_NO_FATAL_FAILURE(DownloadToTheEnd(w, ThreeWantedOneNot()));
  // The server counts over the whole life of the world, so the totals after the first flow are
  // kept and compared with those after the second.
  const size_t lists = w.Fetched("a00/w_eqowu") + w.Fetched("a00/w_wiqoe");
  const size_t files = w.BundleRequests().size();

  // A second flow: same hash, no abnormal flag, the stored lists bound and current.
  w.Start(FlowWorld::Settings(Confirm::Default, Progress::Default));
  std::vector<State> seen;
  // The condition is evaluated again and again while the host runs, so it also serves to record
  // the states. Only changes are added, so a state that lasts many frames appears once.
  ASSERT_TRUE(w.RunReal([&] {
    if (seen.empty() || seen.back() != w.flow->GetState()) seen.push_back(w.flow->GetState());
    return w.flow->IsComplete() || w.flow->IsFailed() || w.flow->IsCanceled();
  }));
  ASSERT_TRUE(w.flow->IsComplete());
  // No frame ever showed a state between the asset master and Complete.
  for (State s : seen) EXPECT_TRUE(s == State::Init || s == State::FetchAssetMaster || s == State::Complete);
  EXPECT_EQ(w.Fetched("a00/w_eqowu") + w.Fetched("a00/w_wiqoe"), lists);
  EXPECT_EQ(w.BundleRequests().size(), files);
  EXPECT_EQ(w.Screens(), 0);
  EXPECT_TRUE(w.host.log().Contains("ハッシュ更新なし[" + w.served.hash + "]"));
}

TEST(DownloadAssetsFlow, AnAbnormalFlagOrHashCheckSkipFetchesBothListsAgain) {
  struct Case {
    const char* name;
    bool abnormal;
    bool hashCheckSkip;
  };
  for (const Case& c : {Case{"abnormal flag from a killed flow", true, false}, Case{"hashCheckSkip", false, true}}) {
    SCOPED_TRACE(c.name);
    FlowWorld w;
    w.Serve(ThreeWantedOneNot());
    w.Start(FlowWorld::Settings());
    ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
    w.flow->Kill();
    w.host.Frame();
    // What a flow killed before Complete leaves behind (the kill itself: the pause test).
    if (c.abnormal) PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(true);
    ASSERT_EQ(PlayerPrefsController::LoadAssetBundleHash(), w.served.hash);
    // Replaces the stored version with one the server never sends, so the end of the test can tell
    // whether the second flow wrote it. The hash is left equal to the served one, which would
    // normally end the flow without fetching a list.
    PlayerPrefsController::SaveAssetBundleVersion("9.9.9");
    const size_t before = w.Fetched("a00/w_eqowu");
    const size_t depsBefore = w.Fetched("a00/w_wiqoe");

    auto settings = FlowWorld::Settings();
    settings->hashCheckSkip = c.hashCheckSkip;
    w.Start(settings);
    ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
    ASSERT_TRUE(w.flow->IsComplete());
    // Both lists are fetched exactly once more. The counts are compared with those taken before
    // the second flow, since the first flow already fetched them.
    EXPECT_EQ(w.Fetched("a00/w_eqowu"), before + 1);
    EXPECT_EQ(w.Fetched("a00/w_wiqoe"), depsBefore + 1);
    // hashCheckSkip leaves the stored version as it was; a normal completion stores the served one.
    EXPECT_EQ(PlayerPrefsController::LoadAssetBundleVersion(), c.hashCheckSkip ? "9.9.9" : "1.0.7");
    EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), w.served.hash);
    EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(), PlayerPrefsController::AbnormalTerm::No);
  }
}

TEST(DownloadAssetsFlow, HashCheckSkipNeverStoresHashOrVersion) {
  FlowWorld w;
  w.Serve(ThreeWantedOneNot());
  auto settings = FlowWorld::Settings();
  // Here nothing was stored beforehand, so the empty strings below show that the flow wrote
  // neither value. The abnormal flag is still cleared, since the flow did complete.
  settings->hashCheckSkip = true;
  w.Start(settings);
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  ASSERT_TRUE(w.flow->IsComplete());
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), "");
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleVersion(), "");
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(), PlayerPrefsController::AbnormalTerm::No);
}

TEST(DownloadAssetsFlow, NothingToDownloadWithoutTheTutorialDialogCompletesWithoutAScreen) {
  for (Confirm confirm : {Confirm::Default, Confirm::None}) {
    SCOPED_TRACE(static_cast<int>(confirm));
    FlowWorld w;
    w.Serve(ThreeWantedOneNot());
    // A progress screen is asked for in both runs, and a confirm screen in the first, so it is the
    // empty file list that keeps them from opening.
    auto settings = FlowWorld::Settings(confirm, Progress::Default);
    settings->chunks = {5};  // no bundle of this chunk
    w.Start(settings);
    ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
    EXPECT_TRUE(w.flow->IsComplete());
    EXPECT_EQ(w.Screens(), 0);
    EXPECT_TRUE(w.BundleRequests().empty());
    EXPECT_TRUE(w.host.log().Contains("今回ダウンロードするファイルがありません"));
  }
}

TEST(DownloadAssetsFlow, TheTutorialDialogAsksEvenForNothingAndOpensACompleteProgress) {
  FlowWorld w;
  w.Serve(ThreeWantedOneNot());
  auto settings = FlowWorld::Settings(Confirm::Tutorial, Progress::Sub);
  // Chunk 5 matches no bundle, so the dialog has nothing to offer and shows 0MB. The state must
  // still wait at Confirm until it is answered.
  settings->chunks = {5};
  w.Start(settings);
  Vantor::IUIPresenter* dialog = nullptr;
  ASSERT_TRUE(w.RunReal([&] { return (dialog = w.Front(UIType::SystemDialog)) != nullptr; }));
  auto* presenter = dynamic_cast<Vantor::SystemDialogPresenter*>(dialog);
  ASSERT_NE(presenter, nullptr);
  ASSERT_TRUE(presenter->model);
  EXPECT_EQ(presenter->model->dialogType, Vantor::SystemDialogType::Tutorial_Skip);
  EXPECT_EQ(presenter->model->titleLabel, "チュートリアル");
  EXPECT_EQ(presenter->model->messageLabel, "0MB");
  EXPECT_EQ(presenter->model->selectButtonLabel, "DLする");
  EXPECT_EQ(presenter->model->select2ButtonLabel, "DLだけ");
  EXPECT_EQ(presenter->model->cancelButtonLabel, "しない");
  EXPECT_FALSE(presenter->model->enableClickArea);
  EXPECT_NE(presenter->model->uiPath.find("UITutorial_Dialog"), std::string::npos);
  EXPECT_EQ(w.flow->GetState(), State::Confirm);

  FlowWorld::AnswerWith(*dialog, Answer::Select01);
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  EXPECT_TRUE(w.flow->IsComplete());
  auto* bar = dynamic_cast<Vantor::SubDownLoadPresenter*>(w.flow->progressPresenter.get());
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->downloadProgress);
  // With no bytes to load the bar is expected at 1 of 1 instead of 0 of 0, so its ratio is a clean
  // 1.0.
  EXPECT_EQ(bar->downloadProgress->GetValue(), 1u);
  EXPECT_EQ(bar->downloadProgress->GetMax(), 1u);
  EXPECT_FLOAT_EQ(bar->downloadProgress->progress(), 1.0f);
}

TEST(DownloadAssetsFlow, TheConfirmAnswersDecideTheNextState) {
  struct Case {
    const char* name;
    Confirm confirm;
    Answer answer;
    State expected;
    int onlyDownload;  // -1: untouched, 0 cleared, 1 set
  };
  // The same button means different things on the two dialogs. Select02 leaves the default screen
  // waiting but ends the tutorial one, and both tutorial answers here cancel the flow and differ
  // only in the OnlyDownload flag they leave.
  const std::vector<Case> cases = {
      {"Default Select01 downloads", Confirm::Default, Answer::Select01, State::Complete, -1},
      {"Default Cancel cancels", Confirm::Default, Answer::Cancel, State::Cancel, -1},
      {"Default Select02 waits", Confirm::Default, Answer::Select02, State::Confirm, -1},
      {"Tutorial Select02 clears OnlyDownload", Confirm::Tutorial, Answer::Select02, State::Cancel, 0},
      {"Tutorial Cancel sets OnlyDownload", Confirm::Tutorial, Answer::Cancel, State::Cancel, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowWorld w;
    w.Serve(ThreeWantedOneNot());
    // Start from the opposite of what the answer should leave.
    w.vm->tutorialManager->flag.SetFlag(Vantor::TutorialManager::Flag::OnlyDownload, c.onlyDownload == 0);
    w.Start(FlowWorld::Settings(c.confirm));
    // The default confirmation has a screen type of its own, while the tutorial question is an
    // ordinary system dialog, so the test has to wait for a different type.
    const UIType type = c.confirm == Confirm::Default ? UIType::Download_Confirm : UIType::SystemDialog;
    Vantor::IUIPresenter* screen = nullptr;
    ASSERT_TRUE(w.RunReal([&] { return (screen = w.Front(type)) != nullptr; }));
    if (c.confirm == Confirm::Default) {
      auto* confirm = dynamic_cast<Vantor::DownloadConfirmPresenter*>(screen);
      ASSERT_NE(confirm, nullptr);
      EXPECT_EQ(confirm->model.subText, "1MB");  // 6000 bytes, rounded up
    }
    FlowWorld::AnswerWith(*screen, c.answer);
    if (c.expected == State::Confirm) {
      // The condition is never true, so this just lets 0.3 seconds pass, and its result is ignored
      // on purpose. The flow gets time to move on by mistake before the state is checked.
      w.RunReal([] { return false; }, 0.3);
      EXPECT_EQ(w.flow->GetState(), State::Confirm);
      EXPECT_FALSE(w.flow->IsConfirmed());
      continue;
    }
    ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
    EXPECT_EQ(w.flow->GetState(), c.expected);
    EXPECT_TRUE(w.flow->IsConfirmed());
    if (c.onlyDownload >= 0) {
      EXPECT_EQ(w.vm->tutorialManager->flag.HasFlag(Vantor::TutorialManager::Flag::OnlyDownload), c.onlyDownload == 1);
    }
    // A cancelled flow must not have requested any bundle, while a completed one requested the
    // three wanted files.
    EXPECT_EQ(w.BundleRequests().size(), c.expected == State::Complete ? 3u : 0u);
  }
}

TEST(DownloadAssetsFlow, AFailedFileIsRetriedByItselfLastAndFinishedOnesAreNotFetchedAgain) {
  struct Case {
    const char* name;
    Kind kind;
  };
  for (const Case& c : {Case{"404", Kind::Http404}, Case{"wrong bytes", Kind::WrongBytes},
                        Case{"truncated", Kind::Truncated}, Case{"dropped", Kind::Drop}}) {
    SCOPED_TRACE(c.name);
    FlowWorld w;
    w.Serve(ThreeWantedOneNot());
    // The fault must hit only the first request for this file, because the retry is expected to
    // succeed. ui_title is first in the list, so finding it last among the requests shows that it
    // was queued again.
    w.peer.InjectAsset("v1", "b/ui_title.ab", {c.kind, 0, 1});
    auto settings = FlowWorld::Settings();
    settings->autoRetry = true;
    w.Start(settings);
    ASSERT_TRUE(w.RunUntilState(State::AutoRetry));
    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_TRUE(w.RunUntilEnd(20));
    EXPECT_TRUE(w.flow->IsComplete());
    // Measured on the real clock from the moment AutoRetry was seen: the flow has to pause for
    // more than three seconds before trying again, not retry at once.
    EXPECT_GT(std::chrono::duration<double>(std::chrono::steady_clock::now() - stopped).count(), 3.0);
    const std::vector<std::string> requests = w.BundleRequests();
    // Three wanted files plus one repeat make four requests. A retry that started the whole batch
    // again would give more.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests.back(), "ui_title.ab");
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "card_a.ab"), 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "story_9.ab"), 1);
    EXPECT_EQ(FileCrc(w.DataPath() / "b" / "ui_title.ab"), asset_lists::Crc32(Bundle("ui_title", 1, 3000).bytes));
  }
}

TEST(DownloadAssetsFlow, WithoutAutoRetryTheErrorDialogCarriesTheCodeAndItsAnswerDecides) {
  struct Case {
    const char* name;
    Kind kind;
    std::string message;
    Answer answer;
    State expected;
  };
  // The message depends on the kind of failure: a missing file gives a connection error with 3003,
  // a failed CRC check gives 8000. The cancel row repeats the first fault, so only the answer
  // differs.
  const std::vector<Case> cases = {
      {"404 then retry", Kind::Http404, "接続エラー3003", Answer::Select01, State::Complete},
      {"wrong CRC then retry", Kind::WrongBytes, "エラー8000", Answer::Select01, State::Complete},
      {"404 then cancel", Kind::Http404, "接続エラー3003", Answer::Cancel, State::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowWorld w;
    w.Serve(ThreeWantedOneNot());
    w.peer.InjectAsset("v1", "b/card_a.ab", {c.kind, 0, 1});
    w.Start(FlowWorld::Settings());
    Vantor::IUIPresenter* dialog = nullptr;
    ASSERT_TRUE(w.RunReal([&] { return (dialog = w.Front(UIType::SystemDialog)) != nullptr; }));
    // The flow stays in this state while the dialog is open, and the answer below decides between
    // another attempt and Cancel.
    EXPECT_EQ(w.flow->GetState(), State::FailedAndRetry);
    // A file that failed its check does not stand under the name a later start would bind.
    EXPECT_FALSE(std::filesystem::exists(w.DataPath() / "b" / "card_a.ab"));
    auto* presenter = dynamic_cast<Vantor::SystemDialogPresenter*>(dialog);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->model->titleLabel, "エラー");
    EXPECT_EQ(presenter->model->messageLabel, c.message);
    EXPECT_EQ(presenter->model->selectButtonLabel, "再試行");
    EXPECT_EQ(presenter->model->cancelButtonLabel, "キャンセル");
    EXPECT_TRUE(presenter->model->isErrorDialog);
    FlowWorld::AnswerWith(*dialog, c.answer);
    ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
    EXPECT_EQ(w.flow->GetState(), c.expected);
    // After a retry there are two requests, the failed one and the good one. After a cancel the
    // failed request remains the only one.
    EXPECT_EQ(w.Fetched("b/card_a.ab"), c.expected == State::Complete ? 2u : 1u);
  }
}

TEST(DownloadAssetsFlow, AFailedListFetchGoesBackToThatFetch) {
  FlowWorld w;
  w.Serve(ThreeWantedOneNot());
  w.peer.InjectAsset("v1", "a00/w_wiqoe", {Kind::Http404, 0, 1});
  w.Start(FlowWorld::Settings());
  Vantor::IUIPresenter* dialog = nullptr;
  ASSERT_TRUE(w.RunReal([&] { return (dialog = w.Front(UIType::SystemDialog)) != nullptr; }));
  // errorState remembers the step that failed, and the retry goes back to it. The file list had
  // already arrived by then, so the counts at the end are one for that list and two for the
  // dependency list.
  EXPECT_EQ(w.flow->errorState, State::FetchAssetDependencyList);
  EXPECT_EQ(w.flow->error, Vantor::DownloadAssetsError::HTTP);
  FlowWorld::AnswerWith(*dialog, Answer::Select01);
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  EXPECT_TRUE(w.flow->IsComplete());
  EXPECT_EQ(w.Fetched("a00/w_eqowu"), 1u);
  EXPECT_EQ(w.Fetched("a00/w_wiqoe"), 2u);
}

TEST(DownloadAssetsFlow, PausesSaveOnceUntilAResumeAndTheProgressNamesTheFinishedBundles) {
  FlowWorld w;
  // A bundle of an earlier save stays in the progress.
  Vantor::nsAssetFileDataCollection earlier;
  earlier.bundles.push_back(Vantor::nsAssetFileData{"old_one", "b/old_one.ab", 1, 5, 10, 1});
  PlayerPrefsController::SaveAssetBundleDownloadProgress(earlier);
  w.Serve(ThreeWantedOneNot());
  // Slows down one file so that it is still on its way while the other two land. This holds the
  // flow in the middle of the transfer for the pauses and the kill.
  w.peer.InjectAsset("v1", "b/story_9.ab", {Kind::Slow, 4000, -1});
  w.Start(FlowWorld::Settings());
  // The downloader does not exist until the transfer begins, so the pointer is tested before its
  // successes are read.
  ASSERT_TRUE(w.RunReal([&] { return w.flow->batchDownloader && w.flow->batchDownloader->successes().size() == 2; }));

  const auto saves = [&] { return w.host.log().Count("AppendDownloadedData"); };
  const size_t before = saves();
  w.host.Pause(true);
  w.host.Pause(true);
  // The second pause without a resume in between must not save again, so the two calls add one
  // save.
  EXPECT_EQ(saves(), before + 1);
  std::vector<std::string> names = FlowWorld::SavedNames();
  std::sort(names.begin(), names.end());
  // old_one is not part of the served set but was in the progress before the flow started. Saving
  // has to merge into the stored list rather than replace it, and story_9 is absent because it has
  // not landed.
  EXPECT_EQ(names, (std::vector<std::string>{"card_a", "old_one", "ui_title"}));
  // The resume makes the next pause save again, which brings the total to two. The second resume
  // further down does the same for the kill, which adds the third.
  w.host.Pause(false);
  w.host.Pause(true);
  EXPECT_EQ(saves(), before + 2);
  w.host.Pause(false);

  // Killed in the middle: the progress is saved, the module finalised, the flag kept.
  w.flow->Kill();
  EXPECT_EQ(saves(), before + 3);
  EXPECT_FALSE(plat::web::Installer::IsModuleInitialized());
  EXPECT_TRUE(w.host.log().Contains("OnKill:DownloadAssets"));
  // The flow was stopped before Complete, so the stored flag still says Abnormal, and the next
  // start knows that it has to fetch the lists again.
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(),
            PlayerPrefsController::AbnormalTerm::Abnormal);
  w.host.Frame();
}

// A process killed outright saves nothing on its way out: every finished file is in the saved progress already,
// while the transfer goes on, and no pause-time save was needed for it.
TEST(DownloadAssetsFlow, EachFinishedFileIsSavedAsItLandsWhileTheTransferGoesOn) {
  FlowWorld w;
  w.Serve(ThreeWantedOneNot());
  w.peer.InjectAsset("v1", "b/story_9.ab", {Kind::Slow, 4000, -1});
  w.Start(FlowWorld::Settings());
  ASSERT_TRUE(w.RunReal([&] { return w.flow->batchDownloader && w.flow->batchDownloader->successes().size() == 2; }));
  // Gives the flow one more frame after the second success, so that its progress is stored before
  // it is read.
  w.host.Frame();
  std::vector<std::string> names = FlowWorld::SavedNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"card_a", "ui_title"}));
  // This line is logged by the save on pause or kill. A count of zero shows that the two names
  // were stored by the running transfer itself.
  EXPECT_EQ(w.host.log().Count("AppendDownloadedData"), 0u);
  EXPECT_EQ(w.flow->GetState(), State::DownloadAssets);
  ASSERT_TRUE(w.RunUntilEnd(20));
  names = FlowWorld::SavedNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"card_a", "story_9", "ui_title"}));
}

// What a killed process left half written under the downloaded root goes at the next start; whole files stay.
TEST(DownloadAssetsFlow, PartialFilesOfAKilledRunAreDeletedAtTheStart) {
  FlowWorld w;
  w.Serve(ThreeWantedOneNot());
  const std::filesystem::path root = w.DataPath();
  // The names cover three endings, .part, .download and .saving, and one file lies a folder
  // deeper, so the search has to go into subfolders.
  const std::vector<std::string> stale = {"b/ui_title.ab.part", "b/old/gone.ab.part", "a00/w_eqowu.download",
                                          "a00/w_wiqoe.temp.saving"};
  // A name ending in .temp is not treated as partial, although a00/w_wiqoe.temp.saving above is.
  // Only the last ending counts.
  const std::vector<std::string> whole = {"b/ui_title.ab", "a00/w_eqowu", "a00/w_eqowu.temp"};
  const auto write = [&](const std::string& name, const char* text) {
    std::filesystem::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  };
  for (const auto& name : stale) write(name, "half");
  for (const auto& name : whole) write(name, "whole");
  w.Start(FlowWorld::Settings());
  // A single frame is run, so the deletion has to belong to the very start of the flow. The files
  // are checked before a transfer could finish and write new ones under the same names.
  w.host.Frame();
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(root / name)) << name;
  for (const auto& name : whole) EXPECT_TRUE(std::filesystem::exists(root / name)) << name;
  // Four is the number of stale names above, so a whole file counted by mistake would change the
  // message.
  EXPECT_TRUE(w.host.log().Contains("4 partial files of an interrupted run deleted"));
}

// With more files than installers, a file started on an installer freed by an earlier one is saved as it lands
// too, while the first one is still on its way.
TEST(DownloadAssetsFlow, FilesOfALaterWaveAreSavedAsTheyLand) {
  FlowWorld w;
  w.Serve(ThreeWantedOneNot());
  w.peer.InjectAsset("v1", "b/ui_title.ab", {Kind::Slow, 4000, -1});
  auto settings = FlowWorld::Settings();
  // With two installers the slow ui_title keeps one busy, and card_a and story_9 have to share the
  // other. story_9 can therefore start only after card_a has finished, which makes it the later
  // wave.
  settings->installConcurrency = 2;
  w.Start(settings);
  ASSERT_TRUE(w.RunReal([&] { return w.flow->batchDownloader && w.flow->batchDownloader->successes().size() == 2; }));
  w.host.Frame();
  std::vector<std::string> names = FlowWorld::SavedNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"card_a", "story_9"}));
  ASSERT_TRUE(w.RunUntilEnd(20));
}

TEST(DownloadAssetsFlow, AnAssetMasterTimeOutShowsItsDialogThenFails) {
  FlowWorld w;
  w.Serve(ThreeWantedOneNot());
  api_peer::Injection slow;
  slow.delayMs = 1500;
  w.api.InjectFor("master/ab", slow);
  w.Start(FlowWorld::Settings());
  Vantor::IUIPresenter* dialog = nullptr;
  // Frames of one second each let the 20 s request time-out pass while the peer holds its answer.
  for (int i = 0; i < 60 && !(dialog = w.Front(UIType::SystemDialog)); ++i) w.host.Frame(1.0);
  ASSERT_NE(dialog, nullptr);
  auto* presenter = dynamic_cast<Vantor::SystemDialogPresenter*>(dialog);
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->model->dialogType, Vantor::SystemDialogType::SubmitOK);
  EXPECT_EQ(presenter->model->titleLabel, "");
  EXPECT_EQ(presenter->model->messageLabel, "アセット情報の取得に失敗");
  EXPECT_EQ(presenter->model->cancelButtonLabel, "閉じる");
  // The flow does not fail when the time runs out but waits here until the dialog is closed. Only
  // the OK answer below takes it to the failed state.
  EXPECT_EQ(w.flow->GetState(), State::FetchAssetMaster);
  FlowWorld::AnswerWith(*dialog, Answer::OK);
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  EXPECT_TRUE(w.flow->IsFailed());
  EXPECT_EQ(w.flow->errorState, State::FetchAssetMaster);
  EXPECT_EQ(w.flow->error, Vantor::DownloadAssetsError::Timeout);
  EXPECT_EQ(w.Fetched("a00/w_eqowu"), 0u);
}

TEST(DownloadAssetsFlow, AnUnusableAssetMasterFailsWithoutFetchingAnything) {
  struct Case {
    const char* name;
    std::string version;
    std::string url;  // empty: the served one
  };
  const std::vector<Case> cases = {
      {"one number", "1", ""},
      {"a letter", "1.x.3", ""},
      {"five parts", "1.2.3.4.5", ""},
      {"beyond 32 bits", "1.99999999999", ""},
      {"empty", "", ""},
      {"a negative part", "1.-2.3", ""},
      {"plain http to another host", "1.0.0", "http://example.com/assets"},
      {"another scheme", "1.0.0", "ftp://127.0.0.1/assets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowWorld w;
    const auto served = w.Serve(ThreeWantedOneNot());
    // Each row spoils either the version or the URL and leaves the other values usable, so the
    // failure has one possible cause. An empty url in the row means that the served address is
    // kept.
    w.api.SetResult("master/ab", {{"version", c.version}, {"hash", served.hash}, {"url", c.url.empty() ? served.url : c.url}});
    w.Start(FlowWorld::Settings());
    ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
    EXPECT_TRUE(w.flow->IsFailed());
    EXPECT_EQ(w.flow->error, Vantor::DownloadAssetsError::Unknown);
    // The asset server must not see a single request: version and URL are checked before either
    // list is fetched. No dialog opens either.
    EXPECT_EQ(w.peer.RequestCount(), 0u);
    EXPECT_EQ(w.Screens(), 0);
  }
}

TEST(DownloadAssetsFlow, PlainHttpIsRefusedEvenToLoopbackUnlessAllowed) {
  FlowWorld w;
  w.Serve(ThreeWantedOneNot());
  // The switch is static and is turned off after the world is built and before the flow starts.
  // The served set is the same as elsewhere, so only the switch explains the refusal.
  DownloadAssetsSettings::allowPlainLoopback = false;
  w.Start(FlowWorld::Settings());
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  EXPECT_TRUE(w.flow->IsFailed());
  EXPECT_EQ(w.peer.RequestCount(), 0u);
}

}  // namespace

// ---- what a start finds on disk: damaged bundles, a lost progress, a kill between two files

// The bind of a later start as the title does it: a binder of its own, then the manager's.
void Rebind(FlowWorld& w) {
  // A new binder is filled first and handed to the manager only when the bind has ended. A failed
  // bind is accepted too, since callers also use this with a damaged dependency list, and the
  // manager then gets whatever was bound.
  auto binder = std::make_shared<Vantor::AssetBundleBinder>();
  auto bind = Vantor::MakeNode<Vantor::BindRemoteAssets>(*w.vm, std::make_shared<Vantor::RemoteDownloadRepository>(), binder);
  ASSERT_TRUE(w.RunReal([&] { return bind->IsComplete() || bind->IsFailed(); }));
  bind->Kill();
  w.vm->assetBundles->SetBinder(*binder);
}

// A bundle that opens, so that only damage makes its open fail.
download_peer::AssetBundleFile OpeningBundle(std::string name, std::optional<int32_t> chunk) {
  eng::BundleWriter writer;
  writer.Add(name, eng::BundleKind::Text, "payload of " + name);
  uint32_t crc = 0;
  const std::vector<uint8_t> bytes = writer.Finish(&crc);
  // The name is moved here, so this has to come after the writer has used it. The generated
  // content is then replaced by the writer's bytes, and contentCrc is set to match them.
  download_peer::AssetBundleFile b = Bundle(std::move(name), chunk);
  b.bytes.assign(bytes.begin(), bytes.end());
  b.contentCrc = crc;
  return b;
}

void FlipLastByte(const std::filesystem::path& file) {
  // Opened for reading and writing so that the rest of the file is kept. The file must hold at
  // least one byte.
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekg(-1, std::ios::end);
  const char last = static_cast<char>(f.get());
  // Reading moved the position past the last byte, so it has to be set back before writing. A
  // stream also needs a seek when it changes from reading to writing.
  f.seekp(-1, std::ios::end);
  // XOR with a mask other than zero always changes the byte, for example 0x00 to 0x5A, while the
  // file keeps its length. Only a check of the content can notice it.
  f.put(static_cast<char>(last ^ 0x5A));
}

// Counts the bundle requests of the whole world so far, so tests take it before and after the step
// they look at.
size_t BundleFetches(const FlowWorld& w) { return w.BundleRequests().size(); }

// Damaged on disk between two starts: the bind leaves it out, and the next asset step fetches it and nothing else.
TEST(DownloadAssetsFlow, ADamagedBundleFoundAtBindIsFetchedAgainAtTheNextStart) {
  FlowWorld w;
  ASSERT_NO_FATAL_FAILURE(DownloadToTheEnd(w, ThreeWantedOneNot()));
  const size_t before = BundleFetches(w);
  FlipLastByte(w.DataPath() / "b" / "card_a.ab");

  // This bind discovers the damage. It leaves card_a out of the binder and removes it from the
  // saved progress, and that missing entry is what makes the next flow fetch it.
  Rebind(w);
  EXPECT_EQ(w.vm->assetBundles->binder().Get("card_a"), nullptr);
  EXPECT_NE(w.vm->assetBundles->binder().Get("ui_title"), nullptr);
  std::vector<std::string> saved = FlowWorld::SavedNames();
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"story_9", "ui_title"}));

  w.Start(FlowWorld::Settings());
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  ASSERT_TRUE(w.flow->IsComplete());
  // Hash and lists are unchanged since the first flow, so the flow must not finish early here as
  // it does when nothing is missing. Exactly one extra request is allowed.
  EXPECT_EQ(BundleFetches(w), before + 1);
  EXPECT_EQ(w.Fetched("b/card_a.ab"), 2u);
  EXPECT_EQ(FileCrc(w.DataPath() / "b" / "card_a.ab"), asset_lists::Crc32(Bundle("card_a", std::nullopt, 2000).bytes));
  ASSERT_NE(w.vm->assetBundles->binder().Get("card_a"), nullptr);
  saved = FlowWorld::SavedNames();
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"card_a", "story_9", "ui_title"}));
}

// Damaged after the bind: its open fails, the failure road drops it (the sequence's DeleteErrorAssets), and the
// next asset step of the same run fetches it again, after which it opens.
TEST(DownloadAssetsFlow, ADamagedBundleFoundAtLoadIsDroppedAndFetchedAgain) {
  FlowWorld w;
  download_peer::AssetSet set;
  set.buildId = 7;
  // Bundles that really open are needed because this test loads them. With made-up bytes the open
  // would fail even without the damage.
  set.bundles = {OpeningBundle("ui_title", 1), OpeningBundle("story_9", 9)};
  ASSERT_NO_FATAL_FAILURE(DownloadToTheEnd(w, set));
  Vantor::AssetBundleManager& bundles = *w.vm->assetBundles;
  // No bind follows the damage, so story_9 is still bound and only the attempt to open it can
  // reveal the problem.
  FlipLastByte(w.DataPath() / "b" / "story_9.ab");

  // Even for a damaged file the call returns an object, since opening happens later. The failure
  // has to be waited for through HasError.
  ASSERT_NE(bundles.LoadAsync("story_9"), nullptr);
  ASSERT_TRUE(w.RunReal([&] { return bundles.HasError(); }, 30)) << w.Trace();
  // Drops the failed bundle from the binder and deletes its file, but leaves ui_title bound. The
  // flow below therefore has one file to fetch.
  bundles.DeleteErrorAssets();
  EXPECT_EQ(bundles.binder().Get("story_9"), nullptr);
  EXPECT_NE(bundles.binder().Get("ui_title"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(w.DataPath() / "b" / "story_9.ab"));

  w.Start(FlowWorld::Settings());
  ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
  ASSERT_TRUE(w.flow->IsComplete());
  EXPECT_EQ(w.Fetched("b/story_9.ab"), 2u);
  EXPECT_EQ(w.Fetched("b/ui_title.ab"), 1u);
  Vantor::AssetBundlePtr again = bundles.LoadAsync("story_9");
  ASSERT_NE(again, nullptr);
  // The wait also ends on an error, so a second failure is reported by the checks below instead of
  // running into the time limit.
  ASSERT_TRUE(w.RunReal([&] { return again->IsLoadingDone() || bundles.HasError(); }, 30)) << w.Trace();
  EXPECT_FALSE(bundles.HasError());
  EXPECT_NE(again->GetAssetBundle(), nullptr);
}

// A damaged store loses the saved progress, a damaged dependency list is deleted and fetched again, and the
// hash may go with them: every bundle whose own file is whole stays, and none is fetched again.
TEST(DownloadAssetsFlow, ALostProgressOrDependencyListFetchesNoBundleThatIsWhole) {
  struct Case {
    const char* what;
    bool progress, dependencyList, hash;
  };
  for (const Case& c : {Case{"progress lost", true, false, false}, Case{"dependency list damaged", false, true, false},
                        Case{"store and list lost, hash too", true, true, true}}) {
    SCOPED_TRACE(c.what);
    FlowWorld w;
    ASSERT_NO_FATAL_FAILURE(DownloadToTheEnd(w, ThreeWantedOneNot()));
    const size_t before = BundleFetches(w);
    if (c.progress) PlayerPrefsController::ClearAssetBundleDownloadProgress();
    if (c.hash) PlayerPrefsController::ClearAssetBundleHash();
    // Overwrites the stored list with bytes that are not gzip, so the bind fails and the following
    // flow has to replace the list.
    if (c.dependencyList) assetlist_test::WriteBytes(w.DataPath() / "a00/w_wiqoe", assetlist_test::Bytes("not gzip"));

    Rebind(w);
    w.Start(FlowWorld::Settings());
    ASSERT_TRUE(w.RunUntilEnd()) << w.Trace();
    ASSERT_TRUE(w.flow->IsComplete());
    // Even with the progress gone no bundle is requested again, so the flow has to recognise whole
    // files on disk by itself. The saved names checked next show that it also writes the progress
    // anew.
    EXPECT_EQ(BundleFetches(w), before);
    std::vector<std::string> saved = FlowWorld::SavedNames();
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::string>{"card_a", "story_9", "ui_title"}));
    for (const char* name : {"ui_title", "card_a", "story_9"}) EXPECT_NE(w.vm->assetBundles->binder().Get(name), nullptr) << name;
  }
}

// A kill after each landed file (one installer, so the files land in list order and one is on its way): the next
// start fetches the file that was on its way and those never asked for, none that had landed, also when the
// kill came before the progress was written or the store lost it.
TEST(DownloadAssetsFlow, AKillAfterEachLandedFileLosesAtMostTheFileInFlight) {
  // Must match the order of the bundles in ThreeWantedOneNot, because the CRC check at the end
  // uses the same index for both.
  const std::vector<std::string> order = {"ui_title", "card_a", "story_9"};
  // landed is both the number of finished files and the index of the one on its way. With landed
  // at 1, ui_title is done, card_a is being fetched and story_9 has not been asked for.
  for (size_t landed = 0; landed < order.size(); ++landed) {
    for (bool progressLost : {false, true}) {
      SCOPED_TRACE(std::to_string(landed) + " landed" + (progressLost ? ", progress lost" : ""));
      FlowWorld w;
      w.Serve(ThreeWantedOneNot());
      const std::string inFlight = "b/" + order[landed] + ".ab";
      w.peer.InjectAsset("v1", inFlight, {Kind::Slow, 8000, 1});
      auto settings = FlowWorld::Settings();
      settings->installConcurrency = 1;
      w.Start(settings);
      // Both conditions are needed. The success count alone could be reached before the next file
      // is requested, and the kill would then come with nothing on its way.
      ASSERT_TRUE(w.RunReal([&] {
        return w.flow->batchDownloader && w.flow->batchDownloader->successes().size() == landed &&
               w.Fetched(inFlight) == 1;
      })) << w.Trace();
      w.host.Frame();
      // What the kill leaves: the progress as saved by now (the flow's own end would save more), the abnormal flag.
      std::optional<Vantor::nsAssetFileDataCollection> atKill = PlayerPrefsController::LoadAssetBundleDownloadProgress();
      // With no file landed there may be no saved progress at all, which counts as zero entries.
      EXPECT_EQ(atKill ? atKill->bundles.size() : 0u, landed);
      w.flow->Kill();
      w.host.Frame();
      // Kill saves progress on its way out, which a process stopped from outside could not do. The
      // state read before the kill is therefore put back, or cleared when the row says that it was
      // lost.
      if (atKill && !progressLost) PlayerPrefsController::SaveAssetBundleDownloadProgress(*atKill);
      else PlayerPrefsController::ClearAssetBundleDownloadProgress();
      PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(true);

      Rebind(w);
      w.Start(FlowWorld::Settings());
      ASSERT_TRUE(w.RunUntilEnd(30)) << w.Trace();
      ASSERT_TRUE(w.flow->IsComplete());
      for (size_t i = 0; i < order.size(); ++i) {
        const std::string file = "b/" + order[i] + ".ab";
        // With landed at 1 the counts are 1, 2 and 1: ui_title from the first run, card_a
        // interrupted and fetched again, and story_9 from the second run only.
        EXPECT_EQ(w.Fetched(file), i == landed ? 2u : 1u) << file;
        EXPECT_EQ(FileCrc(w.DataPath() / file), asset_lists::Crc32(ThreeWantedOneNot().bundles[i].bytes)) << file;
      }
    }
  }
}
