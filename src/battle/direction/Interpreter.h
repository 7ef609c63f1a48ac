#pragma once
// The run of one battle command's direction: it loads the command's Lua scripts, preloads what they name,
// runs their Exec as a resumable thread, carries out the records the script queues once their delay has
// run out, waits for the actions those start, plays whatever the script left unplayed and ends with a post
// phase that takes destroyed and hidden units off the field. A node under the fixed-step root: its delays
// and waits advance by the fixed step. It kills itself when done.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/direction/DirectionCommands.h"
#include "battle/direction/FieldObjectProxy.h"
#include "battle/direction/IDirectionAction.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/IBehaviour.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/services/lua/Lua.h"
#include "platform/services/lua/LuaState.h"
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
namespace BattleScene {
class Field;
}
class BattleCardActionManager;
class BattleController;
class ManagedResource;
class BattleDataManager;
class BattleFieldManager;
class BattleLogManager;
class BattlePlayerPresenter;
class BattleUIPresenter;
class FieldPermanent;
class DirectionCommandExecutor;
class DirectionPlayer;
class DirectionPlayerData;
class DirectionScript;
class FieldObjectManager;

class Interpreter : public NUIBehaviour {
 public:
  enum class State : int32_t { WaitSetup = 0, LoadAssets = 1, Execute = 2, Post = 3, WaitCounter = 4 };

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

  // A run made without a parent (a test's) is a root of its own.
  explicit Interpreter(IBehaviour* parent = nullptr, eng::Transform* transform = nullptr);
  ~Interpreter() override;
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // The screen, panels, managers and mirror of the battle, and the field's light as the run's intensity.
  void Initialize(BattleController* controller);

  // Keep the data, set the kind's flags and start loading the kind's scripts.
  void SetupSkill(std::unique_ptr<DirectionPlayerData> data);
  void SetupAttack(std::unique_ptr<DirectionPlayerData> data);
  void SetupPlayerAttack(std::unique_ptr<DirectionPlayerData> data);
  void SetupAmbush(std::unique_ptr<DirectionPlayerData> data);
  void SetupSummon(std::unique_ptr<DirectionPlayerData> data);
  void SetupMove(std::unique_ptr<DirectionPlayerData> data);
  void SetupDestruct(std::unique_ptr<DirectionPlayerData> data);
  void SetupBattleEnd(std::unique_ptr<DirectionPlayerData> data, BattleLoseReason reason);
  void SetupWaitCounter(std::unique_ptr<DirectionPlayerData> data);
  // The data of the skill that answers a waiting counter direction.
  void Resume(std::unique_ptr<DirectionPlayerData> data);

  // The skill script for a skill id, and the summon script for a summoned card: its own when its bundle
  // exists, else none (a skill) or the default one (a summon).
  std::optional<std::string> SkillScriptName(int32_t skillId) const;
  std::string SummonScriptName(int32_t cardId) const;
  static std::string LoseScriptName(BattleLoseReason reason);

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
  // Loads "battle/" + path and runs it in the run's state; a path that is still loading is not asked again.
  void Source(const std::string& path);
  // The moves one skill effect record makes, each unit looked up through the field manager.
  std::vector<std::unique_ptr<FieldMoveProxy>> FindSkillMoveTargets(const ISkillEffectCommand* effect);
  // The run's script: a new player over the data, bound as "player" in a new state.
  DirectionScript& CreateScript();
  // Releases the run's loads and preloads and closes the script's state with everything registered in it.
  void UnregisterAll();

  // A string an Exec yielded: the wait it names (empty for none) and, for a time wait, its seconds when
  // the second part is a finite number.
  struct Yield {
    std::string what;
    std::optional<float> seconds;
  };
  static Yield ReadYield(const std::string& text);

  // The run's standard and second script, empty for a run without script.
  const std::vector<std::string>& scriptNames() const { return m_Scripts; }

  // What the run did so far, kept for the debug tools' reports of the directions played.
  struct RunRecord {
    int32_t directorType = -1;  // the director's command type; -1 for a run no director started
    std::map<std::string, int32_t> yields;                // by the wait the yield named
    std::map<CommandType, int32_t> executed;  // records carried out, by type
    int32_t actionsStarted = 0;
    int32_t scriptErrors = 0;  // a script that raised or did not load, an Exec or GetAssets that raised
    bool resumed = false;      // a waiting counter got its answer
    bool watchdog = false;     // ended by the watchdog
    bool posted = false;       // ended by its post phase
    float seconds = 0.0f;         // the steps of every update since its first
    float executeSeconds = 0.0f;  // the steps of its Execute updates
  };
  RunRecord record;
  State runState() const { return static_cast<State>(const_cast<Interpreter*>(this)->state().GetState()); }
  // Told of each run as it is killed, its record complete; empty: nobody is told.
  static void SetEndWatch(std::function<void(const Interpreter&)> watch);

  void OnUpdateState() override;
  // The field's light goes back, the script closes; the run's tweens die with it.
  void OnKill() override;

  float delay = 0.0f;
  // Seconds left of a running "WaitTime".
  float waitTime = 0.0f;
  // The field's light while the direction runs; starts as the field's target intensity.
  float intensity = 1.0f;
  // The running ambient-light and grey-scale tweens: a new one kills the old.
  std::optional<tw::Tween> ambientTween;
  std::optional<tw::Tween> grayScaleTween;
  // The tween of `intensity` (a Light record's): it writes into this node, so it dies with it.
  std::optional<tw::Tween> lightTween;
  std::vector<std::unique_ptr<IDirectionCommand>> commands;
  std::vector<InterfaceRef<IDirectionAction>> actions;
  // Units summoned by this direction, and those the post phase shows destroyed or hides (each once).
  std::vector<InterfaceRef<FieldPermanent>> summons;
  std::vector<InterfaceRef<IFieldObject>> destroyFieldObjects;
  std::vector<InterfaceRef<IFieldObject>> hideFieldObjects;
  std::vector<InterfaceRef<IFieldObject>> targets;
  std::vector<std::string> sources;
  std::unique_ptr<DirectionPlayerData> playerData;
  // Set by the director when a skill answers a waiting counter direction.
  std::unique_ptr<DirectionPlayerData> resumePlayerData;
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
  // The field found at Initialize: its light is reset when the run ends, even late in the battle's teardown.
  NodeRef<BattleScene::Field> fieldNode;
  // The run's node in the tree: the ducking of its script hangs under it.
  NodeRef<IBehaviour> node;
  plat::lua::Limits scriptLimits;

  // Closed before the player and the data go.
  std::unique_ptr<DirectionPlayer> player;
  std::unique_ptr<DirectionScript> script;

 private:
  struct ScriptLoad;
  struct Preload;

  using TextHandler = std::function<void(const std::string& text)>;
  // Loads the text asset "battle/{name}" through the resource manager, owned by this node.
  void LoadScript(const std::string& name, bool include, TextHandler onLoaded);
  // The standard script, then the kind's script in the same state, then Setup.
  void StartScripts(std::string kind, const std::string& standard, const std::string& second);
  // A script that did not load or raised at its top level: the results play without a script.
  void FallBack(const std::string& name, const std::string& why);
  void SettleFailedLoads();
  bool PreloadsSettled() const;

  void UpdateWaitSetup(SubState& s);
  void UpdateLoadAssets(SubState& s);
  void UpdateExecute(SubState& s, float dt);
  void UpdatePost(SubState& s);
  void UpdateWaitCounter(SubState& s);
  void EnterLoadAssets();
  void EnterExecute();
  void EnterPost();
  // The resume loop; false when the update must end (a wait or the counter state was entered).
  void ResumeScript(SubState& s);
  void EndThread();
  bool IsAnyUnitBusy();
  bool HasRunningWork() const;
  void RunDueCommands(float dt);
  void RunAllCommands();
  // Carries one record out and notes it, and the actions it started, in the run's record.
  void ExecuteCounted(DirectionCommandExecutor& executor, IDirectionCommand& command);
  // Every avatar and unit on the field.
  std::vector<IFieldObject*> FieldUnits() const;
  void CountRunTime(SubState& s, float dt);
  std::string ScriptNames() const;

  std::vector<std::unique_ptr<ScriptLoad>> m_ScriptLoads;
  std::vector<std::unique_ptr<Preload>> m_Preloads;
  // Data replaced by a resumed counter: records queued over it may still run.
  std::vector<std::unique_ptr<DirectionPlayerData>> m_RetiredData;
  std::optional<plat::lua::Thread> m_Thread;
  std::string m_Kind;
  std::vector<std::string> m_Scripts;
  float m_RunTime = 0.0f;
  double m_CountedAt = -1.0;
  double m_RecordedAt = -1.0;
  int32_t m_PostStep = 0;
};

}  // namespace Vantor
