/*
 * Checks the dialogs for receiving gifts in bulk and the gift row that the gift box and the result
 * screen share. DialogWorld adds layouts and texts to the gift world, and OpenResult brings up a
 * result screen ready for input. The tests press through the views and read the answers, the
 * requested change of sequence or the row's texts. The row tests put a gift in by calling
 * FillGiftList directly or by opening the result screen with it. The last test measures rectangles
 * and colours, so it depends on the real templates being loaded and on a frame having run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "core/korvet/TimeData.h"
#include "features/home/HomeScreens.h"
#include "features/home/SequenceJump.h"
#include "features/home/gift/GiftBundleDialogs.h"
#include "features/home/gift/GiftConnectionStates.h"
#include "features/home/gift/GiftPresenter.h"
#include "features/home/gift/GiftView.h"
#include "features/home/gift/GiftWorld.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Image.h"
#include "support/Legibility.h"

namespace gift_dialogs_test {

using gift_test::GiftWorld;
using gift_test::kCardId;
using gift_test::kIconId;
using home_test::HomeUIController;
using Vantor::GiftModelPtr;
using Vantor::SequenceType;
using Vantor::UIPresenterState;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;

struct DialogWorld : GiftWorld {
  DialogWorld() {
    Vantor::RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    // insert leaves a key that is already present untouched, so a text set by GiftWorld would win
    // over one given here.
    texts->texts.insert({{"Gift_Bundle", "一括受取"},
                         {"Gift_BundleConfirm", "受け取りますか"},
                         {"Gift_BundleConfirmDecide", "受け取る"},
                         {"Gift_BundleComplete", "受け取りました"},
                         {"Common_Cancel", "やめる"},
                         {"Common_Close", "閉じる"}});
  }
  // Setup comes before the frames run, so the screen opens with its gifts already in place.
  // Callers check the returned pointer for null before using it; an empty list of gifts is
  // allowed.
  Vantor::GiftBundleCompletionFullScreenPresenter* OpenResult(std::vector<GiftModelPtr> gifts) {
    result = Vantor::MakeNode<Vantor::GiftBundleCompletionFullScreenPresenter>(*ui, nullptr, Vantor::UISetting{});
    result->Setup(std::move(gifts));
    return UntilSelect(result);
  }
  // Taken from a whole gift model, so the reward data is built in the same way as for the rows.
  static Vantor::GiftRewardDataPtr Reward(int32_t type, int32_t id, int32_t num) {
    return GiftWorld::Model(1, type, id, num)->rewardData;
  }

  // Holds the screen opened last; another OpenResult call on the same world points it to the new
  // one.
  Vantor::NodeRef<Vantor::GiftBundleCompletionFullScreenPresenter> result;
};

// The expected times go through the app's own conversion, so they follow its format and time zone.
std::string DateTime(int32_t seconds) { return Vantor::TimeData::CreateTimeData(seconds).ToDatetimeString(); }

// Rewards are added up by kind and written one kind per line, in a fixed order that does not
// follow the order of the input.
TEST(GiftBundleConfirm, TheItemsTextSumsByKindInTableOrder) {
  DialogWorld w;
  auto R = &DialogWorld::Reward;
  // A card converted for its sell value counts as item 3001.
  auto converted = Vantor::GiftReceiveState::ConvertDiscardData(GiftWorld::Model(9, 2, kCardId, 1))->rewardData;
  struct Case {
    const char* name;
    std::vector<Vantor::GiftRewardDataPtr> rewards;
    std::string text;
  };
  // In the first case the card is given first yet is written last, and the three ruby rewards add
  // up to 100 + 50 + 20 = 170. In the third, 10 of item 3001 and the converted card make 40, so
  // the card brought 30. No rewards give an empty text, not a line with a zero.
  const std::vector<Case> cases = {
      {"items first, then cards",
       {R(2, kCardId, 2), R(1, 1001, 100), R(1, 1001, 50), R(1, 1001, 20)},
       "ルビー×170\nカード類×2"},
      {"another item counts as other", {R(1, 4001, 3)}, "その他×3"},
      {"a converted card joins the 3001 line", {R(1, 3001, 10), converted}, "ダスト×40"},
      {"icons after cards", {R(3, kIconId, 1), R(2, kCardId, 1)}, "カード類×1\nアイコン類×1"},
      {"nothing", {}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Vantor::GiftBundleConfirmScreenModalPresenter::GetReceiveItemsText(c.rewards), c.text) << c.name;
}

TEST(GiftBundleConfirm, ShowsItsTextsAndAnswersDecideOrCancel) {
  // A press ends the dialog, so each answer gets a world and a dialog of its own.
  for (bool decide : {true, false}) {
    DialogWorld w;
    auto dialog = Vantor::MakeNode<Vantor::GiftBundleConfirmScreenModalPresenter>(*w.ui, nullptr, Vantor::UISetting{});
    dialog->Setup({DialogWorld::Reward(1, 2001, 5)});
    ASSERT_NE(w.UntilSelect(dialog), nullptr);
    auto* view = dialog->view();
    EXPECT_EQ(view->m_Title->text(), "一括受取");
    EXPECT_EQ(view->m_ReceiveText->text(), "受け取りますか");
    EXPECT_EQ(view->m_ReceiveItemsText->text(), "ゴールド×5");
    EXPECT_TRUE(view->m_ReceiveItemsText->sceneObject().activeSelf());
    EXPECT_EQ(view->m_DecideButton->m_Label->text(), "受け取る");
    EXPECT_EQ(view->m_CancelButton->m_Label->text(), "やめる");
    // Deciding answers Select01 and not OK, so code that waits for this dialog has to test for
    // that value.
    EXPECT_EQ(w.PressedAnswer(*dialog, [&] { decide ? view->OnPressDecide() : view->OnPressCancel(); }),
              decide ? Answer::Select01 : Answer::Cancel);
  }
}

// The kind of reward decides where the row's button leads: icons to the menu, cards to the deck,
// the paid item to the card shop. The label and the sequence change have to agree on that target.
TEST(GiftBundleCompletion, RowsLeadWhereTheRewardIsUsed) {
  struct Case {
    const char* name;
    int32_t type, id;
    SequenceType target;
  };
  const std::vector<Case> cases = {
      {"an icon goes to the menu", 3, kIconId, SequenceType::Menu},
      {"a card to the deck", 2, kCardId, SequenceType::Deck},
      {"a paid item to the card shop", 1, 1001, SequenceType::CardShop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogWorld w;
    auto* screen = w.OpenResult({GiftWorld::Model(1, c.type, c.id, 1)});
    ASSERT_NE(screen, nullptr);
    auto* view = screen->view();
    EXPECT_EQ(view->m_Title->text(), "一括受取");
    EXPECT_EQ(view->m_ReceiveText->text(), "受け取りました");
    EXPECT_EQ(view->m_CloseButton->m_Label->text(), "閉じる");
    auto* list = view->m_ScrollView.get();
    ASSERT_EQ(list->items().size(), 1u);
    auto& row = *list->items()[0];
    EXPECT_TRUE(row.data().bundle);
    // The expected label is looked up from the target, so this line checks the choice of target
    // and not the wording.
    EXPECT_EQ(row.m_ReceiveButton->m_Label->text(), Vantor::SequenceTypeExtension::GetNextSequenceText(c.target));
    EXPECT_TRUE(row.m_ReceiveButton->m_Button->interactable());
    row.OnPressGift();
    // The change is asserted first, because the lines below dereference it.
    ASSERT_TRUE(w.Change());
    EXPECT_EQ(w.Change()->nextSequenceType, c.target);
    EXPECT_EQ(w.Change()->screenEffectType, Vantor::SequenceJump::EffectOf(*w.manager, c.target));
    // The line above compares with the app's own EffectOf, which would agree even if that function
    // changed. For the menu the value is therefore also fixed to None.
    if (c.target == SequenceType::Menu) EXPECT_EQ(w.Change()->screenEffectType, Vantor::ScreenEffectType::None);
    EXPECT_TRUE(w.Change()->force);
  }
}

// The two rows differ only in kind, which shows that pressing the picture opens a detail for a
// card and does nothing for an item.
TEST(GiftBundleCompletion, ACardOpensItsDetailAndTheCloseGivesNoAnswer) {
  DialogWorld w;
  auto* screen = w.OpenResult({GiftWorld::Model(1, 1, 1001, 5), GiftWorld::Model(2, 2, kCardId, 1)});
  ASSERT_NE(screen, nullptr);
  auto* list = screen->view()->m_ScrollView.get();
  ASSERT_EQ(list->items().size(), 2u);
  list->items()[0]->OnPressCard();  // an item: nothing
  // A detail opened by mistake would need some frames to appear, so the count is read only after a
  // few have passed.
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 0);
  list->items()[1]->OnPressCard();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Count(UIType::Card_Detail) == 1; }));
  ASSERT_TRUE(screen->cardDetailViewModel);
  EXPECT_TRUE(w.host.log().Contains("カード選択"));
  HomeUIController::Answer(*w.ui->Last(UIType::Card_Detail));
  // The screen has to return to state 0 after the detail closes before its own close button is
  // pressed.
  ASSERT_TRUE(w.host.RunUntil([&] { return screen->selectState()->IsState(0); }));

  // The flag is kept apart from the answer, because closing may hand over a null answer and `got`
  // alone could not show that the listener ran.
  bool closed = false;
  Vantor::UIAnswerPtr got;
  screen->onClose().AddListener([&](const Vantor::UIAnswerPtr& answer) {
    closed = true;
    got = answer;
  });
  screen->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return closed; }));
  // The cast gives null for a null answer as well as for one of another type; either way the
  // caller receives no dialog choice.
  EXPECT_EQ(dynamic_cast<Vantor::UIAnswer::SystemDialog*>(got.get()), nullptr);
}

TEST(GiftBundleCompletion, NoGiftShowsTheEmptyNotice) {
  DialogWorld w;
  auto* screen = w.OpenResult({});
  ASSERT_NE(screen, nullptr);
  auto* list = screen->view()->m_ScrollView.get();
  EXPECT_TRUE(list->items().empty());
  // An empty list has to be told from one that failed to fill, so the notice itself must be
  // active.
  EXPECT_TRUE(list->noItem()->sceneObject().activeSelf());
}

// The status picks the time line: a waiting gift shows its deadline, a received one the day it was
// received, and a discarded one the bare time of its update. The alert depends on the status too,
// so a received card shows none even with the amount that raises it while waiting.
TEST(GiftReceiveScrollViewItem, TheTimeLineButtonAndAlertFollowTheStatus) {
  struct Case {
    const char* name;
    int32_t status;
    int32_t type, id, amount;
    std::string timeLine;
    std::string button;  // "" : left as the layout has it
    bool alert;
  };
  // The two times differ, so the text of the line shows which field it was taken from.
  constexpr int32_t kExpires = 1769400000;
  constexpr int32_t kUpdated = 1766100000;
  // The world is given 2 of the card. A waiting gift of 2 would make 4 and raises the alert, while
  // a gift of 1 makes 3, which just reaches the limit and raises none.
  const std::vector<Case> cases = {
      {"waiting", 0, 1, 1001, 5, "期限:" + DateTime(kExpires), "受け取る", false},
      {"waiting card over the limit", 0, 2, kCardId, 2, "期限:" + DateTime(kExpires), "受け取る", true},
      {"waiting card reaching the limit", 0, 2, kCardId, 1, "期限:" + DateTime(kExpires), "受け取る", false},
      {"received", 1, 2, kCardId, 2, "受取日:" + DateTime(kUpdated), "", false},
      {"discarded", 2, 1, 1001, 5, DateTime(kUpdated), "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogWorld w;
    // The cards held are set before the row is filled, since the alert depends on them.
    w.SetCards({{kCardId, 2}});
    // The empty result screen only lends its list here. FillGiftList then adds the one gift with
    // the times and message set below, which OpenResult could not do after the fact.
    auto* screen = w.OpenResult({});
    ASSERT_NE(screen, nullptr);
    auto gift = GiftWorld::Gift(1, c.type, c.id, c.amount, c.status);
    gift->expired_at_unix = kExpires;
    gift->updated_at_unix = kUpdated;
    gift->m_message_id = 6;
    auto* list = screen->view()->m_ScrollView.get();
    Vantor::FillGiftList(list, screen->view(), std::vector<GiftModelPtr>{std::make_shared<Vantor::GiftModel>(gift)},
                         false, true);
    ASSERT_EQ(list->items().size(), 1u);
    auto& row = *list->items()[0];
    EXPECT_EQ(row.m_ItemLimitTime->text(), c.timeLine);
    EXPECT_EQ(row.m_ItemDescription->text(), "いつもありがとうございます");
    EXPECT_EQ(row.m_ItemNum->text(), "x" + std::to_string(c.amount));
    // For received and discarded gifts the label is expected to stay empty, as the row sets no
    // text on it.
    EXPECT_EQ(row.m_ReceiveButton->m_Label->text(), c.button);
    EXPECT_EQ(row.m_AlertArea->activeSelf(), c.alert);
    if (c.alert) EXPECT_EQ(row.m_AlertText->text(), "上限超過");
  }
}

// The rows of the gift box and of the receive-all result come from one template: on each, every text that the
// row sets is drawn whole, stands out from the row's ground and keeps clear of the other parts.
TEST(GiftReceiveScrollViewItem, EveryTextOfARowReadsWholeAndApartInBothLists) {
  struct Case {
    const char* name;
    int32_t status, type, id, amount, message;
    const char* messageText;
    bool alert;
  };
  // The cases cover the sources of the description: master message 5 wrapped round the gift's
  // text, message 6 with no text of its own, the gift's text without a master message, and
  // neither. The second is also the one that shows the alert.
  const std::vector<Case> cases = {
      {"a waiting item with the master message around its text", 0, 1, 1001, 100, 5, "ログインボーナス", false},
      {"a waiting card over the limit", 0, 2, kCardId, 2, 6, "", true},
      {"a received item with its own text alone", 1, 1, 1001, 5, 0, "メンテナンスのお詫び", false},
      {"a discarded gift without any text", 2, 1, 1001, 5, 0, "", false},
  };
  // Every case runs once in each list, which makes eight fresh worlds. The trace names both the
  // list and the case.
  for (bool box : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(box ? "gift box: " : "receive-all result: ") + c.name);
      DialogWorld w;
      w.SetCards({{kCardId, 2}});
      auto gift = GiftWorld::Gift(1, c.type, c.id, c.amount, c.status);
      gift->m_message_id = c.message;
      gift->message_text = c.messageText;
      gift->expired_at_unix = 1769400000;
      gift->updated_at_unix = 1766100000;
      const std::vector<GiftModelPtr> gifts{std::make_shared<Vantor::GiftModel>(gift)};
      Vantor::GiftReceiveScrollView* list = nullptr;
      if (box) {
        auto prefab = eng::Resources::Load<eng::Prefab>(
            Vantor::PathUtility::GetUIPrefabPath(Vantor::GiftPresenter::kViewAsset));
        ASSERT_TRUE(prefab);
        // Only the view is made here, without its presenter, so the test itself has to fill the
        // list and the title.
        auto* view = eng::Instantiate(*prefab, &w.ui->transform()).GetComponent<Vantor::GiftView>();
        ASSERT_NE(view, nullptr);
        list = view->m_ReceiveScrollView.get();
        Vantor::FillGiftList(list, w.ui, gifts, false, true);
        // A full screen over Home: its own ground, first under everything and over the whole screen, hides Home's
        // header and buttons round the tabs and the list, and the list's head reads on it.
        const eng::Transform* back = view->transform().Find("Back");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetSiblingIndex(), 0);
        const eng::Color backColor = back->sceneObject().GetComponent<eng::ui::Image>()->color();
        EXPECT_GE(backColor.a, 0.95f);
        const eng::Rect screen = legibility::WorldRect(*view->sceneObject().rectTransform());
        // Inside takes the inner rectangle first, so this asks that the ground covers the whole
        // screen, not that it fits within it.
        EXPECT_TRUE(legibility::Inside(screen, legibility::WorldRect(*back->sceneObject().rectTransform())));
        // No presenter sets this title here, so it gets a text before it is measured; an empty one
        // would tell nothing about its legibility.
        view->m_ReceiveNumTitle->SetText("Gifts past their deadline are removed");
        EXPECT_EQ(legibility::Problems(*view->m_ReceiveNumTitle, backColor), "");
      } else {
        auto* screen = w.OpenResult(gifts);
        ASSERT_NE(screen, nullptr);
        auto* view = screen->view();
        list = view->m_ScrollView.get();
        // A full screen over the gift box: its head reads on its own ground, whatever the box shows under it.
        auto* back = view->sceneObject().GetComponentInChildren<eng::ui::Image>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(legibility::Problems(*view->m_Title, back->color()), "");
        EXPECT_EQ(legibility::Problems(*view->m_ReceiveText, back->color()), "");
      }
      // The rectangles below are read only after a frame has run with the new row in the list.
      w.host.Frame();
      ASSERT_EQ(list->items().size(), 1u);
      auto& row = *list->items()[0];
      EXPECT_NE(row.m_ItemName->text().find(std::to_string(c.amount)), std::string::npos) << row.m_ItemName->text();
      // The gift's text is ログインボーナス, and master message 5 adds the words after it.
      if (c.message == 5) EXPECT_EQ(row.m_ItemDescription->text(), "ログインボーナスのお届けです");
      ASSERT_EQ(row.m_AlertArea->activeSelf(), c.alert);

      // The walk starts at the object itself, so an object counts as being under itself. That
      // matters where a text is compared with the very block it belongs to.
      auto under = [](const eng::SceneObject& o, const eng::SceneObject& ancestor) {
        for (const eng::Transform* t = &o.transform(); t; t = t->parent())
          if (&t->sceneObject() == &ancestor) return true;
        return false;
      };
      auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
      const eng::SceneObject& button = row.m_ReceiveButton->sceneObject();
      // The picture's block is the parent of the reward item, so whatever else sits in that parent
      // is measured with it.
      const eng::SceneObject& picture = row.m_RewardItem->transform().parent()->sceneObject();
      const eng::SceneObject& alert = *row.m_AlertArea;
      const eng::Color ground = row.sceneObject().GetComponent<eng::ui::Image>()->color();
      // The alert's band is a ground of its own: the object the row shows or hides carries no image, which would
      // stand in as a box naming "AlertArea".
      EXPECT_EQ(alert.GetComponent<eng::ui::Image>(), nullptr);
      const eng::Transform* alertBand = alert.transform().Find("AlertGround");
      ASSERT_NE(alertBand, nullptr);
      // The band is blended over the row's colour first, because a band that lets the row show
      // through has to be judged by the colour that is seen.
      const eng::Color alertGround =
          legibility::Over(alertBand->sceneObject().GetComponent<eng::ui::Image>()->color(), ground);
      // Every text drawn on the row (the button's outlined label aside) reads whole on what lies under it, and
      // no two of them are drawn over each other.
      std::vector<const eng::ui::Text*> texts;
      for (const eng::ui::Text* text : row.sceneObject().GetComponentsInChildren<eng::ui::Text>())
        if (!under(text->sceneObject(), button)) texts.push_back(text);
      // The exact count keeps the loops below from passing on texts that are missing. The alert
      // adds one to the four of a plain row; the button's label is left out in both cases.
      EXPECT_EQ(texts.size(), c.alert ? 5u : 4u);
      for (size_t i = 0; i < texts.size(); ++i) {
        // Problems returns an empty text when it finds nothing, so a failure prints what is wrong.
        // Texts in the alert are judged against its band, the others against the row.
        EXPECT_EQ(legibility::Problems(*texts[i], under(texts[i]->sceneObject(), alert) ? alertGround : ground), "");
        // Starting at i + 1 compares each pair once and never a text with itself: four texts give
        // 6 pairs, five give 10.
        for (size_t j = i + 1; j < texts.size(); ++j)
          EXPECT_FALSE(legibility::Overlap(rectOf(texts[i]->sceneObject()), rectOf(texts[j]->sceneObject())))
              << texts[i]->sceneObject().name() << " covers " << texts[j]->sceneObject().name();
      }
      // The row's blocks lie inside it and apart.
      std::vector<const eng::SceneObject*> blocks{&button, &picture};
      // A hidden alert still has a rectangle, so it joins the blocks only when it is shown.
      if (c.alert) blocks.push_back(&alert);
      // Texts inside the alert or the picture are left out because their container is already a
      // block, and they would be reported as overlapping it.
      for (const eng::ui::Text* text : texts)
        if (!under(text->sceneObject(), alert) && !under(text->sceneObject(), picture))
          blocks.push_back(&text->sceneObject());
      const eng::Rect rowRect = rectOf(row.sceneObject());
      for (size_t i = 0; i < blocks.size(); ++i) {
        // Staying inside the row and staying apart are separate checks: two blocks can be clear of
        // each other while one sticks out over the edge into the next row.
        EXPECT_TRUE(legibility::Inside(rectOf(*blocks[i]), rowRect)) << blocks[i]->name() << " leaves the row";
        for (size_t j = i + 1; j < blocks.size(); ++j)
          EXPECT_FALSE(legibility::Overlap(rectOf(*blocks[i]), rectOf(*blocks[j])))
              << blocks[i]->name() << " covers " << blocks[j]->name();
      }
    }
  }
}

}  // namespace gift_dialogs_test
