#pragma once
// A labelled toggle; its active object is shown exactly while the toggle is on.

#include <optional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class CommonToggleViewItem : public eng::ComponentT<CommonToggleViewItem, eng::Behaviour> {
 public:
  CommonToggleViewItem() = default;
  CommonToggleViewItem(const CommonToggleViewItem& other);
  ~CommonToggleViewItem() override;

  // Both labels get `_label`.
  void Setup(const std::string& _label);
  // A null second label leaves that text as it was.
  void Setup(const std::string& _label, const std::optional<std::string>& _label2);
  // No change event; the toggle's animation, when it has one, follows the new state.
  void SetIsOnWithoutNotify(bool _value);

  eng::ui::Toggle* Toggle() const { return m_Toggle.get(); }
  eng::ui::Text* Label() const { return m_Label.get(); }
  eng::ui::Text* Label2() const { return m_Label2.get(); }
  eng::SceneObject* ActiveObject() const { return m_ActiveObject.get(); }

  eng::Ref<eng::ui::Toggle> m_Toggle;
  eng::Ref<eng::ui::Text> m_Label;
  eng::Ref<eng::ui::Text> m_Label2;
  eng::Ref<eng::SceneObject> m_ActiveObject;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnChanged(bool on);
  void Unlisten();
  eng::Ref<eng::ui::Toggle> listened_;
  int token_ = 0;
};

}  // namespace Vantor
