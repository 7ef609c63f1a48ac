/*
 * Runs the tutorial draw's list as one screen step. The draw comes from the cache entry the
 * opening left there, and closing the list changes to the home sequence.
 */
#include "features/tutorial/TutorialGachaResultSequence.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "features/tutorial/TutorialGachaPresenter.h"
#include "features/tutorial/TutorialGachaSequence.h"

namespace Vantor {

TutorialGachaResultSequence::TutorialGachaResultSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  // The same two flags go to footer, header and header item, so the list stands alone on the
  // screen.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

void TutorialGachaResultSequence::OnUpdateSequence(SubState& state) {
  m_List.Update(
      *this, state, UIType::Tutorial_GachaResult,
      [this](IUIPresenter& screen) {
        VM* owner = vm();
        auto done =
            owner && owner->cache ? owner->cache->GetOnce<TutorialGachaResultCache>(CacheKey::TutorialGachaResult) : nullptr;
        // Without a VM, a cache or an entry the list is still set up, with a null result.
        if (auto* typed = dynamic_cast<TutorialGachaResultPresenter*>(&screen)) typed->Setup(done ? done->result : nullptr);
      },
      [](SequenceBase& sequence) { StoreScreenStep::ChangeTo(sequence, SequenceType::Home); });
}

}  // namespace Vantor
