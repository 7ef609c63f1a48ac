#pragma once
// The buy buttons of one pack: one layout part per payment option, by ascending sort, each set up from its
// option, hidden while the others load and shown together at its list position once every one has loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "features/shop/CommonGachaBuyViewItem.h"
#include "features/shop/ExpansionPack.h"

namespace Vantor {

class GachaBuyButtonList {
 public:
  using Instance = ManagedPrefab<CommonGachaBuyViewItem>;

  // Releases the old buttons and starts the new ones under `anchor`; `onPress` gets the option id.
  void Build(IManagedResourceUser& user, IBehaviour* owner, eng::Transform* anchor, const ExpansionPack& pack,
             std::function<void(int32_t)> onPress);
  void Clear() { m_Buttons.clear(); }

  size_t size() const { return m_Buttons.size(); }
  const std::vector<std::unique_ptr<Instance>>& buttons() const { return m_Buttons; }

 private:
  void ShowWhenAllLoaded();
  std::vector<std::unique_ptr<Instance>> m_Buttons;
  std::vector<bool> m_Loaded;
  std::shared_ptr<int> m_Generation = std::make_shared<int>(0);
};

}  // namespace Vantor
