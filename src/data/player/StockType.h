#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// Which table a purchase-limit row's stock id names.
enum class StockType : int32_t { NONE = 0, PURCHASE = 1, GACHA = 2, GACHA_CONSUMPTION = 3 };
KORVET_ENUM_NAMES(StockType, {StockType::NONE, "NONE"}, {StockType::PURCHASE, "PURCHASE"}, {StockType::GACHA, "GACHA"},
                  {StockType::GACHA_CONSUMPTION, "GACHA_CONSUMPTION"})

}  // namespace Vantor
