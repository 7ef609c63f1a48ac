#pragma once
// The result of a purchase whose offer can have left its sale period: the flag, then the player-data diff.
// A purchase out of its term is a failure for the sender, and its diff is applied all the same.

#include "data/connection/RPCParameter.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

template <class Owner>
class OutOfTermResult : public ReplyMembers<OutOfTermResult<Owner>, RPCParameter::ModifiablePlayerResult> {
 public:
  bool out_of_term = false;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<OutOfTermResult>(Field("out_of_term", &OutOfTermResult::out_of_term),
                                       RPCParameter::ModifiablePlayerResult::Fields());
  }
};

}  // namespace Vantor::ConnectionDatas
