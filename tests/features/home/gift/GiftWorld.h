/*
 * Extends the mission world with what the gift tests need and offers static makers for gifts and
 * their models. The constructor sets the constants and texts, then builds a new master data set
 * from the existing one and installs it. The makers need no world object, so tables can hold
 * models made before any world exists.
 */
#pragma once
// The mission world's master data (items 1001 to 5001, card 10 selling for 30, icon 20, the possession limit
// of 3) with card 100 selling for 50, two gift messages and the gift texts; gifts made in code.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/home/gift/GiftModel.h"
#include "features/home/mission/MissionWorld.h"

namespace gift_test {

using mission_test::kCardId;
using mission_test::kIconId;
// It differs from kCardId, which is 10, so tests against the peer's fixtures have to use this one.
constexpr int32_t kPeerCardId = 100;  // the card gift of the peer's fixtures

struct GiftWorld : mission_test::MissionWorld {
  GiftWorld() {
    auto constants = std::make_shared<Vantor::ServerConstDefine>();
    constants->max_card_possessed = mission_test::kLimit;
    constants->max_received_gift = 500;
    http->SetServerConstDefine(constants);
    // Inserting does not replace a key that is already there, so a text set earlier under the same
    // name stays.
    texts->texts.insert({{"Gift_ItemName", "{0}×{1}"},
                         {"Gift_ItemAmount", "x{0}"},
                         {"Gift_ItemDescriptionNoSetting", "説明なし"},
                         {"Gift_ListOverview", "最大{0}件"},
                         {"Gift_ReceiveLimit", "期限:{0}"},
                         {"Gift_ReceivedDate", "受取日:{0}"},
                         {"Gift_ReceiveButton", "受け取る"},
                         {"Common_CardLimitAlert", "上限超過"},
                         {"Gift_BundleCard", "カード類"},
                         {"Gift_BundleIcon", "アイコン類"},
                         {"Gift_BundleOther", "その他"}});
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    auto card = std::make_shared<MasterData::MCard>();
    card->id = kPeerCardId;
    card->name = "魔導士";
    card->sell_point = 50;
    set->m_card_list->push_back(card);
    // Three of these are edge cases on purpose: 7 asks for an argument that is not given, 8 has an
    // unclosed brace, and 9 is empty.
    set->m_message_list = std::vector<std::shared_ptr<MasterData::MMessage>>{
        Message(5, "{0}のお届けです"), Message(6, "いつもありがとうございます"), Message(7, "{1}をどうぞ"),
        Message(8, "{0"), Message(9, "")};
    // Setup runs after the card and the messages are added so that it takes them in; put further
    // rows above it.
    set->Setup();
    master = set;
    // This is set on the class and not on the world, so the world built last decides the data. The
    // member above gets the same set to keep the two in step.
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }

  static std::shared_ptr<MasterData::MMessage> Message(int32_t id, const char* text) {
    auto row = std::make_shared<MasterData::MMessage>();
    row->id = id;
    row->text = text;
    return row;
  }
  // A waiting gift of `num` of a reward.
  static std::shared_ptr<PlayerData::TGift> Gift(int64_t id, int32_t type, int32_t rewardId, int32_t num,
                                                 int32_t status = 0) {
    // The message id and own text are left untouched; a test that needs them sets them before
    // making the model.
    auto gift = std::make_shared<PlayerData::TGift>();
    gift->id = id;
    gift->gift_type = type;
    gift->gift_id = rewardId;
    gift->gift_num = num;
    gift->status = status;
    return gift;
  }
  static Vantor::GiftModelPtr Model(int64_t id, int32_t type, int32_t rewardId, int32_t num, int32_t status = 0) {
    return std::make_shared<Vantor::GiftModel>(Gift(id, type, rewardId, num, status));
  }
};

}  // namespace gift_test
