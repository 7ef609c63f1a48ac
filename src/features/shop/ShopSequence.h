#pragma once

#include <memory>

#include "sequence/SequenceBase.h"
#include "features/shop/ShopSequenceCache.h"

namespace Vantor {

class ShopPresenter;

// The shop menu's sequence: takes the one-shot tab record when it is made and opens the menu with it on
// its first update; it never changes sequence itself (the menu does).
class ShopSequence : public SequenceBase {
 public:
  ShopSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  // Absent: no tab.
  std::shared_ptr<ShopSequenceCache> cacheData;
  UIPresenterRef shopPresenter;
};

}  // namespace Vantor
