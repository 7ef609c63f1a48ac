/*
 * Drives the card detail screen by calling its view's press and flick handlers, then compares what
 * the view shows with what the presenter holds. A test builds a DetailWorld, opens the screen
 * through Open, which returns once the screen takes input or its wait runs out, and reads the
 * widgets through View(). Slides, loads and closing take time, so the tests run frames until a
 * condition holds. The master data, the player data and the registered screens are global and the
 * world's destructor clears them, so two worlds must not overlap; tests that need a second one end
 * the first in an inner block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/deck/detail/CardDetailWorld.h"
#include "features/deck/detail/CardDisassembly.h"
#include "features/deck/detail/CardGenerate.h"
#include "features/deck/detail/CardScalingPresenter.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "support/KeyTexts.h"
#include "support/Legibility.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using namespace Vantor::DetailTests;
using Vantor::CardDetailPresenter;
using Vantor::CardDetailView;
using Vantor::NodeRef;
using Vantor::UIType;
namespace CardTests = Vantor::CardTests;
using Direction = Vantor::UIEvent::FlickDirection;

// The most frames a wait may run. RunUntil gives false when its condition has not come true by
// then, so a stuck load or slide fails the test instead of hanging it.
constexpr int kFrames = 300;

// The figure's current motion name; empty while none plays.
std::string Motion(CardDetailView& view) {
  // The figure arrives after the screen opens, so each link may still be null. Giving an empty
  // name then lets a wait poll this from the first frame.
  Vantor::ActorAnimation* anim = view.m_MinionItem->actorAnimation();
  if (!anim || !anim->skeletonGraphic() || !anim->skeletonGraphic()->state()) return "";
  // Only track 0 is read, and it has no entry while nothing plays.
  auto entry = anim->skeletonGraphic()->state()->GetCurrent(0);
  return entry ? entry->name : "";
}

TEST(CardDetailScreen, OneCardShowsNoArrowsAndIgnoresFlicksAndArrows) {
  DetailWorld w;
  // With no list passed, Open hands Setup an empty one, so there is no neighbour to move to.
  CardDetailPresenter& screen = w.Open(Place::HOME, DetailWorld::Model(CardTests::kMinion, 1));
  CardDetailView& view = w.View();
  EXPECT_FALSE(w.On(view.m_LeftArrow.get()));
  EXPECT_FALSE(w.On(view.m_RightArrow.get()));
  int changes = 0;
  screen.onChangeCard.AddListener([&](const ModelPtr&) { ++changes; });
  view.Flick(Direction::Left);
  view.Flick(Direction::Right);
  view.OnPressLeftArrow();
  view.OnPressRightArrow();
  // A slide raises its change notice frames after the press, so a wrongly started one needs time
  // to show before the count is read.
  w.host.Frames(30);
  EXPECT_EQ(screen.cardDetailFlag.flag, 0u);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(screen.model->cardId, CardTests::kMinion);
  EXPECT_TRUE(w.On(view.m_DetailArea.get()));
}

TEST(CardDetailScreen, ALeftFlickOnTheFirstOfThreeShowsTheSecondAfterTheSlide) {
  DetailWorld w;
  std::vector<ModelPtr> list = {DetailWorld::Model(CardTests::kMinion, 1), DetailWorld::Model(CardTests::kSpell, 1),
                                DetailWorld::Model(CardTests::kRelic, 1)};
  CardDetailPresenter& screen = w.Open(Place::HOME, list[0], list);
  CardDetailView& view = w.View();
  EXPECT_FALSE(w.On(view.m_LeftArrow.get()));
  EXPECT_TRUE(w.On(view.m_RightArrow.get()));
  std::vector<ModelPtr> changed;
  bool slidIn = false;
  // The alpha is read inside the callback because the test only regains control later, when it
  // could no longer tell what the page looked like at the moment of the notice.
  screen.onChangeCard.AddListener([&](const ModelPtr& m) {
    changed.push_back(m);
    // Raised only once the page is back in its place.
    slidIn = view.m_FlickModalAnimation->CanvasGroup()->alpha == 1.0f;
  });
  view.Flick(Direction::Left);
  // The details are hidden within the flick call itself, before any frame runs; the change notice
  // must not have come even one frame later.
  EXPECT_FALSE(w.On(view.m_DetailArea.get()));
  w.host.Frame();
  EXPECT_TRUE(changed.empty());
  // Must stop here on failure, since changed[0] is read below.
  ASSERT_TRUE(w.host.RunUntil([&] { return !changed.empty(); }, kFrames));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], list[1]);
  EXPECT_TRUE(slidIn);
  EXPECT_EQ(screen.cardIndex, 1);
  EXPECT_EQ(view.m_NameText->text(), "card20");
  // Index 1 of 0 to 2 has a card on both sides, so both arrows show; at index 0 only the right one
  // does.
  EXPECT_TRUE(w.On(view.m_LeftArrow.get()));
  EXPECT_TRUE(w.On(view.m_RightArrow.get()));
  EXPECT_TRUE(w.On(view.m_DetailArea.get()));
  // The left arrow goes back to the first.
  view.OnPressLeftArrow();
  ASSERT_TRUE(w.host.RunUntil([&] { return changed.size() == 2; }, kFrames));
  EXPECT_EQ(changed[1], list[0]);
  EXPECT_FALSE(w.On(view.m_LeftArrow.get()));
}

// The same card with 0 copies is opened in two places: the card list brings the craft parts and
// hides enlarge, the deck contents do the opposite.
TEST(CardDetailScreen, DeckCardListPlaceShowsTheCraftPartsAndHidesEnlargeForAnUnownedCard) {
  {
    DetailWorld w;
    CardDetailPresenter& screen = w.Open(Place::DECK_CARDLIST, DetailWorld::Model(CardTests::kMinion, 0));
    CardDetailView& view = w.View();
    ASSERT_TRUE(screen.cardGeneratePresenter);
    ASSERT_TRUE(screen.cardDisassemblyPresenter);
    // The two presenters exist as soon as the screen is open, but their views come later, and the
    // parent checks below dereference them.
    EXPECT_TRUE(w.host.RunUntil(
        [&] { return screen.cardGeneratePresenter->view() && screen.cardDisassemblyPresenter->view(); }, kFrames));
    EXPECT_EQ(screen.cardGeneratePresenter->view()->transform().parent(), view.m_CraftAnchor.get());
    EXPECT_EQ(screen.cardDisassemblyPresenter->view()->transform().parent(), view.m_DisassemblyAnchor.get());
    EXPECT_TRUE(w.On(view.m_GenerateArea.get()));
    EXPECT_TRUE(w.On(view.m_ButtonArea.get()));
    EXPECT_FALSE(w.On(view.m_SearchArea.get()));
    EXPECT_FALSE(w.On(view.m_ScaleButton.get()));
    // Calls the handler although its button is hidden, to show that the handler itself refuses: no
    // flag is set, and after three frames this screen is still in front and selectable.
    view.OnPressScale();
    EXPECT_EQ(screen.cardDetailFlag.flag, 0u);
    w.host.Frames(3);
    EXPECT_EQ(screen.uiState(), Vantor::UIPresenterState::SELECT);
    EXPECT_EQ(w.controller->GetFront(), &screen);
  }
  DetailWorld other;
  CardDetailPresenter& contents = other.Open(Place::DECK_CONTENTS, DetailWorld::Model(CardTests::kMinion, 0));
  EXPECT_TRUE(other.On(other.View().m_ScaleButton.get()));
  EXPECT_FALSE(contents.cardGeneratePresenter);
  EXPECT_FALSE(other.On(other.View().m_ButtonArea.get()));
}

TEST(CardDetailScreen, EnlargeNeedsAColouredOwnedCardOnlyInItsFourPlaces) {
  struct Case {
    Place place;
    int32_t num;
    bool gray;
    bool shown;
  };
  // Rows one and two differ only in grey: two copies in the recipe are refused when grey and
  // allowed when coloured. Row three is coloured but has 0 copies, so it is refused. The last row
  // is grey with 0 copies and still shows the button, because the gacha result does not apply the
  // rule.
  const Case cases[] = {{Place::DECK_RECIPE, 2, true, false},
                        {Place::DECK_RECIPE, 2, false, true},
                        {Place::CARD_LIST, 0, false, false},
                        {Place::DECK_RECIPE_SEARCH, 1, false, true},
                        {Place::GACHA_RESULT, 0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    // A fresh world for each row, so no screen or player data carries over from the one before.
    DetailWorld w;
    w.Open(c.place, DetailWorld::Model(CardTests::kSpell, c.num, c.gray));
    EXPECT_EQ(w.On(w.View().m_ScaleButton.get()), c.shown);
  }
}

TEST(CardDetailScreen, EnlargeOpensTheScalingScreenAndWaitsForIt) {
  DetailWorld w;
  CardDetailPresenter& screen = w.Open(Place::CARD_LIST, DetailWorld::Model(CardTests::kSpell, 1));
  w.View().OnPressScale();
  w.host.Frame();
  // The cast gives null if another screen is in front, which the next line catches.
  auto* scaling = dynamic_cast<Vantor::CardScalingPresenter*>(w.controller->GetFront());
  ASSERT_TRUE(scaling);
  EXPECT_EQ(scaling->model.card->GetId(), CardTests::kSpell);
  // The detail's own model is built as Type_03; the enlarged one has to ask for Type_01.
  EXPECT_EQ(scaling->model.size, Vantor::ConstDefines::CardDisplayType::Type_01);
  // The detail stays in this state for as long as the scaling screen is open and returns to
  // WaitSelect only after the close below.
  EXPECT_EQ(screen.selectState()->GetState(), static_cast<int>(CardDetailPresenter::State::ScalingCard));
  // The scaling screen has to be ready for input before its close is pressed.
  ASSERT_TRUE(w.UntilSelect(*scaling, kFrames));
  scaling->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil(
      [&] { return screen.selectState()->IsState(static_cast<int>(CardDetailPresenter::State::WaitSelect)); },
      kFrames));
}

TEST(CardDetailScreen, TwoMotionPressesInOneFrameAdvanceOneMotionAndTheVoicePlaysAtOnce) {
  DetailWorld w;
  w.Open(Place::HOME, DetailWorld::Model(CardTests::kMinion, 1));
  CardDetailView& view = w.View();
  // Open does not wait for the figure, so its animation can still be null here.
  ASSERT_TRUE(w.host.RunUntil([&] { return view.m_MinionItem->actorAnimation() != nullptr; }, kFrames));
  EXPECT_TRUE(w.On(view.m_MinionItem.get()));
  EXPECT_EQ(Motion(view), "01-idling");
  // The log may already hold requests from opening; counting them first limits the search to what
  // the press adds.
  const size_t before = w.sound->requests.size();
  view.OnPressVoice();
  EXPECT_EQ(view.voice().cueSheet(), "Voice0");
  // A match at position 0 means the request starts with PlayVoice. No frame runs between the press
  // and this check, so a voice put off to the next frame would be missed.
  const bool played =
      std::any_of(w.sound->requests.begin() + static_cast<std::ptrdiff_t>(before), w.sound->requests.end(),
                  [](const std::string& r) { return r.find("PlayVoice") == 0; });
  EXPECT_TRUE(played || !w.sound->CanPlayVoice());
  // Both presses fall before a frame runs and count as one step, from idling to Attack. Were each
  // counted, the figure would already be at Special.
  view.OnPressMotion();
  view.OnPressMotion();
  w.host.Frames(3);
  EXPECT_EQ(view.m_MinionItem->nowAnimationType, ActorAnimeType::Attack);
  EXPECT_EQ(Motion(view), "04-attack");
  // Setting, Moving and the motions the figure lacks are skipped; after the last one the cycle comes round.
  view.OnPressMotion();
  w.host.Frames(2);
  EXPECT_EQ(view.m_MinionItem->nowAnimationType, ActorAnimeType::Special);
  // The special motion lasts 0.2 seconds, then the figure idles again by itself. nowAnimationType
  // keeps Special, so the next press goes on from there and comes round to Attack.
  ASSERT_TRUE(w.host.RunUntil([&] { return Motion(view) == "01-idling"; }, kFrames));
  EXPECT_EQ(view.m_MinionItem->nowAnimationType, ActorAnimeType::Special);
  view.OnPressMotion();
  w.host.Frames(2);
  EXPECT_EQ(view.m_MinionItem->nowAnimationType, ActorAnimeType::Attack);
}

TEST(CardDetailScreen, AnUnownedFigureIsGreyAndAnArrowEmptiesIt) {
  DetailWorld w;
  std::vector<ModelPtr> list = {DetailWorld::Model(CardTests::kMinion, 0), DetailWorld::Model(CardTests::kSpell, 1)};
  w.Open(Place::HOME, list[0], list);
  CardDetailView& view = w.View();
  // Zero copies give the full grey rate.
  EXPECT_FLOAT_EQ(view.m_MinionItem->material->GetFloat("_GrayscaleRate"), 1.0f);
  view.OnPressRightArrow();
  EXPECT_FALSE(w.On(view.m_MinionItem.get()));
  // The rate goes back to 0 in the same call that hides the figure, so grey does not stay on the
  // material for the next card.
  EXPECT_FLOAT_EQ(view.m_MinionItem->material->GetFloat("_GrayscaleRate"), 0.0f);
}

TEST(CardDetailScreen, TextsTribesCoverAndSkillOrder) {
  {
    DetailWorld w;
    // Set before Open, because the type line is checked right after it with no further frame.
    w.texts->texts["Card_Type_Minion"] = "Minion";
    w.Open(Place::HOME, DetailWorld::Model(CardTests::kMinion, 1));
    CardDetailView& view = w.View();
    EXPECT_EQ(view.m_NameText->text(), "card10");
    EXPECT_EQ(view.m_CardTypeText->text(), "Minion");
    EXPECT_EQ(view.m_TribeText->text(), "Beast,Knight");
    EXPECT_TRUE(w.On(view.m_TribeGroup.get()));
    EXPECT_TRUE(w.On(view.m_VoiceButton.get()));
    EXPECT_TRUE(w.On(view.m_NoSkillObject.get()));
    EXPECT_EQ(view.coverPrefab().path(), Vantor::PathUtility::GetDeckDetailCoverPrefabPath(Vantor::Org::ZUZADA));
  }

  // Passives first, then actives, then counters, the hidden one left out, each loaded after the last.
  {
    DetailWorld s;
    s.Open(Place::HOME, DetailWorld::Model(CardTests::kSkilled, 1));
    CardDetailView& skilled = s.View();
    ASSERT_TRUE(s.host.RunUntil(
        [&] {
          // Rows load one after another, so once the sixth has its entity all do, and the loop
          // below may dereference each. The size is tested first because back() on an empty list
          // is undefined.
          const auto& items = skilled.skillItemList();
          return items.size() == 6 && items.back()->entity() != nullptr;
        },
        kFrames));
    std::vector<std::string> names;
    for (const auto& item : skilled.skillItemList()) names.push_back(item->entity()->m_skillNameText->text());
    EXPECT_EQ(names, (std::vector<std::string>{"Swift", "Ward", "Aura", "Slash", "Riposte", "Thorns"}));
    EXPECT_FALSE(s.On(skilled.m_NoSkillObject.get()));
    // Index 3 is Slash, the first row after the three passives, and it uses the active skills'
    // prefab.
    EXPECT_EQ(skilled.skillItemList()[3]->path(), "appinterface/prefabparts/basedetailcardskillactiveset");
  }

  // A spell's skills all start at once, in list order; no tribes, no voice.
  DetailWorld p;
  p.Open(Place::HOME, DetailWorld::Model(CardTests::kSpell, 1));
  CardDetailView& spell = p.View();
  // Needs no wait, since both items exist once the screen is open; the count is asserted because
  // index 0 is read next.
  ASSERT_EQ(spell.skillItemList().size(), 2u);
  EXPECT_EQ(spell.skillItemList()[0]->path(), "appinterface/prefabparts/basedetailcardskillspellset");
  EXPECT_FALSE(p.On(spell.m_TribeGroup.get()));
  EXPECT_FALSE(p.On(spell.m_VoiceButton.get()));
}

// The detail's picture stacked its skill rows over each other, cut a description after its first line ("Cannot
// be blocked by"), wrote its texts in 14-unit type and showed an arrow without words: the rows stand one under
// another, a description reads whole in wrapped lines, the texts are sized for the canvas and each arrow says where
// it goes.
TEST(CardDetailScreen, SkillRowsStackAndReadWholeAndTheArrowsAreCaptioned) {
  DetailWorld w;
  Vantor::testkit::UseDemoEnglish(*w.texts);
  w.Open(Place::HOME, DetailWorld::Model(CardTests::kSkilled, 1));
  CardDetailView& view = w.View();
  ASSERT_TRUE(w.host.RunUntil(
      [&] {
        const auto& items = view.skillItemList();
        return items.size() == 6 && items.back()->entity() != nullptr;
      },
      kFrames));
  Vantor::CardSkillViewItem& first = *view.skillItemList()[0]->entity();
  // Replaces the description with one long enough to wrap, so a text cut after its first line
  // would be noticed.
  first.m_skillDescriptionText->SetText("Cannot be blocked by minions with Guard. When it attacks, draw a card.");
  w.host.Frames(2);
  // Positions are only final after a layout pass; measuring the rows before it could read stale
  // rectangles.
  eng::ui::Canvas::ForceUpdateCanvases();
  const eng::Color ground(0.06f, 0.07f, 0.11f, 1);
  // Problems gives an empty string when it finds none; comparing with that makes a failure print
  // what it found.
  EXPECT_EQ(legibility::Problems(*first.m_skillDescriptionText, ground), "");
  EXPECT_EQ(legibility::Problems(*first.m_skillNameText, ground), "");
  // Starts at infinity so the first row passes wherever it stands. World y grows upward, so each
  // later row's top may pass the bottom of the row above by at most 0.5: under a bottom of 100, a
  // top of 100.4 passes and 101 fails.
  float above = std::numeric_limits<float>::infinity();
  for (const auto& item : view.skillItemList()) {
    const eng::Rect row = legibility::WorldRect(*item->entity()->sceneObject().rectTransform());
    EXPECT_LE(row.yMax(), above + 0.5f) << item->entity()->m_skillNameText->text();
    EXPECT_GT(row.height, 0);
    above = row.yMin();
  }
  for (const eng::ui::Text* text : {view.m_NameText.get(), view.m_CardTypeText.get(), view.m_OrgNameText.get()})
    EXPECT_GE(text->fontSize(), 18) << text->sceneObject().name();
  // The arrows (hidden for this one card) carry their words.
  const std::pair<eng::SceneObject*, const char*> arrows[] = {{view.m_LeftArrow.get(), "Prev"},
                                                              {view.m_RightArrow.get(), "Next"}};
  for (const auto& [arrow, word] : arrows) {
    // Looked up by child name and read as data, so it works although the arrows are inactive for a
    // single card.
    const eng::Transform* label = arrow->transform().Find("Label");
    ASSERT_NE(label, nullptr) << arrow->name();
    const auto* text = label->sceneObject().GetComponent<eng::ui::Text>();
    ASSERT_NE(text, nullptr) << arrow->name();
    EXPECT_EQ(text->text(), word);
    EXPECT_GE(text->fontSize(), 18);
  }
}

// A unit's voice button says what it plays (it showed a blank frame).
TEST(CardDetailScreen, AUnitsVoiceButtonIsCaptioned) {
  DetailWorld m;
  Vantor::testkit::UseDemoEnglish(*m.texts);
  m.Open(Place::HOME, DetailWorld::Model(CardTests::kMinion, 1));
  ASSERT_TRUE(m.On(m.View().m_VoiceButton.get()));
  EXPECT_EQ(m.View().m_VoiceButton->m_Label->text(), "Voice");
}

TEST(CardDetailScreen, AChangeNoticeUpdatesEveryDustAndReplacesOnlyItsCard) {
  DetailWorld w;
  std::vector<ModelPtr> list = {DetailWorld::Model(CardTests::kMinion, 1), DetailWorld::Model(CardTests::kSpell, 1),
                                DetailWorld::Model(CardTests::kRelic, 1)};
  CardDetailPresenter& screen = w.Open(Place::HOME, list[0], list);
  // The player data is switched before the notice goes out, so whatever reads the dust from here
  // on finds 345 instead of the 0 the world started with.
  DetailWorld::SetPlayer({{CardTests::kRelic, 2}}, 345);
  auto changed = DetailWorld::Model(CardTests::kRelic, 2);
  w.vm->subscription->Notify(changed);
  ASSERT_EQ(screen.models.size(), 3u);
  // The same objects stay in the list for the other two cards, yet their dust is 345 below: they
  // are updated in place, and only the relic's entry is exchanged for the notified model.
  EXPECT_EQ(screen.models[0], list[0]);
  EXPECT_EQ(screen.models[1], list[1]);
  EXPECT_EQ(screen.models[2], changed);
  for (const auto& m : screen.models) EXPECT_EQ(m->dust, 345);
  EXPECT_EQ(screen.model, list[0]);
  // The shown card is not the changed one, but its dust text is rewritten during the notice,
  // without a frame.
  EXPECT_EQ(w.View().m_DustNumText->text(), "345");
}

TEST(CardDetailScreen, SearchClosesWithTheCardAndCloseWithNoAnswer) {
  {
    DetailWorld w;
    CardDetailPresenter& screen = w.Open(Place::DECK_RECIPE_SEARCH, DetailWorld::Model(CardTests::kSpell, 1));
    EXPECT_TRUE(w.On(w.View().m_SearchArea.get()));
    // Closing destroys the screen some frames later, so a plain reference could dangle; this one
    // tests false once the node is gone.
    NodeRef<CardDetailPresenter> held(&screen);
    w.View().OnPressSearch();
    w.host.Frame();
    ASSERT_TRUE(held);
    // Search leaves a CardDetail answer carrying the shown card's id, unlike the plain close
    // below, which leaves the shared closeOneSelf answer.
    auto* answer = dynamic_cast<Vantor::UIAnswer::CardDetail*>(held->uiAnswer().get());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->searchCardId, CardTests::kSpell);
  }

  DetailWorld c;
  CardDetailPresenter& closing = c.Open(Place::HOME, DetailWorld::Model(CardTests::kSpell, 1));
  NodeRef<CardDetailPresenter> kept(&closing);
  c.View().OnPressCloseButton();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->uiAnswer(), Vantor::UIAnswer::closeOneSelf);
  // The answer is readable right after the press; the screen itself goes within the following
  // frames, which turns the reference false.
  EXPECT_TRUE(c.host.RunUntil([&] { return !kept; }, kFrames));
}

}  // namespace
