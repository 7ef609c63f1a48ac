/*
 * Builds the card models a deck works with, through overloads that funnel into the first one.
 * Overloads taking an id look the card up in the master data, those taking a DeckOrgData work out
 * the surcharge with SurchargeOf, and the first overload stores the results. A missing card or
 * missing master data comes out as a null model rather than an error, so callers check the result.
 */
#include "features/deck/model/DeckCardViewModel.h"

#include <utility>

#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

std::shared_ptr<DeckCardViewModel> DeckCardViewModel::Build(std::shared_ptr<MasterData::MCard> mcard,
                                                            int32_t addManaCost, bool dispOriginal) {
  // Refusing a null card here keeps the getters valid, since they dereference mcard unchecked.
  if (!mcard) return nullptr;
  auto model = std::make_shared<DeckCardViewModel>();
  model->mcard = std::move(mcard);
  model->addManaCost = addManaCost;
  model->dispOriginCost = dispOriginal;
  return model;
}

std::shared_ptr<DeckCardViewModel> DeckCardViewModel::Build(std::shared_ptr<MasterData::MCard> mcard) {
  return Build(std::move(mcard), 0, true);
}

std::shared_ptr<DeckCardViewModel> DeckCardViewModel::Build(int32_t cardId) {
  const auto master = MasterDataManager::MasterDataSet();
  return Build(master ? master->GetCard(cardId) : nullptr);
}

int32_t DeckCardViewModel::SurchargeOf(const MasterData::MCard& mcard, const DeckOrgData& orgData) {
  const Org org = static_cast<Org>(mcard.org);
  // The first slot wins: a faction held by both sub slots costs 1 more, not 2.
  if (org == orgData.sub) return 1;
  if (org == orgData.sub2) return 2;
  return 0;
}

std::shared_ptr<DeckCardViewModel> DeckCardViewModel::Build(std::shared_ptr<MasterData::MCard> mcard,
                                                            const DeckOrgData& orgData, bool dispOriginal) {
  if (!mcard) return nullptr;
  // The surcharge is taken before the move, which leaves mcard null.
  const int32_t surcharge = SurchargeOf(*mcard, orgData);
  return Build(std::move(mcard), surcharge, dispOriginal);
}

std::shared_ptr<DeckCardViewModel> DeckCardViewModel::Build(int32_t cardId, const DeckOrgData& orgData,
                                                            bool dispOriginal) {
  const auto master = MasterDataManager::MasterDataSet();
  return Build(master ? master->GetCard(cardId) : nullptr, orgData, dispOriginal);
}

}  // namespace Vantor
