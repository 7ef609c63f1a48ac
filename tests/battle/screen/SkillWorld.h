#pragma once
// The battle screen's world for the skill windows: the detail world's master with
//   skills 300 "Bolt" (single, cost 2, icon 5, range 70 with its picture 3, rules: any unit or avatar, and
//   tiles), 301 "Quake" (area, cost 1, no range), 302 "Rally" (player, cost 1);
//   range 70: the one tile two rows ahead, (x, y + 2) for the own side and (x, y - 2) mirrored;
//   303 "Smash" (single, cost 1, no range, rule: a relic of either side);
//   cards 64 "Mage" (unit, skill 300), 66 "Seer" (unit, image 90), 67 "Flare" (spell, image 90) and 68 "Idol"
//   (relic, the stand-in relic figure);
// the HUD on the real field (relic slots at (0, 0) and (4, 6)), a stand-in stand 90 with images and the
// range picture 3, the battle's select manager, and a counter of the field's target-choice notices.

#include <functional>
#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "battle/flow/BattleSelectManager.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/rules/SelectTargetUtility.h"
#include "battle/screen/DetailWorld.h"
#include "platform/engine/ui/Image.h"

namespace Vantor::Tests {

constexpr int32_t kBolt = 300;
constexpr int32_t kQuake = 301;
constexpr int32_t kRally = 302;
constexpr int32_t kMageId = 64;
constexpr int32_t kSeerId = 66;
constexpr int32_t kFlareId = 67;
constexpr int32_t kSmash = 303;
constexpr int32_t kIdolId = 68;

// Counts the field event system's skill-choice notices.
class SkillChoiceCounter : public IFieldObjectEventHandler {
 public:
  void OnBeginSkillTarget(const SkillTarget&) override { ++begun; }
  void OnSkillTarget(const SkillTarget& t) override {
    ++current;
    cursor = t.isDisplayCursor;
  }
  void OnEndSkillTarget(const SkillTarget&) override { ++ended; }
  void OnBeginAttackTarget(const AttackTarget&) override {}
  void OnAttackTarget(const AttackTarget&) override {}
  void OnEndAttackTarget(const AttackTarget&) override {}
  int begun = 0, current = 0, ended = 0;
  bool cursor = false;
};

struct SkillWorld : DetailWorld {
  SkillWorld() {
    Json doc = Master();
    auto& skills = doc["m_card_skill_list"];
    skills.push_back({{"i", kBolt}, {"n", "Bolt"}, {"d", "Bolt text"}, {"c", 2}, {"t", 1}, {"r", 5}, {"mr", 70},
                      {"e1", 31}, {"e2", 32}});
    skills.push_back({{"i", kQuake}, {"n", "Quake"}, {"d", "Quake text"}, {"c", 1}, {"t", 2}});
    skills.push_back({{"i", kRally}, {"n", "Rally"}, {"d", "Rally text"}, {"c", 1}, {"t", 0}});
    skills.push_back({{"i", kSmash}, {"n", "Smash"}, {"d", "Smash text"}, {"c", 1}, {"t", 1}, {"e1", 33}});
    doc["m_effect_list"].push_back({{"i", 31}, {"to", 41}});
    doc["m_effect_list"].push_back({{"i", 32}, {"to", 42}});
    doc["m_effect_list"].push_back({{"i", 33}, {"to", 43}});
    doc["m_target_list"] = Json::array({Json{{"i", 41}, {"tl", 3}, {"tt", 8}, {"e", true}},
                                        Json{{"i", 42}, {"tl", 3}, {"tt", 5}, {"e", true}},
                                        Json{{"i", 43}, {"tl", 3}, {"tt", 2}, {"e", true}}});
    doc["m_range_list"].push_back({{"i", 70}, {"s", 1}, {"y", 2}, {"s1", 0}, {"a", 3}});
    auto& cards = doc["m_card_list"];
    cards.push_back({{"i", kMageId}, {"n", "Mage"}, {"c", 1}, {"co", 2}, {"to", 2}, {"p", 1}, {"s1", kBolt},
                     {"im", kStandInMinionImage}});
    cards.push_back({{"i", kSeerId}, {"n", "Seer"}, {"c", 1}, {"co", 2}, {"im", 90}});
    cards.push_back({{"i", kFlareId}, {"n", "Flare"}, {"c", 2}, {"co", 2}, {"im", 90}});
    cards.push_back({{"i", kIdolId}, {"n", "Idol"}, {"c", 3}, {"co", 2}, {"im", kStandInRelicImage}});
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    registry.Add(PathUtility::GetCharaStandPrefabPath(90), [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("charstand90");
      root.Add<eng::ui::Image>();
      eng::PrefabNode hidden = root.Child("Hidden");
      hidden.Add<eng::ui::Image>();
      hidden.Active(false);
    });
    registry.Add(PathUtility::GetUIPrefabSkillMapPath(3), [](eng::PrefabBuilder& b) { b.Root("skillmap003"); });
    EXPECT_NE(OpenHud(), nullptr);
    EXPECT_TRUE(LoadField({{0, 0}, {4, 6}}));
    if (FieldEventSystem* field = FieldEventSystem::instance()) field->Add(&notices);
    select = MakeNode<BattleSelectManager>(*vm, &vm->transform());
    select->Setup(&battle);
    battle.battleSelectManager = select.get();
    hud().playerPresenter->playerModel->SetMana(5);
  }
  ~SkillWorld() {
    if (FieldEventSystem* live = FieldEventSystem::instance()) live->Remove(&notices);
    if (select) select->Kill();
  }

  // A unit of `cardId` whose record lists `skill` first at `cost` and may use skills.
  FieldPermanent* Skilled(int32_t uid, int32_t x, int32_t y, bool opponent, int32_t skill = kBolt, int32_t cost = 2,
                          int32_t cardId = kMageId) {
    return Summon(cardId, uid, x, y, opponent, {}, [skill, cost](FieldObject& record) {
      record.CanUseSkill = true;
      record.Skills = std::vector<std::optional<FieldObjectSkill>>{FieldObjectSkill{skill, cost}};
    });
  }

  // A selection request read from its JSON as the server sends it.
  static std::shared_ptr<ISelectTarget> Command(const std::string& json, BattleLongArray args = std::nullopt) {
    return SelectTargetUtility::Create(BattleJsonValue::parse(json), args);
  }
  // The request queued on the select manager, run until its screen is interactive; none when it never is.
  template <class T>
  NodeRef<T> OpenChoice(const std::shared_ptr<ISelectTarget>& command) {
    select->Add(command);
    NodeRef<BattleSelectManager> manager = select;
    NodeRef<T> open;
    host.RunUntil([&] {
      open = NodeRef<T>(dynamic_cast<T*>(manager->playing.get()));
      return open && open->uiState() == UIPresenterState::SELECT;
    }, 60);
    if (open) host.Frame();
    return open;
  }

  BattleTile* Tile(int32_t x, int32_t y) const { return battle.mapManager->GetTile(x, y); }
  IFieldObject* Avatar(bool opponent) const { return battle.battleFieldManager->GetFieldAvatar(opponent); }

  SkillChoiceCounter notices;
  NodeRef<BattleSelectManager> select;
};

}  // namespace Vantor::Tests
