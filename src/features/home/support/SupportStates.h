#pragma once
// The support pages' server calls as connection sub-states: the opinion form's contact (asked with the
// confirmation screen, sent without the token, a toast after), the review acknowledgement, and the read
// mark of a one-time help page. Their owners poll IsSucceed, IsFailed and IsCanceled and kill them.

#include <cstdint>
#include <string>

#include "api/PlayerReview.h"
#include "api/ReplyState.h"
#include "api/SubTutorialRead.h"
#include "data/connection/ConnectionStateBase.h"

namespace Vantor {

class OpinionSendState : public ConnectionStateBase {
 public:
  OpinionSendState(IBehaviour* parent, int64_t display_id, std::string app_version, std::string os,
                   std::string os_name, std::string os_version, std::string detail);

  void ModifyParameter(NoAuthConnectionBase& record) override;
  ConfirmResult ConfirmAction(SubState& child) override;
  bool CompleteAction(SubState& child) override;

  // Personal data: copied into the request, never logged.
  int64_t display_id = 0;
  std::string app_version;
  std::string os;
  std::string os_name;
  std::string os_version;
  std::string detail;
};

// "player/review": the server's note that the player went to rate the game.
class ReviewCompleteState : public CallState<PlayerReview> {
 public:
  explicit ReviewCompleteState(IBehaviour* parent) : CallState(parent, {"Common_Connection_UndefinedFailed"}) {}
};

// "sub_tutorial/read" for one help page; the read mark arrives with the reply's player data.
class SubTutorialReadState : public CallState<SubTutorialRead> {
 public:
  SubTutorialReadState(IBehaviour* parent, int32_t sub_tutorial_id)
      : CallState(parent, {"Common_Connection_UndefinedFailed"}), sub_tutorial_id(sub_tutorial_id) {}
  // The request carries the page; an unhandled error or a time-out fails the report after its dialog.
  void ModifyParameter(ConnectionBase& record) override;

  int32_t sub_tutorial_id = 0;
};

}  // namespace Vantor
