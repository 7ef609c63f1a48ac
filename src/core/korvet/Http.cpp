/*
 * Queues requests, runs a bounded number at once and sweeps them up when done. A fixed step first
 * removes finished or vanished requests from the connecting list, then moves at most one from the
 * queue into it and starts it. A started request runs two coroutines, the transfer and the
 * time-out watcher, which share the finish flag: whichever sets it first stops the other and calls
 * its own handler. Both containers hold references whose request may be destroyed meanwhile, so
 * Exists is checked before such an entry is used.
 */
#include "core/korvet/Http.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

namespace Korvet::Network::Http {

std::string DemangledName(const char* mangled) {
  int status = 0;
  // The demangler allocates the text with malloc, so it is copied into a string and then freed;
  // free accepts the null of a failed call, where the mangled name is returned instead.
  char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && text) ? text : mangled;
  std::free(text);
  return out;
}

// A pending destruction of either the component or its scene object already counts as gone.
bool Exists(const eng::Ref<Request>& request) {
  Request* r = request.get();
  return r && !r->destroyPending() && !r->sceneObject().destroyPending();
}

// ---- Request

void Request::Release() {
  StopAllCoroutines();
  sceneObject().world().Destroy(sceneObject());
}

void Request::StartConnection() {
  StartCoroutine(Connect(this));
  StartCoroutine(WatchTimeout(this));
}

// Needed before Retry(), which does not reset the flag: with finish still true the new watcher
// would leave at its first check, and the next sweep would release the request.
void Request::RetryStandby() {
  finish = false;
  StopAllCoroutines();
}

void Request::AddListener(IEventListener* listener) {
  if (std::find(listenerList.begin(), listenerList.end(), listener) == listenerList.end())
    listenerList.push_back(listener);
}

void Request::AddListener(const std::vector<IEventListener*>& list) {
  for (IEventListener* listener : list) AddListener(listener);
}

void Request::NotifyCompletedEvent() {
  // Copies, so a listener that adds listeners or callbacks does not disturb the walk.
  std::vector<IEventListener*> listeners = listenerList;
  for (IEventListener* listener : listeners)
    if (listener) listener->OnCompleted(*this);
  if (!setting) return;
  std::vector<EventCallback> callbacks = setting->completeCallbackList;
  for (const EventCallback& callback : callbacks)
    if (callback) callback(*this);
}

eng::Task Request::Connect(eng::Ref<Request> self) {
  co_await self->Execute(self->setting);
  // The request can be destroyed while the transfer is suspended, so the reference is tested again
  // before any member is touched.
  if (!self) co_return;
  self->finish = true;
  self->StopAllCoroutines();
  self->HandleResponse();
}

eng::Task Request::WatchTimeout(eng::Ref<Request> self) {
  float timeout = self->setting ? self->setting->timeout : Config::TimeOutSecond;
  // The deadline is fixed once at the start: begun at 12 s with a time-out of 10, the request
  // times out on the first frame whose clock is past 22 s.
  const float limit = eng::Time::realtimeSinceStartup() + timeout;
  while (self) {
    if (self->finish) co_return;
    if (eng::Time::realtimeSinceStartup() > limit) {
      // Set before the handler runs, so that the request already reads as finished inside
      // OnTimeout.
      self->finish = true;
      self->StopAllCoroutines();
      self->OnTimeout();
      co_return;
    }
    co_await eng::NextFrame{};
  }
}

// ---- RequestQueue

Request* RequestQueue::Dequeue() {
  if (queue.empty()) return nullptr;
  eng::Ref<Request> head = queue.front();
  // The head is removed even when it no longer exists, so a dead entry costs one call and cannot
  // block those behind it.
  queue.pop_front();
  return Exists(head) ? head.get() : nullptr;
}

Request* RequestQueue::Peek() const {
  if (queue.empty() || !Exists(queue.front())) return nullptr;
  return queue.front().get();
}

bool RequestQueue::IsContains(const Request* request) const {
  return std::any_of(queue.begin(), queue.end(), [request](const eng::Ref<Request>& r) { return r.get() == request; });
}

bool RequestQueue::IsContains(const std::string& requestId) const { return !Select(requestId).empty(); }

std::vector<Request*> RequestQueue::Select(const std::string& requestId) const {
  std::vector<Request*> out;
  for (const eng::Ref<Request>& r : queue)
    if (Exists(r) && r->IsMatchId(requestId)) out.push_back(r.get());
  return out;
}

void RequestQueue::Abort() {
  std::deque<eng::Ref<Request>> held;
  // The queue is already empty when the first Abort runs, so an override that touches the queue
  // cannot disturb this walk.
  held.swap(queue);
  for (const eng::Ref<Request>& r : held)
    if (Exists(r)) r->Abort();
}

void RequestQueue::Abort(const std::string& requestId) {
  for (Request* r : Select(requestId)) r->Abort();
}

// ---- ConnectingList

void ConnectingList::Add(Request* request) {
  if (!request || IsFull()) return;
  list.emplace_back(request);
}

void ConnectingList::Remove(const Request* request) {
  std::erase_if(list, [request](const eng::Ref<Request>& r) { return r.get() == request; });
}

std::vector<Request*> ConnectingList::RemoveFinished() {
  std::vector<Request*> finished;
  std::vector<eng::Ref<Request>> kept;
  for (const eng::Ref<Request>& r : list) {
    // Vanished requests go into neither list and so are dropped by the swap below.
    if (!Exists(r)) continue;
    if (r->IsFinish()) {
      finished.push_back(r.get());
    } else {
      kept.push_back(r);
    }
  }
  // The list is updated before the releases, so it no longer holds a request whose Release is
  // running.
  list.swap(kept);
  for (Request* r : finished) r->Release();
  return finished;
}

void ConnectingList::Abort() {
  std::vector<eng::Ref<Request>> held;
  held.swap(list);
  for (const eng::Ref<Request>& r : held)
    if (Exists(r)) r->Abort();
}

void ConnectingList::Abort(const std::vector<Request*>& target) {
  for (Request* r : target)
    if (r) r->Abort();
}

bool ConnectingList::IsContains(const std::string& requestId) const { return !Select(requestId).empty(); }

std::vector<Request*> ConnectingList::Select(const std::string& requestId) const {
  std::vector<Request*> out;
  for (const eng::Ref<Request>& r : list)
    if (Exists(r) && r->IsMatchId(requestId)) out.push_back(r.get());
  return out;
}

// ---- Http

void Http::Awake() {
  Korvet::SingletonComponent<Http>::Awake();
  // Replaces the containers made by the member initialisers, so requests enqueued before Awake are
  // not carried over.
  requestQueue = std::make_unique<RequestQueue>();
  connectingList = std::make_unique<ConnectingList>(Config::MaxConnectionCount);
}

void Http::Abort() {
  connectingList->Abort();
  ClearQueue();
}

void Http::AbortIsExisted(const std::string& id) {
  ConnectingList::Abort(connectingList->Select(id));
  requestQueue->Abort(id);
}

bool Http::IsRequestFinished(const std::string& requestId) const {
  // An id that was never enqueued also counts as finished, while a completed request counts as
  // running until the next sweep removes it.
  return !requestQueue->IsContains(requestId) && !connectingList->IsContains(requestId);
}

bool Http::CanStartNextRequest() const { return !requestQueue->IsEmpty() && !connectingList->IsFull(); }

void Http::StartNext() {
  Request* request = requestQueue->Dequeue();
  if (!request) return;  // aborted while queued
  connectingList->Add(request);
  request->StartConnection();
}

void Http::OnFixedStep() {
  // Sweeping first lets a slot freed now be refilled in the same step.
  connectingList->RemoveFinished();
  if (CanStartNextRequest()) StartNext();
}

}  // namespace Korvet::Network::Http
