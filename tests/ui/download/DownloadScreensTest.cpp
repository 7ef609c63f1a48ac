/*
 * Runs the download progress screens and the download confirm dialog inside a scripted host and
 * reads back what they show. A test builds a DownloadWorld, has the factory create a presenter,
 * passes it data through Setup, waits with UntilSelect until the screen is up, and only then
 * touches the view. Progress reaches a presenter as a shared IDownloadProgress, either with
 * hand-set counts or owned by a real BatchDownloader fed with canned web replies. Presenters are
 * polled by host frames, so a changed count shows up only after the host has run on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/download/BatchDownloader.h"
#include "assets/download/DownloadProgress.h"
#include "core/app/SubscriptionManager.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/LogCapture.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using Vantor::BatchDownloadProgress;
using Vantor::IDownloadProgress;
using Vantor::UIType;

// Ties the screen registrations to one test world. The factory is reached through static calls, so
// its entries would outlive the world if the destructor did not take them out again; loops that
// build a world per case depend on this.
struct DownloadWorld : dialog_test::DialogWorld {
  DownloadWorld() {
    Vantor::RegisterDownloadLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterDownloadScreens();
    // Fills the subscription manager only when the base world left it empty, so tests can
    // subscribe through vm without a null check.
    if (!vm->subscription) vm->subscription = std::make_shared<Vantor::SubscriptionManager>();
    // Replaces the whole text table, so a key absent here has no text in these tests. The {0}
    // marks are filled by the screens: "DL {0}%" at half way becomes "DL 50%".
    texts->texts = {{"Download", "ダウンロード"},
                    {"Download_Downloading", "ダウンロード中"},
                    {"Sub_Download", "DL {0}%"},
                    {"Sub_Download_Complete", "DL完了"},
                    {"Download_Title", "データ更新"},
                    {"Download_StartDescription", "{0}MBのデータをダウンロードします"},
                    {"Common_UpdateData", "更新"},
                    {"Download_Start", "開始"},
                    {"Common_Cancel", "キャンセル"}};
  }
  ~DownloadWorld() {
    // These are the three types the tests create; a further screen type used here needs its entry
    // in this list as well.
    for (UIType t : {UIType::Download_Confirm, UIType::Download, UIType::SubDownload})
      Vantor::UIPresenterFactory::Unregister(t);
  }
  // Yields null both when the factory creates nothing and when the presenter is of another class
  // than P, so callers assert on the result before using it. The pointer is only borrowed; tests
  // do not delete it.
  template <class P>
  P* Make(UIType type) {
    return dynamic_cast<P*>(controller->Create(type));
  }
};

// A progress whose counts a test sets directly.
struct FixedProgress : IDownloadProgress {
  // The ratio is independent of value and max, so a test can move the counts while the gauge stays
  // where it was.
  float ratio = 0;
  uint32_t value = 0, max = 0;
  float progress() const override { return ratio; }
  uint32_t GetValue() const override { return value; }
  uint32_t GetMax() const override { return max; }
};

// A quarter of a thousand-file download done.
std::shared_ptr<FixedProgress> QuarterDone() {
  // Returns the concrete type rather than the interface, so a test can keep the pointer and change
  // the counts after the presenter has received it.
  auto p = std::make_shared<FixedProgress>();
  p->ratio = 0.25f;
  p->value = 250;
  p->max = 1000;
  return p;
}

TEST(SubDownLoadScreen, TextsGaugeAndSkipFollowTheProgress) {
  struct Case {
    const char* name;
    // Held by the interface, because the rows mix three different progress classes.
    std::shared_ptr<IDownloadProgress> progress;
    std::string count, main;
    float gauge;
    bool skip;
  };
  auto fixed = [](float ratio, uint32_t value, uint32_t max) {
    auto p = std::make_shared<FixedProgress>();
    p->ratio = ratio;
    p->value = value;
    p->max = max;
    return p;
  };
  // Sets only the unit counters of a batch progress. The gauge then follows num / max (0 of 1
  // gives 0, 1 of 1 gives 1), while the count text, which has no total to show, stays at "0 / 0".
  auto unsized = [](int32_t num, int32_t max) {
    auto p = std::make_shared<BatchDownloadProgress>();
    p->num = num;
    p->max = max;
    return p;
  };
  // Text, gauge and button use the ratio differently. 0.995 becomes 99.5 percent, rounds to 100
  // and picks the complete text, yet the button looks at the unrounded ratio and stays off. 1.5 is
  // clamped for the gauge but not for the percentage, which reads 150.
  const std::vector<Case> cases = {
      {"nothing to do", std::make_shared<Vantor::DummyDownloadProgress>(), "1 / 1", "DL完了", 1.0f, true},
      {"99.5 % rounds to complete, skip stays off", fixed(0.995f, 995, 1000), "995 / 1000", "DL完了", 0.995f, false},
      {"half way", fixed(0.5f, 500, 1000), "500 / 1000", "DL 50%", 0.5f, false},
      {"past the end is clamped", fixed(1.5f, 1500, 1000), "1500 / 1000", "DL 150%", 1.0f, false},
      {"no total, running", unsized(0, 1), "0 / 0", "DL 0%", 0.0f, false},
      {"no total, done", unsized(1, 1), "0 / 0", "DL完了", 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per row keeps texts, registrations and subscribers of one case out of the
    // next.
    DownloadWorld w;
    auto* p = w.Make<Vantor::SubDownLoadPresenter>(UIType::SubDownload);
    ASSERT_NE(p, nullptr);
    p->Setup(c.progress);
    ASSERT_TRUE(w.UntilSelect(*p));
    // UntilSelect only waits for the screen to open; this frame lets the progress reach the view
    // before it is read.
    w.host.Frame();
    Vantor::SubDownLoadView* v = p->view();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(p->progressText, c.count);
    EXPECT_EQ(v->m_downLoadCountAreaViewItem->m_progressText->text(), c.count);
    EXPECT_EQ(v->m_downLoadCountAreaViewItem->m_titleText->text(), c.main);
    EXPECT_EQ(v->m_MainText->text(), c.main);
    EXPECT_FLOAT_EQ(v->m_downloadGuageSlider->slider->value(), c.gauge);
    EXPECT_EQ(v->m_SkipButton->Button()->interactable(), c.skip);

    // Subscribing after the screen is up means the list holds only what the press below raises.
    // The lambda writes into this local, so the list must outlive the subscription.
    std::vector<Vantor::SubscriptionManager::NotifyAssetsDownloadInfo> notices;
    auto sub = w.vm->subscription->OnUpdateAssetsDownload().Subscribe(
        [&](const Vantor::SubscriptionManager::NotifyAssetsDownloadInfo& n) { notices.push_back(n); });
    v->m_SkipButton->Button()->onClick.Invoke();  // through the layout's wiring, even when not interactive
    // Whether a notice goes out depends on the raw ratio and not on the button's state: the 1.5
    // row expects one although its button is not interactable, and the 0.995 row expects none.
    bool raises = c.progress->progress() >= 1.0f;
    // Has to be an ASSERT, since the first element is read next.
    ASSERT_EQ(notices.size(), raises ? 1u : 0u);
    if (raises) {
      EXPECT_EQ(notices[0].state, Vantor::SubscriptionManager::NotifyAssetsDownloadInfo::State::TutorialSkip);
    }
    // Ends the callback before the list it refers to goes out of scope.
    sub.Dispose();
  }
}

// The progress opens before the common art has come with the first download: every part it draws has a picture
// of its own (a part without one is drawn as a stand-in naming its object), and the fill grows along the bar
// (it stood as a thin upright block).
TEST(DownLoadScreen, ItsGroundAndGaugeNeedNoDownloadedArtAndTheFillGrowsAlongTheBar) {
  DownloadWorld w;
  auto progress = QuarterDone();
  auto* p = w.Make<Vantor::DownLoadPresenter>(UIType::Download);
  ASSERT_NE(p, nullptr);
  p->Setup(Vantor::DownloadData::Build("a", "b"), progress);
  ASSERT_TRUE(w.UntilSelect(*p));
  w.host.Frame();
  Vantor::DownLoadView* v = p->view();
  ASSERT_NE(v, nullptr);
  // Images with zero alpha draw nothing, so they may go without a sprite.
  for (const eng::ui::Image* image : v->sceneObject().GetComponentsInChildren<eng::ui::Image>())
    if (image->color().a > 0) EXPECT_NE(image->sprite(), nullptr) << image->sceneObject().name() << " has no picture";
  // Corners 0 and 2 lie diagonally opposite, so their difference gives width in x and height in y.
  const auto bar = v->m_downloadGuageSlider->sceneObject().rectTransform()->GetWorldCorners();
  const auto fill = v->m_downloadGuageSlider->slider->fillRect->GetWorldCorners();
  EXPECT_NEAR(fill[2].y - fill[0].y, bar[2].y - bar[0].y, 0.5f);
  // With a quarter done, a bar 400 units wide needs a fill of 100, give or take one unit. The
  // height check above and the left edge check below rule out a fill that has the right width but
  // sits elsewhere or grows upright.
  EXPECT_NEAR(fill[2].x - fill[0].x, 0.25f * (bar[2].x - bar[0].x), 1.0f);
  EXPECT_NEAR(fill[0].x, bar[0].x, 0.5f);
}

TEST(DownLoadScreen, ShowsDetailAndCountsAndSkipsMissingParts) {
  DownloadWorld w;
  auto progress = QuarterDone();
  auto* p = w.Make<Vantor::DownLoadPresenter>(UIType::Download);
  ASSERT_NE(p, nullptr);
  p->Setup(Vantor::DownloadData::Build("ズザーダ", "説明"), progress);
  // Setup alone writes no count; the text appears once the screen is running.
  EXPECT_EQ(p->progressText, "");
  ASSERT_TRUE(w.UntilSelect(*p));
  w.host.Frame();
  Vantor::DownLoadView* v = p->view();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->m_downLoadDetailAreaViewItem->m_orgNameText->text(), "ズザーダ");
  EXPECT_EQ(v->m_downLoadDetailAreaViewItem->m_orgDescriptionText->text(), "説明");
  EXPECT_EQ(v->m_downLoadCountAreaViewItem->m_titleText->text(), "ダウンロード中");
  EXPECT_EQ(v->m_downLoadCountAreaViewItem->m_progressText->text(), "250 / 1000");
  EXPECT_FLOAT_EQ(v->m_downloadGuageSlider->slider->value(), 0.25f);
  // The gauge is for display only and must not take input.
  EXPECT_FALSE(v->m_downloadGuageSlider->slider->interactable());

  // A view asset without a count area or gauge still takes updates.
  v->m_downLoadCountAreaViewItem = nullptr;
  // The view's parts are cleared while the presenter is live, so the following frames run its
  // update against null parts.
  v->m_downloadGuageSlider = nullptr;
  v->m_downLoadDetailAreaViewItem = nullptr;
  // Only the count moves, the ratio stays at 0.25. The presenter keeps its own progressText, which
  // is how the update can still be observed with no text object left.
  progress->value = 600;
  w.host.Frames(2);
  EXPECT_EQ(p->progressText, "600 / 1000");
  // Has no expectation of its own: returning without a crash while the detail area is null is the
  // check.
  v->UpdateDetail(Vantor::DownloadData::Build("a", "b"));
}

TEST(DownLoadScreen, ThreeFilesEndAtTheirByteTotal) {
  DownloadWorld w;
  // The web module has to be up before the downloader sends its requests, and is shut down at the
  // end of the test.
  plat::web::Installer::InitializeModule({5, 10, false});
  std::filesystem::path dir = w.dir / "dl";
  // Smallest unit the downloader accepts: where to fetch from, where to store, and a checksum
  // value.
  struct Unit : Vantor::IBatchUnit {
    std::string u, d;
    std::string url() const override { return u; }
    std::string dest() const override { return d; }
    uint32_t crc() const override { return 0; }
  };
  std::vector<Unit> units;
  for (int i = 0; i < 3; ++i) {
    std::string url = "https://cdn.example/f" + std::to_string(i);
    // Each body is 1000 copies of one letter, 'a', 'b' or 'c' by index, so three files add up to
    // the 3000 bytes announced to Setup below.
    w.host.web().Route("GET", url, plat::web::FakeReply::Text(200, std::string(1000, 'a' + i)).After(2));
    Unit unit;
    unit.u = url;
    unit.d = (dir / ("f" + std::to_string(i))).string();
    units.push_back(unit);
  }
  // The downloader stays owned by this test. The progress pointer made from it has an empty owner:
  // it counts no references and deletes nothing, so dl must stay alive while the presenter reads
  // through it.
  auto dl = Vantor::MakeNode<Vantor::BatchDownloader<Unit>>(*w.vm, false);
  dl->Setup(5, units, 3000);
  // The screen reads the downloader's progress for as long as both live.
  std::shared_ptr<const IDownloadProgress> progress(std::shared_ptr<void>(), &dl->progress());
  auto* p = w.Make<Vantor::DownLoadPresenter>(UIType::Download);
  ASSERT_NE(p, nullptr);
  p->Setup(Vantor::DownloadData::Build("", ""), progress);
  ASSERT_TRUE(w.UntilSelect(*p));
  // Started after the screen is open, so the screen is already reading while the counts rise.
  dl->Start();
  ASSERT_TRUE(w.host.RunUntil([&] { return dl->IsComplete(); }, 30));
  // Completion may be seen before the presenter has read the last counts; one more frame brings
  // them to the screen.
  w.host.Frame();
  EXPECT_EQ(p->progressText, "3000 / 3000");
  EXPECT_FLOAT_EQ(p->view()->m_downloadGuageSlider->slider->value(), 1.0f);
  plat::web::Installer::FinalizeModule();
}

TEST(DownloadConfirmScreen, ShowsTheSizeAndAnswers) {
  using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;
  // One row per button, with the answer that button must deliver.
  struct Case {
    bool decide;
    Answer answer;
  } cases[] = {{true, Answer::Select01}, {false, Answer::Cancel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decide);
    DownloadWorld w;
    auto* p = w.Make<Vantor::DownloadConfirmPresenter>(UIType::Download_Confirm);
    ASSERT_NE(p, nullptr);
    std::vector<Vantor::UIAnswerPtr> answers;
    // Listening starts before any button is pressed, so a second close would be recorded too and
    // fail the size check at the end.
    p->onClose().AddListener([&](Vantor::UIAnswerPtr a) { answers.push_back(a); });
    // The size is a float but is shown without decimals when whole: 25.0 reads "25MB".
    p->Setup(Vantor::DownLoadConfirmViewModel::Build(25.0f));
    ASSERT_TRUE(w.UntilSelect(*p));
    Vantor::CommonScreenModalViewItem& panel = *p->view()->m_commonScreenModalViewItem;
    EXPECT_EQ(panel.m_titleText->text(), "更新");
    EXPECT_EQ(panel.m_mainText->text(), "データ更新");
    EXPECT_EQ(panel.m_subText->text(), "25MBのデータをダウンロードします");
    EXPECT_EQ(panel.m_warningText->text(), "");
    EXPECT_EQ(panel.m_decideButton->Label()->text(), "開始");

    // Capturing starts just before the press, so a start line logged earlier could not satisfy the
    // check, and the cancel row proves that cancelling logs none.
    eng::testing::LogCapture log;
    (c.decide ? panel.m_decideButton : panel.m_cancelButton)->Button()->onClick.Invoke();
    EXPECT_EQ(log.Contains("ダウンロードを開始する"), c.decide);
    // The reference turns false once the node is destroyed. After that p and panel dangle, so only
    // the collected answers are read from there on.
    Vantor::NodeRef<Vantor::IBehaviour> node(&p->node());
    ASSERT_TRUE(w.host.RunUntil([&] { return !node; }, 90));
    ASSERT_EQ(answers.size(), 1u);
    auto* answer = dynamic_cast<Vantor::UIAnswer::SystemDialog*>(answers[0].get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->answerType, c.answer);
  }
}

}  // namespace
