#pragma once
// The deck summary widgets: the cost curve, the strip of expansion icons and the faction emblems, with
// builders that lay each one out inside a view template.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "cards/DeckDetailCostGaugeModel.h"
#include "core/korvet/nsGuageSlider.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/player/DeckOrgData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace eng {
class PrefabNode;
class PrefabRegistry;
}  // namespace eng

namespace Vantor {

// One bar of the cost curve: the count and the gauges of all and of main-faction cards.
class DeckDetailCostGaugeViewItem : public eng::ComponentT<DeckDetailCostGaugeViewItem, eng::Behaviour> {
 public:
  static constexpr float duration = 0.5f;

  void Setup(int32_t allNum, int32_t mainNum, int32_t maxNum);

  int32_t m_Cost = 0;
  eng::Ref<eng::ui::Text> m_CardNum;
  eng::Ref<Korvet::nsGuageSlider> m_GaugeSlider;
  eng::Ref<Korvet::nsGuageSlider> m_MainGaugeSlider;
};

// The bars, sharing one scale: the fullest bucket of the deck, 10 without a curve.
class DeckDetailCostGaugeCollection : public eng::ComponentT<DeckDetailCostGaugeCollection, eng::Behaviour> {
 public:
  void Setup(const DeckDetailCostGaugeModel* costGraf);
  void Setup(const DeckDetailCostGaugeModel& costGraf) { Setup(&costGraf); }

  std::vector<eng::Ref<DeckDetailCostGaugeViewItem>> m_CostGrafItems;
};

class DeckDetailExpansionViewItem : public eng::ComponentT<DeckDetailExpansionViewItem, UIBaseBehaviour> {
 public:
  DeckDetailExpansionViewItem() = default;
  DeckDetailExpansionViewItem(const DeckDetailExpansionViewItem& other) : ComponentT(other), m_Icon(other.m_Icon) {}

  void Setup(IBehaviour* parent, int32_t expansionId);

  ManagedImage m_Icon;
};

// At most m_DisplayMax entries: with more expansions the last place is the continuation marker.
class DeckDetailExpansionCollection : public eng::ComponentT<DeckDetailExpansionCollection, UIBaseBehaviour> {
 public:
  DeckDetailExpansionCollection() = default;
  DeckDetailExpansionCollection(const DeckDetailExpansionCollection&) = default;

  void Setup(IBehaviour* parent, const std::vector<int32_t>& expansions);

  int32_t m_DisplayMax = 0;
  eng::Ref<eng::Transform> m_Content;
  eng::Ref<DeckDetailExpansionViewItem> m_ExpansionPrefab;
  eng::Ref<eng::SceneObject> m_TermPrefab;
  eng::Fresh<std::vector<eng::Ref<eng::SceneObject>>> child;
};

// The emblems of the main, sub and second sub faction; an empty slot hides its container.
class DeckDetailOrgViewItem : public eng::ComponentT<DeckDetailOrgViewItem, UIBaseBehaviour> {
 public:
  DeckDetailOrgViewItem() = default;
  DeckDetailOrgViewItem(const DeckDetailOrgViewItem& other);

  void Setup(IBehaviour* parent, const DeckOrgData& data);

  // Created on first use, with the item as owner and the slot's icon anchor as the place of the instance.
  ManagedPrefab<>& MainPrefab();
  ManagedPrefab<>& SubPrefab();
  ManagedPrefab<>& Sub2Prefab();

  eng::Ref<eng::SceneObject> m_Main;
  eng::Ref<eng::Transform> m_MainIcon;
  eng::Ref<eng::SceneObject> m_Sub;
  eng::Ref<eng::Transform> m_SubIcon;
  eng::Ref<eng::SceneObject> m_Sub2;
  eng::Ref<eng::Transform> m_Sub2Icon;

 private:
  void SetupSlot(const eng::Ref<eng::SceneObject>& container, ManagedPrefab<>& (DeckDetailOrgViewItem::*handle)(),
                 Org org);

  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_MainPrefab;
  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_SubPrefab;
  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_Sub2Prefab;
};

namespace layouts {

// Seven bars, buckets 1 to 7, each with its count and two gauges.
DeckDetailCostGaugeCollection& BuildCostGauge(eng::PrefabNode parent);
// The strip with its icon template and continuation marker (both inactive) and `displayMax` places.
DeckDetailExpansionCollection& BuildExpansionStrip(eng::PrefabNode parent, int32_t displayMax);
// The three slots with their icon anchors.
DeckDetailOrgViewItem& BuildOrgEmblems(eng::PrefabNode parent);
// The emblem parts "commoninfluenceicon1" to "commoninfluenceicon3" under the UI parts path.
void RegisterDeckWidgetLayouts(eng::PrefabRegistry& registry);

}  // namespace layouts

}  // namespace Vantor
