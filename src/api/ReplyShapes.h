#pragma once
// Result shapes that many methods share, each made a type of its own per record by its Owner tag, so that
// every record keeps its own encoder and registry row.

#include "data/connection/RPCParameter.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// A result that carries only the player-data changes: "updated", "deleted", "updated_missions".
template <class Owner>
class ChangesOnlyResult : public ReplyMembers<ChangesOnlyResult<Owner>, RPCParameter::ModifiablePlayerResult> {
 public:
  static constexpr auto Fields() {
    return MessagePack::FieldTable<ChangesOnlyResult>(RPCParameter::ModifiablePlayerResult::Fields());
  }
};

// The bare reply envelope ("jsonrpc", "id", "error", "app_error"), for a method whose reply has no result.
template <class Owner>
class EnvelopeOnlyResponse : public ReplyMembers<EnvelopeOnlyResponse<Owner>, RPCParameter::ResponseData> {
 public:
  static constexpr auto Fields() {
    return MessagePack::FieldTable<EnvelopeOnlyResponse>(RPCParameter::ResponseData::Fields());
  }
};

// A record with exactly Base's keys, for a method whose result has another method's shape: a type of its own
// (its own registry row) that still converts to Base for the code both methods share.
template <class Owner, class Base>
struct ShapedAs : Base {
  static constexpr auto Fields() { return MessagePack::FieldTable<ShapedAs>(Base::Fields()); }
};

// A result without fields: written as an empty map, read by skipping whatever the map holds.
template <class Owner>
struct EmptyResult {
  static constexpr auto Fields() { return MessagePack::FieldTable<EmptyResult>(); }
};

// A request without params: "{}".
template <class Owner>
struct EmptyRequest : RequestRecord<EmptyRequest<Owner>> {
  static constexpr auto Fields() { return MessagePack::FieldTable<EmptyRequest>(); }
};

}  // namespace Vantor::ConnectionDatas
