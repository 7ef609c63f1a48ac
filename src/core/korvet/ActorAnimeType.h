#pragma once
// The motions of a unit's skeleton, their animation names, mirrored variants and the card-detail preview cycle.

#include <string>
#include <string_view>

enum class ActorAnimeType : int {
  Idling = 0,
  Setting = 1,
  Moving = 2,
  Attack = 3,
  Positive = 4,
  Negative = 5,
  Special = 6,
  IdlingR = 7,
  AttackR = 8,
  PositiveR = 9,
  NegativeR = 10,
};

class ActorAnimeTypeExtension {
 public:
  // Empty for a value outside the enumeration.
  static const std::string& GetName(ActorAnimeType _type);
  // The first type whose animation name matches; Idling when none does.
  static ActorAnimeType GetByName(std::string_view _name);
  // True with the mirrored variant; false with _type itself.
  static bool TryGetReverseAnime(ActorAnimeType _type, ActorAnimeType& _reverseAnimeType);
  // The next motion of the preview cycle; _type itself when it has none.
  static ActorAnimeType GetNextForDetail(ActorAnimeType _type);
};
