#pragma once
// A switchable debug panel of the channel SDK tests: its buttons run test actions named by the buttons'
// object names. Only actions of an explicit table run; a button whose name is not in it stays unbound
// (logged once when bound).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class SDKUI : public SingletonComponent<SDKUI> {
 public:
  using ActionTable = std::map<std::string, std::function<void()>, std::less<>>;

  bool isDebug = false;
  eng::Ref<eng::SceneObject> UI;
  std::vector<eng::Ref<eng::ui::Button>> debugButtons;
  eng::Ref<eng::ui::Text> txtDebugLog;
  eng::Ref<eng::ui::Button> openDebug;

  // Opens the panel; T names its allowed test actions through `static const ActionTable& TestActions()`.
  template <class T>
  void SetUpUI() {
    SetUpUI(T::TestActions());
  }
  void SetUpUI(const ActionTable& actions);
  void OpenUI();
  void Cancel();
  void WriteDebugOnUI(const std::string& message);
  bool IsDebug() const { return isDebug; }
};

}  // namespace Vantor
