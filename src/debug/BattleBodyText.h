#pragma once
// A battle request's body as the driver's summary and the demo launcher's peer record both write it, so that
// what the client sent and what the peer received compare as text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantor {

// Its MessagePack decoded (the record's wire keys), "{}" when empty, or its size when it is not MessagePack.
std::string DescribeBattleBody(const std::optional<std::vector<uint8_t>>& body);

}  // namespace Vantor
