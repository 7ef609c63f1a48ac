#pragma once
// Params of the calls on one card: its master id.

#include <cstdint>

#include "net/Parameter.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

template <class Owner>
struct CardIdRequest : RequestRecord<CardIdRequest<Owner>> {
  int32_t id = 0;
  static constexpr auto Fields() {
    return MessagePack::FieldTable<CardIdRequest>(MessagePack::Field("id", &CardIdRequest::id));
  }
};

}  // namespace Vantor::ConnectionDatas
