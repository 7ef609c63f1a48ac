/*
 * Requests the mission list and normalises the reply, so that its four lists can be read without
 * checking each for absence.
 */
#include "features/home/FetchMissionData.h"

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"

namespace Vantor {

FetchMissionData::FetchMissionData(IBehaviour* parent)
    : ReplyState(parent, "mission/list", {"Download_GetMissionListFailed"}) {}

void FetchMissionData::ModifyParameter(ConnectionBase& record) {
  // The request body is in place before the base class works on the record.
  record.Request = std::make_shared<MissionListGet::RequestData>();
  FetchDataState::ModifyParameter(record);
}

void FetchMissionData::OnArrived() { Debug::Log("ミッションリスト取得"); }

void FetchMissionData::OnReply(ResponseStatus) {
  if (!data) return;
  // An absent list becomes an empty one here; the size() calls in the log below dereference all
  // four.
  for (MissionListGet::MissionList* list :
       {&data->total_missions, &data->daily_missions, &data->event_missions, &data->rank_missions})
    if (!*list) list->emplace();
  // Daily missions fill {0} and total missions {1}, unlike the loop's order above.
  Debug::Log(Korvet::Format("ミッション数:{0}, アチーブミッション数:{1}, スペシャルミッション数:{2}, 排行:{3}",
                            static_cast<int64_t>(data->daily_missions->size()),
                            static_cast<int64_t>(data->total_missions->size()),
                            static_cast<int64_t>(data->event_missions->size()),
                            static_cast<int64_t>(data->rank_missions->size())));
}

}  // namespace Vantor
