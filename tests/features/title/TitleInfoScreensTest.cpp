/*
 * Checks the maintenance, announcement and customer support screens, and one path from the support
 * menu back into the title flow. InfoWorld adds loading screens and texts to the title screen
 * world and exposes the list of URLs the fake device was asked to open. A test makes a presenter,
 * calls its own Setup, waits for the select state, presses through the view and runs a few frames
 * before it looks at the outcome. The last test uses the larger TitleWorld instead, because it
 * follows the title's state machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/title/TitleScreenWorld.h"
#include "features/title/TitleWorld.h"
#include "features/title/TitleInfoScreens.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeWebTransport.h"
#include "ui/loading/LoadingScreens.h"

namespace title_info_test {
namespace {

using Vantor::AnnouncementPresenter;
using Vantor::CustomerSupportPresenter;
using Vantor::CustomerSupportView;
using Vantor::MaintenancePresenter;
using Vantor::UIType;
using Record = Vantor::ConnectionDatas::TitleMaintenance::Result;
using plat::web::FakeReply;

// World for screens that open links or show a loading screen while they fetch. The loading layouts
// and screens are registered in the constructor, before a test can create a presenter that needs
// them.
struct InfoWorld : title_screen_test::TitleScreenWorld {
  InfoWorld() {
    Vantor::layouts::RegisterLoadingLayouts(registry());
    Vantor::RegisterLoadingScreens();
    texts->texts["CustomerSupport_DeleteCacheTitle"] = "キャッシュ削除";
    texts->texts["CustomerSupport_DeleteCacheDescription"] = "削除しました";
    host.device();
  }
  // The factory is reached through static calls and not through this world, so the loading screen
  // is taken out of it here.
  ~InfoWorld() { Vantor::UIPresenterFactory::Unregister(UIType::NowLoading_Simple); }

  // Unlike a helper that also sets the screen up, this leaves Setup to the test, because its
  // arguments differ: a maintenance record, an announcement type or nothing.
  template <class T>
  T& Make(UIType type) {
    auto* p = dynamic_cast<T*>(controller->Create(type));
    EXPECT_NE(p, nullptr);
    return *p;
  }
  // Counts a presenter as gone when it is destroyed or has begun to close. The NodeRef is copied
  // into the predicate, so the presenter itself is not touched after it has been destroyed.
  bool Gone(Vantor::UIPresenterBase& p, int frames = 120) {
    Vantor::NodeRef<Vantor::UIPresenterBase> ref(&p);
    return host.RunUntil([ref] { return !ref || ref->IsClosing(); }, frames);
  }
  std::vector<std::string>& opened() { return host.device().openedUrls; }
};

// The record carries both a start and an end time; the screen test expects the end text to be
// filled and the period text to stay empty.
Record Maintenance(Vantor::MaintenanceWindowType type) {
  Record r;
  r.notice_text = "メンテナンス中です";
  r.start_text = "10:00";
  r.end_text = "12:00";
  r.window_type = static_cast<int32_t>(type);
  return r;
}

TEST(MaintenanceScreen, TheWindowTypePicksTheLayoutAndEveryLinkGoesToTheBrowser) {
  for (auto type : {Vantor::MaintenanceWindowType::NORMAL, Vantor::MaintenanceWindowType::OBT}) {
    const bool obt = type == Vantor::MaintenanceWindowType::OBT;
    SCOPED_TRACE(obt ? "OBT" : "NORMAL");
    InfoWorld w;
    // This id replaces the {display_id} placeholder in the notice's link: ?id={display_id} opens
    // as ?id=4242.
    Vantor::PlayerPrefsController::SavePlayerDisplayId(4242);
    auto& p = w.Make<MaintenancePresenter>(UIType::Maintenance);
    p.Setup(Maintenance(type));
    ASSERT_TRUE(w.UntilSelect(p));
    Vantor::MaintenanceView& view = *p.view();
    EXPECT_EQ(view.sceneObject().name(), obt ? "UIMaintenance_OBT" : "UIMaintenance");
    EXPECT_EQ(view.m_NoticeText->text(), "メンテナンス中です");
    EXPECT_EQ(view.m_EndText->text(), "12:00");
    EXPECT_EQ(view.m_PeriodText->text(), "");
    view.OnPressTwitter();
    w.host.Frames(3);
    view.OnLinkSelection("https://help.example/?id={display_id}");
    w.host.Frames(3);
    // The URLs are compared in the order of the presses. The questionnaire is pressed, and its
    // address added, for the OBT layout alone.
    std::vector<std::string> expected = {"http://127.0.0.1:8080/social", "https://help.example/?id=4242"};
    if (obt) {
      view.OnPressQuestionnaire();
      w.host.Frames(3);
      expected.push_back("http://127.0.0.1:8082/");
    }
    EXPECT_EQ(w.opened(), expected);
    // Following links leaves the screen open; it goes away with the close press below.
    EXPECT_FALSE(p.IsClosing());
    view.OnPressClose();
    EXPECT_TRUE(w.Gone(p, 5));
  }
}

TEST(AnnouncementScreen, OneGetForTheTypesTextAndEmptyTextsWhenItFails) {
  struct Case {
    const char* label;
    // The type picks the document: the title type asks for r1.txt, the common one for r2.txt and
    // the register one for r3.txt. Type 7 stands for a value without a document.
    AnnouncementPresenter::AnnouncementType type;
    const char* document;  // null: nothing fetched
    FakeReply reply;
    const char* content;
  };
  const Case cases[] = {
      {"title text", AnnouncementPresenter::AnnouncementType::Anti_Addiction_Title, "r1.txt",
       FakeReply::Text(200, "本日のお知らせ"), "本日のお知らせ"},
      {"register text", AnnouncementPresenter::AnnouncementType::Anti_Addiction_Register, "r3.txt",
       FakeReply::Text(200, "登録"), "登録"},
      {"server error", AnnouncementPresenter::AnnouncementType::Anti_Addiction_Common, "r2.txt",
       FakeReply::Text(500, "oops"), ""},
      {"no response", AnnouncementPresenter::AnnouncementType::Anti_Addiction_Common, "r2.txt", FakeReply::Error(), ""},
      {"another type without a url", static_cast<AnnouncementPresenter::AnnouncementType>(7), nullptr,
       FakeReply::Text(200, "x"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    InfoWorld w;
    // The route answers for every document under announcement, so a wrong name would still get a
    // reply. The comparison of the requested URL below is what catches it.
    w.host.web().Route("GET", "http://127.0.0.1:8080/announcement/*", c.reply);
    auto& p = w.Make<AnnouncementPresenter>(UIType::Announcement);
    p.Setup(c.type);
    ASSERT_TRUE(w.UntilSelect(p));
    const auto& requests = w.host.web().requests();
    if (c.document) {
      // Stops the test on a wrong count, since the next line reads the first request.
      ASSERT_EQ(requests.size(), 1u);
      EXPECT_EQ(requests[0].url, std::string("http://127.0.0.1:8080/announcement/") + c.document);
    } else {
      EXPECT_TRUE(requests.empty());
    }
    // A 500 reply has the body oops, but the screen shows an empty text: the body counts only when
    // the request succeeded.
    EXPECT_EQ(p.view()->m_Content->text(), c.content);
    EXPECT_EQ(p.view()->m_Title->text(), "");
    // The loading screen must be gone by the time the announcement takes input, after a failed
    // fetch as well.
    EXPECT_EQ(w.Screens(UIType::NowLoading_Simple).size(), 0u);
    p.view()->OnPressClose();
    EXPECT_TRUE(w.Gone(p, 5));
  }
}

TEST(SupportMenu, CacheDeletionKeepsTheMenuOpenAndForgetsTheDownload) {
  InfoWorld w;
  // A stored hash is needed first, or the empty hash checked below would prove nothing.
  Vantor::PlayerPrefsController::SaveAssetBundleHash("abc");
  Vantor::PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(true);
  auto& p = w.Make<CustomerSupportPresenter>(UIType::CustomerSupport);
  p.Setup();
  ASSERT_TRUE(w.UntilSelect(p));
  p.view()->OnPressCacheDelete();
  w.host.Frames(3);
  EXPECT_EQ(Vantor::PlayerPrefsController::LoadAssetBundleHash(), "");
  EXPECT_FALSE(p.IsClosing());
  EXPECT_EQ(w.Screens(UIType::Toast).size(), 1u);
  // Cancel is taken once the toast has gone.
  p.view()->OnPressCancel();
  EXPECT_TRUE(w.Gone(p, 600));
}

TEST(SupportMenu, EachEntryOpensItsScreenAndOnlyAConfirmedOneClosesTheMenu) {
  using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;
  struct Case {
    const char* label;
    void (CustomerSupportView::*press)();
    UIType child;
    // True where a confirmed child also closes the menu. A cancelled child leaves the menu open in
    // all four cases.
    bool closesOnSelect;
  };
  const Case cases[] = {
      {"re-acquisition", &CustomerSupportView::OnPressReacquisition, UIType::Menu_AssetReacquisition, true},
      {"account switch", &CustomerSupportView::OnPressAccountSwitch, UIType::Menu_Account_Switch, false},
      {"contact", &CustomerSupportView::OnPressContact, UIType::Menu_Contact, true},
      {"language", &CustomerSupportView::OnPressLanguage, UIType::Menu_Language, false},
  };
  for (const Case& c : cases) {
    // Four entries with two answers give eight runs, each in a new world so that a closed menu
    // cannot affect the next run.
    for (Answer answer : {Answer::Cancel, Answer::Select01}) {
      SCOPED_TRACE(std::string(c.label) + (answer == Answer::Select01 ? " confirmed" : " cancelled"));
      InfoWorld w;
      auto& p = w.Make<CustomerSupportPresenter>(UIType::CustomerSupport);
      p.Setup();
      ASSERT_TRUE(w.UntilSelect(p));
      (p.view()->*c.press)();
      w.host.Frames(3);
      auto children = w.Screens(c.child);
      ASSERT_EQ(children.size(), 1u);
      // Taken before the child closes, because the menu itself may be destroyed in the frames that
      // follow.
      Vantor::NodeRef<CustomerSupportPresenter> ref(&p);
      auto reply = std::make_shared<Vantor::UIAnswer::SystemDialog>();
      reply->answerType = answer;
      dynamic_cast<Vantor::UIPresenterBase*>(children.front())->Close(reply, false);
      w.host.Frames(3);
      const bool closes = c.closesOnSelect && answer == Answer::Select01;
      EXPECT_EQ(!ref || ref->IsClosing(), closes);
      // The presenter is read only when the menu was expected to stay; state 0 means it takes
      // presses again.
      if (!closes) EXPECT_EQ(p.selectState()->GetState(), 0);
    }
  }
  InfoWorld w;
  auto& p = w.Make<CustomerSupportPresenter>(UIType::CustomerSupport);
  p.Setup();
  ASSERT_TRUE(w.UntilSelect(p));
  // The social link opens no child screen, so the menu returns to state 0 without an answer to
  // wait for.
  p.view()->OnPressTwitter();
  w.host.Frames(3);
  EXPECT_EQ(w.opened(), (std::vector<std::string>{"http://127.0.0.1:8080/social"}));
  EXPECT_EQ(p.selectState()->GetState(), 0);
}

TEST(SupportMenu, AConfirmedReacquisitionLetsTheTitleGoOnWithoutATap) {
  title_test::TitleWorld w;
  title_test::TitleWorld::StoreCredentials();
  title_test::TitleWorld::Player();
  w.Start();
  // The title has to be waiting for a tap first, so that leaving this state later can be credited
  // to the re-acquisition.
  ASSERT_TRUE(w.RunToState(title_test::TS::WaitTap));
  Vantor::TitlePresenter* title = w.title->titlePresenter();
  ASSERT_TRUE(w.RunTo([&] { return title->selectStateValue() == 0; }));
  title->view()->OnPressSupport();
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::CustomerSupport).empty(); }));
  auto* support = dynamic_cast<CustomerSupportPresenter*>(w.Open(UIType::CustomerSupport).front());
  ASSERT_NE(support, nullptr);
  // The presenter exists before its view and select state do, so both are checked before the press
  // goes through the view.
  ASSERT_TRUE(w.RunTo([&] { return support->view() && support->selectState(); }));
  support->view()->OnPressReacquisition();
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Menu_AssetReacquisition).empty(); }));
  // What the re-acquisition screen leaves when the player confirms.
  w.vm->cache->Set(Vantor::CacheKey::AssetReacquisition, true);
  ASSERT_TRUE(w.Close(UIType::Menu_AssetReacquisition, std::make_shared<Vantor::UIAnswer::SystemDialog>()));
  ASSERT_TRUE(w.RunTo([&] { return w.Open(UIType::CustomerSupport).empty(); }));
  ASSERT_TRUE(w.RunTo([&] { return w.StateOf() != static_cast<int>(title_test::TS::WaitTap); }));
  // No screen press was made in this test, yet the flow has moved from WaitTap to SelectLanguage.
  EXPECT_EQ(w.StateOf(), static_cast<int>(title_test::TS::SelectLanguage));
}

}  // namespace
}  // namespace title_info_test
