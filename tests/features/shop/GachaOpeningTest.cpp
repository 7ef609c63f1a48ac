/*
 * Plays the pack opening screen from the tap prompt to the result, with made-up draws in place of
 * a server's answer. OpeningWorld supplies cards, sleeves, sound and local settings; Open builds
 * the draw and the presenter, and the other helpers act as the player by touching cards and
 * pressing buttons. The tests follow the presenter's state machine: WaitTap, WaitAnimation,
 * WaitCardsOpen, then WaitNext between packs or WaitEnd after the last. The helpers that reach
 * into the view need the screen to have created it, so tests wait for a state or for the view
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/SoundManager.h"
#include "data/player/PlayerLocalDataConfig.h"
#include "data/player/PlayerLocalDataManager.h"
#include "data/player/SystemConfig.h"
#include "features/shop/gacha/GachaLayouts.h"
#include "features/shop/gacha/GachaPresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/common/BackgroundArt.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/Legibility.h"
#include "ui/presenter/BackKeyObserver.h"
#include "PackWorld.h"

namespace {

using namespace pack_test;
using Vantor::GachaPresenter;
using Vantor::RareType;
using Vantor::UIType;
using State = GachaPresenter::State;
using Spin = Vantor::GachaSpin::GachaSpinResult;

// A pack of gacha 1: card ids with their new marks.
using PackSpec = std::vector<std::pair<int32_t, bool>>;

// Cards 1x common, 2x uncommon, 3x rare, 4x legendary (ids 11..14, 21..24, ...), sleeves 1 to 3 of gacha 1 with
// asset ids 101 to 103, and the pack opening over its real template.
struct OpeningWorld : PackWorld {
  // The card id tells the rarity: rare 3 and n 2 give card 32. Card 99 stands outside that scheme
  // with an unknown rarity. Gachas and cards are filled in before Apply, and gacha 1 is the only
  // gacha.
  OpeningWorld() {
    gachas = {PackGacha(1)};
    for (int rare = 1; rare <= 4; ++rare)
      for (int n = 1; n <= 4; ++n) cards.push_back(PackCard(rare * 10 + n, static_cast<RareType>(rare)));
    cards.push_back(PackCard(99, RareType::UNKNOWN));
    Apply();
    AddSleeves(1, 3);
    vm->playerLocalData = local;
    vm->soundManager = sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
    // Voices play only in Japanese, from the sound object Initialize makes.
    texts->currentLanguage = Korvet::nsLanguageType::JAPANESE;
    sound->Initialize();
  }
  // Compares whole lines, so the kind of sound, the sheet and the cue must all match.
  bool Requested(const std::string& line) const {
    return std::find(sound->requests.begin(), sound->requests.end(), line) != sound->requests.end();
  }

  // Writes the shortcut setting before the presenter exists, so the screen sees it from the start.
  // Each inner list becomes one pack of the result, in order; an empty outer list gives a result
  // with no packs. The returned reference is to the presenter held in screen, so a second call
  // would replace it.
  GachaPresenter& Open(const std::vector<PackSpec>& packs, bool shortcut = false) {
    local->GetConfig()->systemConfig()->shortcutGacha = shortcut;
    auto result = std::make_shared<Vantor::GachaSpin::Result>();
    Vantor::GachaSpin::PackList list = std::vector<std::optional<std::vector<std::shared_ptr<Spin>>>>{};
    for (const PackSpec& pack : packs) {
      std::vector<std::shared_ptr<Spin>> drawn;
      for (auto [id, isNew] : pack) {
        auto card = std::make_shared<Spin>();
        card->product_id = id;
        card->is_new = isNew;
        drawn.push_back(card);
      }
      list->emplace_back(drawn);
    }
    result->result_list = list;
    screen = Vantor::MakeNode<GachaPresenter>(*ui, nullptr, Vantor::UISetting{});
    screen->SetUiType(UIType::Shop_Gacha);
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr&) { closed = true; });
    screen->Setup(1, result);
    return *screen;
  }
  // In the state, and its entering step run.
  bool In(State s, int frames = 600) {
    // A closed screen ends the wait at once instead of using up all the frames, and then counts as
    // a failure even if the state was reached before. The extra frame lets the entering step run,
    // so buttons and slots are set when the caller looks at them.
    const bool reached = host.RunUntil(
        [&] { return closed || (screen && screen->selectState() && screen->selectState()->IsState(static_cast<int>(s))); },
        frames);
    host.Frame();
    return reached && !closed;
  }
  Vantor::GachaView& View() const { return *screen->view(); }
  Vantor::GachaCardView& Slot(size_t i) const { return *View().m_GachaCardItems.at(i); }
  // Skips the opening: the cards rise at once.
  void SkipToCards() {
    // Goes by way of the tap because a skip while still in WaitTap closes the screen instead. A
    // failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(In(State::WaitTap));
    View().GetComponent<kit::gesture::TapGesture>()->RaiseTapped();
    ASSERT_TRUE(In(State::WaitAnimation));
    View().OnPressSkip();
    ASSERT_TRUE(In(State::WaitCardsOpen));
  }
  void Touch(size_t i) {
    eng::ui::PointerEventData e;
    Slot(i).OnPointerEnter(e);
  }
  void Leave(size_t i) {
    eng::ui::PointerEventData e;
    Slot(i).OnPointerExit(e);
  }
  // Touches every shown card that waits, one at a time, until all are open.
  bool TurnAll() {
    // Passes over slots the pack does not fill and cards that turn by themselves. Each card is
    // left again once open, since only one touched card turns at a time. Returns false when a card
    // stays shut for 200 frames, as one of unknown rarity would.
    for (size_t i = 0; i < View().m_GachaCardItems.size(); ++i) {
      if (!Slot(i).sceneObject().activeSelf() || Slot(i).gachaCard.m_IsAuto) continue;
      Touch(i);
      if (!host.RunUntil([&] { return Slot(i).m_GachaCardAnimation->m_IsOpen; }, 200)) return false;
      Leave(i);
    }
    return true;
  }
  // Counts the notify_action requests sent since the world was made, so a second skip in the same
  // world gives 2. The path is looked for both with its slash escaped and plain; either form adds
  // one for that request.
  int Skips() {
    int n = 0;
    for (const auto& r : host.web().requests()) {
      const std::string body = r.text();
      n += body.find("player%2Fnotify_action") != std::string::npos || body.find("player/notify_action") != std::string::npos;
    }
    return n;
  }
  bool Preloaded(const std::string& path) const { return screen->preloadResources.count(path) > 0; }

  std::shared_ptr<Vantor::PlayerLocalDataManager> local = std::make_shared<Vantor::PlayerLocalDataManager>();
  Vantor::NodeRef<Vantor::SoundManager> sound;
  Vantor::NodeRef<GachaPresenter> screen;
  // Set by the onClose listener and not cleared by Open, so each opening needs its own world.
  bool closed = false;
};

TEST(GachaOpening, EachPackButTheLastOffersTheNextAndTheLastTheResult) {
  for (int packs : {1, 3}) {
    SCOPED_TRACE(packs);
    OpeningWorld w;
    // Three cards per pack leave the fourth slot unused, which the check after SkipToCards relies
    // on.
    std::vector<PackSpec> draw(static_cast<size_t>(packs), PackSpec{{11, false}, {21, false}, {31, false}});
    w.Open(draw);
    w.SkipToCards();
    EXPECT_FALSE(w.Slot(3).sceneObject().activeSelf());
    // Runs for every pack but the last: not at all for one pack, twice for three. The last pack is
    // turned after the loop, where WaitEnd is expected in place of WaitNext.
    for (int pack = 0; pack + 1 < packs; ++pack) {
      ASSERT_TRUE(w.TurnAll());
      ASSERT_TRUE(w.In(State::WaitNext));
      EXPECT_TRUE(w.View().m_NextButton->sceneObject().activeSelf());
      w.View().OnPressNext();
      ASSERT_TRUE(w.In(State::WaitCardsOpen));
      // packCount counts from zero, so it is 1 while the second pack is shown.
      EXPECT_EQ(w.screen->packCount, pack + 1);
    }
    ASSERT_TRUE(w.TurnAll());
    ASSERT_TRUE(w.In(State::WaitEnd));
    EXPECT_FALSE(w.View().m_NextButton->sceneObject().activeSelf());
    EXPECT_TRUE(w.View().m_CompleteButton->sceneObject().activeSelf());
    // The log counts packs from one. With a single pack neither line may appear, so the comparison
    // checks both presence and absence.
    EXPECT_EQ(w.host.log().Contains("次のパックへ:1→2"), packs == 3);
    EXPECT_EQ(w.host.log().Contains("次のパックへ:2→3"), packs == 3);
    w.View().OnPressComplete();
    ASSERT_TRUE(w.host.RunUntil([&] { return w.closed; }));
    EXPECT_TRUE(w.host.log().Contains("終わり"));
  }
}

// The tap prompt and the skip, next and result buttons lie inside the portrait screen, each button saying what it
// does in the text table's words, readable on its art.
TEST(GachaOpening, ThePromptAndTheLabelledButtonsLieInsideTheScreen) {
  OpeningWorld w;
  w.texts->texts["Common_Skip"] = "Skip";
  w.texts->texts["Gacha_NextButton"] = "Next";
  w.texts->texts["Gacha_ResultButton"] = "Results";
  w.Open({{{11, false}}});
  // Waits for the view and its state machine only; the layout can be measured without playing the
  // opening.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.screen->view() != nullptr && w.screen->selectState(); }));
  Vantor::GachaView& view = w.View();
  const auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  const eng::Rect screen = rectOf(view.sceneObject());
  // Confirms the screen has its portrait width before anything is measured against it.
  ASSERT_NEAR(screen.width, 720, 1);
  ASSERT_NE(view.uiGachaAnimationMaster(), nullptr);
  EXPECT_TRUE(legibility::Inside(rectOf(*view.uiGachaAnimationMaster()->m_PanelButton), screen));
  struct Labelled {
    Vantor::CommonButtonViewItem* button;
    const char* label;
  };
  for (const Labelled& b : {Labelled{view.m_SkipButton.get(), "Skip"}, Labelled{view.m_NextButton.get(), "Next"},
                            Labelled{view.m_CompleteButton.get(), "Results"}}) {
    ASSERT_NE(b.button, nullptr);
    SCOPED_TRACE(b.label);
    EXPECT_TRUE(legibility::Inside(rectOf(b.button->sceneObject()), screen));
    EXPECT_EQ(b.button->Label()->text(), b.label);
    // The next button is hidden outside WaitNext, so the buttons are switched on by hand before
    // their labels are judged. An empty string from Problems means nothing was found.
    b.button->sceneObject().SetActive(true);
    EXPECT_EQ(legibility::Problems(*b.button->Label(), b.button->ButtonImage()->color()), "");
  }
}

// A card turns by itself only if the shortcut is on, the card is already owned and it is not
// legendary. In the pack below that picks the first three; the new common fails on being new and
// the owned legend on its rarity.
TEST(GachaOpening, TheShortcutTurnsOwnedCardsAloneAndNewLegendsAlwaysWait) {
  // Owned common, uncommon and rare; a new common; an owned and a new legend.
  const PackSpec pack = {{11, false}, {21, false}, {31, false}, {12, true}, {41, false}, {42, true}};
  struct Case {
    bool shortcut;
    std::vector<bool> automatic;
    bool ownedLegendPreloaded;
  };
  for (const Case& c : {Case{true, {true, true, true, false, false, false}, false},
                        Case{false, {false, false, false, false, false, false}, true}}) {
    SCOPED_TRACE(c.shortcut);
    OpeningWorld w;
    w.Open({pack}, c.shortcut);
    // A new legend's cut-in is loaded with either setting, while that of the owned legend is
    // loaded only with the shortcut off.
    EXPECT_TRUE(w.Preloaded("gacha/card/prefab/gachalegendcard_42"));
    EXPECT_EQ(w.Preloaded("gacha/card/prefab/gachalegendcard_41"), c.ownedLegendPreloaded);
    for (const char* sleeve : {"interface/prefab/itemsleeve0101", "interface/prefab/itemsleeve0103"})
      EXPECT_TRUE(w.Preloaded(sleeve)) << sleeve;
    EXPECT_TRUE(w.Preloaded("interface/prefab/itemsleeve0102"));  // the rare card's
    w.SkipToCards();
    for (size_t i = 0; i < pack.size(); ++i) EXPECT_EQ(w.Slot(i).gachaCard.m_IsAuto, c.automatic[i]) << i;
    // The card back follows the rarity: the legend in slot 4 gets asset id 103 and the rare in
    // slot 2 gets 102, the same numbers that end the sleeve paths above.
    EXPECT_EQ(w.Slot(4).gachaCard.m_CardBackId, 103);
    EXPECT_EQ(w.Slot(2).gachaCard.m_CardBackId, 102);
    // The automatic cards open without a touch; the others wait for one.
    w.host.Seconds(2.5);
    for (size_t i = 0; i < pack.size(); ++i)
      EXPECT_EQ(w.Slot(i).m_GachaCardAnimation->m_IsOpen, c.automatic[i]) << i;
    // The cards that wait keep the screen in this state even after the automatic ones have opened.
    EXPECT_TRUE(w.screen->selectState()->IsState(static_cast<int>(State::WaitCardsOpen)));
    ASSERT_TRUE(w.TurnAll());
    EXPECT_TRUE(w.In(State::WaitEnd));
  }
}

TEST(GachaOpening, OneTouchedCardWaitsAtATimeAndAnUnknownRarityNeverTurns) {
  OpeningWorld w;
  w.Open({{{31, false}, {41, false}, {99, false}}});
  w.SkipToCards();
  int rares = 0, legends = 0;
  w.View().m_OnTurnRareCard.AddListener([&](Vantor::GachaCardView*) { ++rares; });
  w.View().m_OnTurnLegendCard.AddListener([&](Vantor::GachaCardView*) { ++legends; });
  // Both cards are touched before a frame runs, so they compete. The rare in slot 0 turns and
  // reaches End, while the legend in slot 1 stays in Open: touched, but not turned.
  w.Touch(0);
  w.Touch(1);
  w.host.Frames(3);
  EXPECT_EQ(rares, 1);
  EXPECT_EQ(legends, 0);
  EXPECT_EQ(w.Slot(0).cardState(), Vantor::GachaCardView::State::End);
  EXPECT_EQ(w.Slot(1).cardState(), Vantor::GachaCardView::State::Open);
  // Leaving a card that has not turned puts it back to Wait, and a fresh touch then turns it.
  // Without going back to Wait, the second touch would not show that a card can be tried again.
  w.Leave(1);
  w.host.Frames(2);
  EXPECT_EQ(w.Slot(1).cardState(), Vantor::GachaCardView::State::Wait);
  w.Touch(1);
  w.host.Frames(3);
  EXPECT_EQ(legends, 1);
  EXPECT_EQ(w.Slot(1).cardState(), Vantor::GachaCardView::State::End);
  // The clerk speaks for the rare and the legend.
  EXPECT_TRUE(w.Requested("PlayVoice:VoiceVarerid:Varerid012"));
  EXPECT_TRUE(w.Requested("PlayVoice:VoiceVarerid:Varerid013"));

  // Card 99 is touched with no other card in its way, so only its rarity can hold it back. As it
  // never opens, the screen cannot move on to WaitEnd.
  w.Touch(2);
  w.host.Seconds(2);
  EXPECT_NE(w.Slot(2).cardState(), Vantor::GachaCardView::State::End);
  EXPECT_FALSE(w.Slot(2).m_GachaCardAnimation->m_IsOpen);
  EXPECT_TRUE(w.screen->selectState()->IsState(static_cast<int>(State::WaitCardsOpen)));
}

// A new legendary card shows its cut-in (Shop_GachaLegendCard with the card's image id) before it turns; a
// legendary card whose cut-in is not there turns at once, as every other card does.
TEST(GachaOpening, ANewLegendShowsItsCutInFirstAndTurnsWhenItHasPlayed) {
  OpeningWorld w;
  const std::string path = "gacha/card/prefab/gachalegendcard_42";
  // Registers a cut-in for card 42 only. Card 43 is just as new and legendary, so the missing
  // prefab is the only thing that sets the two apart.
  eng::Engine::Current().Service<eng::PrefabRegistry>().Add(path, [](eng::PrefabBuilder& b) {
    b.Root("LegendCutIn").Rect(eng::Anchor::StretchAll).Add<Vantor::GachaLegendCardView>();
  });
  w.ui->factoryTypes = {UIType::Shop_GachaLegendCard};
  w.Open({{{42, true}, {43, true}, {31, false}}});
  w.SkipToCards();
  int legends = 0;
  w.View().m_OnTurnLegendCard.AddListener([&](Vantor::GachaCardView*) { ++legends; });
  w.Touch(0);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Count(UIType::Shop_GachaLegendCard) == 1; }, 60));
  // Last gives the presenter the screen opened for slot 0; the turn event must not have been
  // raised by then.
  auto* cutIn = w.ui->Last<Vantor::GachaLegendCardPresenter>(UIType::Shop_GachaLegendCard);
  ASSERT_NE(cutIn, nullptr);
  EXPECT_EQ(legends, 0);  // the card waits behind its cut-in
  EXPECT_NE(w.Slot(0).cardState(), Vantor::GachaCardView::State::End);
  w.Touch(2);  // no other card turns meanwhile
  w.host.Frames(2);
  EXPECT_NE(w.Slot(2).cardState(), Vantor::GachaCardView::State::End);
  // Nothing is pressed here: the cut-in ends by itself and the card then turns without another
  // touch.
  ASSERT_TRUE(w.host.RunUntil([&] { return legends == 1; }, 300));
  EXPECT_EQ(w.Slot(0).cardState(), Vantor::GachaCardView::State::End);
  // Card 43's cut-in has no asset: it turns without one.
  w.Leave(2);
  w.Touch(1);
  ASSERT_TRUE(w.host.RunUntil([&] { return legends == 2; }, 30));
  // Still the one from card 42, so card 43 turned without opening a cut-in at all.
  EXPECT_EQ(w.ui->Count(UIType::Shop_GachaLegendCard), 1);
}

// The demo's cut-in bundle names the built-in builder with the card's picture and name: the cut-in a new
// legendary card opens reads as one (its heading, the card's name, the line that it goes on by itself, its
// picture's path), stands for its clip's length and only then lets the card turn.
TEST(GachaOpening, ALegendCutInFromItsBundleTemplateNamesTheCardAndStandsForItsClip) {
  OpeningWorld w;
  const std::string path = "gacha/card/prefab/gachalegendcard_42";
  std::string error;
  // Builds the prefab from the named builder and its two parameters, then places it under the path
  // the screen asks for. The name and picture checked below can therefore only have come from
  // these parameters.
  auto made = eng::Engine::Current().Service<eng::PrefabRegistry>().Build(
      Vantor::kGachaLegendCardBuilder, {{"art", "character/card/texture1024/42"}, {"name", "Elder Wyrm's Shade"}},
      "gachalegendcard_42", &error);
  ASSERT_NE(made, nullptr) << error;
  w.host.AddTestAsset(path, made);
  w.ui->factoryTypes = {UIType::Shop_GachaLegendCard};
  w.Open({{{42, true}, {31, false}}});
  w.SkipToCards();
  int legends = 0;
  w.View().m_OnTurnLegendCard.AddListener([&](Vantor::GachaCardView*) { ++legends; });
  w.Touch(0);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Count(UIType::Shop_GachaLegendCard) == 1; }, 60));
  auto* cutIn = w.ui->Last<Vantor::GachaLegendCardPresenter>(UIType::Shop_GachaLegendCard);
  ASSERT_NE(cutIn, nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return cutIn->view() != nullptr; }, 30));
  eng::SceneObject& root = cutIn->view()->sceneObject();
  // Gives null for a missing node, and phrase below turns that into an empty string, so a changed
  // template fails a comparison instead of crashing the test.
  const auto find = [&](const char* name) {
    eng::Transform* t = root.transform().Find(name);
    return t ? &t->sceneObject() : nullptr;
  };
  const auto phrase = [&](const char* name) {
    eng::SceneObject* node = find(name);
    auto* localized = node ? node->GetComponent<kit::loc::LocalizedText>() : nullptr;
    return localized ? localized->phraseName() : std::string();
  };
  // The heading and the hint are checked by their phrase keys, so they do not depend on the
  // language; the card's name is checked as plain text because it comes from the bundle.
  EXPECT_EQ(phrase("Title"), "Gacha_LegendCard_Title");
  EXPECT_EQ(phrase("Hint"), "Gacha_LegendCard_Hint");
  eng::SceneObject* name = find("CardName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<eng::ui::Text>()->text(), "Elder Wyrm's Shade");
  eng::SceneObject* art = find("Art");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->GetComponent<Vantor::BackgroundArt>()->path, "character/card/texture1024/42");

  // Stops half a second short of the clip's length, when the card must still be waiting. The 120
  // frames allowed afterwards cover the rest of the clip and the turn.
  w.host.Seconds(Vantor::kGachaLegendCardSeconds - 0.5f);
  EXPECT_EQ(legends, 0) << "the card turned before its cut-in had played";
  EXPECT_EQ(w.ui->Count(UIType::Shop_GachaLegendCard), 1);
  ASSERT_TRUE(w.host.RunUntil([&] { return legends == 1; }, 120));
  EXPECT_EQ(w.Slot(0).cardState(), Vantor::GachaCardView::State::End);
}

TEST(GachaOpening, SkipClosesBeforeTheOpeningAndJumpsToTheCardsDuringIt) {
  {
    OpeningWorld w;
    w.Open({{{11, false}}});
    ASSERT_TRUE(w.In(State::WaitTap));
    // Nothing has been tapped yet, so the skip ends the whole screen. The server is still told,
    // and exactly once.
    w.View().OnPressSkip();
    ASSERT_TRUE(w.host.RunUntil([&] { return w.closed; }, 10));
    EXPECT_TRUE(w.host.RunUntil([&] { return w.Skips() == 1; }, 30));
  }
  {
    OpeningWorld w;
    w.Open({{{11, false}, {21, false}}});
    ASSERT_TRUE(w.In(State::WaitTap));
    w.View().GetComponent<Vantor::BackKeyObserver>()->Exec();  // the back key taps the screen
    ASSERT_TRUE(w.In(State::WaitAnimation, 30));
    EXPECT_TRUE(w.Requested("PlaySe:SE:Gacha"));
    // Lets the clip run for a second, so that the stop and the return to time 0 checked below are
    // real changes.
    w.host.Seconds(1.0);
    auto* director = w.View().uiGachaAnimationMaster()->playableDirector();
    EXPECT_TRUE(director->isPlaying());
    w.View().OnPressSkip();
    ASSERT_TRUE(w.In(State::WaitCardsOpen, 5));
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0);
    EXPECT_TRUE(w.host.RunUntil([&] { return w.Skips() == 1; }, 30));
    // Gives the cards time to reach their places. The position is read from the slot's parent,
    // which is the object laid out by the master's x and y lists.
    w.host.Seconds(2);
    const auto& master = *w.View().uiGachaAnimationMaster();
    const eng::Vector3 at = w.Slot(0).transform().parent()->localPosition();
    EXPECT_NEAR(at.x, master.cardposXList[0], 0.05f);
    EXPECT_NEAR(at.y, master.cardposYList[0], 0.05f);
    // Once the cards are out a skip closes the screen with them face down.
    w.View().OnPressSkip();
    // The second skip in this world, so the count of notices goes from 1 to 2.
    ASSERT_TRUE(w.host.RunUntil([&] { return w.closed; }, 10));
    EXPECT_TRUE(w.host.RunUntil([&] { return w.Skips() == 2; }, 30));
  }
}

TEST(GachaOpening, TheChancesAreWholePercentsOverTheWholeDraw) {
  // Seeds the generator the same way for each rate, so every run compares the same 400 random
  // numbers with a different threshold. Runs for 37.9 and 37 must then match exactly, which shows
  // the fraction is dropped, while 38 must differ in at least one roll.
  auto rolls = [](float rate) {
    eng::Random::InitState(11);
    std::vector<bool> out;
    for (int i = 0; i < 400; ++i) out.push_back(GachaPresenter::Roll(rate));
    return out;
  };
  const auto always = rolls(100), never = rolls(0), truncated = rolls(37.9f), whole = rolls(37), next = rolls(38);
  EXPECT_EQ(std::count(always.begin(), always.end(), true), 400);
  EXPECT_EQ(std::count(never.begin(), never.end(), true), 0);
  EXPECT_EQ(truncated, whole);
  EXPECT_NE(truncated, next);

  // The only legend is in the second pack; the first pack's model rolls the cut-in all the same.
  OpeningWorld w;
  w.Open({{{11, false}, {12, false}}, {{41, false}, {13, false}}});
  ASSERT_TRUE(w.In(State::WaitTap));
  Vantor::GachaView& view = w.View();
  // Chances of 100 and 0 leave nothing to luck, so the flags depend only on the chances and on
  // which rarities are in the draw.
  view.m_ViewDataAsset = {100, 0, 100};
  auto first = w.screen->CreateGachaViewModel(view);
  EXPECT_TRUE(first->m_NaviCharacterCutInLegendary);
  EXPECT_FALSE(first->m_DeskObjRare);
  EXPECT_FALSE(first->m_KeyCenterImageRare);  // no rare card in the draw
  EXPECT_TRUE(w.host.log().Contains("レジェンド有り:True") || w.host.log().Contains("レジェンド有り:true"));
}

TEST(GachaOpening, ShortPacksAndAnEmptyDrawStillComplete) {
  {
    OpeningWorld w;
    // The second pack is shorter than the first, so a slot used once has to be cleared again. Slot
    // 2 must be hidden, and slot 1 must hold card 21 in place of card 12.
    w.Open({{{11, false}, {12, false}, {13, false}}, {{14, false}, {21, false}}});
    w.SkipToCards();
    ASSERT_TRUE(w.TurnAll());
    ASSERT_TRUE(w.In(State::WaitNext));
    w.View().OnPressNext();
    ASSERT_TRUE(w.In(State::WaitCardsOpen));
    EXPECT_FALSE(w.Slot(2).sceneObject().activeSelf());
    EXPECT_EQ(w.Slot(1).gachaCard.m_CardId, 21);
    ASSERT_TRUE(w.TurnAll());
    EXPECT_TRUE(w.In(State::WaitEnd));
  }
  {
    OpeningWorld w;
    // With no packs there is nothing to tap, so the screen has to close without any input.
    w.Open({});
    ASSERT_TRUE(w.host.RunUntil([&] { return w.closed; }));
  }
  {
    // A gacha without its record: the default template, and cards without backs.
    OpeningWorld w;
    // Makes the presenter directly because Open always uses gacha 1. Gacha 5 is not among the
    // world's records, yet the view must still come up, with 0 as the card back.
    auto screen = Vantor::MakeNode<GachaPresenter>(*w.ui, nullptr, Vantor::UISetting{});
    auto result = std::make_shared<Vantor::GachaSpin::Result>();
    auto card = std::make_shared<Spin>();
    card->product_id = 11;
    result->result_list = std::vector<std::optional<std::vector<std::shared_ptr<Spin>>>>{
        std::vector<std::shared_ptr<Spin>>{card}};
    screen->Setup(5, result);
    ASSERT_TRUE(w.host.RunUntil([&] { return screen->view() != nullptr && screen->selectState(); }));
    EXPECT_EQ(screen->view()->m_GachaCardItems[0]->gachaCard.m_CardBackId, 0);
    // Counts instead of only searching, so the message may not be repeated for each card or
    // sleeve.
    EXPECT_EQ(w.host.log().Count("no gacha record for id 5: the default view, no card backs"), 1u);
  }
}

}  // namespace
