#include "net/HKWWW.h"

#include <utility>

#include "core/app/Core.h"
#include "net/HttpManager.h"

namespace WWWKit {

HKWWW::HKWWW(std::shared_ptr<WWWClientResponse> data, std::shared_ptr<HttpClient> client,
             std::shared_ptr<Vantor::Parameter> record)
    : mWWWClientData(std::move(data)), httpClient(std::move(client)), parameter_(std::move(record)) {}

std::string HKWWW::Url() const { return mWWWClientData ? mWWWClientData->GetUrl() : std::string(); }

const std::vector<uint8_t>& HKWWW::GetResponseData() const {
  static const std::vector<uint8_t> none;
  return mWWWClientData ? mWWWClientData->GetResponseData() : none;
}

void HKWWW::ReportUnpackError(const std::exception& error) {
  if (Vantor::Core::vm() == nullptr) return;
  if (Vantor::NodeRef<Vantor::HttpManager> http = Vantor::Core::httpManager()) http->ErrorUnpack(*this, error);
}

}  // namespace WWWKit
