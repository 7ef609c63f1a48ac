/*
 * Reads callback arguments leniently and creates the Java objects a channel layer works with,
 * turning Java exceptions into log lines.
 */
#include "features/sdk/ChannelCallback.h"

#include "features/sdk/ISDKHandler.h"

namespace Vantor::channel {

using plat::android::Value;

std::string TextArg(const std::vector<Value>& args, size_t i) {
  if (i < args.size())
    if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
  return {};
}

int32_t IntArg(const std::vector<Value>& args, size_t i) {
  if (i < args.size()) {
    if (const auto* n = std::get_if<int32_t>(&args[i])) return *n;
    // A 64-bit integer is narrowed to 32 bits; a number that arrives as text is not parsed and
    // gives 0.
    if (const auto* n = std::get_if<int64_t>(&args[i])) return static_cast<int32_t>(*n);
  }
  return 0;
}

void WrapperError(const std::string& message, const std::string& colour) { SDKDebug::DebugError(message, colour); }

LibraryObjects MakeLibraryObjects(const std::string& apiClass, const std::string& utilClass, const std::string& layer,
                                  const std::string& colour) {
  LibraryObjects out;
  // Library and activity are tried separately, so a missing library still leaves the activity
  // usable. If the api class fails, util is not attempted and both stay null.
  try {
    out.api = plat::android::JavaObject(apiClass);
    out.util = plat::android::JavaObject(utilClass);
  } catch (const plat::android::JavaException& e) {
    WrapperError(layer + " library: " + e.what(), colour);
  }
  try {
    out.activity = plat::android::CurrentActivity();
    out.context = out.activity;
  } catch (const plat::android::JavaException& e) {
    WrapperError(layer + " activity: " + e.what(), colour);
  }
  return out;
}

}  // namespace Vantor::channel
