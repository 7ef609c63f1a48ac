#pragma once
// The battle screen's world for the special dialogs: the detail world's master with
//   range 51 (hex of radius 1 around the invoker);
//   skills 310 "Flare" (Single, range 51), 311 "Blast" (Single, no range), 312 "Rally" (Player, range 51);
//   specials 300 "Flare" (skill 310, turn 3, asset 12), 301 "Blast" (skill 311, turn 0, asset 13),
//   302 "Rally" (skill 312, turn 1, asset 14), 303 "Ghost" (skill 399, which the master lacks, turn 0);
//   no special 999;
// texts for the turn limit and the usable label, and stand-in icons for the specials, the opponent's
// player icon (icon 1, asset 40) and title (title 5, asset 8).

#include <cstdint>
#include <string>

#include "battle/screen/DetailWorld.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"

namespace Vantor::Tests {

constexpr int32_t kFlareSpecialId = 300;
constexpr int32_t kBlastId = 301;
constexpr int32_t kRallyId = 302;
constexpr int32_t kGhostId = 303;
constexpr int32_t kUnknownSpecialId = 999;

struct SpecialWorld : DetailWorld {
  SpecialWorld() : DetailWorld(AddSpecialRows) {
    texts->texts["Battle_SpecialLimitTurn"] = " [turn {0}]";
    texts->texts["Battle_CanUseSpecial"] = "Use";
    auto& registry = host.engine().Service<eng::PrefabRegistry>();
    for (const char* path : {"interface/prefab/itemiconsp0012", "interface/prefab/itemiconsp0013",
                             "interface/prefab/itemiconsp0014", "interface/prefab/itemiconsp0000",
                             "character/icon/prefab/usericon40", "interface/prefab/itemtitlename8"}) {
      const std::string name = path;
      registry.Add(name, [name](eng::PrefabBuilder& b) {
        eng::PrefabNode root = b.Root(name.substr(name.rfind('/') + 1));
        root.Rect(eng::Anchor::StretchAll);
        eng::PrefabNode picture = root.Child("Picture");
        picture.Rect(eng::Anchor::StretchAll);
        picture.Add<eng::ui::Image>();
      });
    }
  }

  static void AddSpecialRows(Json& doc) {
    doc["m_range_list"].push_back({{"i", 51}, {"s", 1}, {"s1", 1}});
    auto& skills = doc["m_card_skill_list"];
    skills.push_back({{"i", 310}, {"n", "Flare"}, {"mr", 51}, {"t", 1}, {"e1", 21}});
    skills.push_back({{"i", 311}, {"n", "Blast"}, {"t", 1}});
    skills.push_back({{"i", 312}, {"n", "Rally"}, {"mr", 51}, {"t", 0}});
    doc["m_special_list"] = Json::array({
        Json{{"i", kFlareSpecialId}, {"n", "Flare"}, {"d", "Burns a foe."}, {"s", 310}, {"a", 3}, {"e", 12}},
        Json{{"i", kBlastId}, {"n", "Blast"}, {"d", "Hits all."}, {"s", 311}, {"a", 0}, {"e", 13}},
        Json{{"i", kRallyId}, {"n", "Rally"}, {"d", "Cheers up."}, {"s", 312}, {"a", 1}, {"e", 14}},
        Json{{"i", kGhostId}, {"n", "Ghost"}, {"d", "Lost."}, {"s", 399}, {"a", 0}},
    });
  }

  // The side's current special and whether the server lets it be used.
  void SetSpecial(bool opponent, int32_t specialId, bool canUse) {
    BattleData& side = opponent ? data.opponentBattleData : data.playerBattleData;
    PlayerBase base = side.PlayerBase();
    base.Special = specialId;
    base.CanUseSpecial = canUse;
    side.UpdatePlayerBase(base);
  }
  void SetActiveSide(bool own) {
    data.playerBattleData.UpdatePlayerActive(own);
    data.opponentBattleData.UpdatePlayerActive(!own);
  }
};

}  // namespace Vantor::Tests
