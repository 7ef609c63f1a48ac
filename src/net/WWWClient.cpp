/*
 * Sends one HTTP request as a coroutine and reports its end through handlers. Headers and form
 * data gather in the client; Request then starts RequestTask, which builds the web request, copies
 * headers and timeout into it and waits. The task calls the done, fail or timeout handler, or none
 * of them when cancelled or when the method has no request. DisposeOnExit then runs Dispose, so
 * the dispose handler comes after the outcome.
 */
#include "net/WWWClient.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "net/HttpStatusCode.h"
#include "net/WWWClientResponse.h"
#include "platform/engine/core/Engine.h"

namespace WWWKit {

namespace {

// Without an engine both readings are 0, so a timeout above 0 seconds never counts as reached.
double RealTime() { return eng::Engine::HasCurrent() ? eng::Engine::Current().realtimeSinceStartup() : 0.0; }

bool HasControlCharacter(const std::string& value) {
  return std::any_of(value.begin(), value.end(), [](char ch) {
    // Where char is signed, bytes from 0x80 up, as in UTF-8 text, would be negative and pass for
    // control characters without this cast.
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7F;
  });
}

// The task host of a request: the client's own while it lives, else the shared one.
eng::Behaviour& TaskHost(const eng::Ref<eng::Behaviour>& host) {
  if (eng::Behaviour* own = host.get()) return *own;
  CoroutineObject::Create();
  return *CoroutineObject::Instance();
}

// Disposes the client however its task ends: normally, by an exception (which the runner then logs) or by
// being stopped. The dispose handler may throw; a destructor must not, so that goes to the log here.
struct DisposeOnExit {
  explicit DisposeOnExit(std::shared_ptr<WWWClient> c) : client(std::move(c)) {}
  DisposeOnExit(const DisposeOnExit&) = delete;
  DisposeOnExit& operator=(const DisposeOnExit&) = delete;
  ~DisposeOnExit() {
    try {
      client->Dispose();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException(std::runtime_error("WWWClient.Dispose: unknown exception"));
    }
  }
  std::shared_ptr<WWWClient> client;
};

}  // namespace

// -1 is the number of ERROR_UNHANDLE, cast because WWWClient.h declares the enum without its
// members. It stands until SetHeaderResponseStatus is called.
WWWClient::WWWClient(eng::Ref<eng::Behaviour> host, std::string url, HttpMethod method)
    : mHttpMethod(method), mHost(std::move(host)), mUrl(std::move(url)),
      mHeaderResponseStatus(static_cast<Vantor::ResponseStatus>(-1)) {}

void WWWClient::AddHeader(const std::string& name, std::string value) {
  const bool known = std::any_of(mHeaders.begin(), mHeaders.end(), [&](const auto& h) { return h.first == name; });
  if (known) throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
  // A line break would start a header of the sender's choosing; the value itself may be a secret, so only
  // the name is told.
  if (HasControlCharacter(value))
    throw std::invalid_argument("The header value holds a control character. Key: " + name);
  // The explicit length is needed: ngChars has no terminating NUL, so a search by pointer alone
  // would read past its end.
  if (value.find_first_of(ngChars, 0, sizeof(ngChars)) != std::string::npos) {
    Debug::LogWarningFormat("Headerに設定できない文字が含まれています。\n{0}\n設定できない文字を削除します", name);
    for (char& c : value)
      if (std::find(std::begin(ngChars), std::end(ngChars), c) != std::end(ngChars)) c = ' ';
  }
  mHeaders.emplace_back(name, std::move(value));
}

void WWWClient::AddData(std::string field, std::string value) { mWwwForm.AddField(std::move(field), std::move(value)); }

void WWWClient::AddDataToMultipartForm(std::string field, std::string value) {
  mFormSection.push_back(plat::web::MultipartSection::Text(std::move(field), value));
}

void WWWClient::AddBinaryData(std::string field, plat::web::Bytes bytes) {
  mFormSection.push_back(plat::web::MultipartSection::Data(std::move(field), std::move(bytes)));
}

void WWWClient::AddBinaryData(std::string field, plat::web::Bytes bytes, std::string fileName) {
  mFormSection.push_back(plat::web::MultipartSection::File(std::move(field), std::move(bytes), std::move(fileName)));
}

void WWWClient::AddBinaryData(std::string field, plat::web::Bytes bytes, std::string fileName, std::string mimeType) {
  mFormSection.push_back(plat::web::MultipartSection::File(std::move(field), std::move(bytes), std::move(fileName),
                                                           std::move(mimeType)));
}

std::shared_ptr<plat::web::WebRequest> WWWClient::CreateWebRequest() const {
  using plat::web::WebRequest;
  switch (mHttpMethod) {
    case HttpMethod::GET:
    case HttpMethod::GET_AssetBundle:
    case HttpMethod::GET_AudioClip:
      return WebRequest::Get(mUrl);
    case HttpMethod::GET_Texture:
      return WebRequest::GetTexture(mUrl);
    case HttpMethod::POST:
      // AddData fields travel only while there is no multipart section; a single section switches
      // the POST to multipart and leaves mWwwForm out.
      if (mFormSection.empty()) return WebRequest::PostForm(mUrl, mWwwForm);
      return WebRequest::PostMultipart(mUrl, mFormSection);
    case HttpMethod::PUT:
      return WebRequest::PostMultipart(mUrl, mFormSection);
    case HttpMethod::None:
    case HttpMethod::DELETE:
      break;
  }
  return nullptr;
}

void WWWClient::Request() {
  std::shared_ptr<WWWClient> self = weak_from_this().lock();
  if (!self) throw std::logic_error("WWWClient.Request: the client must be held by std::shared_ptr");
  TaskHost(mHost).StartCoroutine(RequestTask(self));
  // A host that could not start the task (an inactive object) has logged it; the client still ends.
  if (!mStarted) Dispose();
}

// The client is taken by value so that the coroutine frame owns it; a reference would dangle once
// Request returns.
eng::Task WWWClient::RequestTask(std::shared_ptr<WWWClient> self) {
  // Set ahead of every exit, so that Request does not dispose again when the task ends within its
  // first step.
  self->mStarted = true;
  DisposeOnExit dispose{self};

  std::shared_ptr<plat::web::WebRequest> www = self->CreateWebRequest();
  if (!www) {
    // Nothing to send: ending here lets the queue move on.
    Debug::LogError("未定义http Method");
    co_return;
  }
  self->mWww = www;
  for (const auto& [name, value] : self->mHeaders) www->SetRequestHeader(name, value);
  www->timeout = self->mTimeout;
  const double startTime = RealTime();
  co_await www->SendWebRequest();

  // Cancel only sets the flag and does not interrupt the wait. It is read once, here, so a Cancel
  // made from an outcome handler no longer changes the outcome.
  if (self->mCancel) co_return;

  const int64_t code = www->responseCode();
  if (www->result() == plat::web::WebResult::ConnectionError || www->result() == plat::web::WebResult::ProtocolError ||
      code >= 400) {
    const auto& timeoutCodes = HttpStatusCode::ErrorStatusCodeTimeout;
    const bool timeoutCode = std::find(timeoutCodes.begin(), timeoutCodes.end(), code) != timeoutCodes.end();
    Debug::Log("error responseCode: " + std::to_string(code));
    // A timeout needs both a listed code and the elapsed time. With mTimeout 10, a listed code
    // after 3 seconds goes to mOnFail, after 10 seconds to mOnTimeout. With mTimeout 0 the time
    // test holds at once and the code alone decides.
    if (RealTime() >= startTime + self->mTimeout && timeoutCode) {
      self->mOnTimeout();
    } else {
      self->mOnFail(std::make_shared<WWWClientResponse>(www));
    }
    co_return;
  }
  self->mOnDone(std::make_shared<WWWClientResponse>(www));
}

void WWWClient::Dispose() {
  if (!mDisposed) {
    // Set before the release, so a nested Dispose skips this block.
    mDisposed = true;
    if (mWww) mWww->Dispose();
  }
  // An unset handler throws std::bad_function_call: DisposeOnExit logs it at the task's end, while
  // a direct call passes it to the caller.
  mOnDispose();
}

}  // namespace WWWKit
