/*
 * Checks the three widgets of the deck detail screen: the cost gauge, the expansion strip and the
 * faction emblems. The fixture builds them into one template, makes an instance under CardWorld's
 * holder and keeps a pointer to each. Tests call Setup, run frames where assets or tweens need
 * them, and read the resulting texts, sliders and children. Setup is called repeatedly on one
 * widget, which also shows that nothing of the previous content stays.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards/CardWorld.h"
#include "cards/DeckDetailWidgets.h"
#include "core/korvet/Format.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/common/StandInFrames.h"

namespace Vantor::CardTests {
namespace {

// The widget pointers may be null if the template lacks a part, so tests that use them first
// assert this where it matters.
struct WidgetTest : CardWorld {
  // A template holding the three widgets, instantiated under the holder.
  WidgetTest() {
    const std::string path = "test/deckwidgets";
    if (!registry().Contains(path))
      registry().Add(path, [](eng::PrefabBuilder& b) {
        // Runs when the template is built, not when it is registered. The strip gets four places,
        // the number that the strip test counts against.
        eng::PrefabNode root = b.Root("DeckWidgets");
        root.Rect(eng::Anchor::StretchAll);
        layouts::BuildCostGauge(root);
        layouts::BuildExpansionStrip(root, 4);
        layouts::BuildOrgEmblems(root);
      });
    // Registered before the instance is made, so the templates the widgets ask for are already
    // known.
    layouts::RegisterDeckWidgetLayouts(registry());
    eng::SceneObject& made = eng::Instantiate(*registry().Get(path), &holder->transform());
    gauge = made.GetComponentInChildren<DeckDetailCostGaugeCollection>(true);
    strip = made.GetComponentInChildren<DeckDetailExpansionCollection>(true);
    orgs = made.GetComponentInChildren<DeckDetailOrgViewItem>(true);
  }

  // Count text, range top and asked value of each gauge, bar by bar.
  struct Bar {
    std::string count;
    float max, all, main;
    // Lets a whole vector of bars be compared in one EXPECT_EQ. Exact float comparison is fine
    // here because the values are small whole numbers.
    bool operator==(const Bar&) const = default;
  };
  std::vector<Bar> Bars() const {
    std::vector<Bar> bars;
    // The sliders report the value they were asked for, not the one the tween has reached, so this
    // can be read directly after Setup.
    for (const auto& b : gauge->m_CostGrafItems)
      bars.push_back({b->m_CardNum->text(), b->m_GaugeSlider->GetMaxValue(), b->m_GaugeSlider->GetValue(),
                      b->m_MainGaugeSlider->GetValue()});
    return bars;
  }

  DeckDetailCostGaugeCollection* gauge = nullptr;
  DeckDetailExpansionCollection* strip = nullptr;
  DeckDetailOrgViewItem* orgs = nullptr;
};

// Each map goes from a cost bucket to the number of cards in it.
DeckDetailCostGaugeModel Curve(std::map<int32_t, int32_t> all, std::map<int32_t, int32_t> main) {
  DeckDetailCostGaugeModel model;
  model.allCostGraf = std::move(all);
  model.mainCostGraf = std::move(main);
  return model;
}

TEST_F(WidgetTest, AllBarsShareTheScaleOfTheFullestBucket) {
  ASSERT_NE(gauge, nullptr);
  ASSERT_EQ(gauge->m_CostGrafItems.size(), 7u);
  // The greatest count is 4, in bucket 2, so each bar has range top 4. Buckets missing from the
  // main map count as 0, which is why only bars 2 and 3 have a main value, 3 and 1.
  gauge->Setup(Curve({{1, 1}, {2, 4}, {3, 2}, {4, 0}, {5, 0}, {6, 0}, {7, 1}}, {{2, 3}, {3, 1}}));
  EXPECT_EQ(Bars(), (std::vector<Bar>{{"1", 4, 1, 0}, {"4", 4, 4, 3}, {"2", 4, 2, 1}, {"0", 4, 0, 0},
                                       {"0", 4, 0, 0}, {"0", 4, 0, 0}, {"1", 4, 1, 0}}));
  // The gauges move there over half a second; a bucket of 2 ends at half its bar.
  Korvet::nsGuageSlider& third = *gauge->m_CostGrafItems[2]->m_GaugeSlider;
  EXPECT_TRUE((*third.tweener).IsActive());
  EXPECT_FLOAT_EQ((*third.tweener).Duration(), 0.5f);
  // The fixture had switched tweens off. Sixty frames of 1/60 second make one second, well past
  // the half second of the tween, so the bar with 2 of 4 cards rests at 50 percent.
  tw::settings().autoPlay = true;
  host.Frames(60);
  EXPECT_FLOAT_EQ(third.GetValuePercent(), 50.0f);
  EXPECT_FLOAT_EQ(third.slider->value(), 2.0f);
}

TEST_F(WidgetTest, AnEmptyDeckHasAZeroScaleAndNoCurveTheScaleOfTen) {
  // A curve that is present but has zeros only gives range top 0; the scale of ten is kept for a
  // curve with no entries.
  gauge->Setup(Curve({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}, {}));
  for (const Bar& b : Bars()) EXPECT_EQ(b, (Bar{"0", 0, 0, 0}));
  // The main map does not set the scale: its 5 cards in bucket 2 leave the range top at 10.
  gauge->Setup(Curve({}, {{2, 5}}));
  for (const Bar& b : Bars()) EXPECT_EQ(b.max, 10);
  EXPECT_EQ(Bars()[1].main, 5);
  // A null model resets the texts and values of the earlier call.
  gauge->Setup(nullptr);
  for (const Bar& b : Bars()) EXPECT_EQ(b, (Bar{"0", 10, 0, 0}));
  // Without bars nothing happens.
  DeckDetailCostGaugeCollection& bare = eng::CreateObject("Bare").AddComponent<DeckDetailCostGaugeCollection>();
  // This collection was made without a template, so it has no items; the call must simply return.
  bare.Setup(nullptr);
}

TEST_F(WidgetTest, TheStripShowsOneFewerIconAndTheMarkerWhenTooMany) {
  ASSERT_NE(strip, nullptr);
  struct Case {
    std::vector<int32_t> expansions;
    int icons;
    bool marker;
  };
  // Five expansions don't fit into four places: three icons and the marker make four children.
  // Exactly four fit without the marker. The empty case comes after a full one, so leftovers would
  // show in the count.
  for (const Case& c : {Case{{1, 2, 3, 4, 5}, 3, true}, Case{{1, 2, 3, 4}, 4, false}, Case{{}, 0, false},
                        Case{{7}, 1, false}}) {
    SCOPED_TRACE(c.expansions.size());
    strip->Setup(owner.get(), c.expansions);
    host.Frames(1);
    ASSERT_EQ(strip->child.size(), static_cast<size_t>(c.icons + (c.marker ? 1 : 0)));
    EXPECT_EQ(strip->m_Content->childCount(), static_cast<int>(strip->child.size()));
    for (int i = 0; i < c.icons; ++i) {
      auto* icon = strip->child[static_cast<size_t>(i)]->GetComponent<DeckDetailExpansionViewItem>();
      ASSERT_NE(icon, nullptr);
      ASSERT_TRUE(icon->m_Icon.resource());
      // D3 pads to three digits, so expansion 7 gives item_img_expansion_007.
      EXPECT_EQ(icon->m_Icon.resource()->name(),
                Korvet::Format("interface/textures/item_img_expansion_{0:D3}", c.expansions[static_cast<size_t>(i)]));
      EXPECT_EQ(icon->parent(), strip);
    }
    // The marker is the last child and has no icon component, which is how it is told apart.
    if (c.marker) EXPECT_EQ(strip->child.back()->GetComponent<DeckDetailExpansionViewItem>(), nullptr);
  }
}

TEST_F(WidgetTest, EmblemsShowTheSetSlotsOnly) {
  ASSERT_NE(orgs, nullptr);
  orgs->Setup(owner.get(), DeckOrgData(Org::REZA_ZUVAV, Org::NONE, Org::NONE));
  // Frames for the emblem prefabs to load and appear before the children are counted.
  host.Frames(3);
  EXPECT_TRUE(orgs->m_Main->activeSelf());
  EXPECT_FALSE(orgs->m_Sub->activeSelf());
  EXPECT_FALSE(orgs->m_Sub2->activeSelf());
  EXPECT_EQ(orgs->MainPrefab().path(), "appinterface/prefabparts/commoninfluenceicon2");
  EXPECT_EQ(orgs->m_MainIcon->childCount(), 1);
  orgs->Setup(owner.get(), DeckOrgData(Org::ZUZADA, Org::RAZEVUR, Org::REZA_ZUVAV));
  host.Frames(3);
  EXPECT_TRUE(orgs->m_Sub->activeSelf());
  EXPECT_TRUE(orgs->m_Sub2->activeSelf());
  EXPECT_EQ(orgs->MainPrefab().path(), "appinterface/prefabparts/commoninfluenceicon1");
  EXPECT_EQ(orgs->SubPrefab().path(), "appinterface/prefabparts/commoninfluenceicon3");
  // Still one child after the second Setup: the new emblem replaces the old one and is not added
  // to it.
  EXPECT_EQ(orgs->m_MainIcon->childCount(), 1);
  EXPECT_EQ(orgs->m_Sub2Icon->childCount(), 1);
  // Each emblem is its faction's colour chip (the deck screens showed boxes naming "comm..."), a colour each.
  std::set<std::string> colours;
  for (eng::Transform* icon : {orgs->m_MainIcon.get(), orgs->m_SubIcon.get(), orgs->m_Sub2Icon.get()}) {
    const auto* chip = icon->GetChild(0).sceneObject().GetComponent<eng::ui::Image>();
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(chip->sprite(), nullptr) << icon->sceneObject().name();
    EXPECT_EQ(chip->sprite()->name(), kPlainSprite);
    // The key holds red and green only, so two emblems that differ just in blue would count as one
    // and fail the size check.
    colours.insert(std::to_string(chip->color().r) + "," + std::to_string(chip->color().g));
  }
  EXPECT_EQ(colours.size(), 3u);
}

}  // namespace
}  // namespace Vantor::CardTests
