#pragma once
// What a scene script sees: the enumeration tables and the global `player`, whose methods (called in the
// colon form, `player:Serif(...)`, every parameter positional) each append one action record to the
// interpreter's list; and the two name lookups every scene script defines.

#include <memory>
#include <optional>
#include <string>

#include "features/story/orn/OrnAction.h"
#include "platform/services/lua/LuaState.h"

namespace Vantor::Orn {

// The two operations the script's `player` calls on the interpreter.
class IOrnInterpreter {
 public:
  virtual ~IOrnInterpreter() = default;
  // Queues a script file for inclusion.
  virtual void Source(const std::string& includePath) = 0;
  virtual void Add(std::shared_ptr<OrnAction> action) = 0;
};

class Lua2Orn : public plat::lua::ScriptObject {
 public:
  explicit Lua2Orn(IOrnInterpreter& interpreter) : interpreter(&interpreter) {}

  void Source(const std::string& incFilePath);
  void BackGroundColorFade(const std::string& bg, float r, float g, float b, float a, float duration);
  void BackGroundFadeIn(const std::string& bg, float duration);
  void BackGroundFadeOut(const std::string& bg, float duration);
  void BackGroundPlayTimeline(const std::string& bg);
  void CameraShake(CameraShakeType type, float duration);
  void Move(const std::string& name, const std::string& tag, EnterExitType type, CharaDir dir, CharaPosition position,
            CharaFaceType faceType, TalkBubbleType talkBubbleType, const std::string& effect, CharaColor color, bool fade,
            float duration);
  void Serif(const std::string& name, const std::string& tag, bool wink, CharaAnimation animation,
             CharaFaceType faceType, CharaDir dir, CharaColor color, TalkBubbleType talkBubbleType,
             const std::string& effect, const std::string& voice, const std::string& serif);
  void Effect(const std::string& effect);
  void Narration(const std::string& text, bool enableShortcut);
  void ScreenFilter(ScreenFilterType filter, float duration);
  void ScreenColorFade(Orn::ScreenFilter target, float r, float g, float b, float a, float duration);
  void ScreenFadeIn(Orn::ScreenFilter target, float duration);
  void ScreenFadeOut(Orn::ScreenFilter target, float duration);
  void ScreenTransitionIn(ScreenTransitionType type);
  void ScreenTransitionOut(ScreenTransitionType type);
  void CrossFadeBGM(const std::string& bgm, float duration);
  void PlayBGM(const std::string& bgm, float duration);
  void PlaySE(const std::string& se);
  void PlayBattleSE(const std::string& se);
  void PlayStorySE(const std::string& se);
  void PlayVoice(const std::string& name, const std::string& voice);
  void StopBGM(float duration);
  void Talk(const std::string& tag, TalkBubbleType talkBubbleType, const std::string& effect, const std::string& voice,
            const std::string& serif);
  void Wait();
  void WaitTime(float duration);
  void Title(const std::string& national, Emblem emblem, const std::string& section, const std::string& title,
             const std::string& region);
  // Writes the text to the debug log at once; adds nothing.
  void Console(const std::string& text);

  IOrnInterpreter* interpreter;
};

// One scene's script state and its `player`.
class OrnScript {
 public:
  plat::lua::State& state() { return m_State; }
  Lua2Orn& player() { return m_Player; }

 private:
  friend struct Utility;
  OrnScript(IOrnInterpreter& interpreter, plat::lua::Limits limits) : m_State(limits), m_Player(interpreter) {}

  plat::lua::State m_State;
  Lua2Orn m_Player;
};

struct Utility {
  // A new state with the twelve enumeration tables in order and the global `player` bound to `interpreter`.
  static std::unique_ptr<OrnScript> BuiltScript(IOrnInterpreter& interpreter, plat::lua::Limits limits = {});

  // The script's EffectNameToId / CharacterNameToAssetName of `name`; nullopt with `error` set when the
  // function is missing, fails or answers something other than a string or a number.
  static std::optional<std::string> GetEffectIdFromName(plat::lua::State& script, const std::string& name,
                                                        std::string* error = nullptr);
  static std::optional<std::string> GetCharacterAssetNameFromName(plat::lua::State& script, const std::string& name,
                                                                  std::string* error = nullptr);
};

}  // namespace Vantor::Orn
