#pragma once
// The close button's listener of most screens: it closes the presenter, while it still lives, with no answer.

#include <utility>

#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

// [self] { if (T* p = self.get()) p->Close(nullptr, false); } is WeakClose(self).
template <class Handle>
auto WeakClose(Handle self) {
  using CloseWithAnswer = void (UIPresenterBase::*)(UIAnswerPtr, bool);
  return eng::WeakListener(std::move(self), static_cast<CloseWithAnswer>(&UIPresenterBase::Close), nullptr, false);
}

}  // namespace Vantor
