#pragma once
// The run of one battle command's direction: the records its script queues, the running actions, the units
// in focus and the data of the command. This holds what the records, proxies and player data use; the
// script loading, the record executor and the run's states build on it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/direction/DirectionCommands.h"
#include "battle/direction/IDirectionAction.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/IBehaviour.h"
#include "platform/services/lua/Lua.h"
#include "platform/tween/Tween.h"

namespace Vantor {

struct AmbushCommand;
struct AttackCommand;
struct BattleEndCommand;
struct DestructCommand;
struct MoveCommand;
struct PlayerAttackCommand;
struct SelectNotifyCommand;
struct SkillCommand;
struct SpecialCommand;
struct SummonCommand;
class BattleCardActionManager;
class BattleDataManager;
class BattleFieldManager;
class BattleLogManager;
class BattlePlayerPresenter;
class BattleUIPresenter;
class FieldPermanent;
class DirectionPlayer;
class DirectionPlayerData;
class DirectionScript;
class FieldObjectManager;

class Interpreter {
 public:
  enum class Flag : int32_t {
    None = 0,
    Setup = 1,
    WaitTime = 2,
    WaitAnimation = 4,
    WaitSummon = 8,
    Attack = 32,
    Fallback = 128,
    FocusOff = 256,
    WaitCounter = 1024,
    ResumeCounter = 2048,
    Term = 4096,
  };

  using InterpreterFlag = Korvet::MaskFlag<Flag>;

  Interpreter();
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // The data of one battle command; units and avatars are looked up in the unit registry.
  std::unique_ptr<DirectionPlayerData> CreateData(const SkillCommand& command);
  std::unique_ptr<DirectionPlayerData> CreateData(const SpecialCommand& command, int32_t skillId);
  std::unique_ptr<DirectionPlayerData> CreateData(const AttackCommand& command);
  std::unique_ptr<DirectionPlayerData> CreateData(const PlayerAttackCommand& command);
  std::unique_ptr<DirectionPlayerData> CreateData(const AmbushCommand& command);
  std::unique_ptr<DirectionPlayerData> CreateData(const SummonCommand& command);
  std::unique_ptr<DirectionPlayerData> CreateData(const MoveCommand& command);
  std::unique_ptr<DirectionPlayerData> CreateData(const SelectNotifyCommand& command);
  std::unique_ptr<DirectionPlayerData> CreateData(const BattleEndCommand& command);
  std::unique_ptr<DirectionPlayerData> CreateData(const DestructCommand& command);

  // Dropped while a resumed counter replays its script up to the waiting point.
  void AddCommand(std::unique_ptr<IDirectionCommand> command);
  void AddTarget(IFieldObject* unit);
  // The skill of the run's data; 0 without data.
  int32_t GetSkillId() const;
  // Included scripts are only recorded until the script loading is in place.
  void Source(const std::string& path);
  // The run's script: a new player over the data, bound as "player" in a new state.
  DirectionScript& CreateScript();
  // Closes the script's state with everything registered in it.
  void UnregisterAll();

  float delay = 0.0f;
  // Seconds left of a running "WaitTime".
  float waitTime = 0.0f;
  // The field's light while the direction runs; starts as the field's target intensity.
  float intensity = 1.0f;
  // The running ambient-light and grey-scale tweens: a new one kills the old.
  std::optional<tw::Tween> ambientTween;
  std::optional<tw::Tween> grayScaleTween;
  std::vector<std::unique_ptr<IDirectionCommand>> commands;
  std::vector<InterfaceRef<IDirectionAction>> actions;
  // Units summoned by this direction, and those the post phase shows destroyed or hides (each once).
  std::vector<InterfaceRef<FieldPermanent>> summons;
  std::vector<InterfaceRef<IFieldObject>> destroyFieldObjects;
  std::vector<InterfaceRef<IFieldObject>> hideFieldObjects;
  std::vector<InterfaceRef<IFieldObject>> targets;
  std::vector<std::string> sources;
  std::unique_ptr<DirectionPlayerData> playerData;
  InterpreterFlag flag;

  // The managers the run reads; set by the battle controller's set-up (tests set them directly).
  FieldObjectManager* fieldObjectManager = nullptr;
  BattleDataManager* dataManager = nullptr;
  BattleFieldManager* fieldManager = nullptr;
  BattleUIPresenter* uiPresenter = nullptr;
  BattlePlayerPresenter* playerPresenter = nullptr;
  BattlePlayerPresenter* opponentPresenter = nullptr;
  BattleLogManager* logManager = nullptr;
  BattleCardActionManager* cardActionManager = nullptr;
  // The run's node in the tree: the ducking of its script hangs under it.
  NodeRef<IBehaviour> node;
  plat::lua::Limits scriptLimits;

  // Closed before the player and the data go.
  std::unique_ptr<DirectionPlayer> player;
  std::unique_ptr<DirectionScript> script;
};

}  // namespace Vantor
