/*
 * Turns tutorial targets and moves into and out of JSON, reads a target from a cut text line, and
 * compares two targets. Reading goes through the TutorialDataReader helpers, so a bad value
 * surfaces as std::invalid_argument from the constructor and no half-read target exists.
 */
#include "battle/tutorial/NavigationTarget.h"

#include <stdexcept>

#include "battle/rules/IFieldObject.h"
#include "battle/tutorial/TutorialDataReader.h"

namespace Vantor {

namespace R = TutorialDataReader;

NavigationTarget::NavigationTarget(const nlohmann::json& data)
    : type(static_cast<NavigationTargetType>(R::Int(data, "type"))),
      targetUid(R::Int(data, "targetUid")),
      x(R::Int(data, "x")),
      y(R::Int(data, "y")) {}

NavigationTarget::NavigationTarget(const std::vector<std::string>& fields)
    : type(static_cast<NavigationTargetType>(R::IntField(fields, 1))),
      targetUid(R::IntField(fields, 2)),
      x(R::IntField(fields, 3)),
      y(R::IntField(fields, 4)) {}

NavigationTarget NavigationTarget::Build(NavigationTargetType type, int32_t targetUid, int32_t x, int32_t y) {
  NavigationTarget target;
  target.type = type;
  target.targetUid = targetUid;
  target.x = x;
  target.y = y;
  return target;
}

NavigationTarget NavigationTarget::Build(const IFieldObject& obj) {
  if (obj.IsFieldType(FieldType::Player)) {
    const auto side = obj.IsOpponent() ? NavigationTargetAvatar::Opponent : NavigationTargetAvatar::Your;
    return Build(NavigationTargetType::Avatar, static_cast<int32_t>(side), 0, 0);
  }
  // Avatars are told apart by side and other units by their own uid, so uid 1 as an Avatar and uid
  // 1 as a Permanent are different targets.
  return Build(NavigationTargetType::Permanent, obj.GetUID(), 0, 0);
}

// Looser than operator==, which also compares x and y for types other than Tile: two Card targets
// with uid 7 at (0,0) and (2,1) are equal here but not there.
bool NavigationTarget::IsEqualTarget(const NavigationTarget& other) const {
  if (type != other.type) return false;
  if (type == NavigationTargetType::Tile) return targetUid == other.targetUid && x == other.x && y == other.y;
  return targetUid == other.targetUid;
}

nlohmann::json NavigationTarget::ToJsonTree() const {
  return nlohmann::json{{"type", static_cast<int32_t>(type)}, {"targetUid", targetUid}, {"x", x}, {"y", y}};
}

NavigationMove::NavigationMove(const nlohmann::json& data) {
  // Checked first because at() would report a missing key with the JSON library's own exception
  // type instead of std::invalid_argument.
  if (!data.is_object() || !data.contains("start") || !data.contains("end"))
    throw std::invalid_argument("a move needs \"start\" and \"end\"");
  start = NavigationTarget(data.at("start"));
  end = NavigationTarget(data.at("end"));
}

nlohmann::json NavigationMove::ToJsonTree() const {
  return nlohmann::json{{"start", start.ToJsonTree()}, {"end", end.ToJsonTree()}};
}

}  // namespace Vantor
