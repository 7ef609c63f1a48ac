#pragma once
// The battle screen's world for the card detail and the cemetery list: the HUD over a master with
//   skills 200 "Blessing" (no short description), 201 "Aura" (short description), 202 "Veil" (short
//   description but hidden), 203 "Watch" (passive, range 50: its own tile);
//   effects 21 power +2, 22 HP +1, 23 power +3, 24 HP DeBuff 0, 25 HP DeBuffPer 70, 26 HP DeBuffPer 0,
//   27 a plain value 2;
//   ranks 7 (asset 3) and 12 (asset 4), title 5 (asset 8), icon 1 (asset 40);
//   cards 60 "Golem" (unit, skills 201 and 202), 61 "Obelisk" (relic, skill 203), 62 "Sentry" (unit, 203);
// and texts for the effect lines and the list titles. Units stand on the real field when asked.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldLayouts.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"
#include "cards/CardView.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "support/BattleScreenWorld.h"

namespace Vantor::Tests {

constexpr int32_t kGolemId = 60;
constexpr int32_t kObeliskId = 61;
constexpr int32_t kSentryId = 62;

struct DetailWorld : Vantor::Testing::BattleScreenWorld {
  // `addRows` may add rows of its own to the master document before it is read.
  explicit DetailWorld(const std::function<void(Json&)>& addRows = nullptr) {
    Json doc = Master();
    if (addRows) addRows(doc);
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
    texts->texts["Battle_MinionDetail_Buff"] = "+{0}/+{1}";
    texts->texts["Battle_MinionDetail_DeBuff"] = "{0}/{1}";
    texts->texts["Battle_MinionDetail_Prevent"] = "Prevent {0}";
    texts->texts["Battle_MinionDetail_Hide"] = "Hide";
    texts->texts["Battle_MyCemeteryList"] = "Mine";
    texts->texts["Battle_TargetCemeteryList"] = "Theirs";
    texts->texts["Battle_WinStreakNow"] = " wins";
  }

  // The master described above, for worlds that add rows of their own.
  static Json Master() {
    Json doc = LoadMiniMaster();
    auto& skills = doc["m_card_skill_list"];
    skills.push_back({{"i", 200}, {"n", "Blessing"}, {"d", "Blessing text"}});
    skills.push_back({{"i", 201}, {"n", "Aura"}, {"d", "Aura text"}, {"e", true}});
    skills.push_back({{"i", 202}, {"n", "Veil"}, {"d", "Veil text"}, {"e", true}, {"h", true}});
    skills.push_back({{"i", 203}, {"s", 2}, {"n", "Watch"}, {"d", "Watch text"}, {"e", true}, {"mr", 50}});
    auto& effects = doc["m_effect_list"];
    effects.push_back({{"i", 21}, {"et", 1}, {"ett", 102}, {"v", 2}});
    effects.push_back({{"i", 22}, {"et", 1}, {"ett", 101}, {"v", 1}});
    effects.push_back({{"i", 23}, {"et", 1}, {"ett", 102}, {"v", 3}});
    effects.push_back({{"i", 24}, {"et", 103}, {"ett", 101}, {"v", 0}});
    effects.push_back({{"i", 25}, {"et", 102}, {"ett", 101}, {"v", 70}});
    effects.push_back({{"i", 26}, {"et", 102}, {"ett", 101}, {"v", 0}});
    effects.push_back({{"i", 27}, {"et", 1}, {"v", 2}});
    doc["m_range_list"].push_back({{"i", 50}, {"s", 1}, {"s1", 0}});
    auto& cards = doc["m_card_list"];
    cards.push_back({{"i", kGolemId}, {"n", "Golem"}, {"c", 1}, {"co", 3}, {"to", 3}, {"p", 2}, {"s1", 201}, {"s2", 202},
                     {"im", kStandInMinionImage}});
    cards.push_back({{"i", kObeliskId}, {"n", "Obelisk"}, {"c", 3}, {"co", 2}, {"s1", 203}, {"im", kStandInRelicImage}});
    cards.push_back({{"i", kSentryId}, {"n", "Sentry"}, {"c", 1}, {"co", 2}, {"to", 2}, {"p", 1}, {"s1", 203},
                     {"im", kStandInMinionImage}});
    doc["m_rank_list"] = Json::array({Json{{"i", 7}, {"a", 3}, {"n", "Bronze"}}, Json{{"i", 12}, {"a", 4}, {"n", "Gold"}}});
    doc["m_title_list"] = Json::array({Json{{"i", 5}, {"a", 8}, {"n", "Hero"}}});
    return doc;
  }

  static std::shared_ptr<MasterData::MCard> Card(int32_t id) { return MasterDataManager::MasterDataSet()->GetCard(id); }

  // An affected skill with its effects as (battle skill kind, effect id).
  static std::optional<AffectedSkill> Affected(int32_t skillId, std::vector<std::pair<int32_t, int32_t>> effects) {
    AffectedSkill skill;
    skill.SkillId = skillId;
    skill.Effects.emplace();
    for (auto [type, id] : effects) {
      AffectedSkillEffect e;
      e.Type = type;
      e.EffectType = id;
      skill.Effects->emplace_back(e);
    }
    return skill;
  }

  // The open detail once its view and faces are in, or none.
  BattleCardDetailPresenter* Detail() {
    NodeRef<BattleUIPresenter> hud = hudNode;
    if (!host.RunUntil([hud] {
          BattleCardDetailPresenter* d = hud ? hud->cardDetailPresenter.get() : nullptr;
          return d && d->view() && d->uiState() == UIPresenterState::SELECT;
        }, 60))
      return nullptr;
    host.Frame();
    return hudNode->cardDetailPresenter.get();
  }

  // A unit of the card on the real field (LoadField first) at (x, y) with the affected skills given;
  // `edit` changes its record before it is made.
  FieldPermanent* Summon(int32_t cardId, int32_t uid, int32_t x, int32_t y, bool opponent,
                         std::vector<std::optional<AffectedSkill>> affected = {},
                         const std::function<void(FieldObject&)>& edit = {}) {
    auto record = std::make_shared<FieldObject>();
    record->UID = uid;
    record->CardUid = uid + 1000;
    record->CardId = cardId;
    record->XPos = x;
    record->YPos = y;
    record->Life = record->MaxLife = 3;
    record->Power = 2;
    record->PlayerID = opponent ? kOpponentId : kOwnId;
    if (!affected.empty()) record->AffectedSkills = std::move(affected);
    if (edit) edit(*record);
    auto card = Card(cardId);
    FieldPermanentCreateRequest request;
    request.initX = x;
    request.initY = y;
    request.controller = &battle;
    request.isOpponent = opponent;
    request.status = FieldPermanentStatus(*record, card.get());
    request.battleCardData = data.CreateBattleCardData(card, record->CardUid);
    BattleTile* tile = battle.mapManager->GetTile(x, y);
    if (tile) request.initPosition = tile->transform().position();
    CreateFieldRequest field;
    field.card = card;
    field.fieldObject = record;
    field.battleTile = tile;
    request.fieldRequest = field;
    return fieldManager->fieldObjectManager()->Create(request);
  }
};

}  // namespace Vantor::Tests
