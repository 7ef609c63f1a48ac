#pragma once
// The fixed settings of the battle's card objects: their asset paths, sound cues and display sizes, where
// a card leaving a field tile appears, and the local spin tween the card moves use.

#include <cstdint>
#include <string>

#include "core/app/ConstDefines.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace eng {
class Transform;
}

namespace Vantor {

struct BattleCardSettings {
  // UI asset paths.
  struct Path {
    // The view asset of every battle card object; its root carries the BattleCardFacade.
    static std::string cardPrefab();
    static std::string deckPlayerPrefab();
    static std::string deckOpponentPrefab();
  };

  // Sound effect cues.
  struct SE {
    static constexpr const char* press = "CardFlick";
    static constexpr const char* draw = "CardExpand";
    static constexpr const char* beginDrag = "CzuzAdainGrab";
    static constexpr const char* endDrag = "CardEndGrab";
    static constexpr const char* play = "Focus";
  };

  // The display type of each battle place.
  struct Size {
    using Type = ConstDefines::CardDisplayType;
    static constexpr Type mulliganCard = Type::Type_02;
    static constexpr Type handCard = Type::Type_07;
    static constexpr Type handDetailCard = Type::Type_01;
    static constexpr Type fieldDetailCard = Type::Type_02;
    static constexpr Type fieldLargeDetailCard = Type::Type_01;
    static constexpr Type logCard = Type::Type_09;
    static constexpr Type cemeteryCard = Type::Type_07;
    static constexpr Type skillSelectCard = Type::Type_02;
  };

  // The spin's ease: the tween library's default one, named so that a change of the library default
  // does not change how cards turn.
  static constexpr tw::Ease kLocalRotateEase = tw::Ease::OutQuad;

  // The local position under the battle UI anchor at which a card leaving the field tile (x, y) appears.
  static eng::Vector3 GetCardPositionFromFieldPos(int32_t x, int32_t y);

  // Turns the transform from its local rotation by (endValue - start) over `duration`: z about the forward
  // axis, then y about the up axis, so y may pass whole turns; x is not used. Left to the caller to play.
  static tw::Tween DoCardLocalRotate(eng::Ref<eng::Transform> transform, eng::Vector3 endValue, float duration);
};

}  // namespace Vantor
