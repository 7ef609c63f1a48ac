/*
 * Requests the current master data version and keeps the decoded result in data_. Whoever reads
 * data_ must test it for null, since an unreadable or empty reply leaves it so.
 */
#include "data/master/FetchMasterVersion.h"

#include <exception>

#include "assets/T.h"
#include "core/korvet/Debug.h"

namespace Vantor {

namespace ConnectionDatas {

std::vector<FormatterRow> MasterVersionFormatterRows() {
  using namespace MessagePack;
  return {RecordRow<MasterVersion>(), RecordRow<MasterVersion::ResponseData>(), RecordRow<MasterVersion::Result>()};
}

}  // namespace ConnectionDatas

FetchMasterVersion::FetchMasterVersion(IBehaviour* parent, bool dispLoading)
    : FetchDataState(parent, std::make_shared<MasterVersion>(), dispLoading, true, SystemDialogType::SubmitOK) {}

void FetchMasterVersion::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  try {
    std::shared_ptr<MasterVersion::ResponseData> response = reply.GetData<MasterVersion::ResponseData>();
    // A null response and a response without a result both end as null here.
    data_ = response ? response->result : nullptr;
  } catch (const std::exception& error) {
    Debug::LogError(std::string("master/version reply not readable: ") + error.what());
    // Clears any earlier result, so a failed decode cannot leave an old version behind.
    data_.reset();
  }
}

std::string FetchMasterVersion::GetErrorText(ResponseStatus status) {
  // Only a timeout has its own text; every other status shares the general failure message.
  return UI::T::_(status == ResponseStatus::ERROR_TIMEOUT ? "Download_GetMasterDataFailedTimeout"
                                                          : "Download_GetMasterDataFailed");
}

}  // namespace Vantor
