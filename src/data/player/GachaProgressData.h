#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/korvet/FieldTable.h"

namespace Vantor::PlayerLocalData {

// The collaboration gachas whose notice the pack store has shown once.
struct GachaProgressData {
  std::optional<std::vector<int32_t>> showedNoticeCollaboGachaIds = std::vector<int32_t>();

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<GachaProgressData>(
        Field("showedNoticeCollaboGachaIds", &GachaProgressData::showedNoticeCollaboGachaIds));
  }

  static GachaProgressData Build() { return GachaProgressData{}; }
  // Stores the record under "GACHA_PROGRESS_DATA" and flushes the store.
  void Save() const;
  bool operator==(const GachaProgressData&) const = default;
};

}  // namespace Vantor::PlayerLocalData
