#pragma once
// The battle screen's world for the battle log: the HUD over a master with
//   cards 60 "Golem" (unit), 63 "Spark" (spell), 64 "Sly<b>" (unit whose name looks like a tag);
//   skill 200 "Blessing"; special 7 "Storm" (asset 12);
// each log kind's text as "<kind>:{0}|{1}|{2}" (only as many placeholders as the kind fills), and stand-in
// templates for the standing character of avatar asset 3 and the special icon of asset 12.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/BattleLogManager.h"
#include "battle/screen/log/BattleLogMessage.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "support/BattleScreenWorld.h"

namespace Vantor::Tests {

constexpr int32_t kLogGolem = 60;
constexpr int32_t kLogSpark = 63;
constexpr int32_t kLogSly = 64;
constexpr int32_t kLogSkill = 200;
constexpr int32_t kLogSpecial = 7;
constexpr int32_t kLogSpecialAsset = 12;
constexpr int32_t kLogAvatarAsset = 3;

struct LogWorld : Vantor::Testing::BattleScreenWorld {
  LogWorld() {
    Json doc = LoadMiniMaster();
    doc["m_card_skill_list"].push_back({{"i", kLogSkill}, {"n", "Blessing"}, {"d", "Blessing text"}});
    auto& cards = doc["m_card_list"];
    cards.push_back({{"i", kLogGolem}, {"n", "Golem"}, {"c", 1}, {"co", 3}, {"to", 3}, {"p", 2}, {"s1", kLogSkill}});
    cards.push_back({{"i", kLogSpark}, {"n", "Spark"}, {"c", 2}, {"co", 1}});
    cards.push_back({{"i", kLogSly}, {"n", "Sly<b>"}, {"c", 1}, {"co", 2}, {"to", 1}, {"p", 1}});
    doc["m_special_list"] = Json::array({Json{{"i", kLogSpecial}, {"n", "Storm"}, {"e", kLogSpecialAsset}}});
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
    for (const auto& entry : NameTable(BattleLogType{})) {
      if (entry.value == BattleLogType::None) continue;
      texts->texts[BattleLogMessage::TextKey(entry.value)] = std::string(entry.name) + ":{0}|{1}|{2}";
    }
    texts->texts["BattleLog_Main_SummonSecret"] = "Main_SummonSecret";
    texts->texts["BattleLog_Sub_DrawUnknown"] = "Sub_DrawUnknown";
    texts->texts["Common_Turn"] = "Turn {0}";
    BattleLogMessage::ResetForTesting();
    battle.battleLogManager = &logManager;
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    for (const std::string& path : {PathUtility::GetCharaStandPrefabPath(kLogAvatarAsset),
                                    PathUtility::GetUIPrefabSpecialIconPath(kLogSpecialAsset)}) {
      if (!registry.Contains(path))
        registry.Add(path, [path](eng::PrefabBuilder& b) { b.Root(path.substr(path.rfind('/') + 1)); });
    }
  }
  ~LogWorld() { BattleLogMessage::ResetForTesting(); }

  // A main or sub entry with its values.
  static BattleLog Entry(BattleLogType type, int32_t playerId, int32_t cardId, int32_t specialId,
                         std::vector<std::string> values = {}) {
    BattleLog log(type, playerId, cardId, specialId);
    log.MessageList = std::move(values);
    return log;
  }

  BattleLogManager logManager{&battle};
};

}  // namespace Vantor::Tests
