#pragma once
// The card movement world with the movements of the mulligan, the pick-ups and the reversion resident as
// fixtures that name themselves through a sound event; the mulligan deal takes its end x from the action.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/direction/BattleCardMulliganAction.h"
#include "battle/direction/CardMovementWorld.h"
#include "battle/flow/BattleRequests.h"
#include "battle/rules/SelectCardData.h"
#include "battle/screen/BattleUIView.h"
#include "battle/screen/ChoiceWorld.h"
#include "battle/screen/dialogs/BattleMulliganPresenter.h"

namespace Vantor::Tests {

inline constexpr const char* kChoiceMovementAssets[] = {
    "BattleCardMulliganReturnActionDataAsset",  "BattleCardPickupDeckDrawActionDataAsset",
    "BattleCardPickupDeckReturnActionDataAsset", "BattleCardPickupDeckSelectActionDataAsset",
    "BattleCardPickupHandReturnActionDataAsset",
};
inline constexpr const char* kMulliganDeal = "BattleCardMulliganDrawActionDataAsset";

struct CardChoiceWorld : CardMovementWorld {
  // `demoDeals`: the mulligan's deal and the deck pick's draw are the game's own assets, not fixtures.
  explicit CardChoiceWorld(bool demoDeals = false) {
    battle.cardActionManager = actions.get();
    for (const char* name : kChoiceMovementAssets)
      Resident(Path(name), demoDeals && std::string(name) == "BattleCardPickupDeckDrawActionDataAsset"
                               ? GameAsset(name)
                               : Fixture(Tag(name, false)));
    BattleCardActionDataAsset deal = Fixture(Tag(kMulliganDeal, false));
    deal.actionDataList[0].isRelative = false;
    deal.actionDataList[0].isEndVariable = true;
    Resident(Path(kMulliganDeal), demoDeals ? GameAsset(kMulliganDeal) : deal);
    host.log().Clear();
  }

  // The player's card movement asset of that name as the game ships it.
  static BattleCardActionDataAsset GameAsset(const char* name) {
    std::string file = name;
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto path = std::filesystem::path(__FILE__).parent_path() / "../../../res/battle/ui/actiondata/player" /
                      (file + ".json");
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return BattleCardActionDataAsset::Read(text.str(), path.string());
  }

  static std::string Path(const char* name) { return PathUtility::GetBattleCardActionDataAssetPath(name, false); }

  // A card choice of the server offering the ids with the costs given.
  static std::shared_ptr<ISelectCard> Choice(std::vector<int32_t> ids, std::optional<std::vector<int32_t>> costs = {}) {
    auto choice = MakeChoice();
    choice->setCardIds(std::move(ids));
    choice->setCosts(std::move(costs));
    return choice;
  }
  // An own hand record the mirror knows.
  static HandCardData OwnCard(int32_t uid) {
    HandCardData record;
    record.UID = uid;
    record.PlayerId = kOwnId;
    record.CardId = kTotemId;
    record.Cost = 3;
    return record;
  }

  // The dialog of the action, once it is interactive; none when it never gets there.
  template <class Dialog>
  Dialog* OpenDialog(const std::function<Dialog*()>& dialog) {
    if (!host.RunUntil([&] { return dialog() && dialog()->uiState() == UIPresenterState::SELECT; }, 120)) return nullptr;
    host.Seconds(0.5);  // the cards settle on their slots
    return dialog();
  }

  // The message bodies of that handler, in order.
  template <class T>
  std::vector<T> Sent(MessageHandlerID id) const {
    std::vector<T> out;
    const std::vector<MessageHandlerID> ids = SentIds();
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id) out.push_back(SentBody<T>(i));
    return out;
  }
  static float Y(BattleCard& card) { return card.view()->sceneObject().rectTransform()->anchoredPosition().y; }
};

}  // namespace Vantor::Tests
