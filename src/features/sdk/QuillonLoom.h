#pragma once
// The Quillon layer's main-thread dispatcher, object "QuillonLoom".

#include "features/sdk/ChannelLoom.h"

namespace Vantor {

class QuillonLoom final : public ChannelLoom<QuillonLoom> {
 public:
  static constexpr const char* kObjectName = "QuillonLoom";

  QuillonLoom() = default;
  QuillonLoom(const QuillonLoom&) = default;
};

}  // namespace Vantor
