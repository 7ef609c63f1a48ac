#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// Who sent a gift-box entry.
enum class GiftFrom : int32_t { OPERATION = 0, COMPENSATION = 1 };
KORVET_ENUM_NAMES(GiftFrom, {GiftFrom::OPERATION, "OPERATION"}, {GiftFrom::COMPENSATION, "COMPENSATION"})

// The state of a gift-box entry.
enum class GiftStatus : int32_t { NOT_RECEIVED = 0, RECEIVED = 1, DISCARD = 2 };
KORVET_ENUM_NAMES(GiftStatus, {GiftStatus::NOT_RECEIVED, "NOT_RECEIVED"}, {GiftStatus::RECEIVED, "RECEIVED"},
                  {GiftStatus::DISCARD, "DISCARD"})

}  // namespace Vantor
