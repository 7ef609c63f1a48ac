#pragma once
// The data of one card movement: a curve per animated property of the card's view and the timed events of
// the movement, read from a JSON settings asset. Curves are Hermite between their keys.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/Curve.h"
#include "platform/engine/assets/Settings.h"

namespace eng {
class Object;
}

namespace Vantor {

// Which property of the card's view object a curve animates.
enum class BattleCardActionParamType : int32_t {
  None = 0,
  PositionX = 1,    // anchored position x
  PositionY = 2,    // anchored position y
  PositionZ = 3,    // local position z
  RotationX = 4,    // local Euler angles, degrees
  RotationY = 5,
  RotationZ = 6,
  ScaleX = 7,       // local scale
  ScaleY = 8,
  CanvasAlpha = 9,  // the view's canvas group
};
ENG_SETTINGS_ENUM(BattleCardActionParamType, {BattleCardActionParamType::None, "None"},
                  {BattleCardActionParamType::PositionX, "PositionX"},
                  {BattleCardActionParamType::PositionY, "PositionY"},
                  {BattleCardActionParamType::PositionZ, "PositionZ"},
                  {BattleCardActionParamType::RotationX, "RotationX"},
                  {BattleCardActionParamType::RotationY, "RotationY"},
                  {BattleCardActionParamType::RotationZ, "RotationZ"},
                  {BattleCardActionParamType::ScaleX, "ScaleX"}, {BattleCardActionParamType::ScaleY, "ScaleY"},
                  {BattleCardActionParamType::CanvasAlpha, "CanvasAlpha"})

// One animated property. In the file: {"paramType", "keys": [{"time", "value", "inTangent", "outTangent"}],
// "isStartVariable", "isEndVariable", "isRelative"}.
struct BattleCardActionData {
  BattleCardActionParamType paramType = BattleCardActionParamType::None;
  eng::anim::AnimationCurve animationCurve;
  bool isStartVariable = false;  // the first key takes the measured start value
  bool isEndVariable = false;    // the last key takes the measured end value
  bool isRelative = false;       // the measured offset is added to every key

  friend void EngReadSettings(const nlohmann::json& json, BattleCardActionData& out, eng::SettingsContext& context);
};

// One timed event: the name of an event operation of the card action and its argument.
struct BattleCardFunctionData {
  float time = 0;
  std::string functionName;
  std::string functionParam;

  friend void EngReadSettings(const nlohmann::json& json, BattleCardFunctionData& out, eng::SettingsContext& context);
};

struct BattleCardActionDataAsset {
  std::vector<BattleCardActionData> actionDataList;
  // Fired in list order, so kept in ascending time.
  std::vector<BattleCardFunctionData> functionList;
  float duration = 0;  // seconds

  friend void EngReadSettings(const nlohmann::json& json, BattleCardActionDataAsset& out,
                              eng::SettingsContext& context);

  // Reads the JSON text; throws eng::SettingsError naming `file` and the key on bad content.
  static BattleCardActionDataAsset Read(std::string_view json, const std::string& file);
  // The data of a loaded asset: a settings asset of this type, or a JSON text asset read here (a
  // preload asks only for "an asset" and gets the text). None for anything else or unreadable text
  // (logged).
  static std::optional<BattleCardActionDataAsset> FromLoaded(const eng::Object* asset);
};

}  // namespace Vantor
