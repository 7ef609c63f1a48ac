/*
 * Runs the header, header item and footer through one shared set of flag cases and checks whether
 * the presenter ends up active and which animator triggers are left pending. BarWorld makes the
 * chosen bar through the controller and passes it raw flag bits, so a test can loop over the three
 * kinds. The view arrives some frames after Setup, so a test either steps frames first or updates
 * on purpose while there is no animator yet. The last test covers just the header item, whose
 * amounts come from item rows and a story status.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/anim/Animator.h"
#include "ui/bars/BarPresenters.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/layouts/BarLayouts.h"
#include "ui/screens/ScreenFixture.h"

namespace {

using Vantor::FooterFlag;
using Vantor::HeaderFlag;
using Vantor::UIPresenterFlag;

// Pending joins names in this order, so expected strings must list them the same way. State also
// uses these names, there as animator state names.
const char* const kTriggers[] = {"Open", "OpenImmediate", "Close", "CloseImmediate"};

enum class Bar { Header, HeaderItem, Footer };

const char* BarName(Bar bar) {
  switch (bar) {
    case Bar::Header: return "Header";
    case Bar::HeaderItem: return "HeaderItem";
    case Bar::Footer: return "Footer";
  }
  return "?";
}

// One bar made through the controller, with uniform access to its flag update, view and animator.
struct BarWorld {
  // Layouts and presenters are registered before the controller is asked for a bar. One of header,
  // item and footer is set, and presenter points at the same object through its base.
  explicit BarWorld(Bar which) : bar(which) {
    Vantor::layouts::RegisterBarLayouts(w.host.engine().Service<eng::PrefabRegistry>());
    Vantor::RegisterBarPresenters();
    switch (bar) {
      case Bar::Header:
        header = w.controller->CreateHeader();
        header->Setup(nullptr);
        presenter = header;
        break;
      case Bar::HeaderItem:
        item = w.controller->CreateHeaderItem();
        item->Setup({}, nullptr);
        presenter = item;
        break;
      case Bar::Footer:
        footer = w.controller->CreateFooter();
        footer->Setup(FooterFlag{}, Vantor::FooterSelectType::Home);
        presenter = footer;
        break;
    }
  }
  // The factory is static and outlives this world, so its entries are removed here, before w is
  // destroyed and before the next bar in a loop registers again.
  ~BarWorld() {
    for (auto t : {Vantor::UIType::Header, Vantor::UIType::Footer, Vantor::UIType::HeaderItem})
      Vantor::UIPresenterFactory::Unregister(t);
  }

  // One of the three pointers is set, so one branch runs; casting the same bits to either flag
  // type lets a single table serve all bars.
  void Update(uint32_t flags) {
    if (header) header->Update(static_cast<HeaderFlag>(flags));
    if (item) item->Update(static_cast<HeaderFlag>(flags));
    if (footer) footer->Update(static_cast<FooterFlag>(flags));
  }
  // Null until the view has loaded. Pending, SetAll and State use the result unchecked, so a test
  // must have the view loaded before calling them.
  eng::anim::Animator* animator() const {
    Vantor::ViewBase* view = presenter->viewBase();
    return view ? view->GetComponent<eng::anim::Animator>() : nullptr;
  }
  bool active() const { return presenter->HasUIFlag(UIPresenterFlag::ChangeActive); }
  // The triggers still pending, in the order of kTriggers.
  std::string Pending() const {
    std::string out;
    for (const char* t : kTriggers)
      if (animator()->GetBool(t)) out += out.empty() ? t : std::string(",") + t;
    return out;
  }
  void SetAll() {
    for (const char* t : kTriggers) animator()->SetTrigger(t);
  }
  std::string State() const {
    auto info = animator()->GetCurrentStateInfo(0);
    for (const char* t : kTriggers)
      if (info.IsName(t)) return t;
    return "other";
  }

  // Declared first, so the host and controller exist before the constructor body runs and outlast
  // the plain pointers below.
  screens_test::ScreenWorld w;
  Bar bar;
  Vantor::HeaderPresenter* header = nullptr;
  Vantor::HeaderItemPresenter* item = nullptr;
  Vantor::FooterPresenter* footer = nullptr;
  Vantor::UIPresenterBase* presenter = nullptr;
};

TEST(BarUpdate, FlagsDriveActivityAndTriggersOnALoadedView) {
  constexpr uint32_t kIgnore = 1, kIgnoreAnimation = 2, kDisable = 4, kImmediate = 8;
  const std::string all = "Open,OpenImmediate,Close,CloseImmediate";
  struct Case {
    uint32_t flags;
    bool active;
    std::string headerPending;  // header and header item: two resets, then one set
    std::string footerPending;  // footer: all four reset first
  };
  // Each case starts with all four triggers set, so a name absent afterwards was reset by Update.
  // With flags 0 the header resets the two Close triggers and sets Open, leaving
  // "Open,OpenImmediate"; the footer resets all four and sets Open, leaving "Open". The first two
  // cases touch no trigger.
  const Case cases[] = {
      {kIgnore, false, all, all},
      {kIgnoreAnimation, true, all, all},
      {0, true, "Open,OpenImmediate", "Open"},
      {kImmediate, true, "Open,OpenImmediate", "OpenImmediate"},
      {kDisable, true, "Close,CloseImmediate", "Close"},
      {kDisable | kImmediate, true, "Close,CloseImmediate", "CloseImmediate"},
  };
  for (Bar bar : {Bar::Header, Bar::HeaderItem, Bar::Footer}) {
    BarWorld b(bar);
    b.w.host.Frames(4);
    ASSERT_NE(b.animator(), nullptr) << BarName(bar);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(BarName(bar)) + " flags " + std::to_string(c.flags));
      // Starting from the opposite value proves that Update wrote the flag: kIgnore expects false,
      // so it begins at true.
      b.presenter->SetActive(!c.active);
      b.SetAll();
      b.Update(c.flags);
      EXPECT_EQ(b.active(), c.active);
      EXPECT_EQ(b.Pending(), bar == Bar::Footer ? c.footerPending : c.headerPending);
    }
  }
}

TEST(BarUpdate, IgnoreThenDefaultActivatesAgainAndOpens) {
  for (Bar bar : {Bar::Header, Bar::HeaderItem, Bar::Footer}) {
    SCOPED_TRACE(BarName(bar));
    BarWorld b(bar);
    b.w.host.Frames(4);
    // No frame runs between an Update and its Pending check, so the animator has had no chance to
    // consume a trigger.
    b.Update(1);
    EXPECT_FALSE(b.active());
    EXPECT_EQ(b.Pending(), "");
    b.Update(0);
    EXPECT_TRUE(b.active());
    EXPECT_EQ(b.Pending(), "Open");
  }
}

TEST(BarUpdate, FlagsGivenWhileLoadingAreAppliedWhenTheViewLoads) {
  for (Bar bar : {Bar::Header, Bar::HeaderItem, Bar::Footer}) {
    SCOPED_TRACE(BarName(bar));
    BarWorld b(bar);
    // No frame has run, so there is no view and the presenter has to remember the flags given
    // below.
    ASSERT_EQ(b.animator(), nullptr);
    b.Update(0);
    b.Update(4);  // the last one counts
    ASSERT_TRUE(b.w.host.RunUntil([&b] { return b.animator() != nullptr; }, 10));
    // Extra frames let the animator consume the trigger and enter the state, hence "Close" with
    // nothing pending.
    b.w.host.Frames(3);
    EXPECT_EQ(b.State(), "Close");
    EXPECT_EQ(b.Pending(), "");
  }
}

TEST(HeaderItemSetup, AmountsComeFromTheFirstRowOfEachItem) {
  auto row = [](int32_t id, int32_t num) {
    auto r = std::make_shared<PlayerData::TItem>();
    r->m_item_id = id;
    r->num = num;
    return r;
  };
  BarWorld b(Bar::HeaderItem);
  auto status = std::make_shared<PlayerData::TStoryStatus>();
  status->stamina_point = 42;
  // Item 2001 appears twice and the first row wins: gold is 500, not 9 or 509. Item 4001 feeds
  // none of the three amounts.
  b.item->Setup({row(2001, 500), row(2001, 9), row(4001, 3)}, status);
  EXPECT_EQ(b.item->goldAmount, 500);
  EXPECT_EQ(b.item->crystalAmount, 0);
  EXPECT_EQ(b.item->dustAmount, 0);
  EXPECT_EQ(b.item->staminaPoint, 42);
  // No story status keeps the stamina.
  b.item->Setup({row(1001, 7), row(3001, 8)}, nullptr);
  EXPECT_EQ(b.item->crystalAmount, 7);
  EXPECT_EQ(b.item->dustAmount, 8);
  EXPECT_EQ(b.item->staminaPoint, 42);
}

}  // namespace
