#pragma once
// The battle debug scene's controller: card pickers that draw a master card into the hand or play one for
// the enemy, and an effect stamp that places the chosen effect where the pointer hits the field. Its login
// takes the account and password from a developer setting (DebugLoginSetting), never from code or logs.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tree/IBehaviour.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Dropdown.h"

namespace Vantor {

class BattleDataManager;
class BattleFieldManager;
class FieldPermanent;
class IFieldObject;

// The debug login: VANTOR_DEBUG_ACCOUNT and VANTOR_DEBUG_PASSWORD from the environment, else the file
// "Settings/DebugLoginSetting" ({"account", "password"}); none when neither names both.
struct DebugLoginSetting {
  static constexpr std::string_view resourcePath = "Settings/DebugLoginSetting";
  std::string account;
  std::string password;
  static std::optional<DebugLoginSetting> Load();
  ENG_SETTINGS_FIELDS(DebugLoginSetting, account, password)
};

class DebugBattleController : public eng::ComponentT<DebugBattleController, eng::Behaviour> {
 public:
  static constexpr int32_t playerID = 1;
  static constexpr int32_t opponentPlayerID = 2;
  static constexpr int32_t kFirstHandCard = 10010331;

  // One enemy play: the card's battle data and where it comes from on the screen (its placing routine is
  // empty in this scene).
  struct EnemyPlay {
    int32_t uid = 0;
    int32_t cardId = 0;
    eng::Vector2 screenPoint{};
  };

  int32_t fieldUIDIndex = 1;
  eng::Ref<eng::SceneObject> DebugCanvas;
  eng::Ref<eng::ui::Dropdown> DropdownDrawCard;
  eng::Ref<eng::ui::Dropdown> DropdownEnemyPlayCard;
  std::map<int32_t, NodeRef<FieldPermanent>> fieldObjectDict;
  eng::Ref<eng::Camera> MainCamera;
  eng::Ref<eng::Camera> UICamera;
  eng::Ref<eng::Transform> UICanvas;
  NodeRef<BattleFieldManager> BattleFieldManager_;
  NodeRef<BattleDataManager> BattleDataManager_;
  std::shared_ptr<MasterData::MasterDataSet> masterDataSet;
  eng::Ref<eng::SceneObject> marker;
  std::vector<eng::Ref<eng::SceneObject>> FxPrefabs;
  int32_t index_fx = 0;
  eng::Ray ray{};
  eng::physics::RaycastHit rayCastHit;

  std::vector<EnemyPlay> enemyPlays;
  // The cards drawn into the own hand, by uid.
  std::map<int32_t, int32_t> handCards;

  // "[R]" for a relic, "[S]" for a spell, "[M]" otherwise, then the id, "_" and the name.
  static std::string PickerLabel(const MasterData::MCard& card);
  // Fills both pickers with every master card, in master order.
  void FillPickers();
  void OnDropdownValueChangedDrawCard(int result);
  void OnDropdownValueChangedEnemyPlayCard(int result);
  // The next or previous effect, wrapping around the list.
  void ChooseEffect(int step);
  // The stamp at a screen point: on a hit, a copy of the chosen effect at the hit point on layer
  // "Effect", and the marker moved there.
  void Stamp(eng::Vector2 screenPoint);

  static bool IsPlayer(int32_t id) { return id == playerID; }
  static bool IsDeadMinion(const IFieldObject& from, const IFieldObject& to);
  FieldPermanent* GetFieldObject(int32_t uid) const;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrameUpdate() override;

 private:
  void DrawCard(int32_t cardId);
  // The card behind picker entry `result` (entry 0 is none).
  std::shared_ptr<MasterData::MCard> PickedCard(int result) const;
};

}  // namespace Vantor
