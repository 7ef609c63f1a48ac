#include "platform/rx/Disposable.h"

#include <utility>

namespace rx {

void Disposable::Dispose() {
  // Taken out first so that a dispose action that reaches this holder again finds it empty.
  auto action = std::exchange(action_, nullptr);
  if (action) action();
}

void CompositeDisposable::Add(Disposable d) {
  if (disposed_) {
    d.Dispose();
    return;
  }
  items_.push_back(std::move(d));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  Clear();
}

void CompositeDisposable::Clear() {
  // Actions may add to or clear this composite while it is being emptied.
  while (!items_.empty()) {
    auto items = std::exchange(items_, {});
    for (auto& d : items) d.Dispose();
  }
}

}  // namespace rx
