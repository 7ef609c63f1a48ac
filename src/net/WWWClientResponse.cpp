/*
 * Forwards reads to a shared web request and substitutes an empty value when the pointer is null.
 * Nothing is cached here, so each getter asks the request again. The code and header lookups build
 * on the simpler getters.
 */
#include "net/WWWClientResponse.h"

#include <algorithm>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/services/web/WebRequest.h"

namespace WWWKit {

std::string WWWClientResponse::GetUrl() const { return mWww ? mWww->url() : std::string(); }

const plat::web::Bytes& WWWClientResponse::GetResponseData() const {
  // Static, so the returned reference stays valid after the call when there is no request.
  static const plat::web::Bytes kEmpty;
  return mWww ? mWww->downloadHandler().data() : kEmpty;
}

std::string WWWClientResponse::GetResponseText() const { return mWww ? mWww->downloadHandler().text() : std::string(); }

uint64_t WWWClientResponse::GetResponseSize() const { return mWww ? mWww->downloadedBytes() : 0; }

// Calls the decoder anew each time; its error text stays local, so callers see only the pointer.
std::shared_ptr<eng::Texture2D> WWWClientResponse::GetResponseTexture() const {
  if (!mWww || mWww->downloadHandler().kind() != plat::web::DownloadHandler::Kind::Texture) return nullptr;
  const plat::web::Bytes& bytes = mWww->downloadHandler().textureBytes();
  if (bytes.empty()) return nullptr;
  std::string error;
  return eng::DecodeImage(bytes.data(), bytes.size(), mWww->url(), &error);
}

bool WWWClientResponse::IsError() const {
  return mWww && mWww->result() == plat::web::WebResult::ConnectionError;
}

std::string WWWClientResponse::GetError() const { return mWww ? mWww->error() : std::string(); }

int64_t WWWClientResponse::GetResponseCode() const { return mWww ? mWww->responseCode() : 0; }

// An empty list matches nothing. Without a request the code is 0, so {200, 204} gives false.
bool WWWClientResponse::IsResponseCode(std::span<const int> codes) const {
  const int64_t code = GetResponseCode();
  return std::any_of(codes.begin(), codes.end(), [code](int c) { return c == code; });
}

bool WWWClientResponse::IsResponseHeader(std::string_view key) const {
  return mWww && mWww->HasResponseHeader(key);
}

std::string WWWClientResponse::GetResponseHeader(std::string_view key) const {
  // Passing this check also proves mWww is non-null, which the dereference below relies on.
  if (!IsResponseHeader(key)) {
    Debug::LogWarningFormat("ResponseHeaderに指定されたkey({0})はありません", key);
    return {};
  }
  return mWww->GetResponseHeader(key);
}

}  // namespace WWWKit
