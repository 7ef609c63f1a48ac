// The pick-from-hand dialog: its row, its count, the flights into the discard anchor and its answer.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/screen/BattleUIView.h"
#include "battle/screen/dialogs/BattlePickFromHandPresenter.h"
#include "platform/engine/assets/Settings.h"
#include "ChoiceWorld.h"

namespace Vantor::Tests {
namespace pick_hand_test {

// Fixture for the hand dialog. Tests may change the request before Open, which fills in the rest,
// attaches the close listener and waits. The node reference empties when the dialog is gone, so
// View and its readers need a living dialog, while answer and closes remain readable after it.
struct PickWorld : ChoiceWorld {
  // The dialog over n cards asking for `selectNum` of them; with `cardWidth` the first card's size table
  // gives hand cards that width. Interactive once it returns; none when it never opens.
  BattlePickFromHandPresenter* Open(int n, int32_t selectNum, float cardWidth = 0.0f, int32_t sid = 0) {
    cards = Cards(n);
    // Without cards there is no front card to carry the table, and asking an empty vector for it
    // would be undefined.
    if (cardWidth > 0.0f && !cards.empty()) {
      CommonCardSizeDataAsset table;
      // The table has to be sized first, as the entry below is written by index.
      table.m_cardSizeData.resize(12);
      table.m_cardSizeData[static_cast<size_t>(BattleCardSettings::Size::handCard)].rootSize = {cardWidth, 100.0f};
      cards.front()->card->view()->m_commonCardSizeDataAsset =
          std::make_shared<eng::Settings<CommonCardSizeDataAsset>>("sizes", table);
    }
    request->setSelectNum(selectNum);
    request->setSid(sid);
    request->setTriggerCardId(kChoiceSeerId);
    auto* dialog = Child<BattlePickFromHandPresenter>(UIType::Battle_PickFromHand, hud().selectCardViewAnchor);
    if (!dialog) return nullptr;
    node = dialog;
    // Attached before Setup because a dialog without cards may answer straight away.
    dialog->onClose().AddListener([this](UIAnswerPtr answer) {
      ++closes;
      this->answer = answer;
    });
    dialog->Setup(actions.get(), hud().uiAnchor, cards, request);
    // Three ways to end the wait: the dialog is gone, it takes input, or it has answered. The last
    // is needed for an empty hand, which closes without a pick.
    host.RunUntil([this] { return !node || node->uiState() == UIPresenterState::SELECT || closes > 0; }, 60);
    return node.get();
  }
  void Settle() { host.Seconds(BattlePickFromHandPresenter::kMoveSeconds + 0.1); }
  BattlePickFromHandView& View() { return *node->view(); }
  BattleCard& Card(int i) { return *cards[i]->card; }
  std::string Count() { return View().selectCount()->text(); }
  bool Trashing() { return View().animator()->GetBool(BattlePickFromHandPresenter::animationHash()); }

  std::shared_ptr<ISelectCard> request = MakeChoice();
  std::vector<BattleCardControllPtr> cards;
  NodeRef<BattlePickFromHandPresenter> node;
  UIAnswerPtr answer;
  int closes = 0;
};

TEST(BattlePickFromHandTest, TwoPicksOfFourCountDownTrashAndCloseWithThePicksInRowOrder) {
  PickWorld w;
  ASSERT_NE(w.Open(4, 2), nullptr);
  w.Settle();
  EXPECT_EQ(w.Count(), "2");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Card(i).view()->transform().parent(), w.View().cardAnchor()) << i;

  // Card 3 is picked before card 1, but the answer at the end is 101, 103: it follows the row and
  // not the picks.
  w.DragTo(w.Card(3), "Change");
  EXPECT_FALSE(w.Card(3).view()->collider()->enabled()) << "a picked card leaves the areas at once";
  w.Settle();
  EXPECT_EQ(w.Count(), "1");
  EXPECT_EQ(w.Card(3).view()->transform().parent(), w.View().destroyAnchor());
  // A default vector is all zeros, so the card has shrunk to nothing by the time it reaches the
  // discard anchor.
  EXPECT_EQ(w.Card(3).view()->transform().localScale(), eng::Vector3());

  w.DragTo(w.Card(1), "Change");
  w.Settle();
  EXPECT_EQ(w.Count(), "0");
  EXPECT_TRUE(w.Trashing());
  EXPECT_EQ(w.closes, 0);
  // This wait stops 0.2 seconds short of the trash time and the next goes 0.1 beyond it, so the
  // close is pinned between the two.
  w.host.Seconds(BattlePickFromHandPresenter::kTrashSeconds - 0.2);
  EXPECT_EQ(w.closes, 0) << "the trash animation plays out first";
  w.host.Seconds(0.3);
  EXPECT_EQ(w.closes, 1);
  EXPECT_EQ(PickWorld::Uids(w.answer), (std::vector<int32_t>{101, 103}));
}

TEST(BattlePickFromHandTest, KeptDropsFlyBackAndAPickedCardTakesNoMoreDrags) {
  PickWorld w;
  ASSERT_NE(w.Open(3, 2), nullptr);
  w.Settle();
  // The cast gives both entries the same type; a bare null pointer beside a string would leave the
  // list's type undeducible.
  for (const char* area : {static_cast<const char*>(nullptr), "Keep"}) {
    SCOPED_TRACE(area ? area : "elsewhere");
    BattleCardFacade& face = *w.Card(0).view();
    // Moved well off its slot first, otherwise a card that never flew back would pass the position
    // check.
    face.transform().SetPosition(face.transform().position() + eng::Vector3(3, 1, 0));
    w.DragTo(w.Card(0), area);
    w.Settle();
    EXPECT_TRUE(w.Card(0).flags.HasFlag(BattleCard::Flag::Keep));
    EXPECT_EQ(face.transform().position(), w.node->slotPositions()[0]);
    EXPECT_EQ(face.transform().parent(), w.View().cardAnchor());
  }
  w.DragTo(w.Card(2), "Change");
  w.Settle();
  ASSERT_EQ(w.Count(), "1");
  // The card was already picked, so this drag must change nothing: it stays at the discard anchor,
  // unkept, and the count does not go back up to 2.
  w.DragTo(w.Card(2), "Keep");
  w.Settle();
  EXPECT_FALSE(w.Card(2).flags.HasFlag(BattleCard::Flag::Keep));
  EXPECT_EQ(w.Card(2).view()->transform().parent(), w.View().destroyAnchor());
  EXPECT_EQ(w.Count(), "1");
}

TEST(BattlePickFromHandTest, TheRowKeepsItsNaturalPitchWhenItFitsAndIsSqueezedToTheWidthWhenNot) {
  // The asset's row is 700 wide: 4 × 100 + 3 × 80 fits it; 7 × 100 + 6 × 80 does not, so its span becomes
  // 700 − 100.
  for (int cards : {4, 7}) {
    SCOPED_TRACE(cards);
    PickWorld w;
    ASSERT_NE(w.Open(cards, 1, 100), nullptr);
    const float width = w.View().width();
    ASSERT_FLOAT_EQ(width, 700.0f);
    // Four cards take 400 + 240 = 640 and keep the natural pitch of 100 + 80. Seven would take
    // 1180, so the 600 left between the outer centres is shared by six gaps, 100 each.
    const float pitch = cards == 4 ? 180.0f : (width - 100.0f) / 6.0f;  // UI units
    const std::vector<eng::Vector3>& slots = w.node->slotPositions();
    ASSERT_EQ(slots.size(), static_cast<size_t>(cards));
    const eng::Vector3 centre = w.View().cardAnchor()->position();
    // One UI unit is 0.01 in world space, so a pitch of 180 shows as 1.8.
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_NEAR(slots[i].x - slots[i - 1].x, pitch * 0.01f, 1e-4f) << i;
    EXPECT_NEAR((slots.front().x + slots.back().x) * 0.5f, centre.x, 1e-4f) << "centred on the card anchor";
    EXPECT_FLOAT_EQ(slots.front().y, centre.y);
    // The slots are card centres, so half a card at either end, 1.0 together, is added to the span
    // of 6.0 to give the full 7.0.
    if (cards == 7) EXPECT_NEAR(slots.back().x - slots.front().x + 1.0f, width * 0.01f, 1e-4f);
    w.Settle();
    EXPECT_EQ(w.Card(cards - 1).view()->transform().position(), slots.back());
  }
}

// The row and every part of the dialog stay inside the portrait canvas's width, a squeezed row of seven cards
// included: a card past the edge could not be picked.
TEST(BattlePickFromHandTest, TheDialogAndASqueezedRowStayInsideTheScreensWidth) {
  PickWorld w;
  ASSERT_NE(w.Open(7, 1, 100), nullptr);
  w.Settle();
  eng::SceneObject& view = w.View().sceneObject();
  EXPECT_EQ(ChoiceWorld::OutsideTheWidth(view), std::vector<std::string>{});
  const auto screen = view.rectTransform()->GetWorldCorners();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const auto corners = w.Card(i).view()->sceneObject().rectTransform()->GetWorldCorners();
    // The small tolerance absorbs float rounding at the edges.
    EXPECT_GE(corners[0].x, screen[0].x - 0.01f);
    EXPECT_LE(corners[2].x, screen[2].x + 0.01f);
  }
}

TEST(BattlePickFromHandTest, NoCardsCloseAtOnceAndAskingMoreThanOfferedClosesAfterTheLastCard) {
  {
    // The block ends this world before the next one is built.
    PickWorld w;
    // The result is not asserted, since the dialog may be gone by the time Open returns; the
    // answer is what counts.
    w.Open(0, 1);
    EXPECT_EQ(w.closes, 1);
    EXPECT_EQ(PickWorld::Uids(w.answer), std::vector<int32_t>{});
  }
  PickWorld w;
  // Five are asked of three cards, so the count starts at 3. Left at 5 it would never reach zero
  // and the dialog could not finish.
  ASSERT_NE(w.Open(3, 5), nullptr);
  w.Settle();
  EXPECT_EQ(w.Count(), "3");
  for (int i = 0; i < 3; ++i) {
    w.DragTo(w.Card(i), "Change");
    w.Settle();
  }
  EXPECT_EQ(w.Count(), "0");
  w.host.Seconds(BattlePickFromHandPresenter::kTrashSeconds + 0.1);
  EXPECT_EQ(w.closes, 1);
  EXPECT_EQ(PickWorld::Uids(w.answer), (std::vector<int32_t>{100, 101, 102}));
}

TEST(BattlePickFromHandTest, TheTextIsTheAskingSkillOrElseTheTriggerCardsFirstSkill) {
  // Skill 301 is found and shown. Neither 0 nor 999 names a skill that is found, so both fall back
  // to the trigger card's text.
  for (auto [sid, text] : {std::pair{301, "Asked text"}, std::pair{0, "Trigger text"}, std::pair{999, "Trigger text"}}) {
    SCOPED_TRACE(sid);
    PickWorld w;
    // Cancelling is allowed in just one of the three runs, so the button is seen both shown and
    // hidden.
    w.request->setEnableCancel(sid == 0);
    ASSERT_NE(w.Open(1, 1, 0.0f, sid), nullptr);
    EXPECT_EQ(w.View().skillText()->text(), text);
    EXPECT_EQ(w.View().cancelButton()->sceneObject().activeSelf(), sid == 0);
  }
}

}  // namespace pick_hand_test
}  // namespace Vantor::Tests
