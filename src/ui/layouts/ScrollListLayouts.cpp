/*
 * Assembles a pooled scroll list under a given root and hands back its parts, so that
 * ScrollListWithItem can wire the list and item views to them. The layout option drives both the
 * scroll rect's axis and the pooled content, which keeps the two in agreement.
 */
#include "ui/layouts/ScrollListLayouts.h"

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"

namespace Vantor::layouts {

ScrollListParts ScrollList(eng::PrefabNode root, const ScrollListOptions& options) {
  root.rect();
  const bool horizontal = options.layout == PoolScrollContent::Layout::Horizontal;
  root.Add<eng::ui::Image>();
  auto& scroll = root.Add<eng::ui::ScrollRect>();
  // One axis at a time: Horizontal gives horizontal true and vertical false, and any other layout
  // scrolls vertically.
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;

  eng::PrefabNode viewport = root.Child("Viewport");
  viewport.Rect(eng::Anchor::StretchAll).Pivot({0, 1});
  viewport.Add<eng::ui::RectMask2D>();

  eng::PrefabNode contentNode = viewport.Child("Content");
  contentNode.Rect(eng::Anchor::TopLeft).Pivot({0, 1});
  auto& content = contentNode.Add<PoolScrollContent>();
  content.m_LayoutType = options.layout;
  content.m_DispNum = options.dispNum;
  content.m_Column = options.column;
  content.m_Padding = options.padding;
  content.m_Margin = options.margin;
  scroll.content = &contentNode.rect();
  scroll.viewport = &viewport.rect();

  eng::PrefabNode itemTemplate = root.Child("ItemTemplate");
  itemTemplate.Rect(eng::Anchor::TopLeft, {0, 0}, options.itemSize).Active(false);
  itemTemplate.Add<eng::ui::Image>();

  ScrollListParts parts{root, viewport, contentNode, itemTemplate, &scroll, &content, nullptr, nullptr};
  // Without this option both noItem and noItemText stay null, so a caller has to test them, as
  // ScrollListWithItem does for noItem.
  if (options.noItemPanel) {
    eng::PrefabNode panel = root.Child("NoItem");
    panel.Rect(eng::Anchor::StretchAll).Active(false);
    auto& noItem = panel.Add<ScrollViewNoItem>();
    eng::PrefabNode label = panel.Child("Text");
    label.Rect(eng::Anchor::StretchAll);
    auto& text = label.Add<eng::ui::Text>();
    noItem.m_NoItemText = &text;
    parts.noItem = &noItem;
    parts.noItemText = &text;
  }
  return parts;
}

}  // namespace Vantor::layouts
