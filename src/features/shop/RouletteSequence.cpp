/*
 * Plays back a spin whose prize is already decided: the constructor takes it from the cache, the
 * roulette screen is set up with its two ids, and the exit callback goes to the sequence it names.
 */
#include "features/shop/RouletteSequence.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "features/shop/RouletteResultCache.h"
#include "features/shop/roulette/ShopRoulettePresenter.h"

namespace Vantor {

RouletteSequence::RouletteSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
  VM* owner = vm();
  rouletteCache = owner && owner->cache ? owner->cache->Get<RouletteCache>(CacheKey::Roulette) : nullptr;
  if (!rouletteCache) rouletteCache = std::make_shared<RouletteCache>();
}

void RouletteSequence::OnUpdateSequence(SubState& state) {
  // Both callbacks share ownership of this spin, so they keep reading the same one even if the
  // public member is replaced.
  const std::shared_ptr<RouletteCache> spin = rouletteCache;
  m_Roulette.Update(
      *this, state, UIType::Roulette,
      [spin](IUIPresenter& screen) {
        if (auto* typed = dynamic_cast<ShopRoulettePresenter*>(&screen)) typed->Setup(spin->gachaId, spin->rewardId);
      },
      [spin](SequenceBase& sequence) {
        VM* vm = sequence.vm();
        if (spin->from == SequenceType::CardShop && vm && vm->cache) {
          auto result = std::make_shared<RouletteResultCache>();
          result->gachaId = spin->gachaId;
          // Stored before the change of sequence, so the result is already in the cache when the
          // pack store looks for it.
          vm->cache->Set(CacheKey::RouletteResult, result);
        }
        StoreScreenStep::ChangeTo(sequence, spin->from);
      });
}

}  // namespace Vantor
