#pragma once
// The persistent receiver of the activity's answers: each message is passed to the bridge's listener of the
// same name (the message text itself is never logged).

#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class CallbackObject : public eng::ComponentT<CallbackObject, eng::Behaviour> {
 public:
  CallbackObject();
  CallbackObject(const CallbackObject& other);

  void OnSdkInitResult(const std::string& message);
  void OnSdkLoginResult(const std::string& message);
  void OnSdkLogout(const std::string& message);
  void OnSdkPay(const std::string& message);
  void OnSdkExit(const std::string& message);

 private:
  void RegisterHandlers();
};

}  // namespace Vantor
