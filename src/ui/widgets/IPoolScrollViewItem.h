#pragma once

#include <cstdint>

namespace eng {
class RectTransform;
}

namespace Vantor {

// An item view of a pooled list: the pooled content tells it which entry it shows.
class IPoolScrollViewItem {
 public:
  virtual ~IPoolScrollViewItem() = default;
  virtual int32_t id() const = 0;
  virtual void SetId(int32_t value) = 0;
  virtual eng::RectTransform* rectTransform() const = 0;
  // The view shows entry `_nextId` from now on; called before `id` changes.
  virtual void OnChanged(int32_t _nextId) = 0;
};

}  // namespace Vantor
