#pragma once
// The player of one scene script. The script runs first and completely, each `player` call appending an
// action; then the story screen opens, every asset the actions name is preloaded, and once its caller says
// Run the actions play in order, one started per frame, holding where an action waits for the player or
// for running steps. Scene scripts are downloaded code: every script failure is logged with the script's
// name; before Run the actions are dropped and the scene plays empty, during Run it ends at once.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "assets/ManagedResource.h"
#include "assets/ManagedVoice.h"
#include "core/tree/NUIBehaviour.h"
#include "features/story/orn/Lua2Orn.h"
#include "features/story/orn/OrnAction.h"
#include "features/story/scene/IStoryInterpreter.h"
#include "features/story/scene/StoryLog.h"
#include "features/story/scene/StoryScenePlayers.h"
#include "platform/services/lua/LuaState.h"

namespace Vantor {
class BackGround;
class Character;
class Effect;
class IUIPresenter;
class OrnObject;
class StoryBgController;
class StoryBgView;
class StoryPresenter;
class StoryView;
}  // namespace Vantor

namespace Vantor::Orn {

class OrnInterpreterSetting {
 public:
  enum class Type : int32_t { Story = 0, Battle = 1 };

  // Story: the story screen is a top-level screen; Battle: a child screen of `uiParent`.
  Type type = Type::Story;
  std::string scriptPath;
  IUIPresenter* uiParent = nullptr;
  eng::Transform* uiParentTransform = nullptr;
};

class OrnInterpreter : public NUIBehaviour, public IOrnInterpreter, public IStoryInterpreter {
 public:
  enum class Flag : int32_t {
    None = 0,
    Bind = 1,
    Include = 2,
    Setup = 4,
    Run = 8,
    Wait = 16,
    WaitUI = 32,
    Story = 64,
    Auto = 128,
    OnPressSkip = 256,
    OnPressLog = 512,
    OnPressAuto = 1024,
  };
  enum class State : int32_t { Nop = 0, Bind = 1, Setup = 2, WaitRun = 3, Run = 4, WaitComplete = 5, Complete = 6 };

  class OrnInterpreterFlag {
   public:
    void SetFlag(Flag bits, bool on) { on ? AddFlag(bits) : DelFlag(bits); }
    void AddFlag(Flag bits) { flag |= static_cast<int32_t>(bits); }
    void DelFlag(Flag bits) { flag &= ~static_cast<int32_t>(bits); }
    bool HasFlag(Flag bits) const { return (flag & static_cast<int32_t>(bits)) != 0; }
    bool OneTimeFlag(Flag bits) {
      const bool had = HasFlag(bits);
      DelFlag(bits);
      return had;
    }
    void Reset() { flag = 0; }

    int32_t flag = 0;
  };

  // How an action of one kind starts; the actions fill the table. A kind without a row starts nothing and
  // does not hold.
  using ActionStart = std::function<void(OrnInterpreter&, OrnAction&)>;
  static void SetActionStart(OrnActionType type, ActionStart start);
  static const ActionStart* GetActionStart(int32_t type);

  static const std::string noneEffect;
  // An asset name from a script (a lookup's answer, a voice sheet): one segment of ASCII letters, digits,
  // '_' and '-'.
  static bool IsPlainName(std::string_view name);

  OrnInterpreter(IBehaviour* parent, eng::Transform* transform, bool storyMode);
  ~OrnInterpreter() override;

  void Setup(const std::string& scriptPath);
  void Setup(OrnInterpreterSetting value);
  void Run() { flag.AddFlag(Flag::Run); }
  bool IsSetupDone() { return state().IsState(static_cast<int>(State::WaitRun)); }
  bool IsComplete() { return state().IsState(static_cast<int>(State::Complete)); }
  void SetStoryResult();

  // The story screen's presses.
  void Next() override;
  void Skip() override;
  void OpenLog() override;
  void ChangeAuto() override { flag.AddFlag(Flag::OnPressAuto); }
  bool IsProglogue() override { return setting.scriptPath == "prologue"; }
  IBehaviour& node() override { return *this; }

  // The script's operations (the node's own Add registers managed resources).
  using NodeResources::Add;
  void Source(const std::string& includePath) override;
  void Add(std::shared_ptr<OrnAction> action) override;

  // What the actions use while they play.
  void AddPlayer(std::unique_ptr<Story::IOrnPlayer> player);
  void Hold() { flag.AddFlag(Flag::Wait); }
  StoryView* storyView() const;
  StoryBgView* storyBgView() const;
  // The scene objects, at most one of each kind; null when it cannot be made (no story background for a
  // background, a character name the script does not resolve to a plain asset name).
  BackGround* GetBackGround(const std::string& name);
  Character* GetCharacter(const std::string& name);
  Effect* GetEffect(const std::string& name);
  void SetNameTag(const std::optional<std::string>& tag);
  void SetTalkBlur(TalkBubbleType type);
  // The script's lookups while the scene plays; a failure ends the scene.
  std::optional<std::string> EffectNameToId(const std::string& name);
  std::optional<std::string> CharacterNameToAssetName(const std::string& name);

  void OnUpdateState() override;
  void OnKill() override;
  // The analytics event of a confirmed skip, with the player's tutorial step.
  virtual void ReportSkip(int64_t tutorialStep);
  void OnBehaviourDestroy() override;

  float autoWaitTime = 5.0f;
  OrnInterpreterSetting setting;
  std::vector<StoryLog> storyLogs;
  std::deque<std::string> sources;
  int32_t actionIndex = 0;
  std::vector<std::shared_ptr<OrnAction>> actions;
  std::deque<std::unique_ptr<Story::IOrnPlayer>> players;
  // In registration order.
  std::vector<std::pair<std::string, NodeRef<OrnObject>>> objects;
  NodeRef<StoryPresenter> storyPresenter;
  NodeRef<StoryBgController> storyBg;
  float dummy = 0;
  OrnInterpreterFlag flag;

  OrnScript* script() const { return m_Script.get(); }
  // Script state limits for the scenes this interpreter builds (tests lower them).
  plat::lua::Limits scriptLimits;
  // At most this many resumes of the scene function in one frame: a script yielding without end is a
  // failure, not a frozen frame.
  static constexpr int kMaxResumesPerFrame = 10000;

 private:
  void UpdateBind(SubState& s);
  void UpdateSetup(SubState& s);
  void UpdateRun(SubState& s);
  void EnterSetup();
  void PreloadActions();
  void OpenStoryScreen();
  void OpenSkipDialog();
  void OpenLogScreen();
  void AutoStep(SubState& timer);
  bool IsNowPlayerComplete();
  // Disposes the finished steps at the head of the queue; true when none remain.
  bool DrainFinished();
  void StartAction(OrnAction& action);

  // Loads a script file by its name; false (logged) when the name is refused.
  bool LoadScript(const std::string& fileName, std::function<void(const std::string&)> onLoaded);
  bool ScriptLoadsSettled(bool* failed) const;
  bool PreloadsSettled() const;
  void RunChunk(const std::string& text, const std::string& chunkName, bool main);
  void FailBeforeRun(const std::string& message);
  void FailInRun(const std::string& message);
  void LogScriptError(const std::string& message) const;

  void PreloadTemplate(const std::string& path);
  void PreloadEffect(const OptionalText& effect);
  void PreloadCharacter(const OptionalText& name);
  std::optional<std::string> Lookup(bool effect, const std::string& name, bool inRun);
  template <class T>
  T* FindOrMake(const std::string& name, const std::function<NodeRef<T>()>& make);

  std::unique_ptr<OrnScript> m_Script;
  plat::lua::Thread m_Routine;
  bool m_RoutineEnded = false;
  int m_ResumedFrame = -1;
  std::vector<std::unique_ptr<ManagedResource>> m_ScriptLoads;
  std::vector<std::unique_ptr<ManagedPrefab<>>> m_Preloads;
  std::vector<std::unique_ptr<ManagedVoice>> m_VoicePreloads;
};

}  // namespace Vantor::Orn
