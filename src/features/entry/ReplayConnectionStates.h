#pragma once
// The replay calls: the player's own list, other players' list, one replay by battle id, and the record
// address of a battle (sent by no screen). Each shows the loading indicator and, on its error path, one
// dialog with its text.

#include <cstdint>
#include <memory>
#include <string>

#include "api/ReplyState.h"
#include "assets/download/DownloadAssetsError.h"
#include "battle/flow/ReplayListRecords.h"

namespace Vantor {

// "replay/my_list" or "replay/other_list"; a reply without a result is an error.
template <class Record>
class FetchReplayListState : public ReplyState<Record> {
 public:
  explicit FetchReplayListState(IBehaviour* parent);
  void OnError(WWWKit::HKWWW&, ResponseStatus status) override { lastStatus = status; }
  // Timeout for a time-out, Connection otherwise.
  DownloadAssetsError GetError() const;

  ResponseStatus lastStatus = ResponseStatus::SUCCESS;
};

using FetchBattleMyReplayData = FetchReplayListState<ReplayMyList>;
using FetchBattleOtherReplayData = FetchReplayListState<ReplayOtherList>;

// "replay/search"; a reply without a result or without a record is an error ("Home_Replay_NotFound" when the
// server found nothing). Other statuses go to the sequence's handlers.
// `data` is the reply's result.
class FetchBattleRecordById : public ReplyState<ReplaySearch> {
 public:
  FetchBattleRecordById(IBehaviour* parent, int64_t id);
  void ModifyParameter(ConnectionBase& record) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) override;
  std::string GetErrorText(ResponseStatus status) override;

  int64_t searchId = 0;

 protected:
  void OnReply(ResponseStatus status) override;
};

// "battle/record": the record file's address and version of the current battle.
class FetchBattleRecordData : public ReplyState<ConnectionDatas::BattleRecord> {
 public:
  explicit FetchBattleRecordData(IBehaviour* parent);
  void OnError(WWWKit::HKWWW&, ResponseStatus status) override { lastStatus = status; }
  DownloadAssetsError GetError() const;

  ResponseStatus lastStatus = ResponseStatus::SUCCESS;

 protected:
  void OnReply(ResponseStatus status) override;
};

}  // namespace Vantor
