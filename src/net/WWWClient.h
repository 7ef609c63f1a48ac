#pragma once
// One web request over the engine's web request layer, run as a task on the shared task host, reporting its
// end through four handlers. A client is used once and is held by std::shared_ptr (its task keeps it alive).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/korvet/Format.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"
#include "platform/services/web/WebRequest.h"

namespace Vantor {
enum class ResponseStatus : int32_t;
}

namespace WWWKit {

class WWWClientResponse;

class WWWClient : public std::enable_shared_from_this<WWWClient> {
 public:
  enum class HttpMethod : int32_t {
    None = 0,
    GET = 1,
    GET_Texture = 2,
    GET_AssetBundle = 3,
    GET_AudioClip = 4,
    POST = 5,
    PUT = 6,
    DELETE = 7,
  };
  friend KORVET_ENUM_NAMES(HttpMethod, {HttpMethod::None, "None"}, {HttpMethod::GET, "GET"},
                           {HttpMethod::GET_Texture, "GET_Texture"}, {HttpMethod::GET_AssetBundle, "GET_AssetBundle"},
                           {HttpMethod::GET_AudioClip, "GET_AudioClip"}, {HttpMethod::POST, "POST"},
                           {HttpMethod::PUT, "PUT"}, {HttpMethod::DELETE, "DELETE"})

  using FinishedHandler = std::function<void(std::shared_ptr<WWWClientResponse>)>;
  using Handler = std::function<void()>;
  using HeaderTable = std::vector<std::pair<std::string, std::string>>;

  // An absent host runs the task on the shared task host (CoroutineObject).
  WWWClient(eng::Ref<eng::Behaviour> host, std::string url, HttpMethod method);
  WWWClient(const WWWClient&) = delete;
  WWWClient& operator=(const WWWClient&) = delete;

  // '(' and ')' become spaces, with a warning naming the header. std::invalid_argument when the name is
  // already in the table or the value holds a control character (CR, LF, NUL ...); the table is then unchanged.
  void AddHeader(const std::string& name, std::string value);
  // A field of the URL-encoded form.
  void AddData(std::string field, std::string value);
  // Multipart sections: text, data, and file (empty content type unless given).
  void AddDataToMultipartForm(std::string field, std::string value);
  void AddBinaryData(std::string field, plat::web::Bytes bytes);
  void AddBinaryData(std::string field, plat::web::Bytes bytes, std::string fileName);
  void AddBinaryData(std::string field, plat::web::Bytes bytes, std::string fileName, std::string mimeType);

  void SetHttpMethod(HttpMethod method) { mHttpMethod = method; }
  const std::string& Url() const { return mUrl; }
  const HeaderTable& Headers() const { return mHeaders; }
  int Timeout() const { return mTimeout; }
  void SetTimeout(int seconds) { mTimeout = seconds; }
  Vantor::ResponseStatus headerResponseStatus() const { return mHeaderResponseStatus; }
  void SetHeaderResponseStatus(Vantor::ResponseStatus status) { mHeaderResponseStatus = status; }

  void OnDone(FinishedHandler handler) { mOnDone = std::move(handler); }
  void OnFail(FinishedHandler handler) { mOnFail = std::move(handler); }
  void OnTimeout(Handler handler) { mOnTimeout = std::move(handler); }
  void OnDispose(Handler handler) { mOnDispose = std::move(handler); }

  // Starts the request task; its first step sends the request before this returns. Set the four handlers
  // first. Every ending of the task, a throwing handler included, passes through Dispose once.
  void Request();
  // The running request then ends with Dispose alone.
  void Cancel() { mCancel = true; }
  bool IsCancel() const { return mCancel; }
  // Releases the web request once; calls the dispose handler on every call.
  void Dispose();
  bool IsDisposed() const { return mDisposed; }
  // The request task has started and the client is not disposed yet: the request is on the wire.
  bool IsSending() const { return mStarted && !mDisposed; }

  // Callers may change the method directly before Request.
  HttpMethod mHttpMethod;

 private:
  static eng::Task RequestTask(std::shared_ptr<WWWClient> self);
  std::shared_ptr<plat::web::WebRequest> CreateWebRequest() const;

  eng::Ref<eng::Behaviour> mHost;
  std::string mUrl;
  std::shared_ptr<plat::web::WebRequest> mWww;
  plat::web::Form mWwwForm;
  std::vector<plat::web::MultipartSection> mFormSection;
  HeaderTable mHeaders;
  int mTimeout = 0;
  FinishedHandler mOnDone;
  FinishedHandler mOnFail;
  Handler mOnTimeout;
  Handler mOnDispose;
  Vantor::ResponseStatus mHeaderResponseStatus;
  bool mDisposed = false;
  bool mCancel = false;
  bool mStarted = false;
  static constexpr char ngChars[] = {'(', ')'};
};

}  // namespace WWWKit
