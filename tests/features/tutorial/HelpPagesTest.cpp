/*
 * Checks the help pages, the guide menu and the tips pages by pressing their view buttons on a
 * simulated host. Presenters are built directly by Make, and Selecting runs frames until a view is
 * there and takes input; pressing earlier would reach a view that may not exist yet. From there
 * the tests follow the effects outwards: requests recorded by the world, screens opened through
 * its UI controller, the shared cache, and events passed from a child screen to its parent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "features/home/menu/MenuCache.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/GuidePresenter.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "features/tutorial/TutorialFlowWorld.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/ReadableLayouts.h"

namespace helppages_test {

using namespace tutorialflow_test;
using Vantor::CacheKey;
using Vantor::SubTutorialType;
using AnswerType = Vantor::UIAnswer::SystemDialog::AnswerType;

template <class P>
Vantor::NodeRef<P> Make(FlowWorld& w, UIType type) {
  // The presenter is made without going through the controller, so its UI type has to be set by
  // hand.
  auto made = Vantor::MakeNode<P>(*w.ui, nullptr, Vantor::UISetting{});
  made->SetUiType(type);
  return made;
}

template <class P>
bool Selecting(FlowWorld& w, const Vantor::NodeRef<P>& p) {
  // The reference and the view are tested before selectState, since either may be empty while
  // frames run. The result is false if the limit of 200 is reached first.
  return w.host.RunUntil([&] { return p && p->view() && p->selectState(); }, 200);
}

bool IsRead(SubTutorialType type) {
  auto player = Vantor::PlayerDataManager::PlayerDataSet();
  // Absent player data counts as unread.
  return player && player->IsReadSubTutorial(static_cast<int32_t>(type));
}

// ---- help pages

TEST(SubTutorialPage, OnlyAnUnreadPageIsReportedAndThePageClosesEitherWay) {
  struct Case {
    const char* what;
    SubTutorialType type;
    bool fails;
    size_t reports;
  };
  // The unread type appears twice, so the two rows differ only in whether the report succeeds. The
  // report is sent in both; a page already read sends none.
  const Case cases[] = {
      {"already read", SubTutorialType::ShopPack, false, 0},
      {"unread", SubTutorialType::DeckEdit, false, 1},
      {"unread, the report fails", SubTutorialType::DeckEdit, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlowWorld w;
    // A failed read takes the current sequence's handling of the status.
    auto sequence = w.StartProbe(Vantor::SequenceType::Home);
    if (c.fails) w.answers["sub_tutorial/read"] = [](const std::string&) { return Failure(); };
    bool closed = false;
    auto page = Make<Vantor::SubTutorialPresenter>(w, UIType::SubTutorial);
    page->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
    page->Setup(c.type);
    ASSERT_TRUE(Selecting(w, page));
    page->view()->OnPressClose();
    // Success ends in the close event and failure in a dialog, so one wait covers both outcomes
    // and the branches below tell them apart.
    ASSERT_TRUE(w.host.RunUntil([&] { return closed || w.Dialog() != nullptr; }, 200));
    // A failure is the sequence's: its dialog, then the title, which closes every screen.
    if (c.fails) {
      EXPECT_FALSE(closed);
      EXPECT_NE(w.Dialog(), nullptr);
    } else {
      ASSERT_TRUE(closed);
    }
    const auto reports = w.CallsOf("sub_tutorial/read");
    ASSERT_EQ(reports.size(), c.reports);
    if (c.reports) EXPECT_EQ(nlohmann::json::parse(reports[0].params)["m_sub_tutorial_id"], static_cast<int>(c.type));
    // A failed report must not mark the page as read on the client.
    if (c.fails) EXPECT_FALSE(IsRead(c.type)) << "it opens again next time";
  }
}

// ---- the guide

struct GuideWorld : FlowWorld {
  Vantor::GuidePresenter& Open() {
    // The member keeps a reference to the guide after Open returns, while callers work with the
    // plain reference they are given.
    guide = Make<Vantor::GuidePresenter>(*this, UIType::Menu_Guide);
    guide->Setup();
    EXPECT_TRUE(Selecting(*this, guide));
    host.Frame();
    return *guide;
  }
  Vantor::NodeRef<Vantor::GuidePresenter> guide;
};

// The cached hint is used once: it is gone after opening whether or not its flag was set. The flag
// only decides if the replay screen opens on top, giving a count of 1 or 0.
TEST(GuideMenu, TheMenuCacheIsTakenAndReopensTheReplaysOnlyWhenItAsksTo) {
  for (bool replays : {false, true}) {
    SCOPED_TRACE(replays);
    GuideWorld w;
    auto hint = std::make_shared<Vantor::MenuCache>();
    hint->isGuideTutorialBattle = replays;
    w.vm->cache->Set(CacheKey::Menu, hint);
    w.Open();
    w.host.Frames(2);
    EXPECT_EQ(w.vm->cache->Get<Vantor::MenuCache>(CacheKey::Menu), nullptr);
    EXPECT_EQ(w.ui->Count(UIType::Menu_Guide_TutorialBattle), replays ? 1 : 0);
  }
}

// The three presses land before a frame runs, so they are pending together. The screens then come
// up one by one, here in the reverse of the order pressed.
TEST(GuideMenu, EntriesPressedInOneUpdateOpenInOrderEachAfterThePreviousAnswered) {
  GuideWorld w;
  Vantor::GuidePresenter& guide = w.Open();
  Vantor::GuideView& view = *guide.view();
  view.OnPressSubTutorial();
  view.OnPressTips();
  view.OnPressBattleTutorial();
  const UIType order[] = {UIType::Menu_Guide_TutorialBattle, UIType::Menu_Guide_Tips, UIType::Menu_Guide_SubTutorial};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(order[i]) != nullptr; }, 20));
    // These frames give a later screen the chance to open too early; answering the current one is
    // what lets the next through.
    w.host.Frames(3);
    for (size_t later = i + 1; later < 3; ++later) EXPECT_EQ(w.ui->Count(order[later]), 0) << "one at a time";
    home_test::HomeUIController::Answer(*w.ui->Last(order[i]));
  }
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Opened().size(), 3u);
}

TEST(GuideMenu, TheReplayScreensBattleEventIsPassedOn) {
  GuideWorld w;
  Vantor::RegisterBattleTutorialScreens();
  // The controller has to build the real presenter for this type, because the test casts to it and
  // invokes its event.
  w.ui->factoryTypes = {UIType::Menu_Guide_TutorialBattle};
  int raised = 0;
  Vantor::GuidePresenter& guide = w.Open();
  guide.onGuideTutorialBattle().AddListener([&] { ++raised; });
  guide.view()->OnPressBattleTutorial();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Menu_Guide_TutorialBattle) != nullptr; }, 20));
  auto* replays = w.ui->Last<Vantor::GuideTutorialBattlePresenter>(UIType::Menu_Guide_TutorialBattle);
  ASSERT_NE(replays, nullptr);
  replays->onGuideTutorialBattle().Invoke();
  EXPECT_EQ(raised, 1);
}

// Each press advances before showing, and the index starts at 0. With ids 5 and 6 the presses give
// index 1, 0, 1, so the pages are 6, 5, 6.
TEST(GuideTips, NextWrapsFromTheLastPageToTheFirst) {
  FlowWorld w;
  auto tips = Make<Vantor::GuideTipsPresenter>(w, UIType::Menu_Guide_Tips);
  tips->Setup();
  ASSERT_TRUE(Selecting(w, tips));
  Vantor::GuideTipsView& view = *tips->view();
  view.m_ItemSkillManualIdList = {5, 6};
  std::vector<std::string> pages;
  for (int press = 0; press < 3; ++press) {
    view.OnPressDecide();
    ASSERT_NE(view.itemSkillManual(), nullptr);
    pages.push_back(view.itemSkillManual()->path());
  }
  using Vantor::PathUtility;
  EXPECT_EQ(pages, (std::vector<std::string>{PathUtility::GetUIPrefabLoadPath(6), PathUtility::GetUIPrefabLoadPath(5),
                                             PathUtility::GetUIPrefabLoadPath(6)}));
  // With the list emptied, a press keeps both the index and the page already shown.
  view.m_ItemSkillManualIdList.clear();
  view.OnPressDecide();
  EXPECT_EQ(view.currentIndex, 1) << "no pages, no page change";
  EXPECT_EQ(view.itemSkillManual()->path(), PathUtility::GetUIPrefabLoadPath(6));
}

}  // namespace helppages_test

namespace helppages_test {

// A tips page's own image stood as a box naming "ItemSkillManual<id>" on the matching screen: the page's ground
// is a child of its own, which the screens dress with the plain art once the page has loaded.
TEST(GuideTips, APageCarriesItsGroundAsAChildAndNoImageOfItsOwn) {
  FlowWorld w;
  auto tips = Make<Vantor::GuideTipsPresenter>(w, UIType::Menu_Guide_Tips);
  tips->Setup();
  ASSERT_TRUE(Selecting(w, tips));
  Vantor::GuideTipsView& view = *tips->view();
  ASSERT_FALSE(view.m_ItemSkillManualIdList.empty());
  view.OnPressDecide();
  ASSERT_NE(view.itemSkillManual(), nullptr);
  // The page object stays null until its asset has loaded, and the next line dereferences it.
  ASSERT_TRUE(w.host.RunUntil([&] { return view.itemSkillManual()->instance() != nullptr; }, 30));
  const eng::SceneObject& page = *view.itemSkillManual()->instance();
  EXPECT_EQ(page.GetComponent<eng::ui::Image>(), nullptr);
  const eng::Transform* ground = page.transform().Find("Ground");
  ASSERT_NE(ground, nullptr);
  // Index 0 makes the ground the first of the page's children.
  EXPECT_EQ(ground->GetSiblingIndex(), 0);
  const auto* image = ground->sceneObject().GetComponent<eng::ui::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color(), Vantor::layouts::kRowColor);
}

}  // namespace helppages_test
