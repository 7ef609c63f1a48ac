#pragma once
// Templates of the story scene objects. The per-name assets (a background, a character's stand, a talk
// effect, a bubble) are bundle template entries naming one of the builders below with their parameters:
//
//   {"builder": "StoryTalkEffect",
//    "params": {"color": {"r": 1, "g": 0.8, "b": 0.2, "a": 1}, "label": "spark", "duration": 0.8, "loop": true}}
//
// Every parameter may be left out (its default stands); unknown keys are skipped; a value of the wrong type,
// or a negative duration, fails the build with the key named, so the entry gives no template.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Math.h"

namespace eng {
class PrefabBuilder;
class PrefabRegistry;
}  // namespace eng

namespace Vantor {

// Builder names.
inline constexpr std::string_view kStoryBackGroundBuilder = "StoryBackGround";
inline constexpr std::string_view kStoryBgStageBuilder = "StoryBgStage";
inline constexpr std::string_view kStoryCharacterBuilder = "StoryCharacter";
inline constexpr std::string_view kStoryTalkEffectBuilder = "StoryTalkEffect";
inline constexpr std::string_view kStoryBubbleBuilder = "StoryBubble";
// The built-in talk character, preloaded by the interpreter.
inline constexpr std::string_view kStoryTalkCharacterPath = "story/character/prefabs/talkcharacter";

// The parameters of a story template entry; which builder reads which:
// - color: the picture's colour ({"r", "g", "b", "a"}, 0 to 1, clamped). StoryBackGround, StoryCharacter,
//   StoryTalkEffect, StoryBubble: the colour painted in the picture (white by default); StoryBgStage: the
//   stage camera's clear colour (black by default).
// - label: a name written over the picture (none by default). StoryBackGround, StoryCharacter,
//   StoryTalkEffect, StoryBubble.
// - duration (seconds, at least 0): StoryTalkEffect: how long a one-shot effect plays (0.5 by default) and its
//   particles' run; StoryBackGround: the length of its timeline (none by default, or at 0).
// - loop: StoryTalkEffect: the effect stays on until stopped, its particles loop; StoryBackGround: the
//   timeline wraps instead of stopping at its end. False by default.
struct StoryTemplateParams {
  std::optional<eng::Color> color;
  std::string label;
  std::optional<float> duration;
  bool loop = false;
  ENG_SETTINGS_FIELDS(StoryTemplateParams, color, label, duration, loop)

  // Throws eng::SettingsError naming the builder and the key.
  static StoryTemplateParams Read(const nlohmann::json& params, std::string_view builder);
};

// The five builders, "story/bg/prefabs/itemstorybgbase" (the stage with its defaults) and the talk character.
void RegisterStorySceneLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
