#pragma once
// The voice lines of units and avatars: cue names, priorities, loading a voice bank and playing a line.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/rules/ActorVoiceType.h"

namespace MasterData {
struct MCard;
struct MAvatar;
}  // namespace MasterData

namespace Vantor {

class ICard;
class IManagedResourceUser;
class ManagedVoice;
class SoundPlayBack;

class ActorVoiceExtension {
 public:
  // The cue name; empty for a value outside the enumeration.
  static const std::string& GetName(ActorVoiceType type);
  // 0 for a value outside the enumeration.
  static int32_t GetPriority(ActorVoiceType type);

  // Loads the bank of a voice id into `voice` on behalf of `user`: sheet "Voice{0}" from "Voice{0}.acb";
  // `onLoad` runs once it has loaded.
  static void LoadAsync(ManagedVoice& voice, IManagedResourceUser& user, const MasterData::MCard& card,
                        std::function<void()> onLoad);
  static void LoadAsync(ManagedVoice& voice, IManagedResourceUser& user, const ICard& card,
                        std::function<void()> onLoad);
  static void LoadAsync(ManagedVoice& voice, IManagedResourceUser& user, const MasterData::MAvatar& avatar,
                        std::function<void()> onLoad);

  // Nothing until the bank has loaded: the line is lost, not deferred.
  static void Play(ManagedVoice& voice, ActorVoiceType type);
  // The playback; none while the bank loads or when voices are not allowed.
  static std::shared_ptr<SoundPlayBack> PlayEx(ManagedVoice& voice, ActorVoiceType type);

  // A voice player's line over the one it plays: while `playBack` still plays, only a strictly higher
  // priority than `playing` goes through, and stops it; an equal or lower one is dropped (false). A line
  // that goes through is played and kept in `playing` and `playBack`.
  static bool PlayOver(ManagedVoice& voice, ActorVoiceType type, ActorVoiceType& playing,
                       std::shared_ptr<SoundPlayBack>& playBack);

 private:
  static void LoadVoiceId(ManagedVoice& voice, IManagedResourceUser& user, int32_t voiceId,
                          std::function<void()> onLoad);
};

}  // namespace Vantor
