#pragma once
// The clients of one HTTP engine ordered by priority; the head is the request allowed on the wire.

#include <memory>
#include <optional>
#include <vector>

#include "core/korvet/Format.h"

namespace WWWKit {

class WWWClient;

class HttpClientQueue {
 public:
  enum class QueuePriority : int32_t { Low = 0, Normal = 1, Medium = 2, High = 3 };
  friend KORVET_ENUM_NAMES(QueuePriority, {QueuePriority::Low, "Low"}, {QueuePriority::Normal, "Normal"},
                           {QueuePriority::Medium, "Medium"}, {QueuePriority::High, "High"})

  class QueueData {
   public:
    static QueueData Create(std::shared_ptr<WWWKit::WWWClient> client, QueuePriority priority) {
      return QueueData(std::move(client), priority);
    }
    const std::shared_ptr<WWWKit::WWWClient>& WWWClient() const { return mWWWClient; }
    QueuePriority Priority() const { return mPriority; }

   private:
    QueueData(std::shared_ptr<WWWKit::WWWClient> client, QueuePriority priority)
        : mWWWClient(std::move(client)), mPriority(priority) {}
    std::shared_ptr<WWWKit::WWWClient> mWWWClient;
    QueuePriority mPriority;
  };

  // Before the first entry of lower priority, else at the end: equal priorities keep their order of arrival.
  // A head that is sending is never displaced.
  void Add(std::shared_ptr<WWWClient> client, QueuePriority priority);
  // The head, or none when empty.
  std::optional<QueueData> Get() const;
  // A head exists and holds another client.
  bool IsWait(const WWWClient* client) const;
  bool IsWait(const std::shared_ptr<WWWClient>& client) const { return IsWait(client.get()); }
  bool IsNone() const { return mWWWClientQueue.empty(); }
  // The first entry holding this very client; none, no effect.
  void Remove(const WWWClient* client);
  void Remove(const std::shared_ptr<WWWClient>& client) { Remove(client.get()); }
  // Cancels every queued client, then empties the queue.
  void AllCancel();

  const std::vector<QueueData>& entries() const { return mWWWClientQueue; }

 private:
  std::vector<QueueData> mWWWClientQueue;
};

}  // namespace WWWKit
