#pragma once
// What a battle card object is made from: which face to load, the card, where and how its view starts.

#include <cstdint>
#include <memory>

#include "battle/rules/BattleCardData.h"
#include "cards/CardViewModel.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

class BattleController;

struct BattleCardCreateRequest {
  // Default: the card's own face; DeckOut and Secret: those faces.
  enum class RequestType : int32_t { Default = 0, DeckOut = 1, Secret = 2 };

  RequestType requestType = RequestType::Default;
  // Its uid is the registry key.
  std::shared_ptr<BattleCardData> battleCardData;
  // Local position of the view under its parent transform once attached.
  eng::Vector3 initLocalPos;
  // Alpha of the view's canvas group once attached (bounced cards start at 0).
  float initAlpha = 1.0f;
  bool isOpponent = false;
  // Only the sleeve `sleeveId` is loaded, no face.
  bool isBackOnly = false;
  // The view is turned half a turn about its up axis as its face starts loading, showing its back.
  bool isReverse = false;
  CardViewModel cardViewModel;
  int32_t sleeveId = 0;
  // Carried only: the card object reaches its controller through its manager.
  BattleController* controller = nullptr;
};

}  // namespace Vantor
