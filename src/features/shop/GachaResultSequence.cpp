/*
 * Hides the header and footer, then lets a StoreScreenStep run the results screen. The step gets
 * two callbacks: one fills the screen from the cache entry that GachaSequence writes, the other
 * changes to the CardShop sequence.
 */
#include "features/shop/GachaResultSequence.h"

#include <optional>
#include <vector>

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/GachaResultPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

GachaResultSequence::GachaResultSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  // One value built from the header's bits is cast for all three calls, so FooterFlag has to give
  // these bits the same meaning.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

void GachaResultSequence::OnUpdateSequence(SubState& state) {
  m_Results.Update(
      *this, state, UIType::Shop_GachaResult,
      [](IUIPresenter& screen) {
        auto* typed = dynamic_cast<GachaResultPresenter*>(&screen);
        if (!typed) return;
        VM* owner = typed->vm();
        auto done = owner && owner->cache ? owner->cache->Get<GachaResultCache>(CacheKey::GachaResult) : nullptr;
        std::optional<GachaResultPresenter::BonusItem> bonus;
        std::vector<GachaSpin::GachaSpinResult> cards;
        if (done && done->result) {
          // An id below 1 leaves the optional empty, and the presenter then shows no toast.
          if (done->result->bonus_item_id >= 1) {
            auto master = MasterDataManager::MasterDataSet();
            bonus = GachaResultPresenter::BonusItem{master ? master->GetItem(done->result->bonus_item_id) : nullptr,
                                                    done->result->bonus_item_num};
          }
          // Pack after pack, each in its own order; holes in a reply are skipped.
          cards = GachaDrawnCards(done->result.get());
        }
        // Setup also loads and opens the view, so it is called even without a cached draw, with id
        // 0 and no cards.
        typed->Setup(done ? done->gachaId : 0, std::move(cards), std::move(bonus));
      },
      [](SequenceBase& sequence) { StoreScreenStep::ChangeTo(sequence, SequenceType::CardShop); });
}

}  // namespace Vantor
