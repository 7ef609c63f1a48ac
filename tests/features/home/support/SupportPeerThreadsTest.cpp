/*
 * Takes the support screens, the review prompt and the report of a read help page from start to
 * end against the local API peer. A test sets what the peer answers, makes a screen with `Make`,
 * calls its `Setup` and waits with `UntilIn` or `RunReal` before it presses a button in the view.
 * That order matters, because the screens send requests by themselves and their views come later
 * than the screens. `Make` records closings in `closes` and `closeAnswer`, and `ReviewWorld` adds
 * the review manager with a way to answer its dialogs in turn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "support/DialogAnswers.h"
#include "core/korvet/CacheManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/mission/MissionPeer.h"
#include "features/home/support/MenuContactPresenter.h"
#include "features/home/support/MenuSupportPopups.h"
#include "features/home/support/ReviewManager.h"
#include "features/home/support/SupportScreens.h"
#include "features/home/support/SupportStates.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/services/device/Device.h"
#include "platform/testing/FakeDevice.h"
#include "platform/engine/ui/Controls.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace support_test {

using home_test::HomeUIController;
using Vantor::MenuAssetReacquisitionPresenter;
using Vantor::MenuContactPresenter;
using Vantor::MenuGiftPackagePresenter;
using Vantor::MenuOpinionConfirmPresenter;
using Vantor::MenuOpinionPresenter;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;
using Vantor::Testing::DialogAnswer;
using Vantor::Testing::IsDialogAnswer;



// The support screens over their templates and real HTTP to the local API peer; the web view, the toasts
// and the system dialogs are real, any other screen a stand-in.
struct SupportWorld : mission_test::PeerWorld<home_test::HomeWorld> {
  SupportWorld()
      : PeerWorld({{"Contact_NotNewestAppVersion", "確認中"},
                   {"Contact_Opinion_Placeholder", "{0}文字まで"},
                   {"Contact_Opinion_InputCountNum", "{0}文字"},
                   {"Contact_Opinion_InputCountMax", "最大{0}"},
                   {"Contact_Opinion_NoTextTitle", "未入力"},
                   {"Contact_Opinion_NoTextDescription", "入力してください"},
                   {"Contact_Opinion_SendSuccessTitle", "送信完了"},
                   {"Contact_Opinion_SendSuccessDescription", "ありがとう"},
                   {"CustomerSupport_ReacquisitionSize", "{0}MB"},
                   {"Gift_Package_Main", "コードを入力"},
                   {"Common_GiftPacketSuccess", "受取成功"},
                   {"Common_GiftPacketInvalid", "無効"},
                   {"Common_GiftPacketUsed", "使用済み"},
                   {"Common_Connection_UndefinedFailed", "通信失敗"}}) {
    Vantor::RegisterSupportScreens();
    ui->factoryTypes = {UIType::Menu_Contact, UIType::Menu_Opinion, UIType::Menu_OpinionConfirm,
                        UIType::Menu_AssetReacquisition, UIType::MenuGiftPackage};
    ui->realWebView = true;
    vm->uiController = ui;
    // The preferences are not part of the world, so the destructor deletes the id again. The tests
    // look for this number in the contact form's address and in the sent opinion.
    Vantor::PlayerPrefsController::SavePlayerDisplayId(123456789);
  }
  ~SupportWorld() { Vantor::PlayerPrefsController::DeletePlayerDisplayId(); }

  template <class T>
  T& Make(UIType type) {
    auto* screen = dynamic_cast<T*>(ui->Create(type, false));
    // Added before the test calls `Setup`, so that each close is counted. Tests read `closes` to
    // tell a screen that stayed open from one that closed once.
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr& answer) {
      ++closes;
      closeAnswer = answer;
    });
    return *screen;
  }
  // The screen waiting in the given select state.
  template <class T>
  bool UntilIn(T& screen, typename T::State s) {
    Vantor::NodeRef<T> ref(&screen);
    // The reference is tested on every pass, since the screen may go away during the wait. View
    // and select state are tested as well, because both may be missing in the first frames.
    return RunReal([&] { return ref && ref->view() && ref->selectState() && ref->selectState()->IsState(static_cast<int>(s)); });
  }
  template <class T = Vantor::IUIPresenter>
  T* Live(UIType type) const {
    // Gives null as long as there is no such screen, which the waits use as their condition.
    return ui->Last<T>(type);
  }
  void SetAssetSize(int64_t bytes) {
    // Reads the whole state, changes one field and writes it back, so the peer's other settings
    // stay as they were.
    auto state = api.titleLoginState();
    state.assetSize = bytes;
    api.SetTitleLoginState(state);
  }
  void SetInquire(nlohmann::json inquire) {
    auto state = api.titleLoginState();
    state.inquire = std::move(inquire);
    api.SetTitleLoginState(state);
  }
  // The addresses handed to the device so far, oldest first.
  std::vector<std::string>& opened() { return host.device().openedUrls; }

  int closes = 0;
  Vantor::UIAnswerPtr closeAnswer;
};

TEST(AssetReacquisition, TheSizeIsShownInWholeMegabytesAndOnlyADecideLeavesTheMark) {
  struct Case {
    int64_t bytes;
    const char* shown;
  };
  // Sizes are rounded up to units of 1048576 bytes: one byte already shows 1MB and one byte over
  // the unit shows 2MB, while 0 stays 0MB.
  for (const Case& c : {Case{1, "1MB"}, Case{1048576, "1MB"}, Case{1048577, "2MB"}, Case{0, "0MB"}}) {
    SCOPED_TRACE(c.bytes);
    // A new world for each size, so that the counts of calls and closings start from zero.
    SupportWorld w;
    w.SetAssetSize(c.bytes);
    auto& p = w.Make<MenuAssetReacquisitionPresenter>(UIType::Menu_AssetReacquisition);
    p.Setup();
    ASSERT_TRUE(w.UntilIn(p, MenuAssetReacquisitionPresenter::State::Wait));
    EXPECT_EQ(p.view()->m_AssetSize->text(), c.shown);
    EXPECT_EQ(w.Calls("title/asset_size"), 1);
    p.view()->OnPressClose();
    ASSERT_TRUE(w.RunReal([&] { return w.closes == 1; }));
    EXPECT_TRUE(IsDialogAnswer(w.closeAnswer, Answer::Cancel));
    // A cancel must leave no mark in the cache; the decide at the end of this test does.
    EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::AssetReacquisition));
  }
  // A decide pressed while the size is still on its way is taken once it has come.
  SupportWorld w;
  api_peer::Injection slow;
  slow.delayMs = 300;
  w.api.InjectFor("title/asset_size", slow);
  auto& p = w.Make<MenuAssetReacquisitionPresenter>(UIType::Menu_AssetReacquisition);
  p.Setup();
  // By now the fetch has been started, and the 300 ms delay keeps its reply away, so the press
  // below comes too early on purpose.
  ASSERT_TRUE(w.RunReal([&] { return p.view() && p.fetchTitleAssetSizeData; }));
  p.view()->OnPressDecide();
  ASSERT_TRUE(w.RunReal([&] { return w.closes == 1; }));
  EXPECT_TRUE(IsDialogAnswer(w.closeAnswer, Answer::Select01));
  EXPECT_TRUE(w.vm->cache->ContainsKey(Vantor::CacheKey::AssetReacquisition));
}

TEST(ContactMenu, TheNewestVersionAndTheOpinionLimitComeFromTheInquireSettings) {
  struct Case {
    const char* label;
    bool fails;
    nlohmann::json inquire;
    const char* newest;
    int32_t limit;
  };
  // When the fetch fails, a placeholder text takes the place of the version and the limit falls
  // back to 400.
  const std::vector<Case> cases = {
      {"fetched", false, {{"app_ver", "2.3.4"}, {"inquire_word_limit", 120}}, "2.3.4", 120},
      {"failed", true, nullptr, "確認中", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SupportWorld w;
    // A failing case leaves the peer's settings untouched, so its null `inquire` is not used.
    if (c.fails) {
      api_peer::Injection failure;
      failure.status = "-1";
      w.api.InjectFor("title/inquire", failure);
    } else {
      w.SetInquire(c.inquire);
    }
    auto& p = w.Make<MenuContactPresenter>(UIType::Menu_Contact);
    p.Setup();
    ASSERT_TRUE(w.UntilIn(p, MenuContactPresenter::State::Wait));
    EXPECT_EQ(p.view()->m_UseVersion->text(), plat::device::DeviceInfo::applicationVersion());
    EXPECT_EQ(p.view()->m_NewestVersion->text(), c.newest);
    p.view()->OnPressOpinion();
    ASSERT_TRUE(w.RunReal([&] { return w.Live<MenuOpinionPresenter>(UIType::Menu_Opinion) != nullptr; }));
    MenuOpinionPresenter* form = w.Live<MenuOpinionPresenter>(UIType::Menu_Opinion);
    // The menu hands its limit on to the form it opens, so the form needs no fetch of its own for
    // it.
    EXPECT_EQ(form->wordLimit, c.limit);
    ASSERT_TRUE(w.UntilIn(*form, MenuOpinionPresenter::State::Wait));
    EXPECT_EQ(form->view()->m_InputMax->text(), "最大" + std::to_string(c.limit));
    // Closing the form without sending goes back to the menu.
    form->view()->OnPressClose();
    ASSERT_TRUE(w.UntilIn(p, MenuContactPresenter::State::Wait));
    EXPECT_EQ(w.closes, 0);
  }
}

TEST(ContactMenu, ALimitOfZeroLeavesTheFieldAsTheLayoutHasIt) {
  SupportWorld w;
  auto& form = w.Make<MenuOpinionPresenter>(UIType::Menu_Opinion);
  // 0 means no limit: the field accepts any length, and neither the placeholder nor the maximum
  // names a number.
  form.Setup(0);
  ASSERT_TRUE(w.UntilIn(form, MenuOpinionPresenter::State::Wait));
  Korvet::nsInputFieldView* field = form.view()->m_InputFieldView.get();
  EXPECT_EQ(field->InputField->characterLimit(), 0);
  // The layout's own placeholder may hold some text, so the check is just that the limit's wording
  // is not in it.
  EXPECT_EQ(field->Placeholder->text().find("文字まで"), std::string::npos);
  EXPECT_EQ(form.view()->m_InputMax->text(), "");
  EXPECT_EQ(form.view()->m_InputCount->text(), "0文字");
  // The count is in UTF-16 units: "あ😀" is three.
  field->InputField->SetText("あ😀");
  EXPECT_EQ(form.view()->m_InputCount->text(), "3文字");
}

TEST(ContactMenu, ReacquisitionAcceptedClosesTheMenuAtTheTitleAndGoesToTheTitleElsewhere) {
  for (bool atTitle : {true, false}) {
    SCOPED_TRACE(atTitle ? "at the title" : "at home");
    SupportWorld w;
    // Changing the type of the current sequence is enough to make the menu behave as if opened
    // from the title.
    if (atTitle) w.sequence->sequenceType = Vantor::SequenceType::Title;
    auto& p = w.Make<MenuContactPresenter>(UIType::Menu_Contact);
    p.Setup();
    ASSERT_TRUE(w.UntilIn(p, MenuContactPresenter::State::Wait));
    p.view()->OnPressReacquisition();
    ASSERT_TRUE(w.RunReal([&] { return w.Live(UIType::Menu_AssetReacquisition) != nullptr; }));
    auto* popup = w.Live<MenuAssetReacquisitionPresenter>(UIType::Menu_AssetReacquisition);
    ASSERT_TRUE(w.UntilIn(*popup, MenuAssetReacquisitionPresenter::State::Wait));
    popup->view()->OnPressDecide();
    // At the title the menu just closes with Select01 and asks for no change. Elsewhere it asks
    // for the title sequence and has not closed by the time that request is seen.
    if (atTitle) {
      ASSERT_TRUE(w.RunReal([&] { return w.closes == 1; }));
      EXPECT_TRUE(IsDialogAnswer(w.closeAnswer, Answer::Select01));
      EXPECT_FALSE(w.Change());
    } else {
      ASSERT_TRUE(w.RunReal([&] { return w.Change().has_value(); }));
      EXPECT_EQ(w.Change()->nextSequenceType, Vantor::SequenceType::Title);
      EXPECT_EQ(w.closes, 0);
    }
  }
}

TEST(ContactMenu, EachPageEntryOpensItsPageAndTheInquiryOpensTheBrowserAndStays) {
  struct Case {
    // The entries differ in the handler pressed and the page expected, so the handler is kept as a
    // pointer to a member function.
    void (Vantor::MenuContactView::*press)();
    Vantor::WebViewType page;
  };
  const Case cases[] = {{&Vantor::MenuContactView::OnPressFAQ, Vantor::WebViewType::FAQ},
                        {&Vantor::MenuContactView::OnPressHelp, Vantor::WebViewType::Help},
                        {&Vantor::MenuContactView::OnPressTroubles, Vantor::WebViewType::Troubles},
                        {&Vantor::MenuContactView::OnPressCaution, Vantor::WebViewType::ContactNotes}};
  // One menu serves all the entries, which also shows that it can be used again after each page.
  SupportWorld w;
  auto& p = w.Make<MenuContactPresenter>(UIType::Menu_Contact);
  p.Setup();
  ASSERT_TRUE(w.UntilIn(p, MenuContactPresenter::State::Wait));
  int pages = 0;
  for (const Case& c : cases) {
    (p.view()->*c.press)();
    // The count keeps growing from entry to entry, so the wait is for one more page than before.
    ASSERT_TRUE(w.RunReal([&] { return w.ui->Count(UIType::WebView) == pages + 1; }));
    ++pages;
    auto* web = dynamic_cast<Vantor::WebViewPresenter*>(w.ui->screens.back().get());
    ASSERT_NE(web, nullptr);
    // The page's address, with whatever query the web view adds.
    EXPECT_EQ(web->url().rfind(Vantor::WebViewUtility::GetURL(c.page), 0), 0u) << web->url();
    // Closes the page, after which the menu has to be back in Wait before the next entry is
    // pressed.
    HomeUIController::Answer(*web);
    ASSERT_TRUE(w.UntilIn(p, MenuContactPresenter::State::Wait));
  }
  p.view()->OnPressInquiry();
  // The inquiry opens no screen that could be waited for, so a few frames are run and the device's
  // list is checked.
  w.host.Frames(3);
  ASSERT_EQ(w.opened().size(), 1u);
  EXPECT_EQ(w.opened().front().rfind(Vantor::WebViewUtility::GetContactFormURL(
                                         123456789, plat::device::DeviceInfo::applicationVersion(),
                                         plat::device::DeviceInfo::platformName(),
                                         plat::device::DeviceInfo::deviceModel(),
                                         plat::device::DeviceInfo::operatingSystem()),
                                     0),
            0u);
  EXPECT_TRUE(p.selectState()->IsState(static_cast<int>(MenuContactPresenter::State::Wait)));
  EXPECT_EQ(w.closes, 0);
}

TEST(OpinionForm, AnEmptyTextToastsAndACancelledConfirmKeepsTheText) {
  SupportWorld w;
  auto& form = w.Make<MenuOpinionPresenter>(UIType::Menu_Opinion);
  form.Setup(400);
  ASSERT_TRUE(w.UntilIn(form, MenuOpinionPresenter::State::Wait));
  // Nothing has been typed yet, so the press leads to a toast and not to the confirm screen.
  form.view()->OnPressDecide();
  ASSERT_TRUE(w.RunReal([&] { return w.ToastTitle() == "未入力"; }));
  EXPECT_EQ(w.Toast()->data->subText, "入力してください");
  w.CloseToast();

  // Hands the text over as the end of an edit would; `sendText` keeps it for sending.
  form.view()->OnEndEditSendText("もっとカードを");
  form.view()->OnPressDecide();
  ASSERT_TRUE(w.RunReal([&] { return w.Live(UIType::Menu_OpinionConfirm) != nullptr; }));
  auto* confirm = w.Live<MenuOpinionConfirmPresenter>(UIType::Menu_OpinionConfirm);
  // The confirm screen exists before its view does, and the press below goes through the view.
  ASSERT_TRUE(w.RunReal([&] { return confirm->view() != nullptr; }));
  confirm->view()->OnPressClose();
  ASSERT_TRUE(w.UntilIn(form, MenuOpinionPresenter::State::Wait));
  // The form is not left in its sending state, so the player can change the kept text and try
  // again.
  EXPECT_FALSE(form.connectionState);
  EXPECT_EQ(form.view()->sendText, "もっとカードを");
  EXPECT_EQ(w.Calls("title/request_contact"), 0);
  EXPECT_EQ(w.closes, 0);
}

TEST(OpinionForm, ASentOpinionCarriesTheSixFieldsAndClosesTheFormAndTheMenu) {
  SupportWorld w;
  auto& menu = w.Make<MenuContactPresenter>(UIType::Menu_Contact);
  menu.Setup();
  ASSERT_TRUE(w.UntilIn(menu, MenuContactPresenter::State::Wait));
  menu.view()->OnPressOpinion();
  ASSERT_TRUE(w.RunReal([&] { return w.Live(UIType::Menu_Opinion) != nullptr; }));
  auto* form = w.Live<MenuOpinionPresenter>(UIType::Menu_Opinion);
  Vantor::UIAnswerPtr formAnswer;
  // The menu made this form, not `Make`, so it needs a listener of its own; `closeAnswer` holds
  // the menu's answer.
  form->onClose().AddListener([&](const Vantor::UIAnswerPtr& answer) { formAnswer = answer; });
  ASSERT_TRUE(w.UntilIn(*form, MenuOpinionPresenter::State::Wait));
  form->view()->OnEndEditSendText("対戦が楽しい");
  form->view()->OnPressDecide();
  // Waits for the confirm screen and its view together, since the screen is fetched again for the
  // press.
  ASSERT_TRUE(w.RunReal([&] {
    auto* confirm = w.Live<MenuOpinionConfirmPresenter>(UIType::Menu_OpinionConfirm);
    return confirm && confirm->view();
  }));
  w.Live<MenuOpinionConfirmPresenter>(UIType::Menu_OpinionConfirm)->view()->OnPressDecide();
  ASSERT_TRUE(w.RunReal([&] { return w.ToastTitle() == "送信完了"; }));
  const auto contacts = w.api.Contacts();
  ASSERT_EQ(contacts.size(), 1u);
  // Plain `json` sorts its keys, while `ordered_json` keeps them as they came, so the comparison
  // below also fixes the order of the fields.
  const nlohmann::ordered_json& sent = contacts.front();
  std::vector<std::string> names;
  for (const auto& item : sent.items()) names.push_back(item.key());
  EXPECT_EQ(names, (std::vector<std::string>{"display_id", "app_version", "os", "os_name", "os_version", "detail"}));
  EXPECT_EQ(sent["display_id"], 123456789);
  // Here `os_name` carries the device's model and `os_version` the operating system's text.
  EXPECT_EQ(sent["os_name"], plat::device::DeviceInfo::deviceModel());
  EXPECT_EQ(sent["os_version"], plat::device::DeviceInfo::operatingSystem());
  EXPECT_EQ(sent["detail"], "対戦が楽しい");
  // Sent without the token.
  for (const auto& call : w.api.Requests())
    if (call.method == "title/request_contact") EXPECT_EQ(call.path, "/no_auth_rpc");
  w.CloseToast();
  ASSERT_TRUE(w.RunReal([&] { return w.closes == 1; }));
  // One decide ends both screens: the menu and the form each close with Select01.
  EXPECT_TRUE(IsDialogAnswer(w.closeAnswer, Answer::Select01));
  EXPECT_TRUE(IsDialogAnswer(formAnswer, Answer::Select01));
}

TEST(GiftCode, EachAnswerHasItsToastAndThePopUpStaysOpen) {
  struct Case {
    const char* fixture;
    const char* toast;  // null: none
  };
  const Case cases[] = {{"default", "受取成功"}, {"invalid", "無効"}, {"used", "使用済み"}, {"unknown", nullptr}};
  // One pop-up takes all the codes in turn, which is possible because it stays open after each
  // answer.
  SupportWorld w;
  auto& p = w.Make<MenuGiftPackagePresenter>(UIType::MenuGiftPackage);
  p.Setup();
  ASSERT_TRUE(w.UntilIn(p, MenuGiftPackagePresenter::State::Main));
  // Spaces only are refused here.
  p.view()->m_inputFieldView->SetInputFieldText("   ");
  p.view()->OnPressDecide();
  ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
  EXPECT_EQ(w.Toast()->data->subText, "コードを入力");
  w.CloseToast();
  w.host.Frames(3);
  EXPECT_EQ(w.Calls("gift/code"), 0);

  // Follows the peer's total over all the cases, so each decide has to add exactly one call.
  int calls = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    w.api.UseFixture("gift/code", c.fixture);
    p.view()->m_inputFieldView->SetInputFieldText("GIFT-2026");
    p.view()->OnPressDecide();
    ASSERT_TRUE(w.RunReal([&] { return w.Calls("gift/code") == calls + 1; }));
    ++calls;
    // Back in Main means that the reply has been dealt with; the two frames after it let a toast
    // appear.
    ASSERT_TRUE(w.UntilIn(p, MenuGiftPackagePresenter::State::Main));
    w.host.Frames(2);
    if (c.toast) {
      ASSERT_TRUE(w.Toast());
      EXPECT_EQ(w.Toast()->data->subText, c.toast);
      // Closed before the next round, where a toast left open could pass for the new answer's.
      w.CloseToast();
    } else {
      // An answer of an unknown kind ends quietly, and the pop-up is ready for another code.
      EXPECT_EQ(w.Toast(), nullptr);
    }
    EXPECT_EQ(w.LastParams("gift/code")["code"], "GIFT-2026");
    // The loading overlay has gone.
    auto* overlay = w.Live(UIType::NowLoading_Simple);
    // Any of three signs is enough: no overlay is found, its node has been killed, or it is marked
    // as killed.
    EXPECT_TRUE(!overlay || overlay->node().killed() || dynamic_cast<Vantor::NUIBehaviour&>(overlay->node()).IsKilled());
    EXPECT_EQ(w.closes, 0);
  }
}

// The review prompt over the peer: the home screen's manager with its three questions.
struct ReviewWorld : SupportWorld {
  // The manager is placed under the world's sequence and kept in a reference, which `UntilEnded`
  // also accepts when it has become empty.
  Vantor::ReviewManager& Start(const std::string& url) {
    manager = Vantor::MakeNode<Vantor::ReviewManager>(*sequence, nullptr);
    manager->SetupReview(url);
    return *manager;
  }
  // Answers the next system dialog once it is there.
  bool AnswerDialog(Answer type) {
    // `answered` counts the dialogs dealt with so far: after one answer this waits for a count of
    // 2, so a dialog already answered is not answered again.
    if (!RunReal([&] { return ui->Count(UIType::SystemDialog) > answered; })) return false;
    ++answered;
    Vantor::IUIPresenter* dialog = ui->Last(UIType::SystemDialog);
    if (!dialog) return false;
    HomeUIController::Answer(*dialog, DialogAnswer(type));
    return true;
  }
  // This hides the base's `UntilEnded` that takes a state. A test on this world that needs the
  // other one has to write `w.SupportWorld::UntilEnded`.
  bool UntilEnded() { return RunReal([&] { return !manager || manager->IsKilled(); }); }

  Vantor::NodeRef<Vantor::ReviewManager> manager;
  int answered = 0;
};

TEST(ReviewPrompt, YesYesAcknowledgesFirstThenOpensTheStorePage) {
  ReviewWorld w;
  w.Start("https://store.example/app");
  ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
  ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
  ASSERT_TRUE(w.UntilEnded());
  // One call and one opened page. That the page depends on the call shows in the next test, where
  // a refused call opens nothing.
  EXPECT_EQ(w.Calls("player/review"), 1);
  EXPECT_EQ(w.opened(), (std::vector<std::string>{"https://store.example/app"}));
}

TEST(ReviewPrompt, NothingOpensWithoutTheAcknowledgementOrWithoutAUsableUrl) {
  struct Case {
    const char* label;
    const char* url;
    bool fails;
  };
  // The first case has a usable address and a failing call; in the other three the call goes
  // through and the address itself keeps the page from opening.
  const Case cases[] = {{"review refused", "https://store.example/app", true},
                        {"empty url", "", false},
                        {"another scheme", "market://details?id=1", false},
                        {"plain http to another host", "http://store.example/app", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ReviewWorld w;
    if (c.fails) {
      api_peer::Injection failure;
      failure.status = "-1";
      w.api.InjectFor("player/review", failure);
    }
    w.Start(c.url);
    ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
    ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
    // The failed call brings up a third dialog, and the prompt ends only once that has its answer
    // too.
    if (c.fails) {
      ASSERT_TRUE(w.AnswerDialog(Answer::Select01));  // the error dialog
    }
    ASSERT_TRUE(w.UntilEnded());
    EXPECT_TRUE(w.opened().empty());
  }
}

TEST(ReviewPrompt, ANoToTheFirstQuestionOffersTheOpinionFormWithItsOwnLimit) {
  // Closing the question and pressing its second button both count as a no.
  for (Answer first : {Answer::Cancel, Answer::Select02}) {
    ReviewWorld w;
    w.SetInquire({{"app_ver", "9.9.9"}, {"inquire_word_limit", 50}});
    w.Start("https://store.example/app");
    ASSERT_TRUE(w.AnswerDialog(first));
    ASSERT_TRUE(w.AnswerDialog(Answer::Select01));  // the opinion offer
    ASSERT_TRUE(w.RunReal([&] { return w.Live(UIType::Menu_Opinion) != nullptr; }));
    auto* form = w.Live<MenuOpinionPresenter>(UIType::Menu_Opinion);
    // The peer offers 50, but a form opened from the prompt has the fixed 400: the prompt does not
    // take the limit from the inquire settings.
    EXPECT_EQ(form->wordLimit, 400);
    // The manager stays alive while the form is open and ends after the form has closed.
    EXPECT_FALSE(w.manager->IsKilled());
    ASSERT_TRUE(w.RunReal([&] { return form->view() != nullptr; }));
    form->view()->OnPressClose();
    ASSERT_TRUE(w.UntilEnded());
    // A player who said no is not reported as having reviewed.
    EXPECT_EQ(w.Calls("player/review"), 0);
  }
  // A no to the offer ends the prompt.
  ReviewWorld w;
  w.Start("https://store.example/app");
  ASSERT_TRUE(w.AnswerDialog(Answer::Cancel));
  // The second dialog is the offer of the form; refusing it ends the prompt without any form being
  // made.
  ASSERT_TRUE(w.AnswerDialog(Answer::Cancel));
  ASSERT_TRUE(w.UntilEnded());
  EXPECT_EQ(w.ui->Count(UIType::Menu_Opinion), 0);
}

TEST(SubTutorialRead, SendsThePageItWasGivenAndAFailureLeavesTheMarkUnset) {
  {
    // The inner block destroys this world before the second one is made, so the two never share
    // the global player data.
    SupportWorld w;
    auto state = Vantor::MakeNode<Vantor::SubTutorialReadState>(*w.sequence, 10);
    ASSERT_TRUE(w.UntilEnded(*state));
    EXPECT_TRUE(state->IsSucceed());
    EXPECT_EQ(w.LastParams("sub_tutorial/read")["m_sub_tutorial_id"], 10);
  }
  SupportWorld w;
  api_peer::Injection failure;
  failure.status = "-1";
  w.api.InjectFor("sub_tutorial/read", failure);
  auto state = Vantor::MakeNode<Vantor::SubTutorialReadState>(*w.sequence, 7);
  // Waits for the call and not for the state's end, because a failed report stays open until its
  // dialog has been answered.
  ASSERT_TRUE(w.RunReal([&] { return w.Calls("sub_tutorial/read") == 1; }));
  w.host.Frames(10);
  auto set = Vantor::PlayerDataManager::GetPlayerDataSet();
  // Page 7 stays unread on the player's side, as the peer never confirmed it.
  EXPECT_FALSE(set->IsReadSubTutorial(7));
}

// A report that fails shows the common error dialog and fails after it, so its help page closes where the player
// is; the sequence's own handling (its dialog, then the title) is not reached.
TEST(SubTutorialRead, AnUnhandledOrTimedOutFailureShowsTheCommonDialogAndEndsWithoutLeavingTheSequence) {
  for (const char* status : {"-1", "98002"}) {  // ERROR_UNHANDLE, ERROR_TIMEOUT
    SCOPED_TRACE(status);
    // No review is started here; this world is used for its `AnswerDialog`.
    ReviewWorld w;
    api_peer::Injection failure;
    failure.status = status;
    w.api.InjectFor("sub_tutorial/read", failure);
    auto state = Vantor::MakeNode<Vantor::SubTutorialReadState>(*w.sequence, 6);
    // A reference besides the owning pointer, so that the checks after the dialog can first test
    // whether the node is still there.
    Vantor::NodeRef<Vantor::SubTutorialReadState> node(state.get());
    ASSERT_TRUE(w.RunReal([&] { return w.ui->Count(UIType::SystemDialog) == 1; }));
    auto* dialog = w.Live<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
    ASSERT_TRUE(dialog && dialog->model);
    // Both statuses lead to the same text, so the player sees no difference between a timeout and
    // any other failure.
    EXPECT_EQ(dialog->model->messageLabel, "通信失敗");
    EXPECT_FALSE(node->IsFailed());  // not before the dialog's button
    ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
    ASSERT_TRUE(w.SupportWorld::UntilEnded(*node));
    EXPECT_TRUE(node && node->IsFailed());
    // With no change requested and still a single dialog, neither step of the sequence's own
    // handling has run.
    EXPECT_FALSE(w.Change());
    EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 1);
    EXPECT_FALSE(Vantor::PlayerDataManager::GetPlayerDataSet()->IsReadSubTutorial(6));
  }
}

}  // namespace support_test
