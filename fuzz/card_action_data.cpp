// One card action data asset as its JSON file holds it. A text reads or fails with a settings error, and a
// read asset's curves evaluate over their whole length. Anything else escaping, or a crash, is a finding.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "battle/direction/BattleCardActionDataAsset.h"

namespace {

[[noreturn]] void FailCardActionData(const char* what) {
  std::fprintf(stderr, "card_action_data: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Vantor::BattleCardActionDataAsset asset = Vantor::BattleCardActionDataAsset::Read(text, "fuzz.json");
    if (!std::isfinite(asset.duration)) FailCardActionData("a non-finite duration was read");
    for (const Vantor::BattleCardActionData& curve : asset.actionDataList)
      for (float t : {0.0f, asset.duration * 0.5f, asset.duration, curve.animationCurve.endTime()})
        (void)curve.animationCurve.Evaluate(t);
  } catch (const eng::SettingsError&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "card_action_data: %s\n", e.what());
    FailCardActionData("another error escaped the reading");
  }
  return 0;
}
