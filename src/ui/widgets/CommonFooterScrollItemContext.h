#pragma once
// What the cells of one footer carousel share with their view.

#include <cstdint>
#include <functional>

#include "core/tree/IBehaviour.h"

namespace Vantor {

template <class TItemData>
class CommonFooterScrollItemContext {
 public:
  int32_t selectedIndex = -1;
  // The node the cells are attached under.
  NodeRef<IBehaviour> parent;
  std::function<void(const TItemData&)> onPressedCell;
  std::function<void(const TItemData&)> onActiveCell;
  std::function<void(int32_t)> onSelectedIndexChanged;
  // Spacing between cells and the centre, in scroll position units.
  float interval = 0;
  float offset = 0;

  int32_t SelectedIndex() const { return selectedIndex; }
  // Notifies only on a change.
  void SetSelectedIndex(int32_t value) {
    if (value == selectedIndex) return;
    selectedIndex = value;
    if (onSelectedIndexChanged) onSelectedIndexChanged(value);
  }
};

}  // namespace Vantor
