#pragma once
// The HTTP request engine: turns one request record or one URL into one web request, waits for the login
// data it needs, keeps single flight through the priority queue, and ends in one status callback.
//
// Every request kind returns a lazy task; the request begins when a runner first steps it. A task belongs
// to the generation of the engine it was made in: AllCancel and Retire start a new one, and a task of an
// older generation ends without a callback at its next resume, wherever it waits.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/korvet/Format.h"
#include "core/korvet/nsLanguageType.h"
#include "net/AuthData.h"
#include "net/Encrypt.h"
#include "net/HttpClientQueue.h"
#include "net/IAuthClient.h"
#include "net/Parameter.h"
#include "net/ResponseStatus.h"
#include "net/Serializer.h"
#include "net/WWWClient.h"
#include "platform/engine/core/Task.h"

namespace Vantor::ConnectionDatas {
class TakeOverProfileConnectionBase;
}

namespace WWWKit {

class HKWWW;
class WWWClientResponse;

class HttpClient : public std::enable_shared_from_this<HttpClient> {
 public:
  enum class IgnoreType : int32_t { AppVersion = 0, DataVersion = 1, AssetVersion = 2, Maintenance = 3 };
  friend KORVET_ENUM_NAMES(IgnoreType, {IgnoreType::AppVersion, "AppVersion"},
                           {IgnoreType::DataVersion, "DataVersion"}, {IgnoreType::AssetVersion, "AssetVersion"},
                           {IgnoreType::Maintenance, "Maintenance"})

  // major.minor.build[.revision]
  struct VersionNumber {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t build = 0;
    std::optional<int32_t> revision;
    std::string ToString() const;
  };

  using Priority = HttpClientQueue::QueuePriority;
  using Headers = IAuthClient::Headers;
  using FormFields = std::vector<std::pair<std::string, std::string>>;
  using Record = std::shared_ptr<Vantor::Parameter>;
  // The reply is none for a time-out, a login error and a refused request.
  using UrlCallback = std::function<void(HKWWW* reply, Vantor::ResponseStatus status)>;

  static constexpr int MaxRetryCount = 1;

  // Host URL from the build setting; the auth client comes from the factory on first use (without one, an
  // auth client that reports a connection error, so requests end in their login-error callbacks).
  explicit HttpClient(AuthClientFactory authFactory = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Makes the two cipher objects with the key of the settings; nothing on a request path uses them.
  void Init();

  IAuthClient& authClient();
  const std::optional<Vantor::AuthData>& authData();
  void SetAuthData(std::optional<Vantor::AuthData> data);
  bool HasAuthData();
  bool CanAuthConnection();
  bool RegisterSuccess();
  bool IsOldUser();
  bool LoginNotStored();
  bool HasConnectionError(std::string& errorMsg);

  const std::string& HostUrl() const { return m_HostUrl; }
  void SetHostUrl(std::string url) { m_HostUrl = std::move(url); }
  const std::string& authVersion() const { return authVersion_; }
  void SetAuthVersion(std::string version);
  const VersionNumber& assetVersion() const { return assetVersion_; }
  void SetAssetVersion(VersionNumber version) { assetVersion_ = std::move(version); }
  Korvet::nsLanguageType language() const { return language_; }
  void SetLanguage(Korvet::nsLanguageType language) { language_ = language; }
  const std::vector<IgnoreType>& ApplicationServerIgnoreList() const { return m_IgnoreDataVersionUp; }
  void SetIgnore(IgnoreType type, bool enable);

  // ---- account operations
  void Login(const std::optional<std::string>& account, const std::optional<std::string>& password);
  void Register(const IAuthClient::RegisterData& data);
  void ReLogin(IAuthClient::TokenCallback callback);
  void FirebaseReLogin(std::function<void()> callback);
  void FetchOpenIdAssociation(std::function<void()> callback);
  void AssociateWithTwitter(const std::string&, const std::string&, std::function<void()>) {}
  void RemoveTwitterAssociation(std::function<void()>) {}
  void TwitterAccountSwitch(const std::string&, const std::string&, std::function<void()>) {}
  // Account switches by an external token, forwarded to the auth client.
  void HarwickIdAccountSwitch(const std::string& token, IAuthClient::AccountCallback callback);
  void TakeOverIDPWAccountSwitch(const std::string& id, const std::string& pw, IAuthClient::AccountCallback callback);
  void CustomTokenAccountSwitch(const std::string& token, IAuthClient::AccountCallback callback);

  // ---- request kinds
  eng::Task WWW(Record record, Priority priority);
  eng::Task InitializeWWW(Record record);
  eng::Task AuthWWW(Record record, std::optional<Headers> headers);
  // A profile lookup on the authentication server: the record's credential headers, no re-login on an
  // authentication failure. A developer-ID record without its token is dropped with an error log.
  eng::Task AuthWWW(std::shared_ptr<Vantor::ConnectionDatas::TakeOverProfileConnectionBase> record);
  eng::Task NoAuthWWW(Record record, std::optional<Headers> headers, Priority priority);
  eng::Task AuthWWW(std::string url, std::optional<Headers> headers, UrlCallback callback);
  eng::Task NoAuthWWW(std::string url, std::optional<Headers> headers, Priority priority, UrlCallback callback);
  eng::Task TextureWWW(std::string url, Priority priority, UrlCallback callback);
  eng::Task CrossOriginWWW(std::string url, std::optional<FormFields> fields, Priority priority,
                           UrlCallback callback);

  // The form of a record: the four JSON-RPC fields, or one "_json[]" per batch entry.
  static void SetRequestParameter(WWWClient& client, const Vantor::Parameter& record);
  // The pretty-printed JSON of a record's request data; "{}" for none.
  static std::string RequestJson(const Vantor::Parameter& record);
  void AddHeaderIgnoreList(WWWClient& client) const;
  // Cancels every queued request and starts a new generation.
  void AllCancel();
  // This engine is being replaced: the same as AllCancel, and nothing of it calls back any more.
  void Retire();
  uint64_t generation() const { return generation_; }

  // Decoding errors reach the caller.
  template <class T>
  static T Unpack(const std::vector<uint8_t>& bytes) {
    return Vantor::Serializer::Deserialize<T>(bytes);
  }
  // The object packer's MessagePack of the value.
  template <class T>
  std::vector<uint8_t> Pack(const T& value) const {
    return Packer.Pack(value);
  }
  // The decimal length of the encoding, ':', then the encoding.
  template <class T>
  std::vector<uint8_t> PackToAddSize(const T& value) const {
    std::vector<uint8_t> packed = Pack(value);
    const std::string size = std::to_string(packed.size()) + ":";
    packed.insert(packed.begin(), size.begin(), size.end());
    return packed;
  }

  HttpClientQueue& queue() { return mHttpClientQueue; }
  int RetryCount = 0;

  std::unique_ptr<Encrypt> EncryptScript;
  std::unique_ptr<Encrypt> DecryptScript;
  ObjectPacker Packer;

  // What a server's upgrade demand (HTTP 426) runs; by default the current sequence's user reset.
  static void SetUserResetHandler(std::function<void()> handler);

 private:
  enum class RecordKind { WWW, Initialize, Auth, NoAuth, TakeOver };
  enum class UrlKind { Auth, NoAuth, Texture, CrossOrigin };
  using ResendFactory = std::function<eng::Task()>;

  static eng::Task RecordTask(std::shared_ptr<HttpClient> self, RecordKind kind, Record record, Priority priority,
                              std::optional<Headers> headers, uint64_t generation, float poll, bool resend);
  static eng::Task UrlTask(std::shared_ptr<HttpClient> self, UrlKind kind, std::string url,
                           std::optional<Headers> headers, std::optional<FormFields> fields, Priority priority,
                           UrlCallback callback, uint64_t generation);

  void SetDefaultWWWCallbacks(std::string label, const std::shared_ptr<WWWClient>& client, Record record,
                              ResendFactory resend, uint64_t generation);
  void SetUrlCallbacks(UrlKind kind, const std::shared_ptr<WWWClient>& client, UrlCallback callback,
                       uint64_t generation);
  void ReLoginWWW(const Record& record, const std::string& url, const ResendFactory& resend);
  // The record's headers of the kind, in order; std::invalid_argument for a value that cannot be sent.
  void AddRecordHeaders(RecordKind kind, WWWClient& client, const std::optional<Headers>& extra);
  void AddCommonHeaders(WWWClient& client, bool withTokenAndUuid);
  // The headers without token and account id, then the auth client's account and credential headers.
  void AddTakeOverHeaders(WWWClient& client, const Vantor::ConnectionDatas::TakeOverProfileConnectionBase& record);
  void AddUrlHeaders(WWWClient& client);
  bool Current(uint64_t generation) const { return !retired_ && generation_ == generation; }
  void UserReset();
  // Runs the record's callback of `status`, else of `fallback`; false when it has neither.
  static bool Call(const Record& record, HKWWW& reply, Vantor::ResponseStatus status, Vantor::ResponseStatus fallback);

  AuthClientFactory authFactory_;
  std::unique_ptr<IAuthClient> m_TorvaneAuthClient;
  std::string m_HostUrl;
  std::string authVersion_;
  VersionNumber assetVersion_;
  Korvet::nsLanguageType language_ = Korvet::nsLanguageType::JAPANESE;
  HttpClientQueue mHttpClientQueue;
  std::vector<IgnoreType> m_IgnoreDataVersionUp;
  uint64_t generation_ = 0;
  bool retired_ = false;
};

}  // namespace WWWKit

namespace Vantor {
using WWWKit::HttpClient;
}
