/*
 * Gathers what a card's detail display needs: the card's master data, its visible skills, and the
 * player's owned count and dust. The Build overloads funnel into the one taking a card, which
 * calls Setup and then applies the display options. The create and dismantle checks work on the
 * count and dust stored in the model, so they reflect the moment it was built or whatever count
 * the caller supplied.
 */
#include "cards/CardDetailViewModel.h"

#include <utility>

#include "cards/ICardExtension.h"
#include "data/master/CardCatalogue.h"
#include "data/master/MCardSkill.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"

namespace Vantor {

namespace {

constexpr int32_t kDustItemId = 3001;  // ItemID.MATERIAL

std::shared_ptr<const ICard> MasterCardOf(int32_t cardId) {
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetCard(cardId) : nullptr;
}

}  // namespace

CardDetailViewModel CardDetailViewModel::Build(int32_t cardId, ConstDefines::CardDisplayType cardDisplayType,
                                               bool isGrayScale) {
  CardDetailViewModel model = Build(MasterCardOf(cardId), cardDisplayType, isGrayScale);
  // Set again so that the requested id is kept even when no master card was found and the inner
  // Build had nothing to take it from.
  model.cardId = cardId;
  return model;
}

CardDetailViewModel CardDetailViewModel::Build(std::shared_ptr<const ICard> card,
                                               ConstDefines::CardDisplayType cardDisplayType, bool isGrayScale) {
  CardDetailViewModel model;
  // The id must be read before the next line moves `card` away.
  if (card) model.cardId = card->GetId();
  model.Setup(std::move(card));
  model.cardDisplayType = cardDisplayType;
  model.isGrayScale = isGrayScale;
  return model;
}

CardDetailViewModel CardDetailViewModel::Build(int32_t cardId, int32_t num,
                                               ConstDefines::CardDisplayType cardDisplayType, bool isGrayScale) {
  CardDetailViewModel model = Build(MasterCardOf(cardId), num, cardDisplayType, isGrayScale);
  model.cardId = cardId;
  return model;
}

CardDetailViewModel CardDetailViewModel::Build(std::shared_ptr<const ICard> card, int32_t num,
                                               ConstDefines::CardDisplayType cardDisplayType, bool isGrayScale) {
  CardDetailViewModel model = Build(std::move(card), cardDisplayType, isGrayScale);
  // Must follow the inner Build, whose Setup stores the player's owned count in `num`; setting it
  // earlier would lose the caller's number.
  model.num = num;
  return model;
}

void CardDetailViewModel::Setup(std::shared_ptr<const ICard> _card) {
  // A null card leaves the model's fields as they were, and both checks below then answer false.
  if (!_card) return;
  card = std::move(_card);
  const auto master = MasterDataManager::MasterDataSet();
  if (master) {
    expansion = master->GetExpansion(card->GetExpansion());
    voiceActor = master->GetVoiceActor(card->GetVoiceActorId());
    illustrator = master->GetIllustrator(card->GetIllustratorId());
  }
  cardSkillList.clear();
  for (const int32_t id : ICardExtension::GetSkills(*card)) {
    // Without master data no skill resolves and the list stays empty; unknown and hidden skills
    // are dropped too.
    auto skill = master ? master->GetCardSkill(id) : nullptr;
    if (skill && !skill->hidden) cardSkillList.push_back(std::move(skill));
  }
  const auto player = PlayerDataManager::GetPlayerDataSet();
  num = player ? player->HasCardNum(card->GetId()) : 0;
  const auto item = player ? player->GetItem(kDustItemId) : nullptr;
  dust = item ? item->num : 0;
}

bool CardDetailViewModel::CanGenerateCard() const {
  if (!card) return false;
  if (!card->IsBuy()) return false;
  if (num >= ServerConst::MAX_CARD_POSSESSED()) return false;
  if (dust < card->GetBuyPoint()) return false;
  // A zero price passes the dust test above even with no dust, so it is refused separately: zero
  // means the card cannot be created.
  if (card->GetBuyPoint() == 0) return false;
  // A signed card already owned skips the unlock condition; the first copy still has to meet it.
  if (card->GetSignedId() != static_cast<int32_t>(SignedType::NORMAL) && num > 0) return true;
  if (card->GetUnlockCardId() == 0) return true;
  // The unlock card is looked up in the current player data, unlike `num` and `dust`, which were
  // stored earlier. Without player data the answer is false.
  const auto player = PlayerDataManager::GetPlayerDataSet();
  return player && player->HasCard(card->GetUnlockCardId());
}

bool CardDetailViewModel::CanDisassemblyCard() const {
  return card && card->IsSell() && num > 0 && card->GetSellPoint() != 0 && dust < ConstDefines::MAX_DUST;
}

std::shared_ptr<MasterData::MCardSkill> CardDetailViewModel::GetActiveSkillFirstOrDefault() const {
  // Follows the order in which Setup stored the skills, so with several active ones the earliest
  // wins. Hidden skills were left out there and are not found here.
  for (const auto& skill : cardSkillList) {
    if (skill && skill->IsSkillType(MasterData::SkillType::Active)) return skill;
  }
  return nullptr;
}

}  // namespace Vantor
