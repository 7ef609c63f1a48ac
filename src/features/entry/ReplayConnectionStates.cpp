/*
 * Implements the replay requests on top of ReplyState: each state names its method, and the hooks
 * fill in the request, judge the reply and choose the error text. List and record fetches turn
 * their last failed status into a download error for the caller to read.
 */
#include "features/entry/ReplayConnectionStates.h"

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "net/ReadReply.h"

namespace Vantor {

namespace {

DownloadAssetsError ReplayFetchError(ResponseStatus status) {
  return status == ResponseStatus::ERROR_TIMEOUT ? DownloadAssetsError::Timeout : DownloadAssetsError::Connection;
}

}  // namespace

// A temporary Record is made just to ask for its method path, so one body serves both lists.
template <class Record>
FetchReplayListState<Record>::FetchReplayListState(IBehaviour* parent)
    : ReplyState<Record>(parent, Record().Method(), {}) {}

// Meaningful after OnError has run: lastStatus starts as SUCCESS, which would map to Connection.
template <class Record>
DownloadAssetsError FetchReplayListState<Record>::GetError() const {
  return ReplayFetchError(lastStatus);
}

// The template's bodies are in this .cpp, so a further record type needs its own line here or it
// will not link.
template class FetchReplayListState<ReplayMyList>;
template class FetchReplayListState<ReplayOtherList>;

FetchBattleRecordById::FetchBattleRecordById(IBehaviour* parent, int64_t id)
    : ReplyState(parent, "replay/search", {}), searchId(id) {}

void FetchBattleRecordById::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<ReplaySearch::RequestData>();
  request->id = searchId;
  record.Request = std::move(request);
  Debug::Log(Korvet::Format("リプレイ検索{0}", searchId));
}

void FetchBattleRecordById::OnReply(ResponseStatus) {
  if (data && data->records && !data->records->empty() && data->records->front()) {
    Debug::Log(Korvet::Format("発見{0}", data->records->front()->m_Id));
  } else {
    Debug::Log("見つからず");
  }
}

// The exact opposite of the found case in OnReply; a list whose first entry is null counts as
// empty.
bool FetchBattleRecordById::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return !data || !data->records || data->records->empty() || !data->records->front();
}

std::string FetchBattleRecordById::GetErrorText(ResponseStatus status) {
  // A reply that said nothing was found; anything else is a failed search.
  const bool nothing = status == ResponseStatus::SUCCESS && readable() && data;
  // With SUCCESS and a result that has no records the text is NotFound; with SUCCESS but no result
  // it is the failed search.
  return UI::T::_(nothing ? "Home_Replay_NotFound" : "Common_SarchFailed");
}

FetchBattleRecordData::FetchBattleRecordData(IBehaviour* parent) : ReplyState(parent, "battle/record", {}) {}

void FetchBattleRecordData::OnReply(ResponseStatus) {
  // The address without its query: it may carry a signature.
  const std::string url = data && data->url ? data->url->substr(0, data->url->find_first_of("?#")) : "unknown";
  // A version of -1 in the log means that the reply had no result.
  Debug::Log(Korvet::Format("[{0}]:URL{1} Version{2}", "FetchBattleRecordData", url, data ? data->version : -1));
}

DownloadAssetsError FetchBattleRecordData::GetError() const { return ReplayFetchError(lastStatus); }

}  // namespace Vantor
