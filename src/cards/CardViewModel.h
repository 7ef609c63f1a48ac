#pragma once

#include <cstdint>
#include <memory>

#include "core/app/ConstDefines.h"
#include "data/master/ICard.h"

namespace MasterData {
struct MCardSkill;
}

namespace Vantor {

// What a card face draws. Everything starts empty; the caller fills the fields.
struct CardViewModel {
  std::shared_ptr<const ICard> card;
  int32_t num = 0;
  ConstDefines::CardDisplayType size{};
  // The sleeve of the card back; 0 is sleeve 1.
  int32_t sleeveId = 0;
  bool ignoreCardBack = false;
  // The printed numbers without change colouring, in place of the current ones.
  bool dispOrigin = false;
  bool isGrayScale = false;

  // The range picture of a skill for its type; 0 without a range or a range record.
  static int32_t GetRangeAssetId(const MasterData::MCardSkill& skill);
};

}  // namespace Vantor
