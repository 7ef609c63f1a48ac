/*
 * Drives a card list sequence by hand in a home world: the sequence is made current, given a few
 * frames to open its screen, then answered, and the change of sequence it asks for is read back
 * from the world.
 */
#include <gtest/gtest.h>

#include "features/deck/CardListSequence.h"
#include "features/home/HomeWorld.h"

namespace {

using home_test::HomeUIController;
using home_test::HomeWorld;
using Vantor::SequenceType;
using Vantor::UIType;

TEST(CardListSequence, OpensTheBrowserAndReturnsToTheDeckTopWhateverItAnswers) {
  HomeWorld w;
  auto seq = Vantor::MakeNode<Vantor::CardListSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = SequenceType::CardList;
  w.manager->SetCurrentSequence(seq);
  EXPECT_EQ(w.ui->GetHeader<Vantor::IUIPresenter>(), nullptr);
  EXPECT_EQ(w.ui->GetFooter<Vantor::IUIPresenter>(), nullptr);
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Deck_CardList), 1);
  EXPECT_FALSE(w.Requested());
  auto answer = std::make_shared<Vantor::UIAnswer::CardList>();
  // The answer carries a searched card id, yet the request below must still name the deck
  // sequence.
  answer->searchCardId = 5;
  HomeUIController::Answer(*w.ui->Last(UIType::Deck_CardList), answer);
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Deck);
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Deck));
  EXPECT_FALSE(w.Requested()->force);
  w.host.Frames(1);
  ASSERT_TRUE(seq);
  EXPECT_TRUE(seq->state().GetChild().IsTerm());
  // Still one, so the answer opened no second browser.
  EXPECT_EQ(w.ui->Count(UIType::Deck_CardList), 1);
}

}  // namespace
