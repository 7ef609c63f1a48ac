#pragma once

#include <cstdint>
#include <memory>

#include "core/app/ConstDefines.h"
#include "data/master/ICard.h"

namespace Vantor {

// What a card face draws.
struct CardViewModel {
  std::shared_ptr<const ICard> card;
  int32_t num = 0;
  ConstDefines::CardDisplayType size{};
  bool ignoreCardBack = false;
};

}  // namespace Vantor
