#pragma once
// The sound settings asset: which global settings file and which cue sheets a sound folder holds, with
// their versions. The shipped one is "Local/Sound/SoundDataAsset"; a downloaded one comes in a bundle as
// "sound/sounddataasset".

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Settings.h"

namespace Vantor {

enum class SoundPlayerType : int32_t { BGM = 0, SE = 100, VOICE = 200 };
ENG_SETTINGS_ENUM(SoundPlayerType, {SoundPlayerType::BGM, "BGM"}, {SoundPlayerType::SE, "SE"},
                  {SoundPlayerType::VOICE, "VOICE"})

// A dotted version of two to four parts. Parts compare from the left; a missing part is lower than any
// present one (1.0 < 1.0.0).
class SoundVersion {
 public:
  SoundVersion() = default;
  SoundVersion(int major, int minor) : parts_{major, minor, -1, -1} {}
  // False for anything but two to four dot-separated non-negative integers.
  static bool TryParse(std::string_view text, SoundVersion& out);
  std::string ToString() const;
  int part(int i) const { return parts_[static_cast<size_t>(i)]; }

  friend auto operator<=>(const SoundVersion&, const SoundVersion&) = default;

 private:
  std::array<int, 4> parts_{1, 0, -1, -1};
};

// Reads the version text; one that does not parse is version 1.0 and is rewritten "1.0".
SoundVersion ReadSoundVersion(std::string& text);

struct SoundData {
  // Mutable: reading an unparsable version rewrites it, also on a shared, loaded asset.
  mutable std::string m_Version = "1.0.0";
  SoundPlayerType m_SoundPlayerType = SoundPlayerType::SE;
  std::string m_CueSheetName;
  std::string m_AcbFilePath;
  std::string m_AcbFileHash;
  std::string m_AwbFilePath;
  std::string m_AwbFileHash;

  SoundVersion version() const { return ReadSoundVersion(m_Version); }
  void setVersion(const SoundVersion& v) { m_Version = v.ToString(); }
  SoundPlayerType soundPlayerType() const { return m_SoundPlayerType; }
  const std::string& cueSheetName() const { return m_CueSheetName; }
  const std::string& acbFilePath() const { return m_AcbFilePath; }
  const std::string& acbFileHash() const { return m_AcbFileHash; }
  const std::string& awbFilePath() const { return m_AwbFilePath; }
  const std::string& awbFileHash() const { return m_AwbFileHash; }

  ENG_SETTINGS_FIELDS(SoundData, m_Version, m_SoundPlayerType, m_CueSheetName, m_AcbFilePath, m_AcbFileHash,
                      m_AwbFilePath, m_AwbFileHash)
};

struct SoundDataAsset {
  using SoundData = Vantor::SoundData;

  std::string m_TargetDir;
  // Mutable: reading an unparsable version rewrites it, also on a shared, loaded asset.
  mutable std::string m_Version = "1.0.0";
  std::string m_AcfFilePath;
  std::string m_AcfFileHash;
  std::vector<SoundData> m_Collections;

  SoundVersion version() const { return ReadSoundVersion(m_Version); }
  void setVersion(const SoundVersion& v) { m_Version = v.ToString(); }
  const std::string& targetDir() const { return m_TargetDir; }
  const std::string& acfFilePath() const { return m_AcfFilePath; }
  const std::string& acfFileHash() const { return m_AcfFileHash; }
  const std::vector<SoundData>& collections() const { return m_Collections; }
  std::vector<SoundData>& collections() { return m_Collections; }

  ENG_SETTINGS_FIELDS(SoundDataAsset, m_TargetDir, m_Version, m_AcfFilePath, m_AcfFileHash, m_Collections)
};

struct SoundPlayerTypeExtension {
  // The names in map order: BGM, SE, VOICE.
  static const std::vector<std::pair<std::string, SoundPlayerType>>& toEnum();
  // Upper-cased lookup; a missing name logs "キーが見つかりませんでした {0}" and gives SE.
  static SoundPlayerType ToEnum(std::string_view text);
  // The first type whose lower-cased name occurs in the lower-cased text; SE when none does.
  static SoundPlayerType Perhaps(std::string_view text);
};

}  // namespace Vantor
