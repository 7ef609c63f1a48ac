// The select-a-card dialog: its cards, the choice made on release, and the one answer it sends on decide
// or at the end of the turn, also when the select manager closes it in that same notice.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleRequests.h"
#include "battle/flow/BattleSelectManager.h"
#include "battle/screen/dialogs/BattleSelectCardPresenter.h"
#include "platform/testing/LogCapture.h"
#include "ChoiceWorld.h"

namespace Vantor::Tests {
namespace select_card_test {

// Fills one choice request and drives the dialog that shows it. The card helpers go through
// `node`, which must point to an open dialog before they are called.
struct SelectWorld : ChoiceWorld {
  // Changes the world's one request in place, so it has to run before that request is handed to
  // the dialog's Setup or to the select manager.
  void Ask(std::optional<std::vector<int32_t>> ids, SelectCardFrom from = SelectCardFrom::Cemetary, bool opponent = false) {
    request->setSelectType(SelectType::Card);
    request->setCardIds(std::move(ids));
    request->setFrom(from);
    request->setIsOpponent(opponent);
  }
  // The dialog opened as the select manager's screens are, interactive; none when it never opens.
  BattleSelectCardPresenter* Open(std::optional<std::vector<int32_t>> ids, SelectCardFrom from = SelectCardFrom::Cemetary,
                                  bool opponent = false) {
    Ask(std::move(ids), from, opponent);
    // The cast gives null when no screen, or one of another type, is created. Open then returns
    // null and the test's ASSERT stops it.
    auto* dialog = dynamic_cast<BattleSelectCardPresenter*>(controller->Create(UIType::Battle_SelectCard));
    if (!dialog) return nullptr;
    node = dialog;
    dialog->Setup(&battle, request);
    return UntilOpen(node) ? dialog : nullptr;
  }
  BattleSelectCard& Card(size_t i) { return *node->cardList.at(i); }
  // Calls the gesture's event directly with empty arguments. Press and release are separate
  // gestures, so a test can send one without the other.
  void Press(size_t i) { Card(i).pressGesture->pressed.Invoke(*Card(i).pressGesture, {}); }
  void Release(size_t i) { Card(i).releaseGesture->released.Invoke(*Card(i).releaseGesture, {}); }
  // The ids of every queued skill-target answer, in order.
  std::vector<std::vector<int32_t>> Answers() {
    // Positions in SentIds are also the positions SentBody takes, so the index must run over all
    // messages and not only the answers. An answer without a list is stored as an empty one: {{}}
    // is one answer with no ids, {} is no answer at all.
    std::vector<std::vector<int32_t>> answers;
    const std::vector<MessageHandlerID> ids = SentIds();
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == MessageHandlerID::SkillTarget) answers.push_back(SentBody<SkillTargetRequest>(i).Uids.value_or(std::vector<int32_t>{}));
    return answers;
  }

  std::shared_ptr<ISelectCard> request = MakeChoice();
  NodeRef<BattleSelectCardPresenter> node;
};

using Answers = std::vector<std::vector<int32_t>>;

TEST(BattleSelectCardTest, EveryKnownCardIsShownWithItsSourceIconAndOwnerLabel) {
  struct Row {
    SelectCardFrom from;
    bool opponent;
    const char* icon;
  };
  for (const Row& row : {Row{SelectCardFrom::Cemetary, true, "ui_common_btn_roundicon_cemetery"},
                         Row{SelectCardFrom::Other, false, ""}}) {
    SCOPED_TRACE(static_cast<int>(row.from));
    SelectWorld w;
    // The capture starts before the dialog opens, because the line about the unknown card is
    // logged while the cards are built.
    eng::testing::LogCapture log;
    ASSERT_NE(w.Open(std::vector<int32_t>{kTotemId, 9999, kWispId}, row.from, row.opponent), nullptr);
    EXPECT_EQ(w.node->view()->titleText->text(), "Choose a card");
    EXPECT_FALSE(w.node->view()->listMessageText->sceneObject().activeSelf());
    EXPECT_TRUE(log.Contains("no master card 9999"));
    // The unknown id 9999 sits between the two known ones and leaves no gap: Wisp moves up to
    // index 1.
    ASSERT_EQ(w.node->cardList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      BattleSelectCard& card = w.Card(i);
      EXPECT_EQ(card.cardID(), i == 0 ? kTotemId : kWispId);
      EXPECT_EQ(card.transform().parent(), w.node->view()->contentAnchor());
      EXPECT_EQ(card.placeIcon().spriteName(), row.icon);
      EXPECT_EQ(card.enemyText->activeSelf(), row.opponent);
      EXPECT_EQ(card.playerText->activeSelf(), !row.opponent);
    }
  }
}

TEST(BattleSelectCardTest, TheLastReleasedCardIsSentOnDecideAndAPressOrADecideAloneSendsNothing) {
  SelectWorld w;
  ASSERT_NE(w.Open(std::vector<int32_t>{kTotemId, kWispId}), nullptr);
  eng::testing::LogCapture log;
  // Decide is tried with nothing touched, and again after a press without a release. The dialog
  // must stay in SELECT with nothing queued.
  w.node->view()->OnPressDecide();
  w.Press(0);
  EXPECT_TRUE(log.Contains("BattleSelectCard OnPressed"));
  w.node->view()->OnPressDecide();
  w.host.Frame();
  EXPECT_EQ(w.Answers(), Answers{});
  EXPECT_EQ(w.node->uiState(), UIPresenterState::SELECT);

  // Both cards are released in turn, and the second replaces the first, so only Wisp's id is sent.
  w.Release(0);
  w.Release(1);
  EXPECT_TRUE(log.Contains("BattleSelectCard OnReleased"));
  EXPECT_TRUE(log.Contains("## カード選択 cardId=71"));
  w.node->view()->OnPressDecide();
  // A second decide and the end of the turn both come while the dialog is closing, and neither may
  // add an answer.
  w.node->view()->OnPressDecide();
  w.hub.Notify(BattleEventType::OnEndPhase);
  EXPECT_EQ(w.Answers(), (Answers{{kWispId}})) << "one answer, whatever follows";
  // The closing takes some frames, so the reference is polled until it goes empty.
  EXPECT_TRUE(w.host.RunUntil([&w] { return !w.node; }, 120));
}

TEST(BattleSelectCardTest, TheEndOfTheTurnSendsTheCurrentChoiceOrNone) {
  for (bool chosen : {true, false}) {
    SCOPED_TRACE(chosen);
    SelectWorld w;
    ASSERT_NE(w.Open(std::vector<int32_t>{kTotemId}), nullptr);
    if (chosen) w.Release(0);
    w.hub.Notify(BattleEventType::OnEndPhase);
    // Without a choice there is still one answer, with no ids in it.
    EXPECT_EQ(w.Answers(), chosen ? Answers{{kTotemId}} : Answers{{}});
  }
}

TEST(BattleSelectCardTest, AnEmptyListShowsItsNoticeAndWaitsForTheEndOfTheTurn) {
  SelectWorld w;
  ASSERT_NE(w.Open(std::vector<int32_t>{}), nullptr);
  eng::ui::Text& notice = *w.node->view()->listMessageText;
  EXPECT_TRUE(notice.sceneObject().activeSelf());
  EXPECT_EQ(notice.text(), "No cards");
  // With no card to choose, decide is ignored, and only the end of the turn brings the one empty
  // answer.
  w.node->view()->OnPressDecide();
  EXPECT_EQ(w.Answers(), Answers{});
  w.hub.Notify(BattleEventType::OnEndPhase);
  EXPECT_EQ(w.Answers(), Answers{{}});
}

TEST(BattleSelectCardTest, OpenedByTheSelectManagerItStillAnswersOnceWhenTheTurnEndClosesItButNotAtTheGameEnd) {
  for (BattleEventType end : {BattleEventType::OnEndPhase, BattleEventType::OnGameEnd}) {
    SCOPED_TRACE(static_cast<int>(end));
    SelectWorld w;
    NodeRef<BattleSelectManager> selects = MakeNode<BattleSelectManager>(*w.vm, &w.vm->transform());
    selects->Setup(&w.battle);
    w.Ask(std::vector<int32_t>{kTotemId, kWispId});
    selects->Add(w.request);
    ASSERT_TRUE(w.host.RunUntil([&] {
      auto* dialog = dynamic_cast<BattleSelectCardPresenter*>(selects->playing.get());
      // Being created is not enough: the test waits for SELECT, the state in which the dialog
      // takes a choice.
      return dialog && dialog->uiState() == UIPresenterState::SELECT;
    }, 60));
    // The manager opened this dialog, so `node` is set by hand for Release to reach its cards.
    w.node = dynamic_cast<BattleSelectCardPresenter*>(selects->playing.get());
    w.Release(0);
    // The end of the turn reaches the dialog and the manager in the same notice: the dialog must
    // get its answer out although the manager closes it. At the end of the game the chosen card is
    // not sent.
    w.hub.Notify(end);
    EXPECT_EQ(w.Answers(), end == BattleEventType::OnEndPhase ? Answers{{kTotemId}} : Answers{});
    EXPECT_TRUE(w.host.RunUntil([&] { return selects->IsWait(); }, 30));
    EXPECT_FALSE(w.node);
    // The manager was made by the test and not by the world, so it is ended here before the next
    // round.
    selects->Kill();
  }
}

}  // namespace select_card_test
}  // namespace Vantor::Tests
