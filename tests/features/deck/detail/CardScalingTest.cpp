/*
 * Opens the card enlargement screen on test master data and checks what it shows, how its buttons
 * react and how it closes; a last test checks that the deck screens are registered. Each test
 * builds a world first, because its constructor fills the static registries that creating the
 * screen and looking up the card rely on. The tests then call the view's press handlers directly
 * and run frames before checking which nodes are active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/CardPoolManager.h"
#include "cards/CardView.h"
#include "cards/CardWorld.h"
#include "data/master/MasterDataManager.h"
#include "features/deck/DeckScreens.h"
#include "features/deck/detail/CardScalingPresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace {

using Vantor::CardScalingPresenter;
using Vantor::CardScalingView;
using Vantor::NodeRef;
using Vantor::UIType;

constexpr int kScalingFrames = 200;

// The screen over its template with the card pool, the card size table and the cards of the card tests.
struct ScalingWorld : dialog_test::DialogWorld {
  // The canvas comes before the pool manager, which takes its transform as parent. Master data
  // must be in place before Open, which looks the card up there.
  ScalingWorld() {
    tw::settings().autoPlay = true;
    vm->cardSizeData = Vantor::CardTests::SizeTable(12);
    eng::SceneObject& canvas = eng::CreateObject("PoolCanvas", nullptr, true);
    vm->cardPoolManager = Vantor::MakeNode<Vantor::CardPoolManager>(*vm, &canvas.transform());
    Vantor::RegisterDeckScreens();
    texts->texts["Card_ChangeIllust"] = "Illust";
    texts->texts["Common_Back"] = "Back";
    Vantor::MasterDataManager::Create();
    Vantor::MasterDataManager::SetMasterDataSet(Vantor::CardTests::CardWorld::BuildMaster());
    // The stand prefab is a bare root node, enough to be counted as a child of the stand anchor.
    // Its path is the one the minion's stand is expected to ask for.
    eng::Engine::Current().Service<eng::PrefabRegistry>().Add("character/stand/storyprefab/storystand10",
                                                             [](eng::PrefabBuilder& b) { b.Root("Stand10"); });
  }
  // Master data and screen registrations are reached through static calls, so they would outlive
  // this object and reach the next test if they were not undone here.
  ~ScalingWorld() {
    Vantor::MasterDataManager::SetMasterDataSet(nullptr);
    for (UIType type : Vantor::DeckScreenTypes()) Vantor::UIPresenterFactory::Unregister(type);
  }

  // Returns after two waits, each bounded by kScalingFrames: one through UntilSelect, one for the
  // card face, which the tests dereference at once. The presenter is stored before the waits
  // because Face reads it while the frames run.
  CardScalingPresenter& Open(int32_t cardId) {
    auto* made = dynamic_cast<CardScalingPresenter*>(controller->Create(UIType::Card_DetailScaling, false));
    Vantor::CardViewModel model;
    model.card = Vantor::MasterDataManager::MasterDataSet()->GetCard(cardId);
    model.num = 1;
    model.size = Vantor::ConstDefines::CardDisplayType::Type_01;
    presenter = made;
    EXPECT_TRUE(made);
    made->Setup(model);
    EXPECT_TRUE(UntilSelect(*made, kScalingFrames));
    EXPECT_TRUE(host.RunUntil([this] { return Face() != nullptr; }, kScalingFrames));
    return *made;
  }
  CardScalingView& View() { return *presenter->view(); }
  // Polled while the card loads, so it yields null as long as the presenter, its view or the card
  // entity is not there.
  Vantor::CardView* Face() {
    CardScalingView* v = presenter ? presenter->view() : nullptr;
    return v ? v->cardPrefab().entity() : nullptr;
  }
  static bool On(const eng::Component* c) { return c && c->sceneObject().activeSelf(); }

  NodeRef<CardScalingPresenter> presenter;
};

TEST(CardScalingScreen, OpensOnTheEnlargedFaceWithoutButtons) {
  ScalingWorld w;
  CardScalingPresenter& screen = w.Open(Vantor::CardTests::kMinion);
  CardScalingView& view = w.View();
  EXPECT_EQ(screen.type, CardScalingView::Type::Card);
  Vantor::CardView* face = w.Face();
  EXPECT_EQ(face->place(), Vantor::ConstDefines::CardDetailPlace::CARD_DETAIL_SCALING);
  EXPECT_EQ(face->model().card->GetId(), Vantor::CardTests::kMinion);
  EXPECT_EQ(face->transform().parent(), view.m_CardAnchor.get());
  EXPECT_FALSE(face->m_cardNameText->sceneObject().activeSelf());
  EXPECT_TRUE(w.On(view.m_CardAnchor.get()));
  EXPECT_FALSE(w.On(view.m_StandAnchor.get()));
  // The stand's path is already set while its anchor is hidden, so the stand is chosen on opening
  // and not on the first change.
  EXPECT_EQ(view.standPrefab().path(), "character/stand/storyprefab/storystand10");
  EXPECT_FALSE(w.On(view.m_ChangeButton.get()));
  EXPECT_FALSE(w.On(view.m_BackButton.get()));
  EXPECT_EQ(view.m_ChangeButton->m_Label->text(), "Illust");
  EXPECT_EQ(view.m_BackButton->m_Label->text(), "Back");
}

TEST(CardScalingScreen, FooterPressesFlipTheBackButtonOnly) {
  ScalingWorld w;
  w.Open(Vantor::CardTests::kMinion);
  CardScalingView& view = w.View();
  // The back button starts hidden, so three presses show, hide and show it again.
  const bool expected[] = {true, false, true};
  for (bool shown : expected) {
    view.OnPressFooter();
    w.host.Frame();
    EXPECT_EQ(w.On(view.m_BackButton.get()), shown);
    EXPECT_FALSE(w.On(view.m_ChangeButton.get()));
  }
}

TEST(CardScalingScreen, ChangeSwitchesBetweenCardAndStandThroughTheSameHandles) {
  ScalingWorld w;
  CardScalingPresenter& screen = w.Open(Vantor::CardTests::kMinion);
  CardScalingView& view = w.View();
  // The handle's address and the face pointer are kept to prove that a change of mode only hides
  // the card: both must be the same afterwards.
  Vantor::ManagedCard* card = &view.cardPrefab();
  Vantor::CardView* face = w.Face();
  view.OnPressChange();
  w.host.Frames(2);
  EXPECT_EQ(screen.type, CardScalingView::Type::Stand);
  EXPECT_FALSE(w.On(view.m_CardAnchor.get()));
  EXPECT_TRUE(w.On(view.m_StandAnchor.get()));
  EXPECT_EQ(view.m_StandAnchor->childCount(), 1);
  EXPECT_EQ(&view.cardPrefab(), card);
  EXPECT_EQ(w.Face(), face);
  view.OnPressChange();
  w.host.Frames(2);
  EXPECT_EQ(screen.type, CardScalingView::Type::Card);
  EXPECT_TRUE(w.On(view.m_CardAnchor.get()));
  EXPECT_FALSE(w.On(view.m_StandAnchor.get()));
  EXPECT_EQ(view.m_StandAnchor->childCount(), 1);
}

TEST(CardScalingScreen, ASpellLoadsNoStandAndItsStandModeIsEmpty) {
  ScalingWorld w;
  w.Open(Vantor::CardTests::kSpell);
  CardScalingView& view = w.View();
  EXPECT_TRUE(view.standPrefab().path().empty());
  view.OnPressChange();
  w.host.Frames(2);
  EXPECT_TRUE(w.On(view.m_StandAnchor.get()));
  EXPECT_EQ(view.m_StandAnchor->childCount(), 0);
}

TEST(CardScalingScreen, BackClosesWithNoAnswer) {
  ScalingWorld w;
  CardScalingPresenter& screen = w.Open(Vantor::CardTests::kMinion);
  // A second reference, expected to empty once the presenter is gone. The answer has to be read
  // while the presenter still lives, one frame after the press; the wait below then watches the
  // reference empty.
  NodeRef<CardScalingPresenter> held(&screen);
  w.View().OnPressClose();
  w.host.Frame();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->uiAnswer(), Vantor::UIAnswer::closeOneSelf);
  EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, kScalingFrames));
}

TEST(DeckScreens, EveryDeckScreenHasARowAndNoneIsPending) {
  ScalingWorld w;
  const auto types = Vantor::DeckScreenTypes();
  EXPECT_EQ(types.size(), 40u);
  EXPECT_EQ(std::count(types.begin(), types.end(), UIType::Deck_Share), 0);
  for (UIType type : types) EXPECT_TRUE(Vantor::UIPresenterFactory::Has(type)) << static_cast<int>(type);
  // Creation is checked besides registration, since a type can have a row and still lead to a
  // PendingPresenter.
  for (UIType type : {UIType::Deck_Code, UIType::Deck_RecipeDetail, UIType::Deck_RecipeShare, UIType::Deck_RecipeCardGenerate})
    EXPECT_FALSE(dynamic_cast<Vantor::PendingPresenter*>(w.controller->Create(type, false))) << static_cast<int>(type);
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  for (const char* path : {"character/card/prefab/HD/char_card", "appinterface/prefabparts/basecardskillspellset",
                           "appinterface/prefabparts/commoninfluenceicon3", "appinterface/prefab/uicard_cardscaling"})
    EXPECT_TRUE(registry.Contains(path)) << path;
}

}  // namespace
