#pragma once
// The friend server calls as connection sub-states: the list fetch, the actions (each asking first, except
// acceptance, and ending with a toast) and the look-up by display id. Their owners poll IsSucceed, IsFailed
// and IsCanceled and kill them. The room lobby uses FetchFriendData and FriendRequestState too.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/FriendAccept.h"
#include "api/FriendList.h"
#include "api/FriendReject.h"
#include "api/FriendRequest.h"
#include "api/FriendSearch.h"
#include "api/ReplyState.h"
#include "data/connection/FetchDataState.h"
#include "ui/connection/ConnectionWithConfirmStateBase.h"
#include "ui/connection/ToastedConnectionStateBase.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

using FriendRows = std::vector<std::shared_ptr<FriendList::Friend>>;

enum class FriendRequestErrorReason : int32_t {
  NONE = 0,
  MAXIMUM_LIMIT_REQUEST = 1,
  MAXIMUM_LIMIT_REQUEST_TARGET = 2,
  MAXIMUM_LIMIT_FRIEND = 3,
  ALREADY_FRIEND = 4,
};
enum class FriendAcceptErrorReason : int32_t { NONE = 0, MAXIMUM_LIMIT = 1, MAXIMUM_LIMIT_TARGET = 2 };

// "friend/list" for one list type; the error dialog says "Download_GetFriendListFailed" whatever went wrong.
// A body that cannot be read fails the fetch. After success `data` has friend_list always present; rows
// without a player are left out.
class FetchFriendData : public ReplyState<FriendList, ReplyPart::ResultOrEmpty> {
 public:
  FetchFriendData(IBehaviour* parent, FriendListType requestType);
  void ModifyParameter(ConnectionBase& record) override;

  FriendListType requestType;

 protected:
  void OnArrived() override;
  void OnReply(ResponseStatus status) override;
};

// An action: the loading indicator, a question before sending (unless a state skips it), then a toast of
// the outcome; the state ends when the toast has answered.
class FriendConnectionBase : public ToastedConnectionStateBase {
 public:
  using ToastedConnectionStateBase::ToastedConnectionStateBase;

 protected:
  static ToastContent Toast(bool success, const char* titleKey, const std::string& subKey);
};

// One request, asked with the request confirmation screen; any error in the reply fails it.
class FriendRequestState : public FriendConnectionBase {
 public:
  FriendRequestState(IBehaviour* parent, std::shared_ptr<FriendList::Friend> _friend);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::shared_ptr<SystemDialogViewModel> GetConfirmDialogData() override { return nullptr; }
  ToastContent GetSuccessToastData() override;
  ToastContent GetErrorToastData() override;

  std::shared_ptr<FriendList::Friend> friend_;
  // None until a readable reply.
  std::shared_ptr<FriendRequest::Result> result;

  // Asks with the request confirmation screen.
  ConfirmResult ConfirmAction(SubState& child) override;
};

// Requests to every row; fails only when every row was refused.
class FriendRequestAll : public FriendConnectionBase {
 public:
  FriendRequestAll(IBehaviour* parent, FriendRows _friends);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::shared_ptr<SystemDialogViewModel> GetConfirmDialogData() override;
  ToastContent GetSuccessToastData() override;
  ToastContent GetErrorToastData() override;

  FriendRows friends;
  std::shared_ptr<FriendRequest::Result> result;
};

// Accepts the rows at once, without a question; fails only when every row was refused.
class FriendAcceptState : public FriendConnectionBase {
 public:
  FriendAcceptState(IBehaviour* parent, FriendRows _friends);
  ConfirmResult ConfirmAction(SubState& child) override { return ConfirmResult::Next; }
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::shared_ptr<SystemDialogViewModel> GetConfirmDialogData() override { return nullptr; }
  ToastContent GetSuccessToastData() override;
  ToastContent GetErrorToastData() override;

  FriendRows friends;
  std::shared_ptr<FriendAccept::Result> result;
};

// The texts of a yes/no action over rows: the one-row forms name the player, the others give the count.
struct FriendRowsActionTexts {
  const char* title;
  const char* allTitle;
  const char* confirm;
  const char* allConfirm;
  const char* yes;
  const char* success;
  const char* failure;
};

// Rejection, withdrawal and removal: a yes/no question, a reply that never counts as an error.
class FriendRowsActionState : public FriendConnectionBase {
 public:
  FriendRowsActionState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, FriendRows _friends,
                        const FriendRowsActionTexts& texts);
  std::shared_ptr<SystemDialogViewModel> GetConfirmDialogData() override;
  ToastContent GetSuccessToastData() override;
  ToastContent GetErrorToastData() override;

  FriendRows friends;

 protected:
  std::vector<int64_t> RowIds() const;

 private:
  const char* Title() const { return friends.size() == 1 ? texts_.title : texts_.allTitle; }
  FriendRowsActionTexts texts_;
};

inline constexpr FriendRowsActionTexts kFriendRejectTexts{
    "Friend_RejectionTitle",      "Friend_RejectionAllTitle", "Friend_RejectionConfirm", "Friend_RejectionAllConfirm",
    "Common_Rejection",           "Common_Rejectioned",       "Common_DeleteFailed"};
inline constexpr FriendRowsActionTexts kFriendCancelTexts{
    "Friend_CancelTitle", "Friend_CancelAllTitle", "Friend_CancelConfirm", "Friend_CancelAllConfirm",
    "Friend_Withdraw",    "Friend_Withdrawn",      "Common_Failed"};
inline constexpr FriendRowsActionTexts kFriendRemoveTexts{
    "Friend_ReleaseTitle",       "Friend_ReleaseAllTitle", "Friend_ReleaseConfirm", "Friend_ReleaseAllConfirm",
    "Friend_ButtonFriendRemove", "Common_Released",        "Common_Failed"};

// One of the three over its record, sending every row's id in the record's id list.
template <class Record, const FriendRowsActionTexts& Texts, auto Ids>
class FriendRowIdsState : public FriendRowsActionState {
 public:
  FriendRowIdsState(IBehaviour* parent, FriendRows _friends)
      : FriendRowsActionState(parent, std::make_shared<Record>(), std::move(_friends), Texts) {}
  void ModifyParameter(ConnectionBase& record) override {
    auto request = std::make_shared<typename Record::RequestData>();
    (*request).*Ids = RowIds();
    record.Request = request;
  }
};

using FriendRejectState =
    FriendRowIdsState<FriendReject, kFriendRejectTexts, &FriendReject::RequestData::request_ids>;
using FriendCancelState =
    FriendRowIdsState<FriendCancel, kFriendCancelTexts, &FriendCancel::RequestData::request_ids>;
using FriendRemoveState = FriendRowIdsState<FriendRemove, kFriendRemoveTexts, &FriendRemove::RequestData::friend_ids>;

// "friend/search" for a display id; no player found fails through the error dialog ("Friend_NotFoundUser").
class FriendSearchByIdState : public FetchDataState {
 public:
  FriendSearchByIdState(IBehaviour* parent, int64_t _searchId);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;

  int64_t searchId = 0;
  // The player found ({0, player_info}); none otherwise.
  std::shared_ptr<FriendList::Friend> friend_;

 private:
  // A body that cannot be read is a failed search, not "no such player".
  bool unreadable_ = false;
};

}  // namespace Vantor
