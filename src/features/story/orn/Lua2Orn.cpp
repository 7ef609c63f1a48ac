/*
 * Connects Lua story scripts with the interpreter that performs them. A script calls methods on
 * the global "player"; nearly all of them pack their arguments into a record and add it to the
 * interpreter, so the order of calls is the order of records and nothing is performed here.
 * BuiltScript prepares the Lua state with the enums, the type and that global, which must be there
 * before script text uses them. The two lookups at the end go the other way and call functions
 * defined in Lua.
 */
#include "features/story/orn/Lua2Orn.h"

#include <cmath>
#include <utility>

#include "core/korvet/Debug.h"
#include "core/korvet/ScriptEnum.h"

namespace Vantor::Orn {

namespace {

// Makes a fresh record for each command. The interpreter receives a shared pointer, so reusing one
// record would let a later command overwrite an earlier one.
template <class R>
std::shared_ptr<R> NewOrnRecord() {
  return std::make_shared<R>();
}

// Calls a global Lua function with one name and turns its first result into text. Each failure
// gives nullopt, with the reason in error.
std::optional<std::string> CallOrnLookup(plat::lua::State& script, const char* function, const std::string& name,
                                      std::string* error) {
  // A caller that doesn't need the reason may pass a null error.
  auto fail = [error](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  plat::lua::Value f = script.Global(function);
  // Tested first so that a script without this function gets a message naming it instead of a
  // failed call.
  if (!f.IsFunction()) return fail(std::string(function) + " is not defined");
  plat::lua::CallResult result = script.Call(f, name);
  if (!result.ok) return fail(result.error.ToString());
  // Must come before front(), which is undefined on an empty list. Further return values are
  // ignored.
  if (result.values.empty()) return fail(std::string(function) + " returned nothing");
  const plat::lua::Value& value = result.values.front();
  if (std::optional<std::string> text = value.AsString()) return text;
  // A result of 12.0 becomes "12", while 12.5, NaN and infinity fall through to the error. Below
  // 1e15 in size every whole double fits a long long exactly, so the cast loses nothing.
  if (std::optional<double> number = value.AsNumber()) {
    // Scripts may answer an id as a number; it names the same asset as its integer text.
    if (std::isfinite(*number) && *number == std::floor(*number) && std::fabs(*number) < 1e15)
      return std::to_string(static_cast<long long>(*number));
  }
  return fail(std::string(function) + " did not return a string");
}

}  // namespace

// Hands the path straight to the interpreter; no record is added for it.
void Lua2Orn::Source(const std::string& incFilePath) { interpreter->Source(incFilePath); }

// The colour is the one the fade ends on; the starting colour isn't part of the record. The fades
// in and out below both go through here.
void Lua2Orn::BackGroundColorFade(const std::string& bg, float r, float g, float b, float a, float duration) {
  // The Orn:: prefix is needed because inside this class the bare name means the method. The same
  // holds for the other records that share their method's name.
  auto record = NewOrnRecord<Orn::BackGroundColorFade>();
  record->bgAssetName = bg;
  record->toColor = {r, g, b, a};
  record->duration = duration;
  interpreter->Add(record);
}

// Ends on white with alpha 1, which is the picture fully visible in its own colours.
void Lua2Orn::BackGroundFadeIn(const std::string& bg, float duration) { BackGroundColorFade(bg, 1, 1, 1, 1, duration); }

// Only the alpha goes to 0; the colour stays white, so the picture turns transparent without
// darkening.
void Lua2Orn::BackGroundFadeOut(const std::string& bg, float duration) { BackGroundColorFade(bg, 1, 1, 1, 0, duration); }

void Lua2Orn::BackGroundPlayTimeline(const std::string& bg) {
  auto record = NewOrnRecord<Orn::BackGroundPlayTimeline>();
  record->bgAssetName = bg;
  interpreter->Add(record);
}

void Lua2Orn::CameraShake(CameraShakeType type, float duration) {
  auto record = NewOrnRecord<Orn::CameraShake>();
  record->shake = type;
  record->duration = duration;
  interpreter->Add(record);
}

// Registered by its member pointer, so scripts pass their arguments in exactly this order. Moving
// a parameter here means changing each script that calls it.
void Lua2Orn::Move(const std::string& name, const std::string& tag, EnterExitType type, CharaDir dir,
                   CharaPosition position, CharaFaceType faceType, TalkBubbleType talkBubbleType,
                   const std::string& effect, CharaColor color, bool fade, float duration) {
  auto record = NewOrnRecord<CharacterMove>();
  record->name = name;
  record->tag = tag;
  record->enter = type;
  record->dir = dir;
  record->position = position;
  record->face = faceType;
  record->bubble = talkBubbleType;
  record->effect = effect;
  record->color = color;
  record->fade = fade;
  record->duration = duration;
  interpreter->Add(record);
}

// Here the face comes before the direction, while Move takes the direction before the face. Keep
// this in mind when copying arguments from one to the other.
void Lua2Orn::Serif(const std::string& name, const std::string& tag, bool wink, CharaAnimation animation,
                    CharaFaceType faceType, CharaDir dir, CharaColor color, TalkBubbleType talkBubbleType,
                    const std::string& effect, const std::string& voice, const std::string& serif) {
  auto record = NewOrnRecord<CharacterSerif>();
  record->name = name;
  record->tag = tag;
  record->wink = wink;
  record->animation = animation;
  record->face = faceType;
  record->dir = dir;
  record->color = color;
  record->bubble = talkBubbleType;
  record->effect = effect;
  record->voice = voice;
  record->serif = serif;
  interpreter->Add(record);
}

void Lua2Orn::Effect(const std::string& effect) {
  auto record = NewOrnRecord<EffectAttack>();
  record->effect = effect;
  interpreter->Add(record);
}

void Lua2Orn::Narration(const std::string& text, bool enableShortcut) {
  auto record = NewOrnRecord<Orn::Narration>();
  record->text = text;
  record->enableShortcut = enableShortcut;
  interpreter->Add(record);
}

// Takes a ScreenFilterType, the kind of filter. The fades below take a ScreenFilter instead, a
// separate enum that says what they act on.
void Lua2Orn::ScreenFilter(ScreenFilterType filter, float duration) {
  auto record = NewOrnRecord<ScreenChangeFilter>();
  record->filterType = filter;
  record->duration = duration;
  interpreter->Add(record);
}

void Lua2Orn::ScreenColorFade(Orn::ScreenFilter target, float r, float g, float b, float a, float duration) {
  auto record = NewOrnRecord<Orn::ScreenColorFade>();
  record->target = target;
  record->toColor = {r, g, b, a};
  record->duration = duration;
  interpreter->Add(record);
}

// The alpha runs opposite to the background fades: fading the screen in ends on transparent black,
// alpha 0, whereas a background fades in to alpha 1.
void Lua2Orn::ScreenFadeIn(Orn::ScreenFilter target, float duration) { ScreenColorFade(target, 0, 0, 0, 0, duration); }

// Ends on opaque black, alpha 1, covering the target.
void Lua2Orn::ScreenFadeOut(Orn::ScreenFilter target, float duration) { ScreenColorFade(target, 0, 0, 0, 1, duration); }

// In and out share one record type; isOut alone tells them apart.
void Lua2Orn::ScreenTransitionIn(ScreenTransitionType type) {
  auto record = NewOrnRecord<ScreenTransition>();
  record->type = type;
  record->isOut = false;
  interpreter->Add(record);
}

void Lua2Orn::ScreenTransitionOut(ScreenTransitionType type) {
  auto record = NewOrnRecord<ScreenTransition>();
  record->type = type;
  record->isOut = true;
  interpreter->Add(record);
}

void Lua2Orn::CrossFadeBGM(const std::string& bgm, float duration) {
  auto record = NewOrnRecord<SoundCrossFadeBGM>();
  record->toBgm = bgm;
  record->duration = duration;
  interpreter->Add(record);
}

void Lua2Orn::PlayBGM(const std::string& bgm, float duration) {
  auto record = NewOrnRecord<SoundPlayBGM>();
  record->name = bgm;
  record->duration = duration;
  interpreter->Add(record);
}

// The three sound effect commands carry just a name, so the record type is what tells the
// interpreter which kind was asked for.
void Lua2Orn::PlaySE(const std::string& se) {
  auto record = NewOrnRecord<SoundPlaySE>();
  record->name = se;
  interpreter->Add(record);
}

void Lua2Orn::PlayBattleSE(const std::string& se) {
  auto record = NewOrnRecord<SoundPlayBattleSE>();
  record->name = se;
  interpreter->Add(record);
}

void Lua2Orn::PlayStorySE(const std::string& se) {
  auto record = NewOrnRecord<SoundPlayStorySE>();
  record->name = se;
  interpreter->Add(record);
}

void Lua2Orn::PlayVoice(const std::string& name, const std::string& voice) {
  auto record = NewOrnRecord<SoundPlayVoice>();
  record->name = name;
  record->voice = voice;
  interpreter->Add(record);
}

void Lua2Orn::StopBGM(float duration) {
  auto record = NewOrnRecord<SoundStopBGM>();
  record->duration = duration;
  interpreter->Add(record);
}

// Unlike Serif this takes no character name, face or animation: the record holds only the tag, the
// bubble, the effect, the voice and the line.
void Lua2Orn::Talk(const std::string& tag, TalkBubbleType talkBubbleType, const std::string& effect,
                   const std::string& voice, const std::string& serif) {
  auto record = NewOrnRecord<SystemTalkWindow>();
  record->tag = tag;
  record->bubble = talkBubbleType;
  record->effect = effect;
  record->voice = voice;
  record->serif = serif;
  interpreter->Add(record);
}

// Carries no data at all, so a wait of a given length needs WaitTime.
void Lua2Orn::Wait() { interpreter->Add(NewOrnRecord<SystemWait>()); }

void Lua2Orn::WaitTime(float duration) {
  auto record = NewOrnRecord<SystemWaitTime>();
  record->duration = duration;
  interpreter->Add(record);
}

void Lua2Orn::Title(const std::string& national, Emblem emblem, const std::string& section, const std::string& title,
                    const std::string& region) {
  auto record = NewOrnRecord<Orn::Title>();
  record->national = national;
  record->emblem = emblem;
  record->section = section;
  record->title = title;
  record->region = region;
  interpreter->Add(record);
}

// Logs at the moment the script makes the call and adds no record, so the message can appear
// before the commands written ahead of it have been performed.
void Lua2Orn::Console(const std::string& text) { Debug::Log(text); }

// Returns a state that is ready for script text but has run none yet. The caller owns the script
// and, with it, the Lua state and the player object.
std::unique_ptr<OrnScript> Utility::BuiltScript(IOrnInterpreter& interpreter, plat::lua::Limits limits) {
  std::unique_ptr<OrnScript> script(new OrnScript(interpreter, limits));
  plat::lua::State& lua = script->m_State;
  // The strings are the names scripts use. Renaming a C++ enum leaves scripts working as long as
  // its string here stays the same.
  lua.RegisterEnum("CameraShakeType", ScriptEnumMembers<CameraShakeType>());
  lua.RegisterEnum("EnterExitType", ScriptEnumMembers<EnterExitType>());
  lua.RegisterEnum("CharaDir", ScriptEnumMembers<CharaDir>());
  lua.RegisterEnum("CharaPosition", ScriptEnumMembers<CharaPosition>());
  lua.RegisterEnum("CharaFaceType", ScriptEnumMembers<CharaFaceType>());
  lua.RegisterEnum("CharaColor", ScriptEnumMembers<CharaColor>());
  lua.RegisterEnum("CharaAnimation", ScriptEnumMembers<CharaAnimation>());
  lua.RegisterEnum("TalkBubbleType", ScriptEnumMembers<TalkBubbleType>());
  lua.RegisterEnum("ScreenFilterType", ScriptEnumMembers<ScreenFilterType>());
  lua.RegisterEnum("ScreenFilter", ScriptEnumMembers<Orn::ScreenFilter>());
  lua.RegisterEnum("Emblem", ScriptEnumMembers<Emblem>());
  lua.RegisterEnum("ScreenTransitionType", ScriptEnumMembers<ScreenTransitionType>());
  using P = Lua2Orn;
  // A new command needs an entry here as well as its method, or scripts can't call it. The names
  // are matched as text, so a changed string breaks the scripts that use it.
  lua.RegisterType<P>("Lua2Orn")
      .Method("Source", &P::Source)
      .Method("BackGroundColorFade", &P::BackGroundColorFade)
      .Method("BackGroundFadeIn", &P::BackGroundFadeIn)
      .Method("BackGroundFadeOut", &P::BackGroundFadeOut)
      .Method("BackGroundPlayTimeline", &P::BackGroundPlayTimeline)
      .Method("CameraShake", &P::CameraShake)
      .Method("Move", &P::Move)
      .Method("Serif", &P::Serif)
      .Method("Effect", &P::Effect)
      .Method("Narration", &P::Narration)
      .Method("ScreenFilter", &P::ScreenFilter)
      .Method("ScreenColorFade", &P::ScreenColorFade)
      .Method("ScreenFadeIn", &P::ScreenFadeIn)
      .Method("ScreenFadeOut", &P::ScreenFadeOut)
      .Method("ScreenTransitionIn", &P::ScreenTransitionIn)
      .Method("ScreenTransitionOut", &P::ScreenTransitionOut)
      .Method("CrossFadeBGM", &P::CrossFadeBGM)
      .Method("PlayBGM", &P::PlayBGM)
      .Method("PlaySE", &P::PlaySE)
      .Method("PlayBattleSE", &P::PlayBattleSE)
      .Method("PlayStorySE", &P::PlayStorySE)
      .Method("PlayVoice", &P::PlayVoice)
      .Method("StopBGM", &P::StopBGM)
      .Method("Talk", &P::Talk)
      .Method("Wait", &P::Wait)
      .Method("WaitTime", &P::WaitTime)
      .Method("Title", &P::Title)
      .Method("Console", &P::Console);
  // The global points at the member inside the script object. That object lives on the heap, so
  // passing the unique_ptr on doesn't move it, but the pointer is good only as long as the script
  // exists.
  lua.SetGlobalObject("player", &script->m_Player);
  return script;
}

// Relies on the script defining EffectNameToId; without it the result is nullopt and error says
// that it is not defined.
std::optional<std::string> Utility::GetEffectIdFromName(plat::lua::State& script, const std::string& name,
                                                        std::string* error) {
  return CallOrnLookup(script, "EffectNameToId", name, error);
}

// Follows the same rules as the effect lookup, so a function that answers with a whole number is
// accepted here too.
std::optional<std::string> Utility::GetCharacterAssetNameFromName(plat::lua::State& script, const std::string& name,
                                                                  std::string* error) {
  return CallOrnLookup(script, "CharacterNameToAssetName", name, error);
}

}  // namespace Vantor::Orn
