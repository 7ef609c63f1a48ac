#include "ui/widgets/PoolScrollContent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/korvet/Debug.h"
#include "core/korvet/ext/TransformExtensions.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Vantor {

PoolScrollContent::PoolScrollContent(const PoolScrollContent& other)
    : ComponentT(other),
      m_ItemNum(other.m_ItemNum),
      m_DispNum(other.m_DispNum),
      m_Column(other.m_Column),
      m_Size(other.m_Size),
      m_Padding(other.m_Padding),
      m_Margin(other.m_Margin),
      m_Distance(0),
      m_LayoutType(other.m_LayoutType) {}

int32_t PoolScrollContent::Lines(int32_t n) const {
  if (m_Column <= 0) return 0;
  return (n + m_Column - 1) / m_Column;
}

float PoolScrollContent::targetScale() const {
  eng::Vector2 cell = m_Scale();
  return m_LayoutType == Layout::Horizontal ? cell.x : cell.y;
}

float PoolScrollContent::margin() const { return m_LayoutType == Layout::Horizontal ? m_Margin.x : m_Margin.y; }

eng::Vector2 PoolScrollContent::offsetSize() const {
  eng::Vector2 cell = m_Scale();
  return m_LayoutType == Layout::Horizontal ? eng::Vector2(cell.x, 0) : eng::Vector2(0, cell.y);
}

float PoolScrollContent::targetPos() {
  eng::RectTransform* rt = rectTransform();
  if (!rt) return 0;
  eng::Vector2 p = rt->anchoredPosition();
  return m_LayoutType == Layout::Horizontal ? p.x : p.y;
}

int32_t PoolScrollContent::maxX() const {
  return m_LayoutType == Layout::Horizontal ? Lines(poolCount()) : m_Column;
}

int32_t PoolScrollContent::maxY() const {
  return m_LayoutType == Layout::Horizontal ? m_Column : Lines(poolCount());
}

int32_t PoolScrollContent::GetIndex(int32_t _x, int32_t _y) const {
  return m_LayoutType == Layout::Horizontal ? _x * maxY() + _y : _y * maxX() + _x;
}

int32_t PoolScrollContent::GetHeadIndex(int32_t _col) const {
  return m_LayoutType == Layout::Horizontal ? _col : _col + poolCount() - m_Column;
}

int32_t PoolScrollContent::GetTailIndex(int32_t _col) const {
  return m_LayoutType == Layout::Horizontal ? _col + poolCount() - m_Column : _col;
}

float PoolScrollContent::width() const {
  eng::Vector2 cell = m_Scale();
  if (m_LayoutType == Layout::Horizontal) return m_Padding.x + cell.x * static_cast<float>(Lines(m_ItemNum));
  return cell.x * static_cast<float>(m_Column);
}

float PoolScrollContent::height() const {
  eng::Vector2 cell = m_Scale();
  if (m_LayoutType == Layout::Horizontal) return cell.y * static_cast<float>(m_Column);
  return m_Padding.y + cell.y * static_cast<float>(Lines(m_ItemNum));
}

std::vector<IPoolScrollViewItem*> PoolScrollContent::pool() const {
  std::vector<IPoolScrollViewItem*> out;
  out.reserve(m_Pool->size());
  for (int32_t i = 0; i < poolCount(); ++i) out.push_back(At(i).item);
  return out;
}

void PoolScrollContent::Setup(const std::vector<IPoolScrollViewItem*>* _items) {
  if (!_items) throw std::logic_error("引数が無効です");
  if (_items->empty()) return;
  m_Pool->clear();
  *poolStart_ = 0;
  for (IPoolScrollViewItem* item : *_items) {
    if (!item) continue;  // a missing view cannot be laid out
    m_Pool->push_back(Slot{item, eng::Ref<eng::RectTransform>(item->rectTransform()), item->id()});
  }
  for (Slot& s : *m_Pool) {
    if (!s.rect) continue;
    s.rect->SetAnchorMin({0, 1});
    s.rect->SetAnchorMax({0, 1});
    s.rect->sceneObject().SetActive(true);
  }
  if (!m_Pool->empty() && m_Pool->front().rect) m_Size = m_Pool->front().rect->sizeDelta();
  UpdateLayout();
}

void PoolScrollContent::UpdateLayout() {
  eng::RectTransform* self = rectTransform();
  eng::Vector2 cell = m_Scale();
  const int32_t count = poolCount();
  const int32_t mx = maxX(), my = maxY();
  for (int32_t x = 0; x < mx; ++x) {
    for (int32_t y = 0; y < my; ++y) {
      int32_t k = GetIndex(x, y);
      if (k < 0 || k >= count) continue;
      Slot& s = At(k);
      s.nextId = k;
      s.dirty = true;
      *idsDirty_ = true;
      if (!s.rect) continue;
      eng::RectTransform& rt = *s.rect;
      if (self) rt.SetParent(self, false);
      rt.sceneObject().SetName(std::to_string(k));
      eng::Vector2 pivot = rt.pivot();
      rt.SetAnchoredPosition({m_Margin.x + m_Padding.x * 0.5f + cell.x * static_cast<float>(x) + pivot.x * cell.x,
                              -(m_Margin.y + m_Padding.y * 0.5f + cell.y * static_cast<float>(y) + pivot.y * cell.y)});
    }
  }
  SetupLayoutSize();
}

void PoolScrollContent::SetupLayoutSize() {
  eng::RectTransform* self = rectTransform();
  if (!self) return;
  self->SetAnchorMin({0, 1});
  self->SetAnchorMax({0, 1});
  Korvet::RectTransformExtensions::SetPivotWithoutChangePosition(*self, 0, 1);
  Korvet::RectTransformExtensions::SetSizeDeltaWidth(*self, width() + m_Margin.x);
  Korvet::RectTransformExtensions::SetSizeDeltaHeight(*self, height() + m_Margin.y);
}

void PoolScrollContent::OnChangedAll() {
  DropDestroyed();
  for (int32_t i = 0; i < poolCount(); ++i) {
    IPoolScrollViewItem* item = At(i).item;
    item->OnChanged(item->id());
  }
}

void PoolScrollContent::Reset() {
  m_ItemNum = 0;
  m_Distance = 0;
  for (Slot& s : *m_Pool)
    if (s.rect && !s.rect->sceneObject().destroyPending()) eng::Destroy(s.rect->sceneObject());
  m_Pool->clear();
  *poolStart_ = 0;
  UpdateLayout();
}

void PoolScrollContent::Unroll() {
  auto& pool = *m_Pool;
  if (!pool.empty() && *poolStart_ != 0)
    std::rotate(pool.begin(), pool.begin() + (*poolStart_ % poolCount()), pool.end());
  *poolStart_ = 0;
}

void PoolScrollContent::DropDestroyed() {
  auto& pool = *m_Pool;
  if (std::all_of(pool.begin(), pool.end(), [](const Slot& s) { return static_cast<bool>(s.rect); })) return;
  Unroll();
  pool.erase(std::remove_if(pool.begin(), pool.end(), [](const Slot& s) { return !s.rect; }), pool.end());
}

bool PoolScrollContent::MoveLine(bool fromHead, int32_t idChange, eng::Vector2 positionChange, bool toEnd) {
  auto& pool = *m_Pool;
  // The head and the tail line are blocks of the ring (GetHeadIndex(c) and GetTailIndex(c) grow with c):
  // their views are walked from each block's first, wrapping at the array's end.
  const size_t n = pool.size();
  const auto next = [n](size_t p) { return p + 1 == n ? 0 : p + 1; };
  const size_t head = Physical(GetHeadIndex(0));
  const size_t tail = Physical(GetTailIndex(0));
  for (size_t c = 0, h = head, t = tail; c < static_cast<size_t>(m_Column); ++c, h = next(h), t = next(t))
    if (!pool[h].rect || !pool[t].rect) {
      DropDestroyed();
      return false;
    }
  for (size_t c = 0, b = fromHead ? head : tail, a = fromHead ? tail : head; c < static_cast<size_t>(m_Column);
       ++c, b = next(b), a = next(a)) {
    Slot& moved = pool[b];
    moved.nextId += idChange;
    moved.dirty = true;
    // Both are there: checked above.
    moved.rect.get()->SetAnchoredPosition(pool[a].rect.get()->anchoredPosition() + positionChange);
  }
  // The moved line is the first or the last block of the pool; it goes back as one block at the other end.
  // The column count lies in [1, count], so one subtraction keeps the start in [0, count).
  const int32_t count = poolCount();
  int32_t start = *poolStart_ + (toEnd ? m_Column : count - m_Column);
  if (start >= count) start -= count;
  *poolStart_ = start;
  *idsDirty_ = true;
  return true;
}

bool PoolScrollContent::CanRecycle() const {
  const int32_t count = poolCount();
  if (count == 0 || m_ItemNum < m_DispNum) return false;
  // Lines are moved whole: a pool smaller than one line has no head and tail to move.
  return m_Column > 0 && count >= m_Column;
}

void PoolScrollContent::OnUpdateState() {
  if (!CanRecycle()) return;
  const float S = targetScale();
  const float M = margin();
  const bool horizontal = m_LayoutType == Layout::Horizontal;
  // Moving lines moves the views, never the content itself: its position is read once. Most frames move
  // no line and end here, without the loops' set-up.
  const float position = targetPos();
  const float moved = position - m_Distance;
  if (horizontal ? moved < M - S || moved > M : moved < M || moved > S + M) {
    if (!Recycle(position, S, M, horizontal)) return;
  }
  if (*idsDirty_) UpdateItemId();
}

bool PoolScrollContent::Recycle(float position, float S, float M, bool horizontal) {
  const eng::Vector2 offset = offsetSize();
  const bool zeroStep = std::fabs(S) < eng::Mathf::Epsilon;

  // First loop: vertical, the content moved back towards the start; horizontal, it moved on.
  while (horizontal ? position - m_Distance < M - S : position - m_Distance < M) {
    m_Distance -= S;
    if (zeroStep) {
      Debug::LogError("eternal loop");
      break;
    }
    const int32_t P = poolCount();
    // A line with a destroyed view is not moved; the pool without it is tried again.
    if (!MoveLine(true, horizontal ? P : -P, offset, horizontal)) {
      m_Distance += S;
      if (!CanRecycle()) return false;
    }
  }
  // Second loop: vertical, the content moved on; horizontal, it moved back.
  while (horizontal ? position - m_Distance > M : position - m_Distance > S + M) {
    m_Distance += S;
    if (zeroStep) {
      Debug::LogError("eternal loop");
      break;
    }
    const int32_t P = poolCount();
    if (!MoveLine(false, horizontal ? -P : P, eng::Vector2() - offset, !horizontal)) {
      m_Distance -= S;
      if (!CanRecycle()) return false;
    }
  }
  return true;
}

void PoolScrollContent::UpdateItemId() {
  *idsDirty_ = false;
  auto& pool = *m_Pool;
  // In pool order: from the ring's start to the array's end, then from the array's front. A view told of
  // its entry may lay the pool out anew; the walk then ends (the new layout marks the ids again).
  const size_t n = pool.size();
  const size_t start = n == 0 ? 0 : static_cast<size_t>(*poolStart_);
  for (size_t step = 0, k = start; step < n; ++step, k = k + 1 == n ? 0 : k + 1) {
    if (pool.size() != n) return;
    Slot& s = pool[k];
    if (!s.dirty) continue;
    s.dirty = false;
    if (!s.rect) continue;  // destroyed: never told again
    IPoolScrollViewItem* item = s.item;
    int32_t next = s.nextId;
    if (next != item->id()) {
      item->OnChanged(next);
      item->SetId(next);
    }
  }
}

float PoolScrollContent::GetPositionFromIndex(int32_t _index, Layout _layout) {
  eng::Transform* parent = transform().parent();
  eng::RectTransform* viewport = parent ? parent->sceneObject().rectTransform() : nullptr;
  if (!viewport) return 0;
  // Clamped the engine's way: below the lower bound gives it, else above the upper bound gives that.
  if (_index < 0)
    _index = 0;
  else if (_index > m_ItemNum - 1)
    _index = m_ItemNum - 1;
  const int32_t column = m_Column > 0 ? m_Column : 1;
  eng::Vector2 cell = m_Scale();
  eng::Rect view = viewport->rect();
  switch (_layout) {
    case Layout::Vertical: {
      int32_t line = m_LayoutType == Layout::Vertical ? _index / column : _index % column;
      return std::max(0.0f, std::min(m_Margin.y + static_cast<float>(line) * cell.y, height() - view.height));
    }
    case Layout::Horizontal: {
      int32_t line = m_LayoutType == Layout::Horizontal ? _index / column : _index % column;
      return std::max(0.0f, std::min(m_Margin.x + static_cast<float>(line) * cell.x, width() - view.width));
    }
  }
  return 0;
}

}  // namespace Vantor
