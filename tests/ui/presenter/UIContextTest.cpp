/*
 * Pins how opening and closing screens drives the shared footer, header, header item and
 * background blur. The screen types used here each have a settings row pairing one bar rule with
 * one background rule; tests open them through the controller, then read the bars' flags, active
 * state and sibling index. Flags change within the open or close call, while views arrive in later
 * frames and some activation changes wait for them, so where a test runs its frames matters. Bars
 * come from wrapped factories that log their creation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "support/FixtureView.h"
#include "ui/bars/BarPresenters.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/common/BackGroundCamera.h"
#include "ui/common/BackGroundController.h"
#include "ui/effects/MapImageEffectGaussianController.h"
#include "ui/layouts/BarLayouts.h"
#include "ui/screens/ScreenFixture.h"

namespace {

using Vantor::BackGroundSettingType;
using Vantor::FooterFlag;
using Vantor::HeaderFlag;
using Vantor::UIHeaderFooterSettingType;
using Vantor::UIPresenterFlag;
using Vantor::UISettingType;
using Vantor::UIType;
using Strings = std::vector<std::string>;

// Screen loads its view by this path and ContextWorld registers the fixture under it, so both must
// use the same constant.
constexpr const char* kScreenView = "Test/ContextScreen";

// A screen that loads the fixture view when set up.
class Screen : public Vantor::UIPresenter<Vantor::ViewBase> {
 public:
  using UIPresenter::UIPresenter;
  // Starts the load and opens without waiting for it. The view comes in a later frame, so tests
  // run frames before they ask for its sibling index.
  void Setup() {
    LoadViewAsync(kScreenView);
    Open(false);
  }
};

// The screen settings of the tests: one type per bar setting.
constexpr UIType kDefault = UIType::Home_Top;
constexpr UIType kHide = UIType::Home_Mission;
constexpr UIType kIgnore = UIType::Home_Gift;
constexpr UIType kDisable = UIType::Home_Banner;
// This type and the next keep the Default bar rule and vary just the background.
constexpr UIType kBlur = UIType::Home_Friend;
constexpr UIType kBgIgnore = UIType::Home_LoginBonus;

struct ContextWorld {
  ContextWorld() {
    tw::settings().autoPlay = false;
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
    vm->soundManager = sound;
    vm->fixedUpdater = &eng::CreateObject("FixedUpdater").AddComponent<Vantor::UIRootFixedBehaviour>();

    eng::SceneObject& display = eng::CreateObject("SingleDisplay");
    ui = &eng::CreateObject("UI").transform();
    ui->SetParent(&display.transform(), false);
    controller = &display.AddComponent<Vantor::UIController>();
    // The three layers share one transform, so screens and bars become siblings and their indexes
    // can be compared.
    controller->m_UITransform = ui;
    controller->m_ScreenEffectTransform = ui;
    controller->m_SystemTransform = ui;

    using BG = BackGroundSettingType;
    using HF = UIHeaderFooterSettingType;
    auto asset = std::make_shared<Vantor::UISettingDataAsset>();
    // One bar rule is passed for both header and footer, so a test never has to deal with a screen
    // that treats them differently.
    auto row = [&](UIType t, HF bars, BG bg) {
      asset->uiSettings.push_back(screens_test::Row(t, UISettingType::Default, bars, bars, bg));
    };
    row(kDefault, HF::Default, BG::Default);
    row(kHide, HF::Hide, BG::Default);
    row(kIgnore, HF::Ignore, BG::Default);
    row(kDisable, HF::Disable, BG::Default);
    row(kBlur, HF::Default, BG::Blur);
    row(kBgIgnore, HF::Default, BG::Ignore);
    // The table is filled and set up before the controller receives it, and Init follows once the
    // data is there.
    asset->Setup();
    controller->SetData(asset);
    controller->Init(*vm);

    auto& prefabs = host.engine().Service<eng::PrefabRegistry>();
    Vantor::layouts::RegisterBarLayouts(prefabs);
    test_support::FixtureViewSpec spec;
    // Without animations, opening and closing do not have to wait for one to play out.
    spec.withAnimation = false;
    test_support::RegisterFixtureView(kScreenView, spec);

    // The bar rows, recording the order of creation.
    Vantor::RegisterBarPresenters();
    // The ordinary rows are registered first; this loop then puts a logging wrapper in place of
    // each, building the same presenter types.
    for (UIType bar : {UIType::Footer, UIType::Header, UIType::HeaderItem}) {
      // The factory keeps these lambdas after the constructor returns. The pointer holds because
      // the rows are removed in the destructor, while the created member still exists.
      auto* log = &created;
      auto inner = [bar](Vantor::IBehaviour& p, eng::Transform* t, const Vantor::UISetting& s) -> Vantor::IUIPresenter* {
        if (bar == UIType::Footer) return Vantor::MakeNode<Vantor::FooterPresenter>(p, t, s).get();
        if (bar == UIType::Header) return Vantor::MakeNode<Vantor::HeaderPresenter>(p, t, s).get();
        return Vantor::MakeNode<Vantor::HeaderItemPresenter>(p, t, s).get();
      };
      Vantor::UIPresenterFactory::Register(bar, [log, bar, inner](Vantor::IBehaviour& p, eng::Transform* t,
                                                                  const Vantor::UISetting& s) {
        // Logged before the presenter is built, so the list gives the order in which bars were
        // asked for.
        log->push_back(Vantor::UITypeExtension::GetName(bar));
        return inner(p, t, s);
      });
    }
    for (UIType t : {kDefault, kHide, kIgnore, kDisable, kBlur, kBgIgnore})
      Vantor::UIPresenterFactory::Register<Screen>(t);
  }

  // Both the factory rows and the background camera are static. The camera must be cleared because
  // the blur test points it at a component in this world's scene.
  ~ContextWorld() {
    for (UIType t : {UIType::Footer, UIType::Header, UIType::HeaderItem, kDefault, kHide, kIgnore, kDisable, kBlur,
                     kBgIgnore})
      Vantor::UIPresenterFactory::Unregister(t);
    Vantor::SharedObject::backGroundCamera = nullptr;
  }

  // The type has to be one of the six registered for Screen. Bar flags are already updated on
  // return, but the view is not loaded yet.
  Screen* Open(UIType type) {
    auto* screen = dynamic_cast<Screen*>(controller->Create(type));
    screen->Setup();
    return screen;
  }
  // Three frames are enough for the screen's view, and for those of any bars it created, to load.
  Screen* OpenLoaded(UIType type) {
    Screen* s = Open(type);
    host.Frames(3);
    return s;
  }

  // This getter and the two below give null until a screen with the Default bar rule has created
  // the bars.
  Vantor::FooterPresenter* footer() const { return controller->GetFooter(); }
  Vantor::HeaderPresenter* header() const { return controller->GetHeader(); }
  Vantor::HeaderItemPresenter* item() const { return controller->GetHeaderItem(); }

  // Needs a loaded view. A higher index is drawn later and so lies on top.
  static int Index(Vantor::IUIPresenter* p) { return p->viewBase()->transform().GetSiblingIndex(); }
  // Reads the presenter's own flag, not the state of its scene object.
  static bool Active(Vantor::UIPresenterBase* p) { return p->HasUIFlag(UIPresenterFlag::ChangeActive); }

  // Declared first, so the scene outlives the members below that refer to it.
  eng::testing::Host host;
  Strings created;
  Vantor::VM* vm = nullptr;
  Vantor::NodeRef<Vantor::SoundManager> sound;
  eng::Transform* ui = nullptr;
  Vantor::UIController* controller = nullptr;
};

TEST(UIContextCreation, TheFirstScreenCreatesTheBarsOnlyWithTheDefaultSetting) {
  struct Case {
    UIType type;
    Strings created;
  };
  const Case cases[] = {
      {kDefault, {"Footer", "Header", "HeaderItem"}},
      {kIgnore, {}},
      {kHide, {}},
      {kDisable, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Vantor::UITypeExtension::GetName(c.type));
    ContextWorld w;
    w.OpenLoaded(c.type);
    EXPECT_EQ(w.created, c.created);
    // The other three rules create no bars, so the checks after this block would have nothing to
    // read.
    if (c.created.empty()) {
      EXPECT_EQ(w.footer(), nullptr);
      EXPECT_EQ(w.header(), nullptr);
      EXPECT_EQ(w.item(), nullptr);
      continue;
    }
    ASSERT_NE(w.footer(), nullptr);
    ASSERT_NE(w.header(), nullptr);
    ASSERT_NE(w.item(), nullptr);
    EXPECT_EQ(w.footer()->selectType(), Vantor::FooterSelectType::Home);
    // Bars are drawn above the screen, header item above header above footer.
    EXPECT_LT(ContextWorld::Index(w.controller->GetFront()), ContextWorld::Index(w.footer()));
    EXPECT_LT(ContextWorld::Index(w.footer()), ContextWorld::Index(w.header()));
    EXPECT_LT(ContextWorld::Index(w.header()), ContextWorld::Index(w.item()));
    EXPECT_TRUE(ContextWorld::Active(w.footer()));
    EXPECT_TRUE(ContextWorld::Active(w.header()));
  }
}

TEST(UIContextCreation, ALaterDefaultScreenOnlyUpdatesTheExistingBars) {
  ContextWorld w;
  w.OpenLoaded(kDefault);
  w.OpenLoaded(kDefault);
  // Had the second screen built its own bars, the log would hold six names.
  EXPECT_EQ(w.created, (Strings{"Footer", "Header", "HeaderItem"}));
}

TEST(UIContextHide, HideOverDefaultDeactivatesTheBarsInPlaceAndItsCloseRestoresThem) {
  ContextWorld w;
  w.OpenLoaded(kDefault);
  const int headerAt = ContextWorld::Index(w.header());

  Screen* hide = w.Open(kHide);
  // Read before any frame runs, which shows that the flag changes on opening and not when the view
  // loads.
  EXPECT_EQ(w.header()->headerFlag(), static_cast<HeaderFlag>(36));
  EXPECT_EQ(w.footer()->footerFlag(), static_cast<FooterFlag>(36));
  w.host.Frames(3);
  EXPECT_FALSE(ContextWorld::Active(w.header()));
  EXPECT_FALSE(ContextWorld::Active(w.item()));
  EXPECT_FALSE(ContextWorld::Active(w.footer()));
  // The new view is added above the bars, so they already lie behind it and need no move.
  EXPECT_EQ(ContextWorld::Index(w.header()), headerAt);
  EXPECT_LT(ContextWorld::Index(w.header()), ContextWorld::Index(hide));

  hide->Close(false);
  // No frame runs after the close, so flags and activity must be restored inside the Close call.
  EXPECT_EQ(w.header()->headerFlag(), static_cast<HeaderFlag>(0));
  EXPECT_EQ(w.footer()->footerFlag(), static_cast<FooterFlag>(0));
  EXPECT_TRUE(ContextWorld::Active(w.header()));
}

TEST(UIContextHide, ClosingTheHideScreenLiftsBarsLyingBelowTheFrontView) {
  ContextWorld w;
  // Both in one frame: the bars' views load before the screens' views, so they lie below them.
  Screen* base = w.Open(kDefault);
  Screen* hide = w.Open(kHide);
  w.host.Frames(3);
  ASSERT_NE(w.header()->viewBase(), nullptr);
  EXPECT_LT(ContextWorld::Index(w.header()), ContextWorld::Index(base));

  // The bars lie below even the base view here, so making them active would not be enough: they
  // would stay covered until lifted.
  hide->Close(false);
  // Read afresh per bar: all three end above the front view, in their order.
  EXPECT_LT(ContextWorld::Index(base), ContextWorld::Index(w.footer()));
  EXPECT_LT(ContextWorld::Index(w.footer()), ContextWorld::Index(w.header()));
  EXPECT_LT(ContextWorld::Index(w.header()), ContextWorld::Index(w.item()));
  EXPECT_TRUE(ContextWorld::Active(w.footer()));
  EXPECT_TRUE(ContextWorld::Active(w.header()));
  EXPECT_TRUE(ContextWorld::Active(w.item()));
}

TEST(UIContextHide, ABackBarAboveTheGoverningViewMovesDirectlyBelowIt) {
  ContextWorld w;
  w.OpenLoaded(kDefault);
  Screen* hide = w.OpenLoaded(kHide);
  Screen* top = w.OpenLoaded(kDefault);  // bars lifted above both
  // Makes sure the bars really start above the hide screen; otherwise the checks below would pass
  // without any move.
  ASSERT_LT(ContextWorld::Index(hide), ContextWorld::Index(w.header()));
  top->Close(false);
  // The hide screen governs again: its Back bars go below its view, inactive.
  EXPECT_EQ(w.header()->headerFlag(), static_cast<HeaderFlag>(36));
  EXPECT_LT(ContextWorld::Index(w.header()), ContextWorld::Index(hide));
  EXPECT_LT(ContextWorld::Index(w.footer()), ContextWorld::Index(hide));
  EXPECT_LT(ContextWorld::Index(w.item()), ContextWorld::Index(hide));
  EXPECT_FALSE(ContextWorld::Active(w.header()));
}

TEST(UIContextIgnore, IgnoreDeactivatesTheHeadersOnLoadAndLeavesTheFooterAlone) {
  ContextWorld w;
  w.OpenLoaded(kDefault);
  const int footerAt = ContextWorld::Index(w.footer());
  const int headerAt = ContextWorld::Index(w.header());

  // Opened without running frames, which leaves a gap between the flag change and the view load
  // where the bars can be switched by hand.
  Screen* ignore = w.Open(kIgnore);
  EXPECT_EQ(w.header()->headerFlag(), static_cast<HeaderFlag>(17));
  EXPECT_EQ(w.footer()->footerFlag(), static_cast<FooterFlag>(17));
  // Switched on again behind the context's back: the view load must not switch it off.
  w.footer()->SetActive(true);
  w.header()->SetActive(true);
  w.host.Frames(3);
  // The load switches the header and header item off again but does not touch the footer, although
  // footer and header carry the same flag value.
  EXPECT_TRUE(ContextWorld::Active(w.footer()));
  EXPECT_FALSE(ContextWorld::Active(w.header()));
  EXPECT_FALSE(ContextWorld::Active(w.item()));
  // The headers are switched off where they stand; neither footer nor header changes its place.
  EXPECT_EQ(ContextWorld::Index(w.footer()), footerAt);
  EXPECT_EQ(ContextWorld::Index(w.header()), headerAt);
  EXPECT_LT(ContextWorld::Index(w.item()), ContextWorld::Index(ignore));
}

TEST(UIContextClose, AChildsCloseAppliesItsParentsSettingsNotTheFronts) {
  ContextWorld w;
  Screen* parent = w.OpenLoaded(kDefault);
  // The child has the Disable rule, its parent Default, and the screen opened next Hide, so the
  // flag left after the close tells whose settings were applied.
  auto* child = dynamic_cast<Screen*>(w.controller->CreateChild(*parent, kDisable));
  child->Setup();
  w.host.Frames(3);
  w.OpenLoaded(kHide);  // the front
  EXPECT_EQ(w.header()->headerFlag(), static_cast<HeaderFlag>(36));

  child->Close(false);
  // 0 is the parent's Default rule. Applying the front screen's Hide rule would have left 36.
  EXPECT_EQ(w.header()->headerFlag(), static_cast<HeaderFlag>(0));
  EXPECT_EQ(w.item()->headerFlag(), static_cast<HeaderFlag>(0));
  EXPECT_EQ(w.footer()->footerFlag(), static_cast<FooterFlag>(0));
}

TEST(UIContextClose, ClosingTheLastScreenLeavesTheBarsAsTheyWere) {
  ContextWorld w;
  Screen* only = w.OpenLoaded(kDefault);
  // Set by hand to differ from the 0 that the Default rule gives, so applying any screen's setting
  // again on the last close would show.
  w.header()->Update(HeaderFlag::Disable);
  only->Close(false);
  w.host.Frames(3);
  ASSERT_NE(w.header(), nullptr);
  ASSERT_NE(w.footer(), nullptr);
  ASSERT_NE(w.item(), nullptr);
  EXPECT_EQ(w.header()->headerFlag(), HeaderFlag::Disable);
  EXPECT_EQ(w.footer()->footerFlag(), static_cast<FooterFlag>(0));
}

// A flow may keep the footer on a screen whose settings take it away (the single-player sequence's pack store):
// the screen's rule from then on, so the footer comes back when a screen over it (a help page) closes.
TEST(UIContextFooter, AFooterFlagGivenToAScreenHoldsWhenTheScreenOverItCloses) {
  ContextWorld w;
  w.OpenLoaded(kDefault);
  Screen* store = w.OpenLoaded(kIgnore);
  // The store's own rule has to take the footer away first, so that its return below can be put
  // down to SetFooterFlag.
  ASSERT_FALSE(ContextWorld::Active(w.footer()));

  // The empty flag has the value 0, the same that the Default rule gives.
  store->SetFooterFlag(FooterFlag{});
  EXPECT_EQ(w.footer()->footerFlag(), FooterFlag{});
  EXPECT_TRUE(ContextWorld::Active(w.footer()));

  // The help page has the Ignore rule as well and takes the footer away again, so closing it must
  // bring the footer back.
  Screen* help = w.OpenLoaded(kIgnore);
  EXPECT_FALSE(ContextWorld::Active(w.footer()));
  help->Close(false);
  w.host.Frames(3);
  // The flag was written into the store's own settings, so it is still there to be applied when
  // the store governs again.
  EXPECT_EQ(store->uiSetting().footerFlag, FooterFlag{});
  EXPECT_EQ(w.footer()->footerFlag(), FooterFlag{});
  EXPECT_TRUE(ContextWorld::Active(w.footer()));
  // The footer is also lifted above the store's view; active but below it, it would be covered.
  EXPECT_LT(ContextWorld::Index(store), ContextWorld::Index(w.footer()));
  // The header keeps the screen's own rule.
  EXPECT_EQ(w.header()->headerFlag(), static_cast<HeaderFlag>(17));
}

TEST(UIContextBackground, TheScreensBackgroundSettingDrivesTheBlur) {
  struct Case {
    UIType type;
    float expected;
  };
  // Blurring starts at 3, so each result has one meaning: 3 is left untouched, 0 is cleared and 7
  // is the Blur setting.
  const Case cases[] = {{kBgIgnore, 3.0f}, {kDefault, 0.0f}, {kBlur, 7.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Vantor::UITypeExtension::GetName(c.type));
    ContextWorld w;
    // Declared after the world, so it is destroyed while the VM it was made from still exists.
    Vantor::Core core(*w.vm);
    eng::SceneObject& camObject = eng::CreateObject("BackGroundCamera");
    camObject.AddComponent<eng::Camera>();
    auto& gauss = camObject.AddComponent<Vantor::MapImageEffectGaussianController>();
    // The shared camera is set before the background controller starts and before a screen opens.
    Vantor::SharedObject::backGroundCamera = &camObject.AddComponent<Vantor::BackGroundCamera>();
    auto& bg = eng::CreateObject("BackGroundDisplay").AddComponent<Vantor::BackGroundController>();
    bg.Init(*w.vm);
    // Set after Init, so the starting value cannot be overwritten by the set-up.
    gauss.SetDeviation(3.0f);

    w.Open(c.type);
    // Half a second lets the deviation settle before it is compared.
    w.host.Seconds(0.5f);
    EXPECT_FLOAT_EQ(gauss.deviation(), c.expected);
  }
}

}  // namespace
