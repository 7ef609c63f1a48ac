/*
 * Tests toasts from the settings row of their type to the closing of their screen.
 * ToastData::Build picks icon and text colour from the row, ToastView::Setup puts them on the
 * image and the title, and ToastPresenter closes the toast after more than a second or on a press.
 * The data and presenter tests mostly run in a DialogWorld. The view tests need only a Host and
 * fill the view's fields by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/ActorColorType.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/testing/LogCapture.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastPresenter.h"
#include "ui/toast/ToastSettingDataAsset.h"
#include "ui/toast/ToastView.h"

namespace {

using dialog_test::DialogWorld;
using Vantor::ToastColorType;
using Vantor::ToastData;
using Vantor::ToastIconType;
using Vantor::ToastType;

// Turns 0 to 255 channels into the 0 to 1 range of eng::Color: 205 becomes about 0.804.
eng::Color Rgba(int r, int g, int b, int a) { return eng::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

TEST(ToastData, IconAndColourComeFromTheTypesRow) {
  DialogWorld w;
  struct Case {
    ToastType type;
    ToastIconType icon;
    eng::Color color;
  };
  // The rows are kToastRows. CommonImpossible names the colour Warning, which is 205, 121, 133;
  // CommonSuccess stores 0 for both fields, which gives Check and the default colour.
  const std::vector<Case> cases = {
      {ToastType::CommonImpossible, ToastIconType::Exclamation, Rgba(205, 121, 133, 255)},
      {ToastType::CommonSuccess, ToastIconType::Check, Rgba(221, 225, 193, 255)},
      // No row: Exclamation in the default colour.
      {ToastType::StoryNoBanCard, ToastIconType::Exclamation, Rgba(221, 225, 193, 255)},
  };
  for (const Case& c : cases) {
    auto data = ToastData::Build(c.type, "title", "sub");
    EXPECT_EQ(data->titleText, "title");
    EXPECT_EQ(data->subText, "sub");
    EXPECT_EQ(data->toastIconType, c.icon) << static_cast<int>(c.type);
    EXPECT_EQ(data->textColor, c.color) << static_cast<int>(c.type);
  }
  // The row holds the name Exclamation, not a number. It has to come out as 4, the position of the
  // exclamation slot in the view test below.
  EXPECT_EQ(static_cast<int>(ToastData::Build(ToastType::CommonImpossible, "", "")->toastIconType), 4);
}

TEST(ToastData, ColourTypeOutsideTheTableIsNotImplemented) {
  // Colour type 3 has no colour. The world still loads such a row, and the error comes only when
  // Build asks for the colour.
  DialogWorld w(dialog_test::kDialogRows, R"({"settings": [
    {"toastTypeStr": "CommonFailed", "toastType": 2, "toastIconType": 1, "toastColorType": 3}]})");
  try {
    ToastData::Build(ToastType::CommonFailed, "t", "s");
    FAIL() << "no error";
  } catch (const Vantor::NotImplementedError& e) {
    EXPECT_STREQ(e.what(), "未定義の色");
  }
  EXPECT_EQ(Vantor::ToastColorTypeExtension::GetColor(ToastColorType::Attention), Rgba(222, 227, 93, 255));
}

TEST(ToastSettings, ShippedAssetHasARowPerTypeWithAColour) {
  eng::testing::Host host;
  eng::testing::LogCapture log;
  auto settings = Vantor::ToastSettingDataAsset::Load();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(settings->settings.size(), 5u);
  for (int t = 0; t <= 4; ++t) {
    // Asserted, not just expected, because at() on the next line would throw for a missing key.
    ASSERT_EQ(settings->cache.count(t), 1u) << t;
    // GetColor throws for a colour type it does not know, so not throwing shows that the row has a
    // colour.
    EXPECT_NO_THROW(Vantor::ToastColorTypeExtension::GetColor(settings->cache.at(t).toastColorType)) << t;
  }
}

TEST(ToastView, ShowsTheIconOfItsTypeInTheTextColour) {
  eng::testing::Host host;
  // The sprites carry no texture; they are told apart by address alone.
  std::vector<std::shared_ptr<eng::Sprite>> sprites;
  for (int i = 0; i < 10; ++i) sprites.push_back(eng::Sprite::Create(nullptr));
  auto& view = eng::CreateObject("Toast").AddComponent<Vantor::ToastView>();
  auto& icon = eng::CreateObject("Icon").AddComponent<eng::ui::Image>();
  auto& title = eng::CreateObject("Title").AddComponent<eng::ui::Text>();
  view.m_toastIconImage = &icon;
  view.m_titleText = &title;  // no sub text in this layout
  // The order must follow the numbers of ToastIconType, because the loop below casts the index i
  // to that type and expects slot i.
  eng::Ref<eng::Sprite>* slots[] = {&view.m_toastCheckIcon,       &view.m_toastCloseIcon,       &view.m_toastGoodIcon,
                                    &view.m_toastHarwickIdIcon,   &view.m_toastExclamationIcon, &view.m_toastDeckIcon,
                                    &view.m_toastAutoDeckIcon,    &view.m_toastChangeCardDetailIcon,
                                    &view.m_toastDisassemblyCardIcon};
  for (int i = 0; i < 9; ++i) *slots[i] = sprites[static_cast<size_t>(i)].get();
  const eng::Color tint = Rgba(205, 121, 133, 255);
  for (int i = 0; i < 9; ++i) {
    ToastData data;
    data.toastIconType = static_cast<ToastIconType>(i);
    data.textColor = tint;
    data.titleText = "t" + std::to_string(i);
    // The same view is set up nine times, so each call has to replace the icon and title of the
    // one before. The last one leaves sprite 8 and the title t8.
    view.Setup(data);
    EXPECT_EQ(icon.sprite(), sprites[static_cast<size_t>(i)].get()) << i;
  }
  EXPECT_EQ(icon.color(), tint);
  EXPECT_EQ(title.color(), tint);
  EXPECT_EQ(title.text(), "t8");
  // Outside the table: the sprite stays.
  ToastData odd;
  odd.toastIconType = static_cast<ToastIconType>(9);
  view.Setup(odd);
  EXPECT_EQ(icon.sprite(), sprites[8].get());
  EXPECT_TRUE(icon.enabled());
  // A type whose picture is not there (the demo's toasts showed a box naming "Icon") hides the icon until one is.
  view.m_toastGoodIcon = nullptr;
  ToastData good;
  good.toastIconType = ToastIconType::Good;
  view.Setup(good);
  EXPECT_EQ(icon.sprite(), nullptr);
  EXPECT_FALSE(icon.enabled());
  // Runs on the view whose image was just switched off, so it also shows that Setup switches it on
  // again.
  ToastData exclamation;  // the default type
  view.Setup(exclamation);
  EXPECT_EQ(icon.sprite(), sprites[4].get());
  EXPECT_TRUE(icon.enabled());
}

TEST(ToastView, ThePressThatReachesTheCloseCountClosesOnce) {
  eng::testing::Host host;
  struct Case {
    int closeCount;
    std::vector<int> raisedAfterEachPress;
  };
  // With a count of 2 the first press raises nothing, the second raises the event, and the third
  // adds nothing. With 0 no press raises it, because the number of presses is already past the
  // count.
  const std::vector<Case> cases = {{2, {0, 1, 1}}, {1, {1, 1}}, {0, {0, 0}}};
  for (const Case& c : cases) {
    // A new view for each case, since the view keeps the number of presses.
    auto& view = eng::CreateObject("Toast").AddComponent<Vantor::ToastView>();
    view.m_CloseCount = c.closeCount;
    int raised = 0;
    view.m_OnPressClose.AddListener([&] { ++raised; });
    for (size_t i = 0; i < c.raisedAfterEachPress.size(); ++i) {
      view.OnPressClose();
      EXPECT_EQ(raised, c.raisedAfterEachPress[i]) << c.closeCount << " press " << i + 1;
    }
  }
}

TEST(ToastPresenter, ClosesInTheFrameAfterMoreThanOneSecond) {
  DialogWorld w;
  Vantor::ToastPresenter* p = ToastData::Build(ToastType::CommonSuccess, "t", "")->Presenter(*w.vm);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(w.UntilSelect(*p));
  // Toasts hang under the ui node, whereas SystemDialogTest.cpp finds dialogs under system.
  EXPECT_EQ(p->view()->sceneObject().transform().parent(), w.ui);
  Vantor::NodeRef<Vantor::ToastPresenter> node(p);
  // The select sub-state is made in the update after the opening animation reports its end.
  ASSERT_TRUE(w.host.RunUntil([&] { return node && node->selectState() != nullptr; }, 5));
  // A toast that is already gone counts as closing, and checking the node first keeps the flag
  // from being read on a destroyed presenter.
  auto closing = [&] { return !node || node->HasUIFlag(Vantor::UIPresenterFlag::Close); };
  // Times seen in the first sub-state, and the frames from the last of them to the close.
  std::vector<float> waited;
  int framesAfter = 0;
  for (int frame = 0; frame < 120 && !closing(); ++frame) {
    // Sub-state 0 is the wait. Its time is read before the frame is stepped, so the list holds
    // what the presenter had reached at the end of each frame.
    if (node->selectState()->GetState() == 0)
      waited.push_back(node->selectState()->info().time);
    else
      ++framesAfter;
    w.host.Frame();
  }
  ASSERT_TRUE(closing());
  // Guards the index size() - 2 below.
  ASSERT_GE(waited.size(), 2u);
  // The last time seen is the first one above a second: an ending of 0.99, 1.01 passes, while
  // 1.01, 1.03 would mean that the toast waited a frame too long. Exactly 1.0 must still wait.
  EXPECT_GT(waited.back(), 1.0f);
  EXPECT_LE(waited[waited.size() - 2], 1.0f);
  // The frame that finds the time passed, then the close.
  EXPECT_EQ(framesAfter, 1);
}

TEST(ToastPresenter, ListenerIsAddedFirstAndGetsTheDefaultAnswer) {
  DialogWorld w;
  std::vector<std::string> order;
  Vantor::UIAnswerPtr got;
  auto data = ToastData::Build(ToastType::CommonSuccess, "t", "")->CloseListener([&](Vantor::UIAnswerPtr a) {
    order.push_back("data");
    got = a;
  });
  // Presenter() adds the data's listener before it returns, so the one added below comes second.
  Vantor::ToastPresenter* p = data->Presenter(*w.vm);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->data, data);
  p->onClose().AddListener([&](Vantor::UIAnswerPtr) { order.push_back("later"); });
  ASSERT_TRUE(w.UntilSelect(*p));
  p->view()->OnPressClose();  // the layout's close count is 1
  // No frame is stepped after the press, so both listeners have to run within the call, in the
  // order they were added.
  EXPECT_EQ(order, (std::vector<std::string>{"data", "later"}));
  EXPECT_EQ(got, Vantor::UIAnswer::closeOneSelf);
}

}  // namespace
