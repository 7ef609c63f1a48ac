#include "net/HttpClientQueue.h"

#include <algorithm>

#include "core/korvet/Debug.h"
#include "net/WWWClient.h"

namespace WWWKit {

void HttpClientQueue::Add(std::shared_ptr<WWWClient> client, QueuePriority priority) {
  // A head already on the wire stays the head: its reply, time-out and re-send are its own, so a higher
  // priority goes right behind it.
  auto from = mWWWClientQueue.begin();
  if (from != mWWWClientQueue.end() && from->WWWClient() && from->WWWClient()->IsSending()) ++from;
  const auto at = std::find_if(from, mWWWClientQueue.end(),
                               [priority](const QueueData& e) { return e.Priority() < priority; });
  const auto index = static_cast<int>(at - mWWWClientQueue.begin());
  const std::string url = client ? client->Url() : std::string();
  mWWWClientQueue.insert(at, QueueData::Create(std::move(client), priority));
  Debug::NsLogFormat("add queue: {0}\npriority:{1} add:{2}", url, priority, index);
}

std::optional<HttpClientQueue::QueueData> HttpClientQueue::Get() const {
  if (mWWWClientQueue.empty()) return std::nullopt;
  return mWWWClientQueue.front();
}

bool HttpClientQueue::IsWait(const WWWClient* client) const {
  return !mWWWClientQueue.empty() && mWWWClientQueue.front().WWWClient().get() != client;
}

void HttpClientQueue::Remove(const WWWClient* client) {
  const auto at = std::find_if(mWWWClientQueue.begin(), mWWWClientQueue.end(),
                               [client](const QueueData& e) { return e.WWWClient().get() == client; });
  if (at != mWWWClientQueue.end()) mWWWClientQueue.erase(at);
}

void HttpClientQueue::AllCancel() {
  for (const QueueData& e : mWWWClientQueue)
    if (e.WWWClient()) e.WWWClient()->Cancel();
  mWWWClientQueue.clear();
}

}  // namespace WWWKit
