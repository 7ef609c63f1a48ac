/*
 * Tests the system dialog from its settings rows to the answer a press delivers. The settings
 * tests read rows either from the JSON of a DialogWorld or from the resources a plain Host serves.
 * The dialog tests build a view model, turn it into a presenter, step until it is interactive and
 * inspect the view; a press then travels through the view to the close listeners as a UIAnswer.
 * The sprite names in a row decide which buttons show, so the rows in DialogWorld.h and the
 * expectations here have to change together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogSettingDataAsset.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using dialog_test::DialogWorld;
using Vantor::SystemDialogPresenter;
using Vantor::SystemDialogType;
using Vantor::SystemDialogView;
using Vantor::SystemDialogViewModel;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;

TEST(SystemDialogSettings, RowsAreFiledUnderTheTypeTheirStringNames) {
  DialogWorld w;
  // Opened before the settings are asked for, so that messages from loading them at that point are
  // caught.
  eng::testing::LogCapture log;
  const Vantor::SystemDialogSettingDataAsset& settings = w.controller->systemDialogSettings();
  EXPECT_TRUE(log.lines().empty());  // an unparsable string is not reported
  // Stored as 6, named SubmitOK: filed under 1, and 6 has no row.
  EXPECT_EQ(settings.GetData(SystemDialogType::SubmitOK).selectSprite, "ok");
  EXPECT_EQ(settings.GetData(SystemDialogType::TwoSelect).selectSprite, "");
  // "Renamed" names no type: the stored 10 stays.
  EXPECT_EQ(settings.GetData(SystemDialogType::Tutorial_Skip).cancelSprite, "skip");
  // A missing row: that type, no sprites.
  Vantor::SystemDialogSetting missing = settings.GetData(SystemDialogType::Close);
  EXPECT_EQ(missing.systemDialogType, SystemDialogType::Close);
  EXPECT_TRUE(missing.selectSprite.empty() && missing.select2Sprite.empty() && missing.cancelSprite.empty());
  // Loaded once.
  EXPECT_EQ(&w.controller->systemDialogSettings(), &settings);
}

TEST(SystemDialogSettings, UnreadableAssetGivesDialogsWithoutButtons) {
  // The one row holds text that names no type where a type is expected. That leaves the cache
  // empty and logs an error, but the accessor still returns a usable object.
  DialogWorld w(R"({"settings": [{"systemDialogType": "three"}]})");
  eng::testing::LogCapture log;
  EXPECT_EQ(w.controller->systemDialogSettings().cache.size(), 0u);
  EXPECT_TRUE(log.Contains("SystemDialogSettings", eng::LogType::Error));
  // BuildYesNo is given no settings and looks them up in the current world, so an empty cache
  // shows up as an empty sprite name.
  EXPECT_TRUE(SystemDialogViewModel::BuildYesNo("t", "m")->selectButtonSprite.empty());
}

TEST(SystemDialogSettings, ShippedAssetHasOneParsableRowPerType) {
  eng::testing::Host host;  // the repository's own resources
  eng::testing::LogCapture log;
  auto settings = Vantor::SystemDialogSettingDataAsset::Load();
  EXPECT_TRUE(log.lines().empty());
  ASSERT_EQ(settings->settings.size(), 11u);
  for (const auto& row : settings->settings) {
    SystemDialogType parsed{};
    // Loading files a row under the type its string names, whatever number is stored. If the two
    // disagreed in the shipped asset, the row would silently serve another type, so both are
    // compared.
    EXPECT_TRUE(Vantor::SystemDialogTypeExtension::TryParse(row.systemDialogTypeStr, parsed)) << row.systemDialogTypeStr;
    EXPECT_EQ(parsed, row.systemDialogType) << row.systemDialogTypeStr;
  }
  // Every type but the message-only one can be answered.
  for (int t = 1; t <= 10; ++t) {
    // The cast runs over types 1 to 10; type 0 is left out because it has no buttons.
    auto row = settings->GetData(static_cast<SystemDialogType>(t));
    EXPECT_FALSE(row.selectSprite.empty() && row.cancelSprite.empty()) << t;
  }
}

TEST(SystemDialogSettings, TheDeckEditorsDialogsHaveTheButtonsItsAnswersNeed) {
  eng::testing::Host host;
  auto settings = Vantor::SystemDialogSettingDataAsset::Load();
  // Each flag says whether that sprite name must be filled. The comparison works both ways: a
  // missing button fails, and so does an extra one, such as a second choice on
  // DeckEdit_SaveExcess.
  struct Row {
    SystemDialogType type;
    bool select, select2, cancel;
  };
  for (const Row& r : {Row{SystemDialogType::DeckEdit_Discard, true, true, true},
                       Row{SystemDialogType::DeckEdit_SaveShortage, true, true, true},
                       Row{SystemDialogType::DeckEdit_SaveExcess, true, false, true}}) {
    const auto row = settings->GetData(r.type);
    EXPECT_EQ(!row.selectSprite.empty(), r.select) << row.systemDialogTypeStr;
    EXPECT_EQ(!row.select2Sprite.empty(), r.select2) << row.systemDialogTypeStr;
    EXPECT_EQ(!row.cancelSprite.empty(), r.cancel) << row.systemDialogTypeStr;
  }
}

TEST(SystemDialogType, DisplayNames) {
  EXPECT_EQ(Vantor::SystemDialogTypeExtension::GetName(SystemDialogType::Message), "メッセージのみ");
  EXPECT_EQ(Vantor::SystemDialogTypeExtension::GetName(SystemDialogType::MultiSelect), "Select1 Select2 Cancel");
  // A value outside the enum is shown as its number.
  EXPECT_EQ(Vantor::SystemDialogTypeExtension::GetName(static_cast<SystemDialogType>(42)), "42");
}

struct ButtonExpect {
  bool shown;
  std::string label;
};

// Checks one button against its expectation. A hidden button is checked only for being inactive,
// since its label and colour do not matter. The assertion on null leaves just this helper, so the
// calling test goes on with its next check.
void ExpectButton(Vantor::CommonButtonViewItem* button, const ButtonExpect& e, const std::string& what) {
  ASSERT_NE(button, nullptr) << what;
  EXPECT_EQ(button->sceneObject().activeSelf(), e.shown) << what;
  if (!e.shown) return;
  EXPECT_EQ(button->Label()->text(), e.label) << what;
  EXPECT_EQ(button->buttonColorType(), Vantor::ButtonColor::Type::Default) << what;
  // The type alone would not show that the colour reached the image, so the image's own colour is
  // compared as well.
  EXPECT_EQ(button->ButtonImage()->color(), Vantor::ButtonColor::Get(Vantor::ButtonColor::Type::Default)) << what;
}

TEST(SystemDialog, ButtonsFollowTheRowAndAnswerTheirPress) {
  struct Case {
    const char* name;
    // A function instead of a finished model, because building reads the sprite rows and the
    // default labels from the world, which does not exist yet when the table is filled.
    std::function<std::shared_ptr<SystemDialogViewModel>()> build;
    ButtonExpect select01, select02, cancel;
    int press;  // 0 select01, 1 select02, 2 cancel, -1 none
    Answer answer;
    // Null means that the press must log no OnPressSelect line, as with cancel.
    const char* logLine;
  };
  // Yes-no takes its labels from the Common_Yes and Common_No texts of DialogWorld, while the
  // multi dialog uses the ones passed in. The plain dialog's row has only a select sprite, so one
  // button shows. Close has no row: no button appears, although x, y and z are passed.
  const std::vector<Case> cases = {
      {"yes-no, yes", [] { return SystemDialogViewModel::BuildYesNo("T", "M"); }, {true, "はい"}, {false, ""},
       {true, "いいえ"}, 0, Answer::Select01, "OnPressSelect01"},
      {"yes-no, no", [] { return SystemDialogViewModel::BuildYesNo("T", "M"); }, {true, "はい"}, {false, ""},
       {true, "いいえ"}, 2, Answer::Cancel, nullptr},
      {"multi, second", [] { return SystemDialogViewModel::BuildMulti("T", "M", "A", "B", "C"); }, {true, "A"},
       {true, "B"}, {true, "C"}, 1, Answer::Select02, "OnPressSelect02"},
      {"ok with label", [] { return SystemDialogViewModel::Build("T", "M", "了解"); }, {true, "了解"}, {false, ""},
       {false, ""}, 0, Answer::OK, "OnPressSelect01"},
      {"row missing",
       [] { return SystemDialogViewModel::Build(SystemDialogType::Close, "T", "M", "", "x", "y", "z"); },
       {false, ""}, {false, ""}, {false, ""}, -1, Answer::Select01, nullptr},
  };
  for (const Case& c : cases) {
    // A new world for each case, so no dialog or answer is carried over from the one before.
    DialogWorld w;
    std::vector<Vantor::UIAnswerPtr> answers;
    auto model = c.build()->CloseListener([&](Vantor::UIAnswerPtr a) { answers.push_back(a); });
    EXPECT_TRUE(model->enableClickArea) << c.name;
    SystemDialogPresenter* p = model->Presenter(*w.vm);
    ASSERT_NE(p, nullptr) << c.name;
    ASSERT_TRUE(w.UntilSelect(*p)) << c.name;
    SystemDialogView* view = p->view();
    ASSERT_NE(view, nullptr) << c.name;
    EXPECT_EQ(view->sceneObject().transform().parent(), w.system) << c.name;
    EXPECT_EQ(view->m_titleText->text(), "T") << c.name;
    EXPECT_EQ(view->m_messageText->text(), "M") << c.name;
    ExpectButton(view->m_select01Button.get(), c.select01, std::string(c.name) + " select01");
    ExpectButton(view->m_select02Button.get(), c.select02, std::string(c.name) + " select02");
    ExpectButton(view->m_cancelButton.get(), c.cancel, std::string(c.name) + " cancel");
    EXPECT_EQ(view->m_cancelButtonArea->activeSelf(), c.cancel.shown) << c.name;
    EXPECT_TRUE(view->m_ClickArea->enabled()) << c.name;
    if (c.press < 0) continue;

    eng::testing::LogCapture log;
    // Same order as the press index in Case: 2 picks the cancel button.
    Vantor::CommonButtonViewItem* pressed[] = {view->m_select01Button.get(), view->m_select02Button.get(),
                                               view->m_cancelButton.get()};
    pressed[c.press]->Button()->onClick.Invoke();  // through the layout's wiring
    // No frame has been stepped since the press, so the listener has to run within the click
    // itself.
    ASSERT_EQ(answers.size(), 1u) << c.name;
    auto* answer = dynamic_cast<Vantor::UIAnswer::SystemDialog*>(answers[0].get());
    ASSERT_NE(answer, nullptr) << c.name;
    EXPECT_EQ(answer->answerType, c.answer) << c.name;
    EXPECT_EQ(log.Count("OnPressSelect"), c.logLine ? 1u : 0u) << c.name;
    if (c.logLine) {
      EXPECT_TRUE(log.Contains(c.logLine)) << c.name;
    }
    // Not forced: the closing runs through the presenter's states, then it goes.
    EXPECT_FALSE(p->killed()) << c.name;
    EXPECT_TRUE(p->HasUIFlag(Vantor::UIPresenterFlag::Close)) << c.name;
    // Watches the node through a reference, because p must not be used once the dialog is gone.
    Vantor::NodeRef<Vantor::IBehaviour> node(&p->node());
    EXPECT_TRUE(w.host.RunUntil([&] { return !node; }, 90)) << c.name;  // the dialog closes over 0.7 s
    // The closing that follows must not call the listener a second time.
    EXPECT_EQ(answers.size(), 1u) << c.name;
  }
}

TEST(SystemDialog, ExtraMessageShownOnlyWhenGiven) {
  for (const std::string extra : {"", "詳細"}) {
    DialogWorld w;
    SystemDialogPresenter* p = SystemDialogViewModel::BuildWithExtraMessage("T", "M", extra)->Presenter(*w.vm);
    ASSERT_TRUE(w.UntilSelect(*p));
    eng::ui::Text* text = p->view()->m_extraMessageText.get();
    // An empty extra message switches the text object off; a filled one leaves it on.
    EXPECT_EQ(text->sceneObject().activeSelf(), !extra.empty()) << extra;
    EXPECT_EQ(text->text(), extra) << extra;
  }
}

TEST(SystemDialog, ErrorDialogHasTopPriorityBeforeItsViewAndStaysUsableUnderANewScreen) {
  for (bool error : {false, true}) {
    DialogWorld w;
    auto model = SystemDialogViewModel::Build("T", "M");
    if (error) model = model->ErrorDialog();
    SystemDialogPresenter* p = model->Presenter(*w.vm);
    // Read before any frame is stepped: the flag has to be there from creation, not set when the
    // view arrives.
    EXPECT_EQ(p->HasUIFlag(Vantor::UIPresenterFlag::TopPriority), error);
    EXPECT_FALSE(p->IsLoadingDone());
    ASSERT_TRUE(w.UntilSelect(*p));
    eng::ui::CanvasGroup* group = p->view()->BaseCanvasGroup();
    ASSERT_TRUE(group && group->interactable);

    // The toast is a screen opened after the dialog. It takes interaction away from the plain
    // dialog, while the error dialog keeps its canvas group interactable.
    Vantor::ToastPresenter* toast = Vantor::ToastData::Build(Vantor::ToastType::CommonSuccess, "t", "")->Presenter(*w.vm);
    ASSERT_NE(toast, nullptr);
    w.host.Frames(2);
    EXPECT_EQ(group->interactable, error) << (error ? "error dialog" : "plain dialog");
  }
}

TEST(SystemDialog, OtherMenuValuesAreIgnored) {
  DialogWorld w;
  int closes = 0;
  SystemDialogPresenter* p =
      SystemDialogViewModel::BuildYesNo("T", "M")->CloseListener([&](Vantor::UIAnswerPtr) { ++closes; })->Presenter(*w.vm);
  ASSERT_TRUE(w.UntilSelect(*p));
  // Raised directly on the view's event with the value 7. The presenter must neither call the
  // close listener nor begin closing.
  p->view()->m_OnPressSystemDialogMenu.Invoke(static_cast<SystemDialogView::SystemDialogMenuEvent>(7));
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(p->IsClosing());
}

}  // namespace
