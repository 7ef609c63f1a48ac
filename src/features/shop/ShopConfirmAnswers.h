#pragma once
// The two presses of a store's yes-or-no confirmation: decide closes it with the answer `answer` makes, cancel
// closes it with none.

#include <functional>

#include "core/screen/IUIAnswer.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

template <class P>
void CloseOnDecideOrCancel(P& presenter, eng::ui::Event<>& decide, eng::ui::Event<>& cancel,
                           std::function<UIAnswerPtr(P&)> answer) {
  NodeRef<P> self(&presenter);
  decide.AddListener([self, answer = std::move(answer)] {
    if (P* p = self.get()) p->Close(answer(*p), false);
  });
  cancel.AddListener(WeakClose(self));
}

}  // namespace Vantor
