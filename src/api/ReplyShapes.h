#pragma once
// Result shapes that many methods share, each made a type of its own per record by its Owner tag, so that
// every record keeps its own encoder and registry row.

#include "net/RPCParameter.h"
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
