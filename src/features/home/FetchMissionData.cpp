#include "features/home/FetchMissionData.h"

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
  const auto response = ReadReply<MissionListGet::ResponseData>(reply, "mission/list");
  if (!response) return;
  data = response->result ? response->result : std::make_shared<MissionListGet::Result>();
  for (MissionListGet::MissionList* list :
       {&data->total_missions, &data->daily_missions, &data->event_missions, &data->rank_missions})
    if (!*list) list->emplace();
}

std::string FetchMissionData::GetErrorText(ResponseStatus) { return UI::T::_("Download_GetMissionListFailed"); }

}  // namespace Vantor
