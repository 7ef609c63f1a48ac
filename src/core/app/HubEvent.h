#pragma once
// One event of a hub (the application's and the battle's): an ordered list of handlers with an observable
// stream over it. Add returns the token that Remove takes. The list is replaced whole on every change and
// a raise walks the list it read, so a handler added while a raise runs is called from the next raise.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace Vantor {

class SubscriptionManager;
class BattleEventSubscription;

template <class... P>
struct HubPayload {
  using type = rx::Unit;
};
template <class P>
struct HubPayload<P> {
  using type = P;
};

// What a raise does with a handler disposed while that raise runs: skip it (the rx rule), or call it
// still, as one of the list the raise read (the change then counts from the next raise).
enum class HubDelivery { SkipDisposed, ListAtRaise };

template <class... P>
class HubEvent {
  static_assert(sizeof...(P) <= 1, "a hub event carries at most one payload");

 public:
  using Handler = std::function<void(const P&...)>;
  using Token = uint64_t;
  // Payload-less events stream a unit value.
  using Payload = typename HubPayload<P...>::type;

  explicit HubEvent(HubDelivery delivery = HubDelivery::SkipDisposed)
      : state_(std::make_shared<State>()), delivery_(delivery) {}
  HubEvent(const HubEvent&) = delete;
  HubEvent& operator=(const HubEvent&) = delete;

  Token Add(Handler handler) { return Add(*state_, std::move(handler)); }
  void Remove(Token token) { Remove(*state_, token); }
  bool HasHandlers() const { return !state_->list.load()->empty(); }
  int count() const { return static_cast<int>(state_->list.load()->size()); }

  // Each subscription adds its own handler; disposing it removes exactly that one. Stays silent once the
  // hub is gone.
  rx::Observable<Payload> AsObservable() const {
    std::weak_ptr<State> weak = state_;
    const bool atRaise = delivery_ == HubDelivery::ListAtRaise;
    return rx::Observable<Payload>([weak, atRaise](rx::detail::SinkPtr<Payload> sink) {
      std::shared_ptr<State> s = weak.lock();
      if (!s) return rx::Disposable();
      Handler handler = [sink, atRaise](const P&... payload) {
        if constexpr (sizeof...(P) == 0) {
          atRaise ? sink->NextUnlessEnded(rx::Unit{}) : sink->Next(rx::Unit{});
        } else {
          atRaise ? sink->NextUnlessEnded(payload...) : sink->Next(payload...);
        }
      };
      const Token token = Add(*s, std::move(handler));
      return rx::Disposable([weak, token] {
        if (auto live = weak.lock()) Remove(*live, token);
      });
    });
  }

 private:
  friend class SubscriptionManager;
  friend class BattleEventSubscription;
  struct Entry {
    Token token;
    Handler handler;
  };
  using List = std::vector<Entry>;
  struct State {
    std::atomic<std::shared_ptr<const List>> list{std::make_shared<const List>()};
    std::atomic<Token> next{1};
  };

  template <class F>
  static void Replace(State& s, F change) {
    std::shared_ptr<const List> current = s.list.load();
    for (;;) {
      auto next = std::make_shared<const List>(change(*current));
      if (s.list.compare_exchange_weak(current, next)) return;
    }
  }
  static Token Add(State& s, Handler handler) {
    if (!handler) return 0;
    const Token token = s.next.fetch_add(1);
    Replace(s, [&](const List& old) {
      List out = old;
      out.push_back(Entry{token, handler});
      return out;
    });
    return token;
  }
  static void Remove(State& s, Token token) {
    Replace(s, [&](const List& old) {
      List out;
      out.reserve(old.size());
      for (const Entry& e : old)
        if (e.token != token) out.push_back(e);
      return out;
    });
  }

  // A handler's exception goes to the raiser; the handlers after it are skipped.
  void Raise(const P&... payload) const {
    std::shared_ptr<const List> list = state_->list.load();
    for (const Entry& e : *list) e.handler(payload...);
  }
  void Clear() { state_->list.store(std::make_shared<const List>()); }

  std::shared_ptr<State> state_;
  HubDelivery delivery_;
};

}  // namespace Vantor
