/*
 * Builds the node trees of the deck summary widgets and fills them from deck data. The layout
 * builders wire the component references and give each bar its cost; the Setup methods read those
 * fields later, so the tree has to be wired before Setup can show anything. The cost curve passes
 * from collection to bar to slider with one shared maximum. Icons and emblems are loaded by path,
 * and the registry function adds emblem parts under the same paths that the emblem slots ask for.
 */
#include "cards/DeckDetailWidgets.h"

#include <algorithm>
#include <string>

#include "assets/PathUtility.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "ui/common/StandInFrames.h"
#include "ui/layouts/WidgetLayouts.h"

namespace Vantor {

namespace {

// A null curve and a bucket that is not in the map both read as 0. The second case occurs with
// curves built from DeckCostData, which can lack buckets 2 to 6.
int32_t BucketOf(const std::map<int32_t, int32_t>* curve, int32_t cost) {
  if (!curve) return 0;
  auto it = curve->find(cost);
  return it == curve->end() ? 0 : it->second;
}

// The range goes in before the value, so the value is applied against the current deck's scale and
// not one left by an earlier call.
void ShowGauge(Korvet::nsGuageSlider* gauge, int32_t value, int32_t maxNum) {
  if (!gauge) return;
  gauge->Setup();
  gauge->SetMinValue(0);
  gauge->SetMaxValue(static_cast<float>(maxNum));
  gauge->SetValue(static_cast<float>(value), DeckDetailCostGaugeViewItem::duration, nullptr);
}

}  // namespace

// Both gauges get the same maximum, which keeps them comparable: with 8 as the maximum, 6 cards of
// which 4 are main fill three quarters and one half. The text shows the total only.
void DeckDetailCostGaugeViewItem::Setup(int32_t allNum, int32_t mainNum, int32_t maxNum) {
  if (m_CardNum) m_CardNum->SetText(std::to_string(allNum));
  ShowGauge(m_GaugeSlider.get(), allNum, maxNum);
  ShowGauge(m_MainGaugeSlider.get(), mainNum, maxNum);
}

void DeckDetailCostGaugeCollection::Setup(const DeckDetailCostGaugeModel* costGraf) {
  if (m_CostGrafItems.empty()) return;
  int32_t maxNum = 10;
  if (costGraf && !costGraf->allCostGraf.empty()) {
    maxNum = 0;
    // Only the whole-deck curve sets the scale. Counts of 2, 8 and 4 give 8, so the bar with 4
    // cards is half full.
    for (const auto& [cost, num] : costGraf->allCostGraf) maxNum = std::max(maxNum, num);
  }
  for (const auto& bar : m_CostGrafItems) {
    if (!bar) continue;
    // A bar finds its count by its own m_Cost, not by its place in the list, so the order of the
    // bars does not matter here.
    const int32_t allNum = BucketOf(costGraf ? &costGraf->allCostGraf : nullptr, bar->m_Cost);
    const int32_t mainNum = BucketOf(costGraf ? &costGraf->mainCostGraf : nullptr, bar->m_Cost);
    bar->Setup(allNum, mainNum, maxNum);
  }
}

void DeckDetailExpansionViewItem::Setup(IBehaviour* parent, int32_t expansionId) {
  Attach(parent);
  if (m_Icon.image()) m_Icon.LoadAsync(*this, PathUtility::GetExpansionToggleImagePath(expansionId), false);
}

// Rebuilds the strip on every call. With m_DisplayMax 5, eight expansions give four icons and the
// marker, while five expansions give five icons and no marker.
void DeckDetailExpansionCollection::Setup(IBehaviour* parent, const std::vector<int32_t>& expansions) {
  Attach(parent);
  // The old objects are destroyed before the list is cleared, because this list is how the method
  // finds what an earlier call created.
  for (const auto& entry : child)
    if (eng::SceneObject* o = entry.get()) eng::Destroy(*o);
  child.clear();
  const bool cut = m_DisplayMax < static_cast<int32_t>(expansions.size());
  // The lower bound of 0 matters: with m_DisplayMax 0 the subtraction gives -1, which as a size_t
  // would be a huge count and run the loop past the end of the list.
  const size_t icons = cut ? static_cast<size_t>(std::max(m_DisplayMax - 1, 0)) : expansions.size();
  for (size_t i = 0; i < icons && m_ExpansionPrefab; ++i) {
    auto& icon = eng::Instantiate(*m_ExpansionPrefab, m_Content.get());
    // BuildExpansionStrip leaves the template inactive, so the copy is switched on here.
    icon.sceneObject().SetActive(true);
    icon.Setup(this, expansions[i]);
    child.emplace_back(&icon.sceneObject());
  }
  // Added after the icons, so the marker is the last entry in the strip.
  if (cut && m_TermPrefab) {
    eng::SceneObject& term = eng::Instantiate(*m_TermPrefab, m_Content.get());
    term.SetActive(true);
    child.emplace_back(&term);
  }
}

// A unique_ptr cannot be copied; this defaulted copy is possible because the handles are wrapped
// in eng::Fresh. A bare unique_ptr member would stop it from compiling.
DeckDetailOrgViewItem::DeckDetailOrgViewItem(const DeckDetailOrgViewItem&) = default;

// Defines one lazy getter per slot. The anchor is read when the handle is first created, so it
// must be set before the first call; assigning another anchor later does not change an existing
// handle.
#define VANTOR_ORG_SLOT(Getter, member, anchor)                                                         \
  ManagedPrefab<>& DeckDetailOrgViewItem::Getter() {                                                  \
    if (!member) member = std::make_unique<ManagedPrefab<>>(this, false, anchor.get());               \
    return *member;                                                                                     \
  }
VANTOR_ORG_SLOT(MainPrefab, m_MainPrefab, m_MainIcon)
VANTOR_ORG_SLOT(SubPrefab, m_SubPrefab, m_SubIcon)
VANTOR_ORG_SLOT(Sub2Prefab, m_Sub2Prefab, m_Sub2Icon)
#undef VANTOR_ORG_SLOT

void DeckDetailOrgViewItem::SetupSlot(const eng::Ref<eng::SceneObject>& container,
                                      ManagedPrefab<>& (DeckDetailOrgViewItem::*handle)(), Org org) {
  if (!container) return;
  // Returns before the getter is called, so a slot that has never had a faction creates no handle.
  // Hiding the container is enough to hide an emblem shown earlier.
  if (org == Org::NONE) {
    container->SetActive(false);
    return;
  }
  (this->*handle)().LoadAsync(
      *this, PathUtility::GetUIPrefabPartsPath(Korvet::Format("commoninfluenceicon{0}", static_cast<int32_t>(org))),
      nullptr);
  // Does not wait for the load to report back. It also brings back a container that an earlier
  // Setup with NONE switched off.
  container->SetActive(true);
}

// The getters are passed as member pointers rather than called here, which lets SetupSlot create a
// handle only for a slot that is in use.
void DeckDetailOrgViewItem::Setup(IBehaviour* parent, const DeckOrgData& data) {
  Attach(parent);
  SetupSlot(m_Main, &DeckDetailOrgViewItem::MainPrefab, data.main);
  SetupSlot(m_Sub, &DeckDetailOrgViewItem::SubPrefab, data.sub);
  SetupSlot(m_Sub2, &DeckDetailOrgViewItem::Sub2Prefab, data.sub2);
}

namespace layouts {

namespace {

Korvet::nsGuageSlider& DeckGauge(eng::PrefabNode parent, std::string name, eng::Color fill) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::StretchAll);
  return GaugeOn(node, fill, eng::ui::Slider::Direction::BottomToTop);
}

}  // namespace

DeckDetailCostGaugeCollection& BuildCostGauge(eng::PrefabNode parent) {
  eng::PrefabNode root = parent.Child("DeckDetailCostGaugeCollection");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {420, 160});
  auto& row = root.Add<eng::ui::HorizontalLayoutGroup>();
  row.childForceExpandWidth = true;
  auto& collection = root.Add<DeckDetailCostGaugeCollection>();
  for (int32_t cost = DeckDetailCostGaugeModel::minDispCountCost; cost <= DeckDetailCostGaugeModel::maxDispCountCost;
       ++cost) {
    eng::PrefabNode barNode = root.Child("Cost" + std::to_string(cost));
    barNode.Rect(eng::Anchor::StretchLeft, {0, 0}, {50, 0});
    auto& bar = barNode.Add<DeckDetailCostGaugeViewItem>();
    // Ties the bar to its bucket; the collection's Setup looks up the counts with this value.
    bar.m_Cost = cost;
    eng::PrefabNode gauges = barNode.Child("Gauges");
    gauges.Rect(eng::Anchor::StretchAll);
    // Leaves 40 units below the gauges for the cost label and 30 above them for the card count.
    gauges.rect().SetOffsetMin({10, 40});
    gauges.rect().SetOffsetMax({-10, -30});
    bar.m_GaugeSlider = &DeckGauge(gauges, "GaugeSlider", eng::Color(0.6f, 0.6f, 0.6f, 1));
    // Covers the same area as the gauge before it, so the main faction's share is seen against the
    // total.
    bar.m_MainGaugeSlider = &DeckGauge(gauges, "MainGaugeSlider", eng::Color(1, 0.8f, 0.2f, 1));
    eng::PrefabNode count = barNode.Child("CardNum");
    count.Rect(eng::Anchor::TopCenter, {0, -14}, {50, 28});
    auto& num = count.Add<eng::ui::Text>();
    num.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
    bar.m_CardNum = &num;
    eng::PrefabNode label = barNode.Child("Cost");
    label.Rect(eng::Anchor::BottomCenter, {0, 18}, {50, 28});
    auto& costText = label.Add<eng::ui::Text>();
    costText.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
    // The last bucket reads "7+" because it also holds higher costs. The first reads plain "1"
    // although it takes in cost 0 as well.
    costText.SetText(cost == DeckDetailCostGaugeModel::maxDispCountCost ? std::to_string(cost) + "+"
                                                                         : std::to_string(cost));
    collection.m_CostGrafItems.emplace_back(&bar);
  }
  return collection;
}

DeckDetailExpansionCollection& BuildExpansionStrip(eng::PrefabNode parent, int32_t displayMax) {
  eng::PrefabNode root = parent.Child("DeckDetailExpansionCollection");
  // Each place is 60 wide, so five places make a strip of 300; the 56-wide icons leave a little
  // room between them.
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {60.0f * static_cast<float>(displayMax), 60});
  auto& strip = root.Add<DeckDetailExpansionCollection>();
  strip.m_DisplayMax = displayMax;
  // The copies go under this node, while the two templates sit beside it under the root. That
  // keeps the templates out of the layout group.
  eng::PrefabNode content = root.Child("Content");
  content.Rect(eng::Anchor::StretchAll);
  content.Add<eng::ui::HorizontalLayoutGroup>().childForceExpandWidth = false;
  strip.m_Content = &content.transform();
  eng::PrefabNode icon = root.Child("ExpansionIcon");
  icon.Rect(eng::Anchor::MiddleLeft, {30, 0}, {56, 56}).Active(false);
  auto& item = icon.Add<DeckDetailExpansionViewItem>();
  item.m_Icon.m_Image = &icon.Add<eng::ui::Image>();
  strip.m_ExpansionPrefab = &item;
  eng::PrefabNode term = root.Child("Term");
  term.Rect(eng::Anchor::MiddleLeft, {30, 0}, {56, 56}).Active(false);
  term.Add<eng::ui::Text>().SetText("…");
  strip.m_TermPrefab = &term.object();
  return strip;
}

DeckDetailOrgViewItem& BuildOrgEmblems(eng::PrefabNode parent) {
  eng::PrefabNode root = parent.Child("DeckDetailOrgViewItem");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {200, 64});
  auto& item = root.Add<DeckDetailOrgViewItem>();
  // Makes two nested nodes per slot: the outer one is switched on and off by SetupSlot, the inner
  // one is where the emblem instance is placed. Both references are written straight into the
  // item's fields.
  const auto slot = [&](const char* name, float x, eng::Ref<eng::SceneObject>& container,
                        eng::Ref<eng::Transform>& anchor) {
    eng::PrefabNode node = root.Child(name);
    node.Rect(eng::Anchor::MiddleLeft, {x, 0}, {60, 60});
    container = &node.object();
    eng::PrefabNode icon = node.Child(std::string(name) + "Icon");
    icon.Rect(eng::Anchor::StretchAll);
    anchor = &icon.transform();
  };
  // The slots are 68 apart and 60 wide, which leaves a gap of 8.
  slot("Main", 32, item.m_Main, item.m_MainIcon);
  slot("Sub", 100, item.m_Sub, item.m_SubIcon);
  slot("Sub2", 168, item.m_Sub2, item.m_Sub2Icon);
  return item;
}

void RegisterDeckWidgetLayouts(eng::PrefabRegistry& registry) {
  const eng::Color colors[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.3f, 0.8f, 0.3f, 1}};
  // The path is formatted just as in SetupSlot, so the two must change together. Faction numbers
  // start at 1 and the colour table at 0, hence org - 1 below.
  for (int32_t org = 1; org <= 3; ++org) {
    const std::string path = PathUtility::GetUIPrefabPartsPath(Korvet::Format("commoninfluenceicon{0}", org));
    // A part already registered under this path is kept, which also makes a repeated call
    // harmless.
    if (registry.Contains(path)) continue;
    const eng::Color color = colors[org - 1];
    // The number and colour are captured by value because the builder may run after this
    // function's locals are gone.
    registry.Add(path, [org, color](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("commoninfluenceicon" + std::to_string(org));
      root.Rect(eng::Anchor::StretchAll);
      // The faction's colour chip, the colour of its cards' frames (a bare image would be a box naming the part).
      auto& chip = root.Add<eng::ui::Image>();
      chip.SetSprite(BuiltInStandInSprite(kPlainSprite));
      chip.SetColor(color);
    });
  }
}

}  // namespace layouts

}  // namespace Vantor
