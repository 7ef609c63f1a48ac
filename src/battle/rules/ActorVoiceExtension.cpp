/*
 * Maps voice line types to cue names and priorities, and loads and plays the lines through a
 * ManagedVoice. The lookup tables are built from the enumeration's name table and afterwards only
 * read. The LoadAsync overloads differ in where the voice id comes from and meet in LoadVoiceId.
 * Play and PlayEx test that loading is done before they ask for a cue.
 */
#include "battle/rules/ActorVoiceExtension.h"

#include <unordered_map>
#include <utility>

#include "assets/ManagedVoice.h"
#include "assets/sound/SoundPlayBack.h"
#include "data/master/ICard.h"
#include "data/master/MCard.h"
#include "data/master/ProfileRecords.h"

namespace Vantor {

namespace {

struct VoiceTables {
  std::unordered_map<int32_t, std::string> voiceDict;
  std::unordered_map<int32_t, int32_t> voicePrioDict;

  VoiceTables() {
    // Indexed by the enumeration's value, so the order must follow ActorVoiceType and a new value
    // needs an entry here: Summon (0) gets 10000, Unique1 (15) gets 10001 and Unique9 (23) gets
    // 10009.
    static constexpr int32_t kPriorities[] = {10000, 4000, 7000, 8000, 8001, 8002, 8003, 8004, 10000, 11000, 6000, 6001,
                                              6002,  9000, 11000, 10001, 10002, 10003, 10004, 10005, 10006, 10007,
                                              10008, 10009};
    for (const auto& entry : NameTable(ActorVoiceType::Summon)) {
      const auto key = static_cast<int32_t>(entry.value);
      voiceDict.emplace(key, std::string(entry.name));
      voicePrioDict.emplace(key, kPriorities[key]);
    }
  }
};

const VoiceTables& Tables() {
  // Built on the first call and shared by the later ones.
  static const VoiceTables tables;
  return tables;
}

}  // namespace

const std::string& ActorVoiceExtension::GetName(ActorVoiceType type) {
  static const std::string none;
  const auto& dict = Tables().voiceDict;
  const auto it = dict.find(static_cast<int32_t>(type));
  return it == dict.end() ? none : it->second;
}

int32_t ActorVoiceExtension::GetPriority(ActorVoiceType type) {
  const auto& dict = Tables().voicePrioDict;
  const auto it = dict.find(static_cast<int32_t>(type));
  return it == dict.end() ? 0 : it->second;
}

void ActorVoiceExtension::LoadVoiceId(ManagedVoice& voice, IManagedResourceUser& user, int32_t voiceId,
                                      std::function<void()> onLoad) {
  voice.LoadAsync(user, Korvet::Format("Voice{0}", voiceId), Korvet::Format("Voice{0}.acb", voiceId),
                  std::move(onLoad));
}

void ActorVoiceExtension::LoadAsync(ManagedVoice& voice, IManagedResourceUser& user, const MasterData::MCard& card,
                                    std::function<void()> onLoad) {
  LoadVoiceId(voice, user, card.voice_id, std::move(onLoad));
}

void ActorVoiceExtension::LoadAsync(ManagedVoice& voice, IManagedResourceUser& user, const ICard& card,
                                    std::function<void()> onLoad) {
  LoadVoiceId(voice, user, card.GetVoiceId(), std::move(onLoad));
}

void ActorVoiceExtension::LoadAsync(ManagedVoice& voice, IManagedResourceUser& user,
                                    const MasterData::MAvatar& avatar, std::function<void()> onLoad) {
  LoadVoiceId(voice, user, avatar.voice_id, std::move(onLoad));
}

void ActorVoiceExtension::Play(ManagedVoice& voice, ActorVoiceType type) {
  if (voice.IsLoadingDone()) voice.Play(GetName(type));
}

std::shared_ptr<SoundPlayBack> ActorVoiceExtension::PlayEx(ManagedVoice& voice, ActorVoiceType type) {
  return voice.IsLoadingDone() ? voice.PlayEx(GetName(type)) : nullptr;
}

// With Attack (7000) playing, Damage (6000) is refused, while Retreat (10000) stops it and plays.
// True means the line was not outranked, not that it is heard: before the bank has loaded,
// playBack ends up null and the next line passes without a comparison.
bool ActorVoiceExtension::PlayOver(ManagedVoice& voice, ActorVoiceType type, ActorVoiceType& playing,
                                   std::shared_ptr<SoundPlayBack>& playBack) {
  if (playBack && playBack->IsPlaying()) {
    if (GetPriority(type) <= GetPriority(playing)) return false;
    playBack->Stop();
  }
  playBack = PlayEx(voice, type);
  playing = type;
  return true;
}

}  // namespace Vantor
