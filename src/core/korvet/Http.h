#pragma once
// The library's own HTTP layer: a queue component that runs at most five requests at a time and starts
// one per fixed step, and the request base whose subclasses do the transfer while it watches the time-out.

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/BaseBehaviour.h"
#include "core/korvet/RequestSetting.h"
#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/core/World.h"

namespace Korvet::Network::Http {

class Request;

class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void OnCompleted(Request& sender) = 0;
};

// A readable name of T (its namespaces included).
std::string DemangledName(const char* mangled);

// One transfer, one scene object. Subclasses give Execute, HandleResponse and OnTimeout; exactly one of the
// last two runs per start.
class Request : public Korvet::BaseBehaviour {
 public:
  template <class T>
  static std::string CreateId() {
    return DemangledName(typeid(T).name());
  }
  // A scene object named by the id, carrying a new T whose identifier is that id.
  template <class T>
  static T* Create() {
    std::string id = CreateId<T>();
    T& request = eng::CreateObject(id).AddComponent<T>();
    request.SetId(id);
    return &request;
  }

  virtual void Setup(std::shared_ptr<RequestSetting> value) { setting = std::move(value); }
  virtual void Release();
  virtual void Abort() { Release(); }

  const std::shared_ptr<RequestSetting>& Setting() const { return setting; }
  // The transfer task and the real-time time-out watcher.
  void StartConnection();
  void RetryStandby();
  void Retry() { StartConnection(); }
  bool IsFinish() const { return finish; }

  void AddListener(IEventListener* listener);
  void AddListener(const std::vector<IEventListener*>& list);
  const std::vector<IEventListener*>& GetEventListenerList() const { return listenerList; }

  bool IsMatchId(const std::string& id) const { return identifier == id; }
  void SetId(std::string id) { identifier = std::move(id); }
  const std::string& id() const { return identifier; }

 protected:
  virtual eng::Task Execute(std::shared_ptr<RequestSetting> value) = 0;
  virtual void OnTimeout() = 0;
  virtual void HandleResponse() = 0;

  void Finish() { finish = true; }
  // Each listener (null ones skipped), then each complete callback of the setting, with this request.
  void NotifyCompletedEvent();

  bool finish = false;
  std::string identifier;
  std::shared_ptr<RequestSetting> setting;
  std::vector<IEventListener*> listenerList;
  std::map<std::string, std::any> shareData;

 private:
  static eng::Task Connect(eng::Ref<Request> self);
  static eng::Task WatchTimeout(eng::Ref<Request> self);
};

// Whether a held request still lives (not released, aborted or being destroyed).
bool Exists(const eng::Ref<Request>& request);

class RequestQueue {
 public:
  void Enqueue(Request* request) { queue.emplace_back(request); }
  // The head (null when empty or when the head no longer exists).
  Request* Dequeue();
  Request* Peek() const;
  int Count() const { return static_cast<int>(queue.size()); }
  void Clear() { queue.clear(); }
  bool IsEmpty() const { return Count() < 1; }
  bool IsContains(const Request* request) const;
  bool IsContains(const std::string& requestId) const;
  std::vector<Request*> Select(const std::string& requestId) const;
  // Aborts each queued request that still exists, then empties the queue.
  void Abort();
  // Aborts those with the id; their places stay and are dropped when they reach the head.
  void Abort(const std::string& requestId);

 private:
  std::deque<eng::Ref<Request>> queue;
};

class ConnectingList {
 public:
  explicit ConnectingList(int limit) { SetLimit(limit); }
  int Limit() const { return limit; }
  void SetLimit(int value) { limit = value < 1 ? 1 : value; }
  int Count() const { return static_cast<int>(list.size()); }
  // Ignored when full.
  void Add(Request* request);
  bool IsFull() const { return Count() >= Limit(); }
  void Remove(const Request* request);
  void Clear() { list.clear(); }
  // Takes out the finished requests and those that no longer exist; the finished ones are released and
  // returned.
  std::vector<Request*> RemoveFinished();
  void Abort();
  static void Abort(const std::vector<Request*>& target);
  bool IsContains(const std::string& requestId) const;
  std::vector<Request*> Select(const std::string& requestId) const;

 private:
  std::vector<eng::Ref<Request>> list;
  int limit = 1;
};

class Http : public Korvet::SingletonComponent<Http> {
 public:
  Http() = default;
  // A copy starts with an empty queue and no running requests.
  Http(const Http& other) : Korvet::SingletonComponent<Http>(other) {}

  void Enqueue(Request* request) { requestQueue->Enqueue(request); }
  void ClearQueue() { requestQueue->Abort(); }
  void Abort();
  void AbortIsExisted(const std::string& id);
  bool IsRequestFinished(const std::string& requestId) const;

  const RequestQueue& queue() const { return *requestQueue; }
  const ConnectingList& connecting() const { return *connectingList; }

 protected:
  void Awake() override;
  void OnFixedStep() override;

 private:
  bool CanStartNextRequest() const;
  void StartNext();

  std::unique_ptr<RequestQueue> requestQueue = std::make_unique<RequestQueue>();
  std::unique_ptr<ConnectingList> connectingList = std::make_unique<ConnectingList>(Config::MaxConnectionCount);
};

}  // namespace Korvet::Network::Http
