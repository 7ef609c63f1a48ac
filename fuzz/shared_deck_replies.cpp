// The shared deck replies as their status callbacks read them (see ReplyRoundTrip.h), the first byte picking the
// record; a decoded list is then turned into the browser's deck models, the detail's and the crafting offer's,
// which must take any counts and ids.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ReplyRoundTrip.h"
#include "api/deck/DeckCancelFavorite.h"
#include "api/deck/DeckCancelLike.h"
#include "api/deck/DeckFavorite.h"
#include "api/deck/DeckLike.h"
#include "api/deck/DeckMySharedList.h"
#include "api/deck/DeckSharedGetByCode.h"
#include "api/deck/DeckSharedList.h"
#include "data/master/CardCatalogue.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "features/deck/recipe/DeckRecipeCardGenerate.h"
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"
#include "features/deck/recipe/DeckRecipeDetailPresenter.h"
#include "net/Serializer.h"
#include "platform/testing/Host.h"

namespace {

using namespace Vantor;
using namespace Vantor::ConnectionDatas;

eng::testing::Host* host = nullptr;

template <class Record>
void CheckModels(const char* target, const uint8_t* data, size_t size) {
  fuzz::CheckReplyRoundTrip<typename Record::ResponseData>(target, data, size);
  WWWKit::HKWWW reply(std::make_shared<WWWKit::WWWClientResponse>(), nullptr, nullptr);
  reply.DebugResponseBytes = std::vector<uint8_t>(data, data + size);
  std::shared_ptr<typename Record::ResponseData> decoded;
  try {
    decoded = reply.template GetData<typename Record::ResponseData>();
  } catch (const MessagePack::SerializationError&) {
    return;
  }
  if (!decoded || !decoded->result) return;
  const auto& result = *decoded->result;
  const auto& list = [&]() -> const auto& {
    if constexpr (requires { result.deck_list; })
      return result.deck_list;
    else
      return result.data_list;
  }();
  if (!list) return;
  for (const auto& entry : *list) {
    if (!entry) continue;
    auto model = DeckRecipeContentViewItemModel::Build(*entry);
    if (!model) fuzz::FailReply(target, "no model");
    for (const auto& row : DeckRecipeContentViewItemModel::GetNormalDeckCards(model->deckCards))
      if (!row || row->num <= 0) fuzz::FailReply(target, "a merged row without copies");
    // The detail and the crafting offer over the same rows: prices summed in 64 bits.
    auto detail = DeckRecipeDetailViewModel::Build(model, DeckRecipeCardFilterType::NotEnoughCard);
    if (detail->GenerateCost() < 0) fuzz::FailReply(target, "a negative crafting price");
    auto offer = DeckRecipeCardGenerateViewModel::Build(detail->notEnoughCards);
    if (offer->generateCost < 0) fuzz::FailReply(target, "a negative offer price");
  }
}

// The index is the seeds' first byte: append only.
constexpr fuzz::ReplyCheck kReplies[] = {
    &CheckModels<DeckSharedList>,
    &CheckModels<DeckMySharedList>,
    &fuzz::CheckReplyAs<DeckSharedGetByCode::ResponseData>,
    &fuzz::CheckReplyAs<DeckLike::ResponseData>,
    &fuzz::CheckReplyAs<DeckCancelLike::ResponseData>,
    &fuzz::CheckReplyAs<DeckFavorite::ResponseData>,
    &fuzz::CheckReplyAs<DeckCancelFavorite::ResponseData>,
};

// Cards 1 to 3 of one pack, card 2 a variant of card 1.
std::shared_ptr<MasterData::MasterDataSet> FuzzMaster() {
  auto set = std::make_shared<MasterData::MasterDataSet>();
  set->m_card_list.emplace();
  for (int32_t id = 1; id <= 3; ++id) {
    auto card = std::make_shared<MasterData::MCard>();
    card->id = id;
    card->basic_m_card_id = id == 2 ? 1 : id;
    card->card_type = id;
    card->cost = id;
    card->org = id;
    set->m_card_list->push_back(card);
  }
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  host = new eng::testing::Host();
  MasterDataManager::Create();
  MasterDataManager::SetMasterDataSet(FuzzMaster());
  PlayerDataManager::Create();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  struct ClearLog {
    ~ClearLog() { host->log().Clear(); }
  } clearLog;
  fuzz::CheckPickedReply("shared_deck_replies", kReplies, data, size);
  return 0;
}
