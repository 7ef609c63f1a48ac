#pragma once
// The publisher layer's main-thread dispatcher, object "TallowLoom": the library's answers run on the main
// thread through it.

#include "features/sdk/ChannelLoom.h"

namespace Vantor {

class TallowLoom final : public ChannelLoom<TallowLoom> {
 public:
  static constexpr const char* kObjectName = "TallowLoom";

  TallowLoom() = default;
  TallowLoom(const TallowLoom&) = default;
};

}  // namespace Vantor
