#pragma once
// Layout groups, content size fitter and layout element. The canvas update runs every active layout controller
// under each root canvas: the horizontal pass (parents first), then the vertical pass, each twice so that fitters
// below groups settle. Element sizes: min, preferred and flexible come from a LayoutElement (values >= 0), else a
// layout group on the object, else its graphic's preferred size (text, sprite), else 0.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/TextLayout.h"

namespace eng::ui {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutElement : public ComponentT<LayoutElement, Behaviour> {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutController : public Behaviour {
 public:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class LayoutGroup : public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Sizes of this group as a layout element (axis 0 horizontal, 1 vertical).
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const { return 0; }

 protected:
  std::vector<RectTransform*> Children() const;
  float Alignment(int axis) const;
  float StartOffset(int axis, float requiredWithoutPadding) const;
  void SetChild(RectTransform& child, int axis, float pos, float size) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool childControlWidth = true, childControlHeight = true;
  bool reverseArrangement = false;

  void SetLayoutHorizontal() override { SetAlong(0); }
  void SetLayoutVertical() override { SetAlong(1); }
  float MinSize(int axis) const override { return Totals(axis).min; }
  float PreferredSize(int axis) const override { return Totals(axis).preferred; }
  float FlexibleSize(int axis) const override { return Totals(axis).flexible; }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  Sizes ChildSizes(RectTransform& child, int axis) const;
  Sizes Totals(int axis) const;
  void SetAlong(int axis);
  bool vertical_;
};

class HorizontalLayoutGroup : public ComponentT<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HorizontalLayoutGroup() : ComponentT(false) {}
};

class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() : ComponentT(true) {}
};

class GridLayoutGroup : public ComponentT<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayoutHorizontal() override { Place(); }
  void SetLayoutVertical() override { Place(); }
  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;

 private:
  int Columns(int count) const;
  void Place();
};

class ContentSizeFitter : public ComponentT<ContentSizeFitter, LayoutController> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 private:
  void Fit(int axis);
};

namespace layout {
float MinSize(const RectTransform& rt, int axis);
float PreferredSize(const RectTransform& rt, int axis);
float FlexibleSize(const RectTransform& rt, int axis);
}  // namespace layout

// Runs the layout controllers below (and on) the object.
void RunLayout(SceneObject& root);

}  // namespace eng::ui
