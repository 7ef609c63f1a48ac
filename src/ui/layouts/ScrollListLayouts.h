#pragma once
// The object tree of a pooled list with its item template, for view builders:
//   <root>          scroll rect (and a hit image, so strokes on empty space still scroll)
//     Viewport      stretched over the root, clips with a rect mask
//       Content     the pooled content, top-left anchored
//     ItemTemplate  inactive; the list copies it for each item view
//     NoItem        optional empty-list panel with its text, inactive

#include <cstdint>
#include <string>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/PoolScrollContent.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace Vantor::layouts {

struct ScrollListOptions {
  PoolScrollContent::Layout layout = PoolScrollContent::Layout::Vertical;
  int32_t dispNum = 5;
  int32_t column = 1;
  eng::Vector2 itemSize{100, 100};
  eng::Vector2 padding;
  eng::Vector2 margin;
  bool noItemPanel = false;
};

struct ScrollListParts {
  eng::PrefabNode root;
  eng::PrefabNode viewport;
  eng::PrefabNode content;
  eng::PrefabNode itemTemplate;
  eng::ui::ScrollRect* scrollRect = nullptr;
  PoolScrollContent* scrollContent = nullptr;
  ScrollViewNoItem* noItem = nullptr;
  eng::ui::Text* noItemText = nullptr;
};

// Builds the parts on `root` (which keeps its own rect placement).
ScrollListParts ScrollList(eng::PrefabNode root, const ScrollListOptions& options);

template <class List, class Item>
struct ScrollListOf {
  ScrollListParts parts;
  List& list;
  Item& item;
};

// The parts with the list view on the root and the item view on the template, wired to each other.
template <class List, class Item>
ScrollListOf<List, Item> ScrollListWithItem(eng::PrefabNode root, const ScrollListOptions& options) {
  ScrollListParts parts = ScrollList(root, options);
  List& list = root.Add<List>();
  Item& item = parts.itemTemplate.Add<Item>();
  list.m_ScrollContent = parts.scrollContent;
  list.m_ItemPrefab = &item;
  if (parts.noItem) list.m_NoItem = parts.noItem;
  return ScrollListOf<List, Item>{parts, list, item};
}

}  // namespace Vantor::layouts
