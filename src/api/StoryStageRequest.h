#pragma once

#include <cstdint>

#include "net/Parameter.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The params of opening and closing a story scenario: the stage, and the story event it belongs to as the
// story map gives it. Owner makes it each record's own type.
template <class Owner>
struct StoryStageRequest : RequestRecord<StoryStageRequest<Owner>> {
  int64_t stage_id = 0;
  int32_t m_event_id = 0;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<StoryStageRequest>(Field("stage_id", &StoryStageRequest::stage_id),
                                         Field("m_event_id", &StoryStageRequest::m_event_id));
  }
};

}  // namespace Vantor::ConnectionDatas
