#pragma once
// The world select screen's view: three world buttons, each standing for the world its attribute names,
// the close button and the help button.

#include <cstdint>
#include <memory>

#include "assets/ManagedImage.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::UI {
class MapViewModel;
}

namespace Vantor::UIEvent {

// The payload of the world-selected event.
class WorldInfo {
 public:
  int32_t id = 0;
};

}  // namespace Vantor::UIEvent

namespace Vantor {

class WorldSelectButtonAttr : public eng::ComponentT<WorldSelectButtonAttr, eng::Behaviour> {
 public:
  int32_t worldId() const { return m_WorldId; }
  int32_t m_WorldId = 0;
};

class WorldSelectButtonViewItem : public eng::ComponentT<WorldSelectButtonViewItem, CommonButtonViewItem> {
 public:
  WorldSelectButtonAttr* attr();
  eng::SceneObject* updateObj() const { return m_UpdateObj.get(); }
  eng::ui::Text* updateText() const { return m_UpdateText.get(); }

  // The update mark and its text "World_IconUpdateText" show exactly when the world is completed.
  void SetLastStateClear(bool isClear);
  // Shows or hides the active-state object, when there is one.
  void SetActive(bool active);

  eng::Ref<WorldSelectButtonAttr> m_Attr;
  // The world's picture under its name; hidden until it has loaded, and for a world without one.
  ManagedImage m_WorldImage;
  eng::Ref<eng::SceneObject> m_UpdateObj;
  eng::Ref<eng::ui::Text> m_UpdateText;
};

}  // namespace Vantor

namespace Vantor::UI {

class WorldSelectView : public eng::ComponentT<WorldSelectView, AnimatorView> {
 public:
  // Each button set on the asset: labelled with its world, its picture (a story world's, by its id), grey when
  // closed, its update mark from the world's progress; hidden when the model lacks its world.
  void Setup(const MapViewModel& model);
  // Bound to the buttons on the asset.
  void OnSelectWorld(WorldSelectButtonAttr* attr);
  void OnPressClose();
  void OnPressSubTutorial();

  WorldSelectButtonViewItem* zuzadaButton() const { return m_ZuzadaButton.get(); }
  WorldSelectButtonViewItem* rezaZuvavButton() const { return m_RezaZuvavButton.get(); }
  WorldSelectButtonViewItem* vuzidodButton() const { return m_VuzidodButton.get(); }
  UIEvent::OnSelectWorld& onSelectWorld() { return m_OnSelectWorld; }
  UIEvent::OnPressClose& onPressClose() { return m_OnPressClose; }
  UIEvent::OnPressSubTutorial& onPressSubTutorial() { return m_OnPressSubTutorial; }

  eng::Ref<WorldSelectButtonViewItem> m_ZuzadaButton;
  eng::Ref<WorldSelectButtonViewItem> m_RezaZuvavButton;
  eng::Ref<WorldSelectButtonViewItem> m_VuzidodButton;
  UIEvent::OnSelectWorld m_OnSelectWorld;
  UIEvent::OnPressClose m_OnPressClose;
  UIEvent::OnPressSubTutorial m_OnPressSubTutorial;
};

}  // namespace Vantor::UI
