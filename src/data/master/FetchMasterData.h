#pragma once
// The connection state that downloads the master data of one version. For now it only fetches the URL
// and ends succeeded when the request does; checking and installing the data comes with the master data
// loader.

#include <memory>
#include <string>

#include "core/tree/NUIBehaviour.h"

namespace plat::web {
class WebRequest;
}

namespace Vantor {

class FetchMasterData : public NUIBehaviour {
 public:
  // A child of `parent`; the request starts on the node's first update.
  FetchMasterData(IBehaviour* parent, std::string version, std::string url, bool dispLoading);
  ~FetchMasterData() override;

  bool IsSucceed() const { return m_Result == Result::Succeeded; }
  bool IsFailed() const { return m_Result == Result::Failed; }

  const std::string& version() const { return m_Version; }
  const std::string& url() const { return m_Url; }
  bool dispLoading() const { return m_DispLoading; }

  void OnUpdateState() override;
  void OnKill() override;

 private:
  enum class Result { Running, Succeeded, Failed };
  void Fail(const std::string& why);

  std::string m_Version;
  std::string m_Url;
  bool m_DispLoading;
  Result m_Result = Result::Running;
  std::shared_ptr<plat::web::WebRequest> m_Request;
};

}  // namespace Vantor
