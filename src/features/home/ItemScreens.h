#pragma once
// The templates of the owned-items list and the item toast.

#include <string>

#include "features/deck/detail/CardDetailLayoutParts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"

namespace Vantor {

// The builder of the UI asset `name` unless a template is registered under its path already.
void RegisterUILayoutIfMissing(eng::PrefabRegistry& registry, const std::string& name,
                               eng::PrefabRegistry::Builder builder);
// The ground of a full screen over another and of a row's alert (rows lie on `layouts::kRowColor`).
inline const eng::Color kListScreenColor(0.09f, 0.1f, 0.15f, 0.97f);
inline const eng::Color kListAlertColor(0.45f, 0.1f, 0.1f, 0.9f);
inline const eng::Color kListAlertTextColor(1, 0.85f, 0.4f, 1);

class CommonRewardViewItem;
// A reward picture on `anchor` for a row that writes the reward's name and amount itself: the picture's own
// texts stay out of sight.
CommonRewardViewItem& RowRewardItem(eng::Transform* anchor);

// A full-screen list of reward rows on the root's child "ScrollView": rows of 660 x 120, nine made, an
// empty-list panel.
template <class List, class Item>
layouts::ScrollListOf<List, Item> RewardRowList(eng::PrefabNode root) {
  eng::PrefabNode listNode = root.Child("ScrollView");
  listNode.Rect(eng::Anchor::StretchAll, {0, -20}, {-40, -440});
  layouts::ScrollListOptions options;
  options.dispNum = 9;
  options.itemSize = {660, 120};
  options.margin = {0, 10};
  options.noItemPanel = true;
  return layouts::ScrollListWithItem<List, Item>(listNode, options);
}

// A tab's list on the root's child `name`, above the tab footer: `dispNum` rows of `itemSize` made, spaced by
// 10, and an empty-list panel.
template <class List, class Item>
layouts::ScrollListOf<List, Item> TabRowList(eng::PrefabNode root, const char* name, int32_t dispNum,
                                             eng::Vector2 itemSize) {
  eng::PrefabNode node = root.Child(name);
  node.Rect(eng::Anchor::StretchAll, {0, -60}, {-40, -560});
  layouts::ScrollListOptions options;
  options.dispNum = dispNum;
  options.itemSize = itemSize;
  options.margin = {0, 10};
  options.noItemPanel = true;
  return layouts::ScrollListWithItem<List, Item>(node, options);
}

// A receive-all summary dialog's panel on the root: a titled dark panel over a dimmed ground (light words read
// on it whatever lies under the dialog), its receive text and the lines of the items; the buttons are the caller's.
template <class View>
eng::PrefabNode SummaryConfirmPanel(eng::PrefabNode root, View& view) {
  eng::PrefabNode panel = layouts::TitledPanel(root, "", {640, 640});
  // The panel's one text so far is its title.
  view.m_Title = panel.transform().GetComponentInChildren<eng::ui::Text>(true);
  view.m_ReceiveText = &layouts::ReadableText(panel, "ReceiveText", eng::Anchor::TopCenter, {0, -130}, {580, 60}, 26,
                                              eng::ui::TextAnchor::MiddleCenter);
  view.m_ReceiveItemsText = &layouts::ReadableText(panel, "ReceiveItemsText", eng::Anchor::MiddleCenter, {0, -20},
                                                   {560, 300}, 26, eng::ui::TextAnchor::UpperCenter);
  return panel;
}

// A row's jump button at its right end, pressing `handler` of `item`; its label.
template <class Item>
eng::ui::Text& RowJumpButton(eng::PrefabNode row, Item& item, void (Item::*handler)()) {
  eng::PrefabNode jump = row.Child("SequenceButton");
  jump.Rect(eng::Anchor::MiddleRight, {-100, 0}, {180, 72});
  jump.Add<eng::ui::Image>();
  jump.Add<eng::ui::Button>().onClick.AddPersistentListener(item, handler);
  eng::PrefabNode label = jump.Child("Label");
  label.Rect(eng::Anchor::StretchAll);
  return layouts::OutlinedLabel(label);
}

// "UIMenu_ItemList_FullScreen" and "UIItemToast" under the UI asset path, each only when not there yet.
void RegisterItemLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
