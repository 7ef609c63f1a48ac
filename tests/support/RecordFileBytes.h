#pragma once
// A replay record file as the server makes it: one MessagePack array of battle responses. The client only
// reads such files, element by element, and the registry keeps no array of responses, so the array header
// is written here and each response through its own formatter.

#include <cstdint>
#include <vector>

#include "battle/flow/RequestMessage.h"
#include "net/msgpack/Formatters.h"
#include "net/msgpack/Writer.h"

namespace Vantor::Tests {

inline std::vector<uint8_t> RecordFileBytes(const std::vector<ResponseMessage>& messages) {
    MessagePack::Writer writer;
    writer.WriteArrayHeader(static_cast<uint32_t>(messages.size()));
    for (const ResponseMessage& message : messages) MessagePack::CompositeResolver::Serialize(writer, message);
    return writer.Take();
}

}  // namespace Vantor::Tests
