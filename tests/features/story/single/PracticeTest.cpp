/*
 * Drives the practice screens without a user: deck list, opponent select, opponent detail and the
 * mode chooser. A test builds a SingleWorld, installs player data, opens a presenter, presses its
 * view's handlers and then runs frames until the screen, toast or requested sequence shows up.
 * Player data is shared through PlayerDataManager, so it has to be set before a deck is looked up.
 * Opponents are identified by ten times their org plus their difficulty, which the expected names,
 * pictures and practice ids build on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleMatchCache.h"
#include "battle/rules/BattleConstDefines.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/story/single/PracticeDetailPresenter.h"
#include "features/story/single/PracticeModeSelectPresenter.h"
#include "features/story/single/PracticeSelectPresenter.h"
#include "features/story/single/PracticeSequence.h"
#include "features/story/single/SingleWorld.h"
#include "ui/effects/UIGrayScale.h"

namespace practice_test {

using namespace single_test;
using Vantor::Org;
using Vantor::UI::PracticeDetailPresenter;
using Vantor::UI::PracticeModeSelectPresenter;
using Vantor::UI::PracticeSelectButtonViewItem;
using Vantor::UI::PracticeSelectPresenter;
using Vantor::UIEvent::PracticeOpponent;
using Difficulty = Vantor::PracticeDefine::Difficulty;
using BT = Vantor::BattleConstDefines::BattleType;

// A minion x3, a spell x2 and a relic x1 (the key counts as a spell too).
const Vantor::Testing::DeckRowsById kDecks = {
    {5, {{listcards::kDrake, 3}, {listcards::kWall, 1}, {listcards::kKey, 1}, {listcards::kGiant, 1}}}, {6, {}}};

// Searches the current player data on every call, so after another SetPlayer the same id gives the
// new record. The result is null for an id the player does not have, and the tests that write
// through it rely on the id being in kDecks.
std::shared_ptr<PlayerData::TDeck> Deck(int64_t id) {
  for (const auto& deck : Vantor::PlayerDataManager::GetPlayerDataSet()->GetDeckList())
    if (deck->id == id) return deck;
  return nullptr;
}

// The deck is looked up inside the setup callback, so SetPlayer has to come first. Deck 5 is the
// default because it holds cards; deck 6 is empty.
PracticeSelectPresenter& OpenSelect(SingleWorld& w, int64_t deckId = 5) {
  return w.Open<PracticeSelectPresenter>(UIType::Practice_Select, [&](PracticeSelectPresenter& p) { p.Setup(Deck(deckId)); });
}

// Flattens the rows of the view into one list in display order. The pointers do not own the
// buttons and are good only while the view keeps its rows.
std::vector<PracticeSelectButtonViewItem*> Buttons(PracticeSelectPresenter& p) {
  std::vector<PracticeSelectButtonViewItem*> out;
  for (const auto& row : p.view()->itemList())
    for (const auto& button : row->opponentList()) out.push_back(button.get());
  return out;
}

// Matches on what the attribute's accessors report, not on the stored fields, so a button whose
// org is out of range is no longer found under its former org. Gives null without a match, which
// Press does not accept.
PracticeSelectButtonViewItem* Button(PracticeSelectPresenter& p, Org org, Difficulty difficulty) {
  for (PracticeSelectButtonViewItem* b : Buttons(p))
    if (b->attr()->org() == org && b->attr()->difficulty() == difficulty) return b;
  return nullptr;
}

// The highlight is the button's active object. Returning all matches, not the first, lets the
// tests prove that a new pick leaves exactly one highlighted.
std::vector<PracticeSelectButtonViewItem*> Highlighted(PracticeSelectPresenter& p) {
  std::vector<PracticeSelectButtonViewItem*> out;
  for (PracticeSelectButtonViewItem* b : Buttons(p))
    if (b->button()->ActiveObject()->activeSelf()) out.push_back(b);
  return out;
}

// Invokes the click listeners directly, so a press takes effect within the call and needs no
// pointer input or frame.
void Press(PracticeSelectButtonViewItem* button) { button->button()->Button()->onClick.Invoke(); }

TEST(PracticeSequence, DeckListThenOpponentSelectAndBackAgain) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  auto& sequence = w.Start<Vantor::PracticeSequence>(SequenceType::Practice);
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  auto* list = w.Front<Vantor::DeckListPresenter>(UIType::Deck_List);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->view()->model->place, Vantor::ConstDefines::DeckSelectPlace::PRACTICE);
  // Deck 6 has no cards, so this also shows that an empty deck may be taken into the opponent
  // select.
  list->SelectDeck(6);
  ASSERT_TRUE(w.UntilOpen(UIType::Practice_Select));
  ASSERT_TRUE(sequence.useDeck);
  EXPECT_EQ(sequence.useDeck->id, 6);
  EXPECT_EQ(w.Front<PracticeSelectPresenter>(UIType::Practice_Select)->useDeck->id, 6);
  // Closing the opponent select opens the deck list again, not the screen before it.
  w.Front<PracticeSelectPresenter>(UIType::Practice_Select)->view()->OnPressClose();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  EXPECT_FALSE(w.Front(UIType::Practice_Select));
  // Going back stays within the practice sequence: no change to another sequence has been asked
  // for.
  EXPECT_FALSE(w.Requested());
}

TEST(PracticeSelect, ButtonsShowTheirOpponentAndGreyTheOnesThatCannotBePlayed) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  PracticeSelectPresenter& p = OpenSelect(w);
  ASSERT_EQ(Buttons(p).size(), 9u);
  EXPECT_TRUE(Highlighted(p).empty()) << "nothing is chosen at first";
  w.host.Frames(5);
  for (PracticeSelectButtonViewItem* b : Buttons(p)) {
    const Org org = b->attr()->org();
    const Difficulty difficulty = b->attr()->difficulty();
    SCOPED_TRACE(std::to_string(static_cast<int>(org)) + "/" + std::to_string(static_cast<int>(difficulty)));
    // Two kinds of unplayable opponent: a missing one has no picture at all, a locked one has a
    // picture that is greyed along with its button.
    const bool missing = org == Org::REZA_ZUVAV && difficulty == Difficulty::Advanced;
    const bool locked = org == Org::RAZEVUR && difficulty == Difficulty::Advanced;
    EXPECT_FLOAT_EQ(b->grayScale()->rate(), missing || locked ? 1.0f : 0.0f);
    if (missing) {
      EXPECT_EQ(b->avatarAnchor()->childCount(), 0);
      continue;
    }
    // For example org 1 with difficulty 3 gives 13, the id the detail test expects for that
    // opponent.
    const int32_t id = 10 * static_cast<int>(org) + static_cast<int>(difficulty);
    ASSERT_TRUE(b->avatar());
    EXPECT_EQ(b->avatar()->path(), "character/stand/prefab/charstand" + std::to_string(kPictureBase + id));
    ASSERT_EQ(b->avatarAnchor()->childCount(), 1);
    // The picture carries a grey scale of its own, apart from the button's, so both rates have to
    // be checked.
    auto* picture = b->avatarAnchor()->GetChild(0).sceneObject().GetComponentInChildren<Vantor::UIGrayScale>(true);
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->rate(), locked ? 1.0f : 0.0f);
  }
}

TEST(PracticeSelect, DecideWithoutAnOpponentToasts) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  PracticeSelectPresenter& p = OpenSelect(w);
  p.view()->OnPressDecide();
  auto toast = w.Toast();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->titleText, "Practice_Opponent");
  EXPECT_EQ(toast->subText, "Practice_SelectOpponent");
  // A few frames leave time for a detail screen to open, so its absence afterwards means
  // something.
  w.host.Frames(3);
  EXPECT_FALSE(w.Front(UIType::Practice_Detail));
}

TEST(PracticeSelect, APickMovesTheHighlightUnlessTheOpponentIsLocked) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  PracticeSelectPresenter& p = OpenSelect(w);
  PracticeSelectButtonViewItem* chosen = Button(p, Org::REZA_ZUVAV, Difficulty::Intermediate);
  Press(chosen);
  ASSERT_TRUE(p.selectOpponent());
  EXPECT_EQ(p.selectOpponent()->org(), Org::REZA_ZUVAV);
  EXPECT_EQ(p.selectOpponent()->difficulty(), Difficulty::Intermediate);
  // Comparing with the whole list checks both that the pick is highlighted and that nothing else
  // is.
  EXPECT_EQ(Highlighted(p), std::vector<PracticeSelectButtonViewItem*>{chosen});
  // One locked and one missing opponent: both give the same toast, and the earlier pick and its
  // highlight stay.
  for (auto [org, difficulty] : {std::pair{Org::RAZEVUR, Difficulty::Advanced}, std::pair{Org::REZA_ZUVAV, Difficulty::Advanced}}) {
    SCOPED_TRACE(static_cast<int>(org));
    Press(Button(p, org, difficulty));
    auto toast = w.Toast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->titleText, PracticeSelectPresenter::kLockedTitle);
    EXPECT_EQ(toast->subText, PracticeSelectPresenter::kLockedText);
    EXPECT_EQ(p.selectOpponent()->org(), Org::REZA_ZUVAV);
    EXPECT_EQ(Highlighted(p), std::vector<PracticeSelectButtonViewItem*>{chosen});
    // A toast asked for while one still runs would be dropped.
    ASSERT_TRUE(w.UntilGone(UIType::Toast));
    w.host.Frames(60);
  }
}

TEST(PracticeSelect, AnAttributeOutsideItsEnumerationActsLocked) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  PracticeSelectPresenter& p = OpenSelect(w);
  PracticeSelectButtonViewItem* odd = Button(p, Org::ZUZADA, Difficulty::Novice);
  // The value 7 lies outside the enumeration, and the accessor turns it into NONE. The pointer was
  // fetched beforehand because a lookup by ZUZADA would not find this button any more.
  odd->attr()->m_Org = static_cast<Vantor::UI::PracticeSelectButtonAttr::Org>(7);
  EXPECT_EQ(odd->attr()->org(), Org::NONE);
  // The view is set up again after the attribute has changed, so that the grey rate read next
  // belongs to the new value.
  p.view()->Setup(nullptr);
  EXPECT_FLOAT_EQ(odd->grayScale()->rate(), 1.0f);
  Press(odd);
  auto toast = w.Toast();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->titleText, PracticeSelectPresenter::kLockedTitle);
  EXPECT_FALSE(p.selectOpponent());
}

TEST(PracticeSelect, DecideOpensTheDetailWithTheDeckReadAgainAndTheSelectionSurvives) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  PracticeSelectPresenter& p = OpenSelect(w);
  Press(Button(p, Org::ZUZADA, Difficulty::Advanced));
  // The deck's record is replaced (a rename) while the select is open.
  auto renamed = SingleWorld::SetPlayer(kDecks);
  // Only the new record gets the name. The presenter was opened with the old one, which keeps its
  // former name, so showing "Renamed" requires a new lookup by id.
  Deck(5)->name = "Renamed";
  p.view()->OnPressDecide();
  ASSERT_TRUE(w.UntilOpen(UIType::Practice_Detail));
  auto* detail = w.Front<PracticeDetailPresenter>(UIType::Practice_Detail);
  ASSERT_TRUE(detail);
  // Shared pointers compare by address, so an equal copy of the old record would not pass.
  EXPECT_EQ(detail->useDeck, Deck(5));
  EXPECT_EQ(detail->view()->m_DeckName->text(), "Renamed");
  EXPECT_EQ(detail->model->opponent->id, 13);
  detail->view()->OnPressClose();
  ASSERT_TRUE(w.UntilGone(UIType::Practice_Detail));
  // The detail being gone is not enough: the select must be waiting for input again before the
  // next press on it.
  ASSERT_TRUE(w.UntilSelect(p, kFrames));
  EXPECT_EQ(p.selectOpponent()->difficulty(), Difficulty::Advanced);
  EXPECT_EQ(Highlighted(p).size(), 1u);
  // No opponent is pressed this time; the detail can open only because the earlier selection was
  // kept.
  p.view()->OnPressDecide();
  ASSERT_TRUE(w.UntilOpen(UIType::Practice_Detail));
}

// The setup callback captures the parameters by reference and moves the deck out, so it has to run
// once, before this function returns. A null deck is passed on as it is.
PracticeDetailPresenter& OpenDetail(SingleWorld& w, std::shared_ptr<PlayerData::TDeck> deck,
                                    PracticeOpponent opponent = {Org::ZUZADA, Difficulty::Novice}) {
  return w.Open<PracticeDetailPresenter>(UIType::Practice_Detail, [&](PracticeDetailPresenter& p) {
    p.Setup(std::move(deck), std::make_shared<PracticeOpponent>(opponent));
  });
}

TEST(PracticeDetail, ShowsTheOpponentThePlayerAndTheDeck) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  Deck(5)->avatar_id = 3;
  Deck(5)->org1 = static_cast<int32_t>(Org::ZUZADA);
  PracticeDetailPresenter& p = OpenDetail(w, Deck(5), {Org::RAZEVUR, Difficulty::Intermediate});
  w.host.Frames(5);
  auto& v = *p.view();
  using Picture = Vantor::UI::PracticeDetailView::Picture;
  // Org 3 and difficulty 2 make id 32, which the name ends in.
  EXPECT_EQ(v.m_OpponentName->text(), "Rival32");
  EXPECT_EQ(v.picture(Picture::OpponentAvatar)->path(), "character/stand/prefab/charstand732");
  EXPECT_EQ(v.picture(Picture::OpponentTitle)->path(), "interface/prefab/itemtitlename903");
  EXPECT_EQ(v.m_PlayerName->text(), "Hero");
  EXPECT_EQ(v.picture(Picture::PlayerAvatar)->path(), "character/icon/prefab/usericon55");
  EXPECT_EQ(v.picture(Picture::PlayerTitle)->path(), "interface/prefab/itemtitlename901");
  EXPECT_EQ(v.m_DeckName->text(), "Deck5");
  EXPECT_TRUE(v.m_DeckAvatarAnchor->sceneObject().activeSelf());
  EXPECT_EQ(v.picture(Picture::DeckAvatar)->path(), "character/stand/prefab/charstand150");
  // The labels count copies, not different cards: 3 minions, 1 + 1 spells and 1 relic, six in all.
  EXPECT_EQ(v.m_MisionNum->text(), "3");
  EXPECT_EQ(v.m_SpellNum->text(), "2");
  EXPECT_EQ(v.m_RelicNum->text(), "1");
  // Four entries for six copies, since the three copies of one card share an entry.
  EXPECT_EQ(p.model->deckCardList.size(), 4u);
}

TEST(PracticeDetail, AnEmptyDeckCountsNothingAndAMissingAvatarHidesThePicture) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  // No avatar record has id 99, so the anchor is switched off and no picture is created, while the
  // counts still read 0 and not blank.
  Deck(6)->avatar_id = 99;
  PracticeDetailPresenter& p = OpenDetail(w, Deck(6));
  auto& v = *p.view();
  for (auto* label : {v.m_MisionNum.get(), v.m_SpellNum.get(), v.m_RelicNum.get()}) EXPECT_EQ(label->text(), "0");
  EXPECT_FALSE(v.m_DeckAvatarAnchor->sceneObject().activeSelf());
  EXPECT_FALSE(v.picture(Vantor::UI::PracticeDetailView::Picture::DeckAvatar));
}

TEST(PracticeDetail, TheCardBackFallsBackToSleeveOneThenHides) {
  struct Case {
    const char* name;
    int32_t sleeveId;
    bool keepSleeveOne;
    const char* shown;  // none: hidden
  };
  const Case cases[] = {
      {"its own sleeve", 5, true, "interface/prefab/itemsleeve0042"},
      {"a sleeve without a record", 77, true, "interface/prefab/itemsleeve0007"},
      {"neither", 77, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SingleWorld w;
    // Takes the first entry, sleeve one, out of the master before the screen opens, so that the
    // fallback finds nothing either.
    if (!c.keepSleeveOne)
      SingleWorld::InstallMaster([](MasterData::MasterDataSet& m) { m.m_sleeve_list->erase(m.m_sleeve_list->begin()); });
    SingleWorld::SetPlayer(kDecks);
    Deck(5)->sleeve_id = c.sleeveId;
    PracticeDetailPresenter& p = OpenDetail(w, Deck(5));
    auto& v = *p.view();
    auto* sleeve = v.picture(Vantor::UI::PracticeDetailView::Picture::Sleeve);
    // The anchor and the picture go together: with a sleeve to show the anchor is active, with
    // none it is off and the picture is null.
    EXPECT_EQ(v.m_CardbackAnchor->sceneObject().activeSelf(), c.shown != nullptr);
    if (c.shown) {
      ASSERT_TRUE(sleeve);
      EXPECT_EQ(sleeve->path(), c.shown);
    } else {
      EXPECT_FALSE(sleeve);
    }
  }
}

TEST(PracticeDetail, DecideStartsThePracticeBattleBeforeAPendingDeckCheck) {
  SingleWorld w;
  auto player = SingleWorld::SetPlayer(kDecks);
  PracticeDetailPresenter& p = OpenDetail(w, Deck(5), {Org::REZA_ZUVAV, Difficulty::Novice});
  // Both presses come before any frame runs, so the deck check is still pending when the decision
  // arrives, and the decision has to win.
  p.view()->OnPressDeckCheck();
  p.view()->OnPressDecide();
  w.host.Frames(2);
  EXPECT_FALSE(w.Front(UIType::Deck_Contents));
  ASSERT_TRUE(w.vm->cache->ContainsKey(Vantor::CacheKey::BattleMatch));
  auto entry = w.vm->cache->Get<Vantor::BattleMatchCache>(Vantor::CacheKey::BattleMatch);
  // The entry is compared as a whole, so the fields not set here must have kept their defaults
  // too. Practice id 21 stands for org 2, difficulty 1.
  Vantor::BattleMatchCache expected;
  expected.battleType = BT::Practice;
  expected.deckId = 5;
  expected.practiceId = 21;
  EXPECT_EQ(*entry, expected);
  EXPECT_EQ(player->GetSelDeckId(), 5);
  EXPECT_TRUE(player->IsPractiseMode());
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::BattleMatch);
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_EQ(w.Requested()->screenEffectType, Vantor::BattleConstDefines::ToChangeScreenEffectType(BT::Practice));
}

TEST(PracticeDetail, DeckCheckShowsTheDeckContentsAndComesBack) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  PracticeDetailPresenter& p = OpenDetail(w, Deck(5));
  p.view()->OnPressDeckCheck();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_Contents));
  w.Front<Vantor::UIPresenterBase>(UIType::Deck_Contents)->Close(nullptr, false);
  ASSERT_TRUE(w.UntilGone(UIType::Deck_Contents));
  w.host.Frames(2);
  // Back in WaitSelect the detail takes input again, and looking at the deck has not started a
  // battle.
  EXPECT_TRUE(p.selectState()->IsState(static_cast<int>(PracticeDetailPresenter::State::WaitSelect)));
  EXPECT_FALSE(w.Requested());
}

TEST(PracticeDetail, ADeckThatIsGoneClosesTheScreenAtOnce) {
  SingleWorld w;
  SingleWorld::SetPlayer(kDecks);
  PracticeSelectPresenter& select = OpenSelect(w);
  Press(Button(select, Org::ZUZADA, Difficulty::Novice));
  // The player now has only deck 6, so the new lookup of deck 5 on deciding finds nothing.
  SingleWorld::SetPlayer({{6, {}}});
  select.view()->OnPressDecide();
  w.host.Frames(3);
  ASSERT_TRUE(w.UntilGone(UIType::Practice_Detail));
  // The select has taken over the failed lookup as a null deck, yet it returns to waiting, and no
  // battle match was stored.
  EXPECT_FALSE(select.useDeck);
  EXPECT_TRUE(select.selectState()->IsState(static_cast<int>(PracticeSelectPresenter::State::WaitSelect)));
  EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::BattleMatch));
}

TEST(PracticeModeSelect, FastOpenOnlyWhenAskedAndEachModeItsSequence) {
  struct Case {
    bool fast;
    // A pointer to the view's handler lets one loop body press a different button in each case.
    void (Vantor::UI::PracticeModeSelectView::*press)();
    std::optional<SequenceType> next;  // none: the chooser closes
  };
  using V = Vantor::UI::PracticeModeSelectView;
  const Case cases[] = {{true, &V::OnPressPractice, SequenceType::Practice},
                        {false, &V::OnPressPuzzle, SequenceType::Puzzle},
                        {false, &V::OnPressCancel, std::nullopt}};
  for (const Case& c : cases) {
    SingleWorld w;
    auto& p = w.Open<PracticeModeSelectPresenter>(UIType::PracticeMode_Select, [&](PracticeModeSelectPresenter& s) { s.Setup(c.fast); });
    EXPECT_EQ(p.view()->m_Animator->GetBool("FastOpen"), c.fast);
    (p.view()->*c.press)();
    w.host.Frames(2);
    if (!c.next) {
      EXPECT_TRUE(w.UntilGone(UIType::PracticeMode_Select));
      EXPECT_FALSE(w.Requested());
      // There is no sequence to compare for cancel, and reading the empty optional below would be
      // undefined.
      continue;
    }
    ASSERT_TRUE(w.Requested());
    EXPECT_EQ(w.Requested()->nextSequenceType, *c.next);
    EXPECT_FALSE(w.Requested()->force);
  }
}

TEST(PracticeModeSelect, AModeUnderItsLimitToasts) {
  for (auto [type, title] : {std::pair{Vantor::ActionLimitType::BATTLE_PRACTICE, "ActionLimit_BattlePractice"},
                             std::pair{Vantor::ActionLimitType::BATTLE_PUZZLE, "ActionLimit_Puzzle"}}) {
    SCOPED_TRACE(title);
    SingleWorld w;
    // The limit runs from the current test time to 5 later, so it is in force when the mode is
    // pressed.
    SingleWorld::InstallMaster([&](MasterData::MasterDataSet& m) { m.m_action_limit_list->push_back(Limit(type, kNow, kNow + 5)); });
    auto& p = w.Open<PracticeModeSelectPresenter>(UIType::PracticeMode_Select, [](PracticeModeSelectPresenter& s) { s.Setup(false); });
    p.OnPressPracticeMode(type == Vantor::ActionLimitType::BATTLE_PUZZLE ? Vantor::UIEvent::PracticeType::Puzzle
                                                                         : Vantor::UIEvent::PracticeType::Practice);
    auto toast = w.Toast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->titleText, title);
    EXPECT_EQ(toast->subText, "closed now");
    // A refused mode must leave no flag behind, or the chooser could still act on it in a later
    // frame.
    EXPECT_EQ(p.m_Flag.GetFlag(), 0);
  }
}

}  // namespace practice_test
