#pragma once
// The reply that every status callback receives: the finished response, the engine that ran it and the
// request record, with the MessagePack body decoded once on demand.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Parameter.h"
#include "net/Serializer.h"
#include "net/WWWClientResponse.h"

namespace WWWKit {

class HttpClient;

class HKWWW {
 public:
  HKWWW(std::shared_ptr<WWWClientResponse> data, std::shared_ptr<HttpClient> client,
        std::shared_ptr<Vantor::Parameter> record);

  // None in the reply of a time-out.
  const std::shared_ptr<WWWClientResponse>& Data() const { return mWWWClientData; }
  // None for the URL request kinds.
  const std::shared_ptr<Vantor::Parameter>& parameter() const { return parameter_; }
  std::string Url() const;
  // The raw body; empty without a response.
  const std::vector<uint8_t>& GetResponseData() const;

  // The body decoded as T, cached by the first successful call. Later calls give the cached object when
  // it is a T (or, for a reply record, derives from T) and none otherwise. A nil body gives none and
  // caches nothing; a decoding error is reported to the HTTP facade and raised, and nothing is cached.
  template <class T>
  std::shared_ptr<T> GetData() {
    if (_unpackedData) return _unpackedData.As<T>();
    std::shared_ptr<T> decoded;
    try {
      decoded = Vantor::Serializer::Deserialize<std::shared_ptr<T>>(DebugResponseBytes ? *DebugResponseBytes
                                                                                       : GetResponseData());
    } catch (const std::exception& error) {
      ReportUnpackError(error);
      throw;
    }
    if (decoded) _unpackedData = Vantor::ConnectionDatas::ReplyObject::From(decoded);
    return decoded;
  }

  bool AlreadyUnpacked() const { return static_cast<bool>(_unpackedData); }
  // The cached object; empty until a GetData succeeded.
  const Vantor::ConnectionDatas::ReplyObject& UnpackedData() const { return _unpackedData; }

  // A reply made up without a server: a response without a request, no engine, no record, and the
  // MessagePack encoding of `data` as its body.
  template <class T>
  static HKWWW CreateDebugData(const T& data) {
    HKWWW reply(std::make_shared<WWWClientResponse>(), nullptr, nullptr);
    reply.DebugResponseBytes = Vantor::Serializer::Serialize(data);
    return reply;
  }

  std::shared_ptr<WWWClientResponse> mWWWClientData;
  std::shared_ptr<HttpClient> httpClient;
  std::optional<std::vector<uint8_t>> DebugResponseBytes;

 private:
  void ReportUnpackError(const std::exception& error);

  std::shared_ptr<Vantor::Parameter> parameter_;
  Vantor::ConnectionDatas::ReplyObject _unpackedData;
};

}  // namespace WWWKit

namespace Vantor {
using WWWKit::HKWWW;
}
