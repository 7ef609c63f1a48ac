/*
 * Fetches the friend list, sends friend requests and acceptances, words the yes/no row actions and
 * looks a player up by id. An action puts its request body on the record in ModifyParameter;
 * OnSuccess then parses the reply into `result`, which HasErrorOnSuccess and the error toast read,
 * so those steps depend on that order. The helpers at the top reduce the per-row errors of a reply
 * to one verdict and one text key. The list fetch tidies `data` in OnReply instead, and the search
 * keeps its find in `friend_` and fails with an error text rather than a toast.
 */
#include "features/home/friend/FriendConnectionStates.h"

#include <algorithm>
#include <utility>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/player/PlayerDataSet.h"
#include "net/ReadReply.h"
#include "features/home/friend/FriendRequestConfirmPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/connection/ConnectionHookSteps.h"

namespace Vantor {

namespace {

// The number is cast without a range check, so 0 and values beyond 4 fall to the default and give
// the general failure text. Acceptance has its own enum, in which 1 and 2 stand for other reasons,
// so its errors must not be worded here.
const char* FriendRequestReasonText(int32_t reason) {
  switch (static_cast<FriendRequestErrorReason>(reason)) {
    case FriendRequestErrorReason::MAXIMUM_LIMIT_REQUEST: return "Friend_RequestErrorMaximumLimitRequest";
    case FriendRequestErrorReason::MAXIMUM_LIMIT_REQUEST_TARGET: return "Friend_RequestErrorMaximumLimitRequestTarget";
    case FriendRequestErrorReason::MAXIMUM_LIMIT_FRIEND: return "Friend_RequestErrorMaximumLimitFriend";
    case FriendRequestErrorReason::ALREADY_FRIEND: return "Friend_RequestErrorAlreadyFriend";
    default: return "Common_Failed";
  }
}

template <class Owner>
size_t FriendErrorCount(const ConnectionDatas::FriendErrors<Owner>& errors) {
  return errors ? errors->size() : 0;
}

template <class Owner>
bool FriendHasReason(const ConnectionDatas::FriendErrors<Owner>& errors, int32_t reason) {
  if (!errors) return false;
  return std::any_of(errors->begin(), errors->end(), [&](const auto& e) { return e && e->reason == reason; });
}

// A reply whose body cannot be read counts as refused as a whole.
template <class Result>
bool FriendAllRefused(const std::shared_ptr<Result>& result, size_t sent) {
  if (!result) return true;
  const size_t errors = FriendErrorCount(result->errors);
  // With 3 rows sent, 2 errors still pass as a success and 3 errors fail. The test for errors > 0
  // keeps an empty send without errors, where 0 >= 0 holds, from counting as refused.
  return errors > 0 && errors >= sent;
}

// Meant for the one-row question, so it looks at the first row alone; a missing row, player or
// name gives an empty string.
std::string FriendPlayerName(const FriendRows& rows) {
  if (rows.empty() || !rows.front() || !rows.front()->player_info) return "";
  return rows.front()->player_info->name.value_or("");
}

}  // namespace

// ---- list ----------------------------------------------------------------------------------------------------

FetchFriendData::FetchFriendData(IBehaviour* parent, FriendListType _requestType)
    : ReplyState(parent, "friend/list", {"Download_GetFriendListFailed"}), requestType(_requestType) {}

void FetchFriendData::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<FriendList::RequestData>();
  request->list_type = static_cast<int32_t>(requestType);
  record.Request = request;
  FetchDataState::ModifyParameter(record);
}

void FetchFriendData::OnArrived() { Debug::Log("フレンドリスト取得"); }

void FetchFriendData::OnReply(ResponseStatus) {
  if (!data) return;
  if (!data->friend_list) {
    Debug::Log("フレンドはいません");
    // An absent list becomes an empty one, so that owners can go through the rows without a
    // separate case for no friends.
    data->friend_list.emplace();
    return;
  }
  auto& rows = *data->friend_list;
  // The count is taken before the erase to tell how many rows were dropped: 5 rows of which 2 lack
  // a player leave 3 and log 2.
  const size_t sent = rows.size();
  std::erase_if(rows, [](const auto& row) { return !row || !row->player_info; });
  if (rows.size() != sent)
    Debug::LogWarning(Korvet::Format("friend/list: {0} rows without a player left out",
                                     static_cast<int64_t>(sent - rows.size())));
  Debug::Log(Korvet::Format("フレンド数:{0}", static_cast<int64_t>(rows.size())));
}

// ---- actions -------------------------------------------------------------------------------------------------

FriendConnectionBase::ToastContent FriendConnectionBase::Toast(bool success, const char* titleKey,
                                                              const std::string& subKey) {
  return {success ? ToastType::CommonSuccess : ToastType::CommonFailed, UI::T::_(titleKey), UI::T::_(subKey)};
}

FriendRequestState::FriendRequestState(IBehaviour* parent, std::shared_ptr<FriendList::Friend> _friend)
    : FriendConnectionBase(parent, std::make_shared<FriendRequest>()), friend_(std::move(_friend)) {}

void FriendRequestState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<FriendRequest::RequestData>();
  // A missing row or player sends id 0 instead of dereferencing null.
  const int64_t playerId = friend_ && friend_->player_info ? friend_->player_info->player_id : 0;
  request->player_ids = {playerId};
  Debug::Log(Korvet::Format("フレンド申請:{0}", playerId));
  record.Request = request;
}

void FriendRequestState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<FriendRequest::ResponseData>(reply, "friend/request");
  // A readable body without a result gets an empty Result, so that null keeps one meaning: no
  // readable reply. HasErrorOnSuccess turns that null into a failure.
  if (response) result = response->result ? response->result : std::make_shared<FriendRequest::Result>();
}

bool FriendRequestState::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return !result || FriendErrorCount(result->errors) > 0;
}

ConnectionStateBase::ConfirmResult FriendRequestState::ConfirmAction(SubState& child) {
  return ConnectionHookSteps::Confirm(*this, child, UIType::Friend_RequestConfirm, [this](IUIPresenter& screen) {
    // The row is handed over only if the created screen really is the request confirmation.
    if (auto* confirm = dynamic_cast<FriendRequestConfirmPresenter*>(&screen)) confirm->Setup(friend_);
  });
}

FriendConnectionBase::ToastContent FriendRequestState::GetSuccessToastData() {
  return Toast(true, "Friend_RequestTitle", "Common_RequestEnd");
}

// One id was sent, so the first error is enough. Without a result or an error entry the reason
// stays 0, which gives the general failure text.
FriendConnectionBase::ToastContent FriendRequestState::GetErrorToastData() {
  int32_t reason = 0;
  if (result && result->errors && !result->errors->empty() && result->errors->front())
    reason = result->errors->front()->reason;
  return Toast(false, "Friend_RequestTitle", FriendRequestReasonText(reason));
}

FriendRequestAll::FriendRequestAll(IBehaviour* parent, FriendRows _friends)
    : FriendConnectionBase(parent, std::make_shared<FriendRequest>()), friends(std::move(_friends)) {}

// Requests go out by player id, not by the row's own id, so a row without a player has nothing to
// send and is passed over.
void FriendRequestAll::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<FriendRequest::RequestData>();
  for (const auto& row : friends)
    if (row && row->player_info) request->player_ids.push_back(row->player_info->player_id);
  record.Request = request;
}

void FriendRequestAll::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<FriendRequest::ResponseData>(reply, "friend/request");
  if (response) result = response->result ? response->result : std::make_shared<FriendRequest::Result>();
}

bool FriendRequestAll::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return FriendAllRefused(result, friends.size());
}

std::shared_ptr<SystemDialogViewModel> FriendRequestAll::GetConfirmDialogData() {
  return SystemDialogViewModel::BuildYesNo(
      UI::T::_("Friend_RequestAllTitle"),
      UI::T::_("Friend_RequestAllConfirm", {static_cast<int32_t>(friends.size())}), UI::T::_("Common_Request"),
      UI::T::_("Common_Cancel"));
}

FriendConnectionBase::ToastContent FriendRequestAll::GetSuccessToastData() {
  return Toast(true, "Friend_RequestAllTitle", "Common_RequestEnd");
}

// One toast has to speak for many errors, so the reasons are tried from 1 upwards and the lowest
// one present wins: errors with reasons 4 and 2 give 2,
// "Friend_RequestErrorMaximumLimitRequestTarget". If none of 1 to 4 occurs, the reason stays 0 and
// the general failure text is used.
FriendConnectionBase::ToastContent FriendRequestAll::GetErrorToastData() {
  int32_t reason = 0;
  if (result)
    for (int32_t r = 1; r <= 4 && reason == 0; ++r)
      if (FriendHasReason(result->errors, r)) reason = r;
  return Toast(false, "Friend_RequestAllTitle", FriendRequestReasonText(reason));
}

FriendAcceptState::FriendAcceptState(IBehaviour* parent, FriendRows _friends)
    : FriendConnectionBase(parent, std::make_shared<FriendAccept>()), friends(std::move(_friends)) {}

// Acceptance goes by the row's own id, that of the request, unlike FriendRequestAll, which sends
// player ids. A row therefore needs no player to be accepted.
void FriendAcceptState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<FriendAccept::RequestData>();
  for (const auto& row : friends)
    if (row) request->request_ids.push_back(row->id);
  record.Request = request;
}

void FriendAcceptState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<FriendAccept::ResponseData>(reply, "friend/accept");
  if (response) result = response->result ? response->result : std::make_shared<FriendAccept::Result>();
}

bool FriendAcceptState::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return FriendAllRefused(result, friends.size());
}

FriendConnectionBase::ToastContent FriendAcceptState::GetSuccessToastData() {
  return Toast(true, "Friend_ApprovalTitle", "Common_Complete");
}

// MAXIMUM_LIMIT is tested first and so wins when rows were refused for both reasons. An unreadable
// reply leaves `result` null and keeps the general text.
FriendConnectionBase::ToastContent FriendAcceptState::GetErrorToastData() {
  using Reason = FriendAcceptErrorReason;
  const char* text = "Common_Failed";
  if (result && FriendHasReason(result->errors, static_cast<int32_t>(Reason::MAXIMUM_LIMIT)))
    text = "Friend_ApprovalErrorMaximumLimit";
  else if (result && FriendHasReason(result->errors, static_cast<int32_t>(Reason::MAXIMUM_LIMIT_TARGET)))
    text = "Friend_ApprovalErrorMaximumLimitTarget";
  return Toast(false, "Friend_ApprovalTitle", text);
}

// The copy of `texts` holds only pointers, so the strings must outlive the state; the literals in
// the constant tables do.
FriendRowsActionState::FriendRowsActionState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record,
                                             FriendRows _friends, const FriendRowsActionTexts& texts)
    : FriendConnectionBase(parent, std::move(record)), friends(std::move(_friends)), texts_(texts) {}

std::shared_ptr<SystemDialogViewModel> FriendRowsActionState::GetConfirmDialogData() {
  // One row asks by the player's name, 3 rows ask with the count 3. Title() makes the same size
  // test, and the two must change together or the title and the message will disagree.
  const std::string message = friends.size() == 1
                                  ? UI::T::_(texts_.confirm, {FriendPlayerName(friends)})
                                  : UI::T::_(texts_.allConfirm, {static_cast<int32_t>(friends.size())});
  return SystemDialogViewModel::BuildYesNo(UI::T::_(Title()), message, UI::T::_(texts_.yes), UI::T::_("Common_Cancel"));
}

FriendConnectionBase::ToastContent FriendRowsActionState::GetSuccessToastData() {
  return Toast(true, Title(), texts_.success);
}

// The text is fixed because these states keep no reply from which a reason could be read.
FriendConnectionBase::ToastContent FriendRowsActionState::GetErrorToastData() {
  return Toast(false, Title(), texts_.failure);
}

// Gives the rows' own ids in list order for FriendRowIdsState to send. Null rows are skipped, so
// the result can be shorter than `friends`.
std::vector<int64_t> FriendRowsActionState::RowIds() const {
  std::vector<int64_t> ids;
  for (const auto& row : friends)
    if (row) ids.push_back(row->id);
  return ids;
}

// ---- search --------------------------------------------------------------------------------------------------

FriendSearchByIdState::FriendSearchByIdState(IBehaviour* parent, int64_t _searchId)
    : FetchDataState(parent, std::make_shared<FriendSearch>(), true, true, SystemDialogType::SubmitOK),
      searchId(_searchId) {}

void FriendSearchByIdState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<FriendSearch::RequestData>();
  request->id = searchId;
  Debug::Log(Korvet::Format("ユーザー検索{0}", searchId));
  record.Request = request;
  FetchDataState::ModifyParameter(record);
}

// Records one of three outcomes for the steps after it: a player found sets `friend_`, a readable
// reply without one leaves it null, and an unreadable body also sets `unreadable_`.
void FriendSearchByIdState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<FriendSearch::ResponseData>(reply, "friend/search");
  unreadable_ = !response;
  if (response && response->result && response->result->player_info) {
    // The find is wrapped as a list row with just its player filled in, the form in which
    // FriendRequestState takes its target.
    friend_ = std::make_shared<FriendList::Friend>();
    friend_->player_info = response->result->player_info;
    Debug::Log(Korvet::Format("ユーザー発見{0}", friend_->player_info->name.value_or("")));
  } else {
    Debug::Log("ユーザー見つからず");
  }
}

// The stored status is touched only when nothing was found. An unreadable body becomes
// ERROR_UNHANDLE and so reads "Common_SarchFailed" in GetErrorText, while a missing player keeps
// SUCCESS and reads "Friend_NotFoundUser".
bool FriendSearchByIdState::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus status) {
  // The error step reads the status: a successful reply without a player is "no such player".
  if (!friend_) responseStatus = unreadable_ ? ResponseStatus::ERROR_UNHANDLE : status;
  return !friend_;
}

std::string FriendSearchByIdState::GetErrorText(ResponseStatus status) {
  return UI::T::_(status == ResponseStatus::SUCCESS ? "Friend_NotFoundUser" : "Common_SarchFailed");
}

}  // namespace Vantor
