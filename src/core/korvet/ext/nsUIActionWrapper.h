#pragma once
// A multicast callback of zero to three arguments that keeps a record of what was added, so
// Clear can take exactly those out again.
//  - The chain always starts with one shared do-nothing callback, so it is never empty.
//  - Adding appends to chain and record; removing takes the last equal entry from the chain and
//    the first from the record; a callback never added changes neither.
//  - One lock per wrapper serialises the changes. The chain itself is never changed in place: a
//    change installs a new one, so Invoke takes the current chain under the lock and runs it
//    outside it; a change made during a raise (even by a callback) applies from the next raise.

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "core/korvet/ext/Delegate.h"

namespace Korvet {

template <class... Args>
class nsUIActionWrapper {
  static_assert(sizeof...(Args) <= 3, "nsUIActionWrapper takes zero to three arguments");

 public:
  using Callback = Delegate<Args...>;

  nsUIActionWrapper() : m_event(InitialChain()) {}
  nsUIActionWrapper(const nsUIActionWrapper&) = delete;
  nsUIActionWrapper& operator=(const nsUIActionWrapper&) = delete;

  class EventAccessor {
   public:
    explicit EventAccessor(nsUIActionWrapper& owner) : owner_(owner) {}
    EventAccessor& operator+=(const Callback& callback) {
      owner_.Add(callback);
      return *this;
    }
    EventAccessor& operator-=(const Callback& callback) {
      owner_.Remove(callback);
      return *this;
    }

   private:
    nsUIActionWrapper& owner_;
  };
  EventAccessor Event() { return EventAccessor(*this); }

  friend nsUIActionWrapper& operator+(nsUIActionWrapper& wrapper, const Callback& callback) {
    wrapper.Add(callback);
    return wrapper;
  }
  friend nsUIActionWrapper& operator-(nsUIActionWrapper& wrapper, const Callback& callback) {
    wrapper.Remove(callback);
    return wrapper;
  }

  void Invoke(Args... args) const {
    std::shared_ptr<const Chain> chain;
    {
      std::lock_guard<std::mutex> lock(m_lock);
      chain = m_event;
    }
    for (const Callback& c : *chain) c(args...);
  }

  void Clear() {
    std::lock_guard<std::mutex> lock(m_lock);
    Update([this](Chain& chain) {
      for (const Callback& recorded : m_delegates) RemoveLast(chain, recorded);
    });
    m_delegates.clear();
  }

 private:
  using Chain = std::vector<Callback>;

  static void DoNothing(Args...) {}

  static std::shared_ptr<const Chain> InitialChain() {
    static const std::shared_ptr<const Chain> chain = std::make_shared<const Chain>(Chain{Callback(&DoNothing)});
    return chain;
  }

  static void RemoveLast(Chain& chain, const Callback& callback) {
    auto it = std::find(chain.rbegin(), chain.rend(), callback);
    if (it != chain.rend()) chain.erase(std::next(it).base());
  }

  // Called under m_lock: builds the new chain from the current one and installs it.
  template <class F>
  void Update(F change) {
    auto next = std::make_shared<Chain>(*m_event);
    change(*next);
    m_event = std::move(next);
  }

  void Add(const Callback& callback) {
    std::lock_guard<std::mutex> lock(m_lock);
    Update([&](Chain& chain) { chain.push_back(callback); });
    m_delegates.push_back(callback);
  }

  void Remove(const Callback& callback) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto recorded = std::find(m_delegates.begin(), m_delegates.end(), callback);
    if (recorded == m_delegates.end()) return;
    Update([&](Chain& chain) { RemoveLast(chain, callback); });
    m_delegates.erase(recorded);
  }

  std::shared_ptr<const Chain> m_event;
  std::vector<Callback> m_delegates;
  mutable std::mutex m_lock;
};

}  // namespace Korvet
