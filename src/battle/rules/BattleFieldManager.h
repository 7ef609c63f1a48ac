#pragma once
// The board's rule keeper for one battle: it builds the field scene and both avatars, applies each
// message's synchronised values to the mirror and the units, summons and removes units on the server's
// word, answers whether a card may be played or a unit may attack (telling the player why not), marks
// where a summon would make an alliance or a pincer, and sends the card-play and unit-action requests.
// The server decides every rule; these checks only spare requests that are sure to be refused.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/flow/SyncValues.h"
#include "battle/rules/ActionCommand.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/ActorVoiceSpecialPattern.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/IFieldObject.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Math.h"

namespace eng {
class Camera;
}

namespace Vantor {

class BattleCardData;
class BattleController;
class BattleMessageManager;
class BattleTile;
class FieldAvatar;
class FieldObjectManager;
class FieldPermanent;
struct FieldObject;
struct RequesetCardPlay;
namespace BattleScene {
class Field;
}

class BattleFieldManager : public NUIBehaviour, public IBattleMapOwner {
 public:
  enum class Flag : uint32_t { None = 0, Ready = 1, CanCardDrag = 2, TargetSelect = 4, IsSendCancel = 8 };
  using BattleFieldManagerFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t { Setup = 0, Ready = 1 };
  enum class NormalAttackTargetType : int32_t { None = 0, Minion = 1, Player = 2, MinionAndPlayer = 3 };
  enum class NotificationType : int32_t {
    CardNoUse = 0,
    CardManaShort = 1,
    CardNoTarget = 2,
    CardNoTurn = 3,
    MinionNowField = 4,
    MinionAttackEnd = 5,
    MinionTaunt = 6,
    MinionTauntLongRange = 7,
    RericNextPlayerMap = 8,
    NoAction = 9,
    RericLimit = 10,
  };

  static constexpr int32_t kFallbackBackgroundId = 101;

  BattleFieldManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  // The text key a toast of that type shows; none for 8 and for values outside the table.
  static std::optional<std::string> NotificationKey(NotificationType type);

  // Creates the field scene under the root's field anchor with background bgId (101 when that background's
  // bundle does not exist) and builds the special voice patterns.
  void Setup(BattleController* controller, int32_t bgId);
  bool IsReady() const { return flags.HasFlag(Flag::Ready); }
  BattleScene::Field* field() const;
  FieldObjectManager* fieldObjectManager() const;
  // None while the field scene is not ready.
  eng::Camera* mainCamera() const;
  BattleController* controller() const { return m_Controller; }
  const std::shared_ptr<const ActorVoiceSpecialPatternList>& voicePatternList() const { return m_VoicePatternList; }

  // ---- mirror and units
  void MessageSyncValues(const SyncValues& updated);
  void UpdatePlayerData();
  void UpdateFieldObject(const FieldObject& record);
  FieldPermanent* SummonFieldObject(const FieldObject& record, SummonFrom from, ActorAnimeType anime);
  void DeleteFieldObject(int32_t uid);
  void DirectionComplete();
  void UpdateAllFieldObjectStateDefault();
  // Player (1) and FieldObject (2) only; any other type is not implemented.
  IFieldObject* FindFieldObject(TargetType type, int32_t id) const;
  FieldPermanent* FindFieldByUID(int32_t uid) const;
  FieldAvatar* GetFieldAvatarByID(int32_t playerId) const;
  IFieldObject* GetFieldAvatar(bool isOpponent) const override;
  FieldTileGrid* GetTileGrid() const override;
  BattleTile* GetTile(int32_t x, int32_t y) const;

  // ---- checks
  virtual bool CanCardPlay(const std::shared_ptr<BattleCardData>& card);
  // Whether `unit` may attack `target`; with notification a refusal is told to the player.
  virtual bool CanNormalAttack(const IFieldObject& unit, const IFieldObject& target, bool withNotification);
  // Which kinds of opponent targets the unit could attack now.
  virtual NormalAttackTargetType GetNormalAttackTargetType(const FieldPermanent& unit);
  bool HasNormalAttackTarget(const IFieldObject& unit);
  bool HasActiveFieldObject(int32_t playerId);
  bool CanSummonWithAlliance(const BattleTile& tile) const;
  bool CanSummonWithPincer(const BattleTile& tile) const;
  void UpdateTileGuide(bool isCancel);
  void UseManaPreview(int32_t mana);
  void CancelManaPreview();

  // ---- requests (only while the own side is active and a battle connection exists)
  void SendRequestUseCard(const RequesetCardPlay& request);
  // Sends the unit's attack on `target` or its move; dropPosition is (tile x, tile y, 0).
  virtual void OnMinionPlayExec(IFieldObject& src, IFieldObject& target, eng::Vector3 dropPosition);
  void SetAllOFFTargetCursor() { SetAllSelectTargetState(SelectTargetState::Nop, false); }
  void SetAllSelectTargetState(SelectTargetState state) { SetAllSelectTargetState(state, true); }
  void ResetSelectTarget();
  void CounterStart() {}
  void CounterExec(int32_t uid);
  void CancelCounter();
  virtual void ShowNotification(NotificationType type);
  void OnPressField();
  void OnCanCardDrag() { flags.AddFlag(Flag::CanCardDrag); }
  void OnNotCardDrag() { flags.DelFlag(Flag::CanCardDrag); }

  void OnUpdateState() override;

  BattleFieldManagerFlag flags;

 protected:
  // The battle connection when there is one.
  virtual BattleMessageManager* Connection() const;

 private:
  void EnterReady();
  void SetupAvatar(bool isOpponent);
  void Subscribe();
  void OnBeginPhase();
  void OnEndPhase();
  void SetAllSelectTargetState(SelectTargetState state, bool logged);
  bool CanSend() const;
  bool OwnSideActive() const;
  int32_t OwnId() const;
  // Some occupied tile at distance 1 of the unit's tile holds a unit it may attack now.
  bool HasAdjacentTarget(const IFieldObject& unit);
  BattleTile* TileAt(const BattleTile& from, int32_t dx, int32_t dy) const;
  bool HoldsSide(const BattleTile* tile, bool opponent) const;
  std::vector<BattleTile*> Neighbors(const BattleTile& tile, int32_t distance) const;
  BattleTile* TileOf(const IFieldObject& unit) const;

  BattleController* m_Controller = nullptr;
  NodeRef<BattleScene::Field> m_Field;
  NodeRef<FieldObjectManager> m_FieldObjectManager;
  NodeRef<BattleMapManager> m_MapManager;
  std::shared_ptr<const ActorVoiceSpecialPatternList> m_VoicePatternList;
};

}  // namespace Vantor
