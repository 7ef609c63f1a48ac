/*
 * Numbers the voice lines and ties each number to the name its cue is played by. The numbers are
 * more than labels: ActorVoiceExtension uses them as indexes into its priority list, and
 * ActorVoiceSpecialPatternList computes the unique ones by arithmetic.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The voice lines of a unit or an avatar; the cue of each is its name.
enum class ActorVoiceType : int32_t {
  Summon = 0,
  Idle = 1,
  Attack = 2,
  Skill_Support = 3,
  Skill_Disturbe = 4,
  Skill_Damage = 5,
  Skill_Original = 6,
  Skill_Ambush = 7,
  Retreat = 8,
  Win = 9,
  Damage = 10,
  Damage2 = 11,
  Damage3 = 12,
  Special = 13,
  Surrender = 14,
  // The unique lines must stay consecutive from 15, because a pattern's voice id of 1 to 9 is
  // turned into one of them by adding 14.
  Unique1 = 15,
  Unique2 = 16,
  Unique3 = 17,
  Unique4 = 18,
  Unique5 = 19,
  Unique6 = 20,
  Unique7 = 21,
  Unique8 = 22,
  Unique9 = 23,
};
// A value missing here would get an empty cue name and priority 0, as the voice tables are filled
// from this list.
KORVET_ENUM_NAMES(ActorVoiceType, {ActorVoiceType::Summon, "Summon"}, {ActorVoiceType::Idle, "Idle"},
                  {ActorVoiceType::Attack, "Attack"}, {ActorVoiceType::Skill_Support, "Skill_Support"},
                  {ActorVoiceType::Skill_Disturbe, "Skill_Disturbe"}, {ActorVoiceType::Skill_Damage, "Skill_Damage"},
                  {ActorVoiceType::Skill_Original, "Skill_Original"}, {ActorVoiceType::Skill_Ambush, "Skill_Ambush"},
                  {ActorVoiceType::Retreat, "Retreat"}, {ActorVoiceType::Win, "Win"},
                  {ActorVoiceType::Damage, "Damage"}, {ActorVoiceType::Damage2, "Damage2"},
                  {ActorVoiceType::Damage3, "Damage3"}, {ActorVoiceType::Special, "Special"},
                  {ActorVoiceType::Surrender, "Surrender"}, {ActorVoiceType::Unique1, "Unique1"},
                  {ActorVoiceType::Unique2, "Unique2"}, {ActorVoiceType::Unique3, "Unique3"},
                  {ActorVoiceType::Unique4, "Unique4"}, {ActorVoiceType::Unique5, "Unique5"},
                  {ActorVoiceType::Unique6, "Unique6"}, {ActorVoiceType::Unique7, "Unique7"},
                  {ActorVoiceType::Unique8, "Unique8"}, {ActorVoiceType::Unique9, "Unique9"})

}  // namespace Vantor
