/*
 * Loads a pack's buy buttons asynchronously and reveals them together. Build makes one instance
 * and one flag per option before starting the loads; each finished load sets up and hides its
 * part, sets its flag and lets ShowWhenAllLoaded check the rest.
 */
#include "features/shop/GachaBuyButtonList.h"

#include <utility>

#include "assets/PathUtility.h"
#include "ui/common/StandInFrames.h"

namespace Vantor {

void GachaBuyButtonList::Build(IManagedResourceUser& user, IBehaviour* owner, eng::Transform* anchor,
                               const ExpansionPack& pack, std::function<void(int32_t)> onPress) {
  m_Buttons.clear();
  m_Loaded.clear();
  // Loads of an earlier build report to nothing.
  m_Generation = std::make_shared<int>(0);
  const auto options = pack.BySort();
  // Kept apart from the loading loop: a load that finished at once would otherwise find a flag
  // list still too short and show the buttons early.
  for (size_t i = 0; i < options.size(); ++i) {
    m_Buttons.push_back(std::make_unique<Instance>(owner, false, anchor));
    m_Loaded.push_back(false);
  }
  // Held weakly, so the end of this list expires it as well, and the callback returns before it
  // uses `this` or `instance`.
  std::weak_ptr<int> generation = m_Generation;
  for (size_t i = 0; i < options.size(); ++i) {
    Instance* instance = m_Buttons[i].get();
    // Copied because the pointer leads into the pack, which may be gone when the load finishes.
    const ExpansionPack::Consumption option = *options[i];
    instance->LoadAsync(user, PathUtility::GetUIPrefabPartsPath(option.assetPath),
                        [this, generation, instance, i, option, onPress, &user] {
                          if (generation.expired()) return;
                          if (CommonGachaBuyViewItem* item = instance->entity()) {
                            item->Setup(user, CommonGachaBuyViewItemModel::Build(option));
                            item->onPressPurchase().AddListener([onPress](int32_t id) {
                              if (onPress) onPress(id);
                            });
                            item->sceneObject().SetActive(false);
                            // Made after its screen was dressed: its button takes the common frame now.
                            DressPlainImagesOfNewPart(item->sceneObject());
                          }
                          // Set even without an entity, so one part that yields none does not keep
                          // the others hidden.
                          m_Loaded[i] = true;
                          ShowWhenAllLoaded();
                        });
  }
}

void GachaBuyButtonList::ShowWhenAllLoaded() {
  for (bool loaded : m_Loaded)
    if (!loaded) return;
  for (size_t i = 0; i < m_Buttons.size(); ++i) {
    if (CommonGachaBuyViewItem* item = m_Buttons[i]->entity()) {
      item->transform().SetSiblingIndex(static_cast<int>(i));
      item->sceneObject().SetActive(true);
    }
  }
}

}  // namespace Vantor
