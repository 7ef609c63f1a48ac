#pragma once
// "player/login": keeps the server constants and the battle left unfinished. It claims no status of its
// own, so transport errors and time-outs reach the sequence's handlers, which return to the title; a
// success that lacks the result or its constants fails here after the login dialog.

#include <memory>
#include <string>

#include "api/PlayerLogin.h"
#include "api/ReversionParameter.h"
#include "api/ReplyState.h"

namespace Vantor {

class FetchPlayerDataByLogin : public CallState<PlayerLogin> {
 public:
  // `genuine` is sent as the request's flag.
  FetchPlayerDataByLogin(IBehaviour* parent, bool dispLoading, bool genuine = false);

  // Fills `genuine` only: no status is claimed.
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !complete_; }

  const std::shared_ptr<ReversionParameter>& reversionParameter() const { return reversionParameter_; }

 private:
  bool genuine_ = false;
  bool complete_ = false;
  std::shared_ptr<ReversionParameter> reversionParameter_;
};

}  // namespace Vantor
