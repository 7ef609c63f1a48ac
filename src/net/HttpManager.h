#pragma once
// The HTTP facade of the client: feature code hands it request records and never waits. Until the
// transport is wired in, each request is kept in `outbox` in the order it was sent.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/nsLanguageType.h"
#include "core/tree/NUIBehaviour.h"
#include "net/HKWWW.h"
#include "net/Parameter.h"
#include "net/ResponseStatus.h"

namespace Vantor {

// Fills the status callbacks that a record left open (the current sequence's defaults).
class IHttpConnectionErrorHandler {
 public:
  virtual ~IHttpConnectionErrorHandler() = default;
  virtual void SetUndefinedCallback(Parameter& parameter) = 0;
};

class HttpManager : public NUIBehaviour {
 public:
  using Headers = std::map<std::string, std::string>;

  // A request as it was handed over.
  struct Sent {
    std::shared_ptr<Parameter> parameter;
    bool authenticated = false;
    std::optional<Headers> headers;
  };

  HttpManager(IBehaviour* parent, eng::Transform* transform, Korvet::nsLanguageType language);

  // A new client for the language.
  virtual void Init(Korvet::nsLanguageType language);
  Korvet::nsLanguageType language() const { return language_; }

  // Returns at once. A record without authentication goes to NoAuthWWW; otherwise the error handler
  // (when there is one) fills the open status callbacks and the request is queued.
  virtual void WWW(std::shared_ptr<Parameter> parameter);
  // The same for a record without authentication; one that needs it goes to WWW.
  virtual void NoAuthWWW(std::shared_ptr<Parameter> parameter, std::optional<Headers> headers = std::nullopt);
  // Drops every queued request; none calls back.
  virtual void AllCancel();

  // The handler is not owned: a node handler (a sequence) reads absent once it is destroyed; any other
  // handler must outlive its registration.
  IHttpConnectionErrorHandler* errorHandler() const;
  void SetErrorHandler(IHttpConnectionErrorHandler* handler);

  // The API base URL that every record base builds its URL from; read at each call. Until the HTTP
  // client holds it, it is the build's game URL unless set here.
  static std::string HostUrl();
  static void SetHostUrl(std::optional<std::string> url) { hostUrl_ = std::move(url); }

  // Told of every reply body that could not be decoded; does nothing.
  virtual void ErrorUnpack(WWWKit::HKWWW& reply, const std::exception& error);

  std::vector<Sent> outbox;

 private:
  Korvet::nsLanguageType language_;
  IHttpConnectionErrorHandler* errorHandler_ = nullptr;
  NodeRef<IBehaviour> errorHandlerNode_;
  static inline std::optional<std::string> hostUrl_;
};

}  // namespace Vantor
