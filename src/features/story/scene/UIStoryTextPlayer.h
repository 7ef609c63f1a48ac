#pragma once
// Writes one story text character by character: each character fades in, punctuation pauses the reveal,
// "##TAP##" lines make it wait for a tap at the end of the line before them and "##CharaAnimation.<Name>##"
// lines play an animation of the speaking character there. The reveal runs on the fixed step; the player's
// states run every frame as a root of the behaviour tree.

#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/tree/UIRootBehaviour.h"
#include "features/story/scene/IStoryCharacter.h"
#include "features/story/scene/UIStoryTextUGUI.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/tween/Tween.h"

namespace Vantor {

// The player's flag word; the values are bit masks.
class UIStoryTextPlayerFlag {
 public:
  enum class Flag : int32_t { None = 0, SetupDone = 1, Complete = 2, TapWait = 4, OnTap = 8, OnSkip = 16, Skip = 32 };

  void AddFlag(Flag f) { flag_ |= Bits(f); }
  void DelFlag(Flag f) { flag_ &= ~Bits(f); }
  void SetFlag(Flag f, bool on) { on ? AddFlag(f) : DelFlag(f); }
  bool HasFlag(Flag f) const { return (flag_ & Bits(f)) != 0; }
  // Tests and clears.
  bool OneTimeFlag(Flag f) {
    const bool had = HasFlag(f);
    DelFlag(f);
    return had;
  }
  void ResetFlag() { flag_ = 0; }
  int32_t value() const { return flag_; }

 private:
  static constexpr int32_t Bits(Flag f) { return static_cast<int32_t>(f); }
  int32_t flag_ = 0;
};

class UIStoryTextPlayer : public eng::ComponentT<UIStoryTextPlayer, UIRootBehaviour> {
 public:
  using Flag = UIStoryTextPlayerFlag::Flag;
  enum class State : int32_t { WaitSetup = 0, Run = 1, WaitTap = 2, Complete = 3 };

  struct LineInfo {
    bool tapWait = false;
  };
  struct CharacterInfo {
    float duration = 0;  // since the reveal reached the character
    float alpha = 0;
    float waitTime = 0;  // how long the reveal stays on it before showing it
    int lineNumber = 0;  // laid-out line of the character before it
  };

  static const std::regex& lineCommand();
  // The lines of a text as a line reader gives them: "\n" or "\r\n" ends a line, a final break adds none.
  static std::vector<std::string> ReadLines(const std::string& text);

  UIStoryTextPlayer() = default;
  UIStoryTextPlayer(const UIStoryTextPlayer& other);
  ~UIStoryTextPlayer() override;

  // Starts a text; `interrupt` shows it whole at once and completes without a fade. Null or empty text
  // changes nothing, nor does the current text again with `interrupt`.
  void Setup(const std::optional<std::string>& text, bool interrupt, IStoryCharacter* chara);
  void Reset();
  // Ends a tap wait (ignored once complete or skipped).
  void OnTapNext();
  // Shows the rest at once (ignored once complete or skipped).
  void OnTapSkip();
  bool IsTapWait();
  bool IsComplete();
  // Writes the characters' opacities into the built mesh.
  void ModifyMesh();

  eng::ui::Event<>& onTapWait() { return m_OnTapWait; }
  eng::ui::Event<>& onCompleted() { return m_OnCompleted; }
  UIStoryTextUGUI* textComponent();
  float characterTime() const { return m_CharacterTime; }
  void SetCharacterTime(float seconds) { m_CharacterTime = seconds; }

  void OnUpdateState() override;

  float m_CharacterTime = 0.55f;
  float m_NextCharacterTime = 0.05f;
  float m_PunctuationTime = 0.25f;
  float m_PunctuationLongTime = 0.4f;

  // Read by tests and by the steps that play lines.
  const std::vector<CharacterInfo>& characterInfos() const { return characterInfos_; }
  const std::map<int, LineInfo>& lineInfos() const { return lineInfos_; }
  int visibleCharacter() const { return visibleCharacter_; }
  const std::string& text() const { return text_; }
  float nowcharacterTime() const { return nowcharacterTime_; }
  const UIStoryTextPlayerFlag& flag() const { return flag_; }
  State playerState() { return static_cast<State>(state().GetState()); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFixedStep() override;

 private:
  void Reveal(float dt);
  void ShowCharacters(int count);
  void KillSequences();

  eng::ui::Event<> m_OnTapWait;
  eng::ui::Event<> m_OnCompleted;
  eng::Ref<UIStoryTextUGUI> m_TextComponent;
  std::map<int, LineInfo> lineInfos_;
  std::vector<CharacterInfo> characterInfos_;
  int visibleCharacter_ = 0;
  std::string text_ = "Nop";
  float nowcharacterTime_ = 0.55f;
  std::map<int, tw::Sequence> charaSequence_;
  UIStoryTextPlayerFlag flag_;
  int modifyToken_ = 0;
};

}  // namespace Vantor
