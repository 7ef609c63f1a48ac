#include "features/home/FetchMissionData.h"

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "features/home/ReadReply.h"
#include "ui/T.h"

namespace Vantor {

FetchMissionData::FetchMissionData(IBehaviour* parent)
    : FetchDataState(parent, std::make_shared<MissionListGet>(), true, true, SystemDialogType::SubmitOK) {}

void FetchMissionData::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<MissionListGet::RequestData>();
  FetchDataState::ModifyParameter(record);
}

void FetchMissionData::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  Debug::Log("ミッションリスト取得");
  const auto response = ReadReply<MissionListGet::ResponseData>(reply, "mission/list");
  if (!response) return;
  data = response->result ? response->result : std::make_shared<MissionListGet::Result>();
  for (MissionListGet::MissionList* list :
       {&data->total_missions, &data->daily_missions, &data->event_missions, &data->rank_missions})
    if (!*list) list->emplace();
  Debug::Log(Korvet::Format("ミッション数:{0}, アチーブミッション数:{1}, スペシャルミッション数:{2}, 排行:{3}",
                            static_cast<int64_t>(data->daily_missions->size()),
                            static_cast<int64_t>(data->total_missions->size()),
                            static_cast<int64_t>(data->event_missions->size()),
                            static_cast<int64_t>(data->rank_missions->size())));
}

std::string FetchMissionData::GetErrorText(ResponseStatus) { return UI::T::_("Download_GetMissionListFailed"); }

}  // namespace Vantor
