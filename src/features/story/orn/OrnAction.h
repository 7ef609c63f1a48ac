/*
 * Carries a scene from script to screen as one small data record per step. The base class holds
 * the kind as a plain number, OrnActionOf fixes that number from its template argument, and the
 * concrete records add public fields with defaults. They hold no behaviour of their own: the start
 * functions set by RegisterOrnActions are keyed by the same kinds and cast each record back to its
 * concrete class. Kind and class therefore have to stay paired, because a row ignores a record of
 * another class.
 */
#pragma once
// The action records a scene script produces, one per `player` call, each with its kind number.
// A string field starts absent unless said otherwise, numbers at 0, bools false, colours (0, 0, 0, 0).

#include <cstdint>
#include <optional>
#include <string>

#include "core/korvet/Format.h"
#include "features/story/orn/OrnEnums.h"
#include "platform/engine/core/Math.h"

namespace Vantor::Orn {

// A kind lives in several places: its number here, its name in the table below, its record class,
// and its row in RegisterOrnActions. BackGroundCrossFade, SystemJump and SystemLabel have rows
// that only log an error.
enum class OrnActionType : int32_t {
  Title = 0,
  Narration = 1,
  ScreenChangeFilter = 2,
  ScreenColorFade = 3,
  ScreenTransition = 4,
  BackGroundColorFade = 5,
  BackGroundCrossFade = 6,
  BackGroundPlayTimeline = 7,
  CameraShake = 8,
  CharacterSerif = 9,
  CharacterMove = 10,
  EffectAttack = 11,
  SystemWait = 12,
  SystemWaitTime = 13,
  SystemTalkWindow = 14,
  SystemJump = 15,
  SystemLabel = 16,
  SoundPlayBGM = 17,
  SoundCrossFadeBGM = 18,
  SoundStopBGM = 19,
  SoundPlaySE = 20,
  SoundPlayVoice = 21,
  SoundPlayBattleSE = 22,
  SoundPlayStorySE = 23,
};
KORVET_ENUM_NAMES(OrnActionType, {OrnActionType::Title, "Title"}, {OrnActionType::Narration, "Narration"},
                  {OrnActionType::ScreenChangeFilter, "ScreenChangeFilter"},
                  {OrnActionType::ScreenColorFade, "ScreenColorFade"},
                  {OrnActionType::ScreenTransition, "ScreenTransition"},
                  {OrnActionType::BackGroundColorFade, "BackGroundColorFade"},
                  {OrnActionType::BackGroundCrossFade, "BackGroundCrossFade"},
                  {OrnActionType::BackGroundPlayTimeline, "BackGroundPlayTimeline"},
                  {OrnActionType::CameraShake, "CameraShake"}, {OrnActionType::CharacterSerif, "CharacterSerif"},
                  {OrnActionType::CharacterMove, "CharacterMove"}, {OrnActionType::EffectAttack, "EffectAttack"},
                  {OrnActionType::SystemWait, "SystemWait"}, {OrnActionType::SystemWaitTime, "SystemWaitTime"},
                  {OrnActionType::SystemTalkWindow, "SystemTalkWindow"}, {OrnActionType::SystemJump, "SystemJump"},
                  {OrnActionType::SystemLabel, "SystemLabel"}, {OrnActionType::SoundPlayBGM, "SoundPlayBGM"},
                  {OrnActionType::SoundCrossFadeBGM, "SoundCrossFadeBGM"},
                  {OrnActionType::SoundStopBGM, "SoundStopBGM"}, {OrnActionType::SoundPlaySE, "SoundPlaySE"},
                  {OrnActionType::SoundPlayVoice, "SoundPlayVoice"},
                  {OrnActionType::SoundPlayBattleSE, "SoundPlayBattleSE"},
                  {OrnActionType::SoundPlayStorySE, "SoundPlayStorySE"})

using OptionalText = std::optional<std::string>;

class OrnAction {
 public:
  explicit OrnAction(OrnActionType type) : m_Action(static_cast<int32_t>(type)) {}
  // Being virtual, this also makes the class polymorphic, which the dynamic_cast in OrnRow needs
  // to get from an OrnAction& to the concrete record.
  virtual ~OrnAction() = default;
  int32_t action() const { return m_Action; }

 protected:
  // Must keep matching the concrete class: the cast in OrnRow tests the class, not this number.
  int32_t m_Action;
};

// Each record's kind comes from its class.
template <OrnActionType Type>
class OrnActionOf : public OrnAction {
 public:
  // Names the kind of a record class without an instance, e.g. Title::kType is
  // OrnActionType::Title, number 0.
  static constexpr OrnActionType kType = Type;
  OrnActionOf() : OrnAction(Type) {}
};

class Title : public OrnActionOf<OrnActionType::Title> {
 public:
  OptionalText national;
  Emblem emblem = Emblem::None;
  OptionalText section;
  OptionalText title;
  OptionalText region;
};

class Narration : public OrnActionOf<OrnActionType::Narration> {
 public:
  OptionalText text;
  bool enableShortcut = false;
};

class ScreenChangeFilter : public OrnActionOf<OrnActionType::ScreenChangeFilter> {
 public:
  // The look to end on. Default is a real request, not a no-op: its start brings both gray and
  // sepia back to 0.
  ScreenFilterType filterType = ScreenFilterType::Default;
  float duration = 0;
};

class ScreenColorFade : public OrnActionOf<OrnActionType::ScreenColorFade> {
 public:
  ScreenFilter target = ScreenFilter::Screen;
  // Only the end colour is recorded; the colour the fade starts from is not part of the record.
  eng::Color toColor{0, 0, 0, 0};
  float duration = 0;
};

// Has no duration: its start hands both fields to the transition cover and adds no player.
class ScreenTransition : public OrnActionOf<OrnActionType::ScreenTransition> {
 public:
  ScreenTransitionType type = ScreenTransitionType::Top;
  bool isOut = false;
};

class BackGroundColorFade : public OrnActionOf<OrnActionType::BackGroundColorFade> {
 public:
  // An absent name is handled like a background that cannot be found: a warning is logged and
  // nothing fades.
  OptionalText bgAssetName;
  eng::Color toColor{0, 0, 0, 0};
  float duration = 0;
};

class BackGroundCrossFade : public OrnActionOf<OrnActionType::BackGroundCrossFade> {
 public:
  OptionalText fromBgAssetName;
  OptionalText toBgAssetName;
  float duration = 0;
};

class BackGroundPlayTimeline : public OrnActionOf<OrnActionType::BackGroundPlayTimeline> {
 public:
  OptionalText bgAssetName;
};

class CameraShake : public OrnActionOf<OrnActionType::CameraShake> {
 public:
  CameraShakeType shake = CameraShakeType::S;
  float duration = 0;
};

class CharacterSerif : public OrnActionOf<OrnActionType::CharacterSerif> {
 public:
  // Name and tag start present but empty, unlike the texts below. For the name it makes no
  // difference, as the start reads it with value_or(""), but the tag is passed on as it is, so
  // absent and empty stay distinct for SetNameTag.
  OptionalText name = std::string();
  OptionalText tag = std::string();
  bool wink = false;
  CharaFaceType face = CharaFaceType::None;
  CharaDir dir = CharaDir::Left;
  CharaColor color = CharaColor::Default;
  CharaAnimation animation = CharaAnimation::None;
  TalkBubbleType bubble = TalkBubbleType::Default;
  OptionalText effect;
  OptionalText voice;
  OptionalText serif;
};

class CharacterMove : public OrnActionOf<OrnActionType::CharacterMove> {
 public:
  OptionalText name = std::string();
  OptionalText tag = std::string();
  // The start compares with Enter only, so any other value is played as an exit.
  EnterExitType enter = EnterExitType::Enter;
  CharaDir dir = CharaDir::Left;
  CharaPosition position = CharaPosition::Center;
  CharaFaceType face = CharaFaceType::None;
  TalkBubbleType bubble = TalkBubbleType::Default;
  OptionalText effect;
  CharaColor color = CharaColor::Default;
  bool fade = false;
  float duration = 0;
};

class EffectAttack : public OrnActionOf<OrnActionType::EffectAttack> {
 public:
  OptionalText effect;
};

// Needs no fields, since its start does nothing but call Hold.
class SystemWait : public OrnActionOf<OrnActionType::SystemWait> {};

class SystemWaitTime : public OrnActionOf<OrnActionType::SystemWaitTime> {
 public:
  // Used twice by the start, as the value to count up to and as the time to take: 2 gives a
  // counter that runs from 0 to 2 over a duration of 2.
  float duration = 0;
};

// Talk without a speaker on screen: there is no name field, and the start gives the text player a
// null character.
class SystemTalkWindow : public OrnActionOf<OrnActionType::SystemTalkWindow> {
 public:
  OptionalText tag = std::string();
  TalkBubbleType bubble = TalkBubbleType::Default;
  OptionalText effect;
  OptionalText voice;
  OptionalText serif;
};

class SystemJump : public OrnActionOf<OrnActionType::SystemJump> {
 public:
  OptionalText label;
};

class SystemLabel : public OrnActionOf<OrnActionType::SystemLabel> {
 public:
  OptionalText label;
};

class SoundPlayBGM : public OrnActionOf<OrnActionType::SoundPlayBGM> {
 public:
  OptionalText name;
  float duration = 0;
};

class SoundCrossFadeBGM : public OrnActionOf<OrnActionType::SoundCrossFadeBGM> {
 public:
  // An absent name reaches the sound manager as an empty string.
  OptionalText toBgm;
  float duration = 0;
};

class SoundStopBGM : public OrnActionOf<OrnActionType::SoundStopBGM> {
 public:
  float duration = 0;
};

class SoundPlaySE : public OrnActionOf<OrnActionType::SoundPlaySE> {
 public:
  OptionalText name;
};

class SoundPlayVoice : public OrnActionOf<OrnActionType::SoundPlayVoice> {
 public:
  // The sheet name. When it is absent or fails IsPlainName the start plays nothing, whereas an
  // absent voice is passed on as an empty string.
  OptionalText name;
  OptionalText voice;
};

class SoundPlayBattleSE : public OrnActionOf<OrnActionType::SoundPlayBattleSE> {
 public:
  OptionalText name;
};

class SoundPlayStorySE : public OrnActionOf<OrnActionType::SoundPlayStorySE> {
 public:
  OptionalText name;
};

}  // namespace Vantor::Orn
