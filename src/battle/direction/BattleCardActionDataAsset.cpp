/*
 * Turns the JSON of a card movement into curves, timed events and a duration. FromLoaded returns
 * an asset that is already parsed directly and sends plain text through Read, where the asset
 * reader fills its two lists and the record readers fill the entries. Floats go through one
 * range-checked helper on the way. A SettingsError on the text path ends as a log line and an
 * empty result.
 */
#include "battle/direction/BattleCardActionDataAsset.h"

#include <cmath>
#include <limits>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

namespace {

// A number that fits a float: read wider first, since a value past the float range would not convert.
void ReadCardActionFloat(const nlohmann::json& json, const char* key, float& out, eng::SettingsContext& context) {
  // Starts from the current value, so a field the reader leaves untouched comes back unchanged.
  double value = out;
  eng::settings_detail::ReadField(json, key, value, context);
  // Both tests are needed: NaN compares false with the limit and is caught only by isfinite, while
  // 1e39 is a finite double but lies above the float limit of about 3.4e38.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    std::string saved;
    context.Push(key, saved);
    context.Fail("is out of range");
  }
  out = static_cast<float>(value);
}

// One key of a curve as the file writes it.
struct CardActionCurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  friend void EngReadSettings(const nlohmann::json& json, CardActionCurveKey& out, eng::SettingsContext& context) {
    ReadCardActionFloat(json, "time", out.time, context);
    ReadCardActionFloat(json, "value", out.value, context);
    ReadCardActionFloat(json, "inTangent", out.inTangent, context);
    ReadCardActionFloat(json, "outTangent", out.outTangent, context);
  }
};

}  // namespace

void EngReadSettings(const nlohmann::json& json, BattleCardActionData& out, eng::SettingsContext& context) {
  using eng::settings_detail::ReadField;
  ReadField(json, "paramType", out.paramType, context);
  std::vector<CardActionCurveKey> keys;
  ReadField(json, "keys", keys, context);
  std::vector<eng::anim::Keyframe> frames;
  frames.reserve(keys.size());
  // The key record holds no interpolation mode, so every frame is made Hermite here, which is what
  // gives the two tangents their effect. The order of the keys is passed on as read.
  for (const CardActionCurveKey& key : keys)
    frames.push_back({key.time, key.value, key.inTangent, key.outTangent, eng::anim::Interpolation::Hermite});
  out.animationCurve = eng::anim::AnimationCurve(std::move(frames));
  ReadField(json, "isStartVariable", out.isStartVariable, context);
  ReadField(json, "isEndVariable", out.isEndVariable, context);
  ReadField(json, "isRelative", out.isRelative, context);
}

void EngReadSettings(const nlohmann::json& json, BattleCardActionDataAsset& out, eng::SettingsContext& context) {
  using eng::settings_detail::ReadField;
  ReadField(json, "actionDataList", out.actionDataList, context);
  // The events keep the order they have in the file; nothing here sorts them by time.
  ReadField(json, "functionList", out.functionList, context);
  ReadCardActionFloat(json, "duration", out.duration, context);
}

void EngReadSettings(const nlohmann::json& json, BattleCardFunctionData& out, eng::SettingsContext& context) {
  ReadCardActionFloat(json, "time", out.time, context);
  eng::settings_detail::ReadField(json, "functionName", out.functionName, context);
  eng::settings_detail::ReadField(json, "functionParam", out.functionParam, context);
}

BattleCardActionDataAsset BattleCardActionDataAsset::Read(std::string_view json, const std::string& file) {
  return eng::ReadSettings<BattleCardActionDataAsset>(json, file);
}

std::optional<BattleCardActionDataAsset> BattleCardActionDataAsset::FromLoaded(const eng::Object* asset) {
  // A null asset fails both casts and gives nullopt without a log entry.
  if (const auto* settings = dynamic_cast<const eng::Settings<BattleCardActionDataAsset>*>(asset))
    return settings->value();
  const auto* text = dynamic_cast<const eng::TextAsset*>(asset);
  if (!text) return std::nullopt;
  // Only SettingsError is turned into an empty result; another exception would reach the caller.
  try {
    return Read(text->text(), text->name());
  } catch (const eng::SettingsError& error) {
    Debug::LogError(std::string("Card action data: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace Vantor
