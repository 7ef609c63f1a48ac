#pragma once

#include <cstdint>

#include "core/app/ConstDefines.h"

namespace Vantor {

// The model of the card detail screen for one card.
class CardDetailViewModel {
 public:
  static CardDetailViewModel Build(int cardId, ConstDefines::CardDisplayType cardDisplayType, bool isGrayScale) {
    CardDetailViewModel model;
    model.cardId = cardId;
    model.cardDisplayType = cardDisplayType;
    model.isGrayScale = isGrayScale;
    return model;
  }

  int32_t cardId = 0;
  ConstDefines::CardDisplayType cardDisplayType{};
  bool isGrayScale = false;
};

}  // namespace Vantor
