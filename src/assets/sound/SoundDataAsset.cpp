/*
 * Parses and prints dotted sound versions and maps text to sound player types. Version parsing is
 * strict, with ReadSoundVersion supplying 1.0 for text that fails; type lookup comes as an exact
 * match that logs a miss and a looser substring match that does not, both falling back to SE.
 */
#include "assets/sound/SoundDataAsset.h"

#include <algorithm>
#include <cctype>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(SoundData)
ENG_SETTINGS_READER(SoundDataAsset)

namespace {

std::string Cased(std::string_view text, bool upper) {
  std::string out(text);
  // The cast to unsigned char is needed because toupper and tolower are undefined for negative
  // values other than EOF.
  for (char& c : out)
    c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool SoundVersion::TryParse(std::string_view text, SoundVersion& out) {
  // -1 marks a part that was not given, so "1.2" stays distinct from "1.2.0".
  std::array<int, 4> parts{-1, -1, -1, -1};
  size_t count = 0;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string_view piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Nine digits at most keep the value within int. An empty piece rejects "1..2" and "1.", and
    // the count check rejects a fifth part.
    if (piece.empty() || piece.size() > 9 || count == parts.size()) return false;
    int value = 0;
    for (char c : piece) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    parts[count++] = value;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (count < 2) return false;
  // Assigned only after all checks, so a failed parse leaves out untouched.
  out.parts_ = parts;
  return true;
}

std::string SoundVersion::ToString() const {
  std::string text;
  for (int p : parts_) {
    if (p < 0) break;
    if (!text.empty()) text += '.';
    text += std::to_string(p);
  }
  return text;
}

SoundVersion ReadSoundVersion(std::string& text) {
  SoundVersion v;
  if (SoundVersion::TryParse(text, v)) return v;
  v = SoundVersion(1, 0);
  // The caller's text is rewritten too, so "abc" becomes "1.0" and agrees with the returned
  // version.
  text = v.ToString();
  return v;
}

const std::vector<std::pair<std::string, SoundPlayerType>>& SoundPlayerTypeExtension::toEnum() {
  static const std::vector<std::pair<std::string, SoundPlayerType>> map = {
      {"BGM", SoundPlayerType::BGM}, {"SE", SoundPlayerType::SE}, {"VOICE", SoundPlayerType::VOICE}};
  return map;
}

SoundPlayerType SoundPlayerTypeExtension::ToEnum(std::string_view text) {
  const std::string key = Cased(text, true);
  for (const auto& [name, type] : toEnum())
    if (name == key) return type;
  Debug::LogError(Korvet::Format("キーが見つかりませんでした {0}", key));
  return SoundPlayerType::SE;
}

SoundPlayerType SoundPlayerTypeExtension::Perhaps(std::string_view text) {
  const std::string lower = Cased(text, false);
  // The first name found in table order wins: "voice_se" gives SE, since SE is tried before VOICE.
  for (const auto& [name, type] : toEnum())
    if (lower.find(Cased(name, false)) != std::string::npos) return type;
  return SoundPlayerType::SE;
}

}  // namespace Vantor
