#pragma once
// Placeholder base of static data holders: a holder hides these with its own operations of the same shape;
// one that does not is reported on the engine's error log.

#include "platform/engine/core/Log.h"

template <class T>
class AppData {
 public:
  static T GetData() {
    eng::Log::Error("GetDataをOverrideしていないか、AppDataを継承していません");
    return T{};
  }
  template <class Type>
  static T GetDataWithType(const Type& /*type*/) {
    eng::Log::Error("GetDataWithTypeをOverrideしていないか、AppDataを継承していません");
    return T{};
  }
  static void Setup() { eng::Log::Error("SetupをOverrideしていないか、AppDataを継承していません"); }
  static bool IsSetup() {
    eng::Log::Error("IsSetupをOverrideしていないか、AppDataを継承していません");
    return false;
  }
};
