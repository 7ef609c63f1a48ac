/*
 * Computes layout sizes and places children, with axis 0 for horizontal and 1 for vertical
 * throughout. RunLayout drives the controllers below a root; groups then ask the layout functions
 * for each child's sizes, and these may in turn ask a nested group, so a query can descend several
 * levels. The size queries here store no results, so each one reads the current tree and rects.
 * Widths must be settled before heights, because a grid's row count can depend on its width.
 */
#include "platform/engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

namespace eng::ui {

namespace layout {
namespace {
// A disabled element or group counts as absent, so callers fall through to the next source of a
// size.
LayoutElement* Element(const RectTransform& rt) {
  auto* e = rt.GetComponent<LayoutElement>();
  return e && e->isActiveAndEnabled() ? e : nullptr;
}
LayoutGroup* Group(const RectTransform& rt) {
  auto* g = rt.GetComponent<LayoutGroup>();
  return g && g->isActiveAndEnabled() ? g : nullptr;
}
// The largest wish among the enabled graphics wins. Starting at 0 turns their -1 for no opinion
// into 0.
float GraphicPreferred(const RectTransform& rt, int axis) {
  float best = 0;
  for (auto* g : rt.GetComponents<Graphic>())
    if (g->isActiveAndEnabled()) best = std::max(best, axis == 0 ? g->preferredWidth() : g->preferredHeight());
  return best;
}
}  // namespace

float MinSize(const RectTransform& rt, int axis) {
  if (auto* e = Element(rt)) {
    float v = axis == 0 ? e->minWidth : e->minHeight;
    // A negative value means the element leaves this size open, and the group is asked instead. An
    // explicit 0 is an answer and stops the search.
    if (v >= 0) return v;
  }
  if (auto* g = Group(rt)) return g->MinSize(axis);
  return 0;
}

// Asks the element, then the group, and the graphics only when there is no group. The result never
// drops below the minimum: a preferred size of 50 with a minimum of 80 gives 80.
float PreferredSize(const RectTransform& rt, int axis) {
  float pref = -1;
  if (auto* e = Element(rt)) pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
  if (pref < 0) {
    if (auto* g = Group(rt))
      pref = g->PreferredSize(axis);
    else
      pref = GraphicPreferred(rt, axis);
  }
  return std::max(pref, MinSize(rt, axis));
}

float FlexibleSize(const RectTransform& rt, int axis) {
  if (auto* e = Element(rt)) {
    float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (v >= 0) return v;
  }
  if (auto* g = Group(rt)) return g->FlexibleSize(axis);
  return 0;
}
}  // namespace layout

// Lists the children that take part, in hierarchy order. Sizing and placing both use this list, so
// they agree on the count. ignoreLayout counts only while its element is enabled.
std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (const auto& child : sceneObject().children()) {
    if (!child->activeInHierarchy() || !child->rectTransform()) continue;
    auto* e = child->GetComponent<LayoutElement>();
    if (e && e->isActiveAndEnabled() && e->ignoreLayout) continue;
    out.push_back(child->rectTransform());
  }
  return out;
}

// Reads the alignment value as a cell in a three by three table, row by row. Value 5 is column 2
// and row 1, giving 1 across (right) and 0.5 down (middle).
float LayoutGroup::Alignment(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Finds where content starts, measured from the left or top edge. In a width of 300 with paddings
// 10 and 20, content of 170 leaves 100 spare, so centring starts it at 10 + 50 = 60. When content
// is too large the spare part is negative, and centred content overflows on both sides.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  float required = requiredWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float available = sceneObject().ConvertToRectTransform().rect().size()[axis];
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + (available - required) * Alignment(axis);
}

void LayoutGroup::SetChild(RectTransform& child, int axis, float pos, float size) const {
  // Vertical positions are measured from the top edge, so a larger pos lies further down.
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  Sizes s;
  if (!control) {
    // A child whose size is not controlled reports its current size as both minimum and preferred.
    s.min = s.preferred = child.rect().size()[axis];
  } else {
    s.min = layout::MinSize(child, axis);
    s.preferred = layout::PreferredSize(child, axis);
    s.flexible = layout::FlexibleSize(child, axis);
  }
  // Applies to uncontrolled children too: their slot may grow while they keep their own size.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
  float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  // True when the axis is the one the children are lined up along. Sizes add up there, while
  // across it the largest child decides.
  bool main = vertical_ == (axis == 1);
  Sizes t;
  auto children = Children();
  for (RectTransform* c : children) {
    Sizes s = ChildSizes(*c, axis);
    if (main) {
      t.min += s.min;
      t.preferred += s.preferred;
      t.flexible += s.flexible;
    } else {
      t.min = std::max(t.min, s.min);
      t.preferred = std::max(t.preferred, s.preferred);
      t.flexible = std::max(t.flexible, s.flexible);
    }
  }
  // Heights of 20 and 30 in a vertical group with spacing 5 and a total padding of 10 make 65.
  if (main && children.size() > 1) {
    float gaps = spacing * static_cast<float>(children.size() - 1);
    t.min += gaps;
    t.preferred += gaps;
  }
  t.min += pad;
  t.preferred = std::max(t.preferred + pad, t.min);
  return t;
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis) {
  RectTransform& self = sceneObject().ConvertToRectTransform();
  float size = self.rect().size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool main = vertical_ == (axis == 1);
  auto children = Children();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (!main) {
    float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* c : children) {
      Sizes s = ChildSizes(*c, axis);
      // Across the line each child is sized on its own. With 80 available, a child with minimum 20
      // and preferred 50 gets 50, or the full 80 if it is flexible. A minimum above the available
      // space wins and overflows.
      float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = StartOffset(axis, required);
      // An uncontrolled child keeps its size and is aligned within the slot it would have filled.
      if (control)
        SetChild(*c, axis, start, required);
      else
        SetChild(*c, axis, start + (required - c->rect().size()[axis]) * Alignment(axis), c->rect().size()[axis]);
    }
    return;
  }
  Sizes total = Totals(axis);
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  float surplus = size - total.preferred;
  if (surplus > 0) {
    // With nothing flexible, the children move as one block by the alignment. StartOffset adds the
    // padding itself, so it is taken out of the total first. Otherwise the surplus is shared by
    // weight: 60 spare over a total weight of 3 gives 20 for each unit.
    if (total.flexible == 0)
      pos = StartOffset(axis, total.preferred - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    else
      flexMultiplier = surplus / total.flexible;
  }
  float lerp = 0;
  // Between the two totals, children shrink in step: minimum 100, preferred 200 and size 150 put
  // each child halfway. Equal totals would divide by zero; keeping 0 is right there, since no
  // child's preferred size is below its minimum.
  if (total.min != total.preferred) lerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
  for (RectTransform* c : children) {
    Sizes s = ChildSizes(*c, axis);
    float childSize = Mathf::Lerp(s.min, s.preferred, lerp) + s.flexible * flexMultiplier;
    if (control)
      SetChild(*c, axis, pos, childSize);
    else
      SetChild(*c, axis, pos + (childSize - c->rect().size()[axis]) * Alignment(axis), c->rect().size()[axis]);
    // Moves on by the slot, not by the child's own size, so uncontrolled children cannot shift
    // their neighbours out of their slots.
    pos += childSize + spacing;
  }
}

// The result is at least 1, so callers can divide by it. A fixed row count rounds up: 7 children
// in 3 rows need 3 columns.
int GridLayoutGroup::Columns(int count) const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  if (constraint == Constraint::FixedRowCount) {
    int rows = std::max(1, constraintCount);
    return std::max(1, (count + rows - 1) / rows);
  }
  float width = sceneObject().ConvertToRectTransform().rect().width;
  // The last column needs no gap after it, so one spacing is added to the width: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a column
  // that just fits.
  int cols = static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                         (cellSize.x + spacing.x)));
  return std::max(1, cols);
}

float GridLayoutGroup::MinSize(int axis) const {
  int n = static_cast<int>(Children().size());
  if (axis == 0) {
    // Unless the column count is fixed, one column is the narrowest a grid with children reports.
    int cols = constraint == Constraint::FixedColumnCount ? std::max(1, constraintCount) : (n > 0 ? 1 : 0);
    return static_cast<float>(padding.horizontal()) + std::max(0.0f, (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x);
  }
  // The height follows from the current column count, so the minimum and preferred heights are the
  // same.
  return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) const {
  int n = static_cast<int>(Children().size());
  if (axis == 0) {
    // A free grid prefers a roughly square shape: 10 children ask for 4 columns. The outer maximum
    // keeps an empty grid from subtracting a gap it does not have.
    int cols = constraint == Constraint::FixedColumnCount ? std::max(1, constraintCount)
               : constraint == Constraint::FixedRowCount   ? Columns(n)
                                                            : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return static_cast<float>(padding.horizontal()) + std::max(0.0f, (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x);
  }
  int cols = Columns(n);
  int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  return static_cast<float>(padding.vertical()) + std::max(0.0f, (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y);
}

// Sets both position and size on both axes in one go.
void GridLayoutGroup::Place() {
  auto children = Children();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols = Columns(n), rows = (n + cols - 1) / cols;
  int perMain = startAxis == Axis::Horizontal ? cols : rows;
  // Only columns and rows in use count for alignment, so 2 children in a grid with room for 5
  // columns are centred as a pair.
  int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : (n + rows - 1) / rows;
  int usedRows = startAxis == Axis::Horizontal ? rows : std::min(rows, n);
  Vector2 required((cellSize.x + spacing.x) * static_cast<float>(usedCols) - spacing.x,
                   (cellSize.y + spacing.y) * static_cast<float>(usedRows) - spacing.y);
  float startX = StartOffset(0, required.x), startY = StartOffset(1, required.y);
  bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    // With 5 children in 3 columns and 2 rows, the last one lands at column 1, row 1 when filling
    // by rows, and at column 2, row 0 when filling by columns.
    int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    // Mirrors within the used cells. Rows count downward from the top, so the lower corners are
    // the ones that flip y.
    if (flipX) x = usedCols - 1 - x;
    if (flipY) y = usedRows - 1 - y;
    SetChild(*children[i], 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChild(*children[i], 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

// Sizes the object from its own element, group or graphics. An unconstrained axis is left
// untouched.
void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rt = sceneObject().ConvertToRectTransform();
  float size = mode == FitMode::MinSize ? layout::MinSize(rt, axis) : layout::PreferredSize(rt, axis);
  rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void RunLayout(SceneObject& root) {
  auto controllers = root.GetComponentsInChildren<LayoutController>();
  if (controllers.empty()) return;
  // A group reads the current rects of children it does not control, and another controller may
  // resize those later in the same pass. The second pass lets the group see the new sizes.
  for (int pass = 0; pass < 2; ++pass)
    for (auto* c : controllers)
      if (c->isActiveAndEnabled()) c->SetLayoutHorizontal();
  // Heights start only after both width passes, so queries that depend on a width read the updated
  // one.
  for (int pass = 0; pass < 2; ++pass)
    for (auto* c : controllers)
      if (c->isActiveAndEnabled()) c->SetLayoutVertical();
}

}  // namespace eng::ui
