#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/direction/cutin/BattleCutInActivePresenter.h"
#include "battle/direction/cutin/BattleCutInLayouts.h"
#include "cards/CardView.h"
#include "data/master/MCard.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/screens/UIPresenterFactory.h"

namespace {

using namespace Vantor;

struct CutInScreenWorld : dialog_test::DialogWorld {
  CutInScreenWorld() {
    eng::PrefabRegistry& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    layouts::RegisterBattleCutInActiveViewLayout(registry);
    layouts::RegisterBattleCutInActiveViewLayout(registry, "BattleCutInActiveNoLock", 0);
    registry.Add("character/stand/prefab/charstand5", [](eng::PrefabBuilder& b) { b.Root("Stand5"); });
    registry.Add("character/stand/storyprefab/storystand5", [](eng::PrefabBuilder& b) { b.Root("Story5"); });
    RegisterBattleCutInScreens();
  }
  ~CutInScreenWorld() { UIPresenterFactory::Unregister(UIType::Battle_CutInActive); }

  static std::shared_ptr<MasterData::MCard> Card(int32_t cardType) {
    auto card = std::make_shared<MasterData::MCard>();
    card->id = 100011010;
    card->card_type = cardType;
    card->image_id = 5;
    return card;
  }

  BattleCutInActivePresenter* Open(const std::string& name, int32_t cardType, bool isSpell) {
    auto* presenter = dynamic_cast<BattleCutInActivePresenter*>(controller->Create(UIType::Battle_CutInActive));
    EXPECT_NE(presenter, nullptr);
    if (!presenter) return nullptr;
    presenter->Setup(name, Card(cardType), "神速の一撃", isSpell);
    return presenter;
  }
};

TEST(ActiveCutInScreenTest, AUnitShowsItsStandingPictureAndTheSkillSetAndGoesStraightToSelect) {
  CutInScreenWorld w;
  BattleCutInActivePresenter* p = w.Open(layouts::kBattleCutInActiveViewName, 1, false);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->HasUIFlag(UIPresenterFlag::HaltInitialize));
  EXPECT_TRUE(p->HasUIFlag(UIPresenterFlag::HaltEnter));
  ASSERT_TRUE(w.UntilSelect(*p, 10));
  w.host.Frames(3);
  BattleCutInActiveView* view = p->view();
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(p->controllLockDuration, 0.8f);
  EXPECT_EQ(view->skillName()->text(), "神速の一撃");
  EXPECT_EQ(view->characterAnchor()->childCount(), 1);
  EXPECT_EQ(view->characterAnchor()->GetChild(0).sceneObject().name().rfind("Stand5", 0), 0u);
  EXPECT_FALSE(view->card()->activeSelf());
  EXPECT_TRUE(view->icon()->activeSelf());
  EXPECT_FALSE(view->spellObjects()[0]->activeSelf());
  EXPECT_TRUE(view->skillObjects()[0]->activeSelf());
  EXPECT_EQ(view->cardAnchor()->childCount(), 0);
}

TEST(ActiveCutInScreenTest, ASpellShowsItsCardFaceAndAnotherTypeOnlyTheTexts) {
  CutInScreenWorld w;
  BattleCutInActivePresenter* spell = w.Open(layouts::kBattleCutInActiveViewName, 2, true);
  ASSERT_TRUE(w.UntilSelect(*spell, 10));
  w.host.Frames(3);
  BattleCutInActiveView* view = spell->view();
  EXPECT_FALSE(view->icon()->activeSelf());
  EXPECT_TRUE(view->card()->activeSelf());
  EXPECT_EQ(view->cardAnchor()->childCount(), 1);
  EXPECT_EQ(view->characterAnchor()->childCount(), 0);
  CardView* face = view->cardPrefab().entity();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(&face->transform().parent()->sceneObject(), &view->cardAnchor()->sceneObject());
  EXPECT_EQ(face->place(), ConstDefines::CardDetailPlace::BATTLE);
  EXPECT_EQ(face->model().size, ConstDefines::CardDisplayType::Type_01);
  EXPECT_TRUE(face->model().ignoreCardBack);
  EXPECT_EQ(face->model().num, 0);
  EXPECT_EQ(face->model().card.get(), view->cardPrefab().card().get());
  EXPECT_TRUE(view->spellObjects()[0]->activeSelf());
  EXPECT_FALSE(view->skillObjects()[0]->activeSelf());

  BattleCutInActivePresenter* other = w.Open(layouts::kBattleCutInActiveViewName, 4, false);
  ASSERT_TRUE(w.UntilSelect(*other, 10));
  w.host.Frames(3);
  EXPECT_EQ(other->view()->cardAnchor()->childCount(), 0);
  EXPECT_EQ(other->view()->characterAnchor()->childCount(), 0);
  EXPECT_TRUE(other->view()->icon()->activeSelf());
  EXPECT_EQ(other->view()->skillName()->text(), "神速の一撃");
}

TEST(ActiveCutInScreenTest, TheStoryPictureFlagPicksTheStoryStandingPicture) {
  CutInScreenWorld w;
  auto prefab = eng::Engine::Current().Service<eng::PrefabRegistry>().Get(
      std::string("battle/cutin/prefabs/") + layouts::kBattleCutInActiveViewName);
  ASSERT_NE(prefab, nullptr);
  for (const auto& [story, expected] : {std::pair{false, "Stand5"}, std::pair{true, "Story5"}}) {
    auto* view = eng::Instantiate(*prefab, w.ui).GetComponent<BattleCutInActiveView>();
    ASSERT_NE(view, nullptr);
    view->m_UseStoryPicture = story;
    view->Setup(CutInScreenWorld::Card(1), "x", false);
    w.host.Frames(3);
    ASSERT_EQ(view->characterAnchor()->childCount(), 1) << story;
    EXPECT_EQ(view->characterAnchor()->GetChild(0).sceneObject().name().rfind(expected, 0), 0u) << story;
  }
}

// The close never ends here (a controller with one idle state plays no close clip), so the screen stays in
// LEAVE.
void CloseAndHold(CutInScreenWorld& w, BattleCutInActivePresenter& p) {
  ASSERT_TRUE(w.UntilSelect(p, 10));
  auto idle = std::make_shared<eng::anim::AnimatorController>();
  idle->baseLayer().AddState("Idle");
  p.view()->animator()->SetController(idle);
  p.Close(nullptr, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return p.uiState() == UIPresenterState::LEAVE; }, 10));
}

TEST(ActiveCutInScreenTest, CompletionWaitsForTheLockTimeInLeaveOrForTheKill) {
  CutInScreenWorld w;
  BattleCutInActivePresenter* locked = w.Open(layouts::kBattleCutInActiveViewName, 1, false);
  ASSERT_NE(locked, nullptr);
  EXPECT_FALSE(locked->IsCompleted());
  // Only the time spent leaving counts, not the time shown.
  ASSERT_TRUE(w.UntilSelect(*locked, 10));
  const double dt = w.host.frameLength();
  w.host.Frames(static_cast<int>(1.2 / dt));
  EXPECT_FALSE(locked->IsCompleted());
  CloseAndHold(w, *locked);
  EXPECT_FALSE(locked->IsCompleted());
  int frames = 0;
  while (!locked->IsCompleted() && frames < 200) {
    w.host.Frame();
    ++frames;
  }
  EXPECT_GT(frames * dt, 0.8 - 2 * dt);
  EXPECT_LT(frames * dt, 0.8 + 4 * dt);
  EXPECT_EQ(locked->uiState(), UIPresenterState::LEAVE);

  BattleCutInActivePresenter* free = w.Open("BattleCutInActiveNoLock", 1, false);
  CloseAndHold(w, *free);
  EXPECT_FLOAT_EQ(free->controllLockDuration, 0);
  w.host.Frames(120);
  EXPECT_FALSE(free->IsCompleted());
  free->Kill();
  EXPECT_TRUE(free->IsCompleted());
}

TEST(ActiveCutInScreenTest, ANameReachingOutsideTheCutInFolderIsRefusedBeforeAnyLoad) {
  for (const char* name : {"../x", "/abs", "a..b", "a b", "", "dir\\x"}) EXPECT_FALSE(BattleCutInActivePresenter::IsPlainAssetName(name)) << name;
  for (const char* name : {"BattleCutInActive", "cut_in/Active01"}) EXPECT_TRUE(BattleCutInActivePresenter::IsPlainAssetName(name)) << name;

  CutInScreenWorld w;
  BattleCutInActivePresenter* p = w.Open("../../secret", 1, false);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w.host.log().Count("refused cut-in name", eng::LogType::Error), 1u);
  EXPECT_EQ(w.host.log().Count("battle/cutin/prefabs/"), 0u);
  EXPECT_TRUE(p->IsKilled());
  EXPECT_FALSE(p->HasUIFlag(UIPresenterFlag::HaltInitialize));
  EXPECT_EQ(p->viewBase(), nullptr);
  EXPECT_TRUE(p->IsCompleted());
}

}  // namespace
