#pragma once
// The card action world with every card movement asset resident in both folders as a short fixture that
// holds the card where the action's model puts it and names itself through a sound event
// ("Player/<asset>" or "Enemy/<asset>"), and a card manager that writes down each creation request. So the
// sound log reads as the movements and sounds of the actions in order.

#include <memory>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/CardActionWorld.h"

namespace Vantor::Tests {

inline constexpr const char* kCardMovementAssets[] = {
    "BattleCardDrawActionDataAsset",         "BattleCardDrawDestroyActionDataAsset",
    "BattleCardAppendDrawActionDataAsset",   "BattleCardCemeteryDrawActionDataAsset",
    "BattleCardDestroyActionDataAsset",      "BattleCardCounterBoneyardActionDataAsset",
    "BattleCardGoBoneyardActionDataAsset",   "BattleCardBounceActionDataAsset",
    "BattleCardMinionActionDataAsset",       "BattleCardSkillMinionActionDataAsset",
    "BattleCardSpellActionDataAsset",        "BattleCardReplayMinionActionDataAsset",
    "BattleCardReplaySpellActionDataAsset",  "BattleCardSecretActionDataAsset",
};

// One creation request as the card manager got it.
struct CardCreation {
  BattleCardCreateRequest request;
  eng::Transform* parent = nullptr;
  // Whether the side's cemetery still held the card's record at that moment.
  bool cemeteryHeld = false;
};

class RecordingCardManager : public BattleCardManager {
 public:
  using BattleCardManager::BattleCardManager;
  BattleCard* Create(const BattleCardCreateRequest& request, eng::Transform* parent) override {
    CardCreation made{request, parent, false};
    if (mirror && request.battleCardData) {
      const int32_t uid = request.battleCardData->uid();
      made.cemeteryHeld = mirror->playerBattleData.FindCemetery(uid) || mirror->opponentBattleData.FindCemetery(uid);
    }
    created.push_back(made);
    return BattleCardManager::Create(request, parent);
  }
  const BattleDataManager* mirror = nullptr;
  std::vector<CardCreation> created;
};

struct CardMovementWorld : CardActionWorld {
  static constexpr float kMovementSeconds = 0.25f;

  CardMovementWorld() {
    // The recording manager takes over the card registry.
    manager->Kill();
    auto cards = MakeNode<RecordingCardManager>(*vm, &vm->transform());
    cards->mirror = &data;
    recording = cards;
    manager = NodeRef<BattleCardManager>(cards.get());
    manager->Setup(&battle);
    battle.cardManager = manager.get();
    actions->Setup(&data, nullptr, manager.get(), &hud(), hud().playerPresenter, hud().opponentPresenter);
    for (const char* name : kCardMovementAssets)
      for (bool opponent : {false, true})
        Resident(PathUtility::GetBattleCardActionDataAssetPath(name, opponent), Fixture(Tag(name, opponent)));
    host.log().Clear();
  }

  static std::string Tag(const char* name, bool opponent) { return std::string(opponent ? "Enemy/" : "Player/") + name; }
  // Holds the anchored position at the model's offsets for its length, naming itself at its start.
  static BattleCardActionDataAsset Fixture(const std::string& tag) {
    BattleCardActionDataAsset asset;
    for (BattleCardActionParamType type : {BattleCardActionParamType::PositionX, BattleCardActionParamType::PositionY}) {
      BattleCardActionDataAsset one = OneCurveAsset(type, {{0, 0, 0, 0}, {kMovementSeconds, 0, 0, 0}}, kMovementSeconds);
      one.actionDataList[0].isRelative = true;
      asset.actionDataList.push_back(one.actionDataList[0]);
    }
    asset.functionList.push_back({0, "OnCardBattleSE", tag});
    asset.duration = kMovementSeconds;
    return asset;
  }

  // The sounds played since the log was last cleared, movements included, in order.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    const std::string mark = "[Sound] PlaySE:";
    for (const eng::LogLine& line : host.log().lines())
      if (line.message.rfind(mark, 0) == 0) out.push_back(line.message.substr(mark.size()));
    return out;
  }
  bool Shown(const std::string& tag) { return host.log().Contains("[Sound] PlaySE:" + tag); }
  size_t Errors() { return host.log().Count("Card action", eng::LogType::Error); }

  static std::shared_ptr<BattleCardDrawActionData> DrawRecord(int32_t playerId, int32_t uid, DrawState state,
                                                              DrawFrom from = DrawFrom::Deck) {
    auto record = std::make_shared<BattleCardDrawActionData>();
    record->playerId = playerId;
    record->drawUId = uid;
    record->state = state;
    record->from = from;
    return record;
  }

  // Queues the record and runs until the manager is done with it.
  bool PlayThrough(std::shared_ptr<IBattleCardActionData> record, int maxFrames = 300) {
    actions->Play(std::move(record));
    return host.RunUntil([this] { return actions->IsDone(); }, maxFrames);
  }

  // A hand record of the mirror for the own side.
  void OwnHandRecord(int32_t uid, int32_t cardId = kTotemId, int32_t cost = 3) {
    HandCardData record;
    record.UID = uid;
    record.PlayerId = kOwnId;
    record.CardId = cardId;
    record.Cost = cost;
    data.AddHandCardData(record);
  }
  // A card object resting in the side's hand (an opponent's shows only its sleeve).
  BattleCard* InHand(int32_t uid, bool opponent) {
    BattleCardCreateRequest request = Request(uid);
    if (opponent) {
      HandCardData hidden;
      hidden.UID = uid;
      request.battleCardData = std::make_shared<BattleCardData>(hidden);
      request.cardViewModel.card = request.battleCardData;
      request.isOpponent = true;
      request.isBackOnly = true;
    }
    BattleCard* card = Made(request);
    if (!card) return nullptr;
    Hand(opponent).Add(*card);
    NodeRef<BattleCard> held(card);
    return host.RunUntil([held] { return held && held->InHand(); }, 120) ? card : nullptr;
  }

  RecordingCardManager& cards() { return *recording; }
  NodeRef<RecordingCardManager> recording;
};

}  // namespace Vantor::Tests
