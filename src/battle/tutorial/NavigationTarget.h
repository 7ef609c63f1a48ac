#pragma once
// What a tutorial navigation step points at (a card, a unit, an avatar, a tile or a screen button) and the
// drag from one such target to another. Both read and write their JSON objects.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/tutorial/TutorialDataReader.h"

namespace Vantor {

class IFieldObject;

enum class NavigationTargetType : int32_t { Card = 0, Permanent = 1, Avatar = 2, Tile = 3, UI = 4 };
enum class NavigationTargetAvatar : int32_t { Your = 0, Opponent = 1 };
enum class NavigationTargetUIId : int32_t {
  CancelButton = -2,
  CancelActiveSkill = -1,
  ActiveSkillButton = 0,
  TurnEndButton = 1,
  SpecialButton = 2,
  SpecialExecButton = 3,
  CounterButton = 4,
  ManaMaskAnchor = 5,
};

// A navigation's data: a single target (Tap) or a start and an end (Move).
class INavigation {
 public:
  virtual ~INavigation() = default;
  virtual nlohmann::json ToJsonTree() const = 0;
};

class NavigationTarget : public INavigation {
 public:
  NavigationTarget() = default;
  // "type", "targetUid", "x" and "y", all required integers; std::invalid_argument otherwise.
  explicit NavigationTarget(const nlohmann::json& data);
  // Fields 1 to 4 of a comma-cut line (field 0 is a label): type, target uid, x, y; each trimmed and parsed.
  // std::invalid_argument when a field is missing or not an integer.
  explicit NavigationTarget(const std::vector<std::string>& fields);

  static NavigationTarget Build(NavigationTargetType type, int32_t targetUid, int32_t x, int32_t y);
  // A player's avatar: Avatar with uid 1 for the opponent's, 0 for the player's own; any other unit:
  // Permanent with its uid. x and y stay 0.
  static NavigationTarget Build(const IFieldObject& obj);

  // Tiles compare uid, x and y; every other type only the uid.
  bool IsEqualTarget(const NavigationTarget& other) const;

  nlohmann::json ToJsonTree() const override;
  std::string ToJson() const { return TutorialDataReader::JsonText(ToJsonTree()); }

  bool operator==(const NavigationTarget& other) const {
    return type == other.type && targetUid == other.targetUid && x == other.x && y == other.y;
  }

  NavigationTargetType type = NavigationTargetType::Card;
  int32_t targetUid = 0;
  int32_t x = 0;
  int32_t y = 0;
};

class NavigationMove : public INavigation {
 public:
  NavigationMove() = default;
  NavigationMove(NavigationTarget start, NavigationTarget end) : start(start), end(end) {}
  // "start" and "end", each a target object; std::invalid_argument otherwise.
  explicit NavigationMove(const nlohmann::json& data);

  nlohmann::json ToJsonTree() const override;

  NavigationTarget start;
  NavigationTarget end;
};

}  // namespace Vantor
