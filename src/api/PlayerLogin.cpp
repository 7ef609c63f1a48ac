#include "api/PlayerLogin.h"

namespace Vantor::ConnectionDatas {

namespace {

// A named callable: the record may be copied, and this holds nothing of it.
struct ReadLoginReply {
  void operator()(WWWKit::HKWWW& reply, ResponseStatus) const { (void)reply.GetData<PlayerLogin::ResponseData>(); }
};

}  // namespace

PlayerLogin::PlayerLogin() { SetCallbackResult(ResponseStatus::SUCCESS, ReadLoginReply{}); }

}  // namespace Vantor::ConnectionDatas
