#pragma once
// The content element of a pooled list: a fixed pool of item views laid out on a grid of lines; each frame,
// when the content has scrolled by a whole line, the line that left the view moves to the other end of the
// pool and its views are given new entry numbers. It knows nothing of the data.

#include <cstdint>
#include <vector>

#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/widgets/IPoolScrollViewItem.h"

namespace eng {
class RectTransform;
}

namespace Vantor {

class PoolScrollContent : public eng::ComponentT<PoolScrollContent, UIBaseBehaviour> {
 public:
  enum class Layout : int32_t { Vertical = 0, Horizontal = 1 };
  // Offered to lists that announce entry changes; the content itself does not raise it.
  using OnChangePoolScrollContentItem = eng::ui::Event<int32_t>;

  PoolScrollContent() = default;
  PoolScrollContent(const PoolScrollContent& other);

  int32_t itemNum() const { return m_ItemNum; }
  void SetItemNum(int32_t value) { m_ItemNum = value; }
  int32_t dispNum() const { return m_DispNum; }
  void SetDispNum(int32_t value) { m_DispNum = value; }
  int32_t column() const { return m_Column; }
  void SetColumn(int32_t value) { m_Column = value; }

  // Throws std::logic_error("引数が無効です") when `_items` is null; an empty array changes nothing.
  void Setup(const std::vector<IPoolScrollViewItem*>* _items);
  void Setup(const std::vector<IPoolScrollViewItem*>& _items) { Setup(&_items); }
  void SetupLayoutSize();
  void OnChangedAll();
  void Reset();
  float GetPositionFromIndex(int32_t _index, Layout _layout);

  // The recycling pass.
  void OnUpdateState() override;

  // Derived values.
  float targetScale() const;
  float margin() const;
  eng::Vector2 offsetSize() const;
  float targetPos();
  int32_t maxX() const;
  int32_t maxY() const;
  int32_t GetIndex(int32_t _x, int32_t _y) const;
  int32_t GetHeadIndex(int32_t _col) const;
  int32_t GetTailIndex(int32_t _col) const;
  float width() const;
  float height() const;
  // The item views in grid order (the first `column` of them form the first line).
  std::vector<IPoolScrollViewItem*> pool() const;
  int32_t poolCount() const { return static_cast<int32_t>(m_Pool->size()); }
  // The entry number the view at pool position `index` must show.
  int32_t pendingId(int32_t index) const { return At(index).nextId; }
  float distance() const { return m_Distance; }

  // Settings of the view asset (the defaults are those of a new component).
  int32_t m_ItemNum = 50;
  int32_t m_DispNum = 5;
  int32_t m_Column = 1;
  eng::Vector2 m_Size;
  eng::Vector2 m_Padding;
  eng::Vector2 m_Margin;
  float m_Distance = 0;
  Layout m_LayoutType = Layout::Vertical;

 private:
  // A pooled view with the entry number it must show next (the content's id map, kept beside each view).
  struct Slot {
    IPoolScrollViewItem* item = nullptr;
    eng::Ref<eng::RectTransform> rect;  // reads absent once the view's object is gone
    int32_t nextId = 0;
    bool dirty = false;  // nextId may differ from the view's id
  };

  eng::Vector2 m_Scale() const { return m_Size + m_Padding; }
  // Lines needed for n views (0 when the column count is not positive, so nothing divides by zero).
  int32_t Lines(int32_t n) const;
  void UpdateLayout();
  void UpdateItemId();
  // Views destroyed behind the content's back are never touched again.
  void DropDestroyed();
  // One pass of a loop: the head or tail line moves next to the other end's line. False (and the
  // destroyed views dropped) when a view of either line is gone.
  bool MoveLine(bool fromHead, int32_t idChange, eng::Vector2 positionChange, bool toEnd);
  bool CanRecycle() const;
  // The recycling loops of a frame whose content moved past a line, kept out of the common frame's way
  // (S the line size, M the margin). False when recycling stopped (no pool left to move).
  [[gnu::noinline]] bool Recycle(float position, float S, float M, bool horizontal);

  // The pool is a ring: position i lies at (poolStart_ + i) mod count, so moving a line to the other end
  // only turns the ring.
  size_t Physical(int32_t i) const {
    int32_t k = *poolStart_ + i;  // both lie in [0, count)
    if (k >= poolCount()) k -= poolCount();
    return static_cast<size_t>(k);
  }
  Slot& At(int32_t i) { return (*m_Pool)[Physical(i)]; }
  const Slot& At(int32_t i) const { return (*m_Pool)[Physical(i)]; }
  // Puts the ring back in plain order.
  void Unroll();

  eng::Transient<std::vector<Slot>> m_Pool;
  eng::Transient<int32_t> poolStart_;
  // Set when an entry number may have changed (a new layout or a moved line); only those views' ids are
  // compared.
  eng::Transient<bool> idsDirty_;
};

}  // namespace Vantor
