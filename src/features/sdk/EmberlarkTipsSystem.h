#pragma once
// A one-at-a-time tip box with one button. The first instance is the one; a later one destroys its own
// object. A Show while a tip is up is dropped together with its close action.

#include <functional>
#include <string>

#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class EmberlarkTipsSystem : public SingletonComponent<EmberlarkTipsSystem> {
 public:
  eng::Ref<eng::SceneObject> tipsUI;
  eng::Ref<eng::ui::Text> content;
  eng::Ref<eng::ui::Text> buttonText;
  eng::Ref<eng::ui::Button> btn_confirm;

  static inline bool isShown = false;
  // Raised by Close, which then drops every listener.
  static inline eng::ui::Event<> onClose;

  // An empty text keeps the one shown before.
  void Show(const std::string& contentText, const std::string& buttonLabel);
  void Show(std::function<void()> closeAction, const std::string& contentText, const std::string& buttonLabel);
  void Close();

 protected:
  void Awake() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void BindButton();
  int m_ButtonToken = 0;
};

}  // namespace Vantor
