#include "data/master/FetchMasterData.h"

#include "core/korvet/Debug.h"
#include "platform/services/web/WebEncoding.h"
#include "platform/services/web/WebRequest.h"

namespace Vantor {

FetchMasterData::FetchMasterData(IBehaviour* parent, std::string version, std::string url, bool dispLoading)
    : NUIBehaviour(parent, parent ? parent->refTransform() : nullptr),
      m_Version(std::move(version)),
      m_Url(std::move(url)),
      m_DispLoading(dispLoading) {}

FetchMasterData::~FetchMasterData() {
  if (m_Request) m_Request->Dispose();
}

void FetchMasterData::Fail(const std::string& why) {
  m_Result = Result::Failed;
  // The URL may carry a signed query: only the reason is logged.
  Debug::LogError("MasterData fetch failed: " + why);
  if (m_Request) m_Request->Dispose();
  m_Request.reset();
}

void FetchMasterData::OnUpdateState() {
  if (m_Result != Result::Running) return;
  if (!m_Request) {
    // The URL comes from the server: only the secure scheme, plain http only to this machine.
    if (std::string refused = plat::web::CheckUrl(m_Url, "https", "http"); !refused.empty()) {
      Fail(refused);
      return;
    }
    m_Request = plat::web::WebRequest::Get(m_Url);
    m_Request->SendWebRequest();
    return;
  }
  if (!m_Request->isDone()) return;
  if (m_Request->result() != plat::web::WebResult::Success) {
    Fail(m_Request->error().empty() ? "no response" : m_Request->error());
    return;
  }
  m_Result = Result::Succeeded;
}

void FetchMasterData::OnKill() {
  if (m_Request) m_Request->Dispose();
  m_Request.reset();
}

}  // namespace Vantor
