#pragma once

#include <cstdint>

#include "core/korvet/FieldTable.h"

namespace Vantor::PlayerLocalData {

// The device-side sound settings; volumes are percentages, each player gets master x own volume.
struct SoundConfig {
  bool enable = true;
  int32_t masterVolume = 80;
  int32_t bgmVolume = 65;
  int32_t seVolume = 65;
  int32_t voiceVolume = 70;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<SoundConfig>(Field("enable", &SoundConfig::enable),
                                   Field("masterVolume", &SoundConfig::masterVolume),
                                   Field("bgmVolume", &SoundConfig::bgmVolume),
                                   Field("seVolume", &SoundConfig::seVolume),
                                   Field("voiceVolume", &SoundConfig::voiceVolume));
  }

  static SoundConfig Build() { return SoundConfig{}; }
  // The stored record, or the defaults when none is stored or it is unreadable.
  static SoundConfig Load();
  // Stores the record under "SOUND_CONFIG" and flushes the store.
  void Save() const;
  bool operator==(const SoundConfig&) const = default;
};

}  // namespace Vantor::PlayerLocalData
