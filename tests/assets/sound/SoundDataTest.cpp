/*
 * Checks the plain data behind the sound system: version numbers, the settings asset read from
 * JSON, and the tables that map between names and enum values. Bad input mostly ends in a fallback
 * value, sometimes with a logged error, while an unknown player type in the settings throws. No
 * sound is played here; a host is created just where the log has to be read.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "assets/PlayBasicSEType.h"
#include "assets/sound/PlaySoundCueSheetType.h"
#include "assets/sound/SoundDataAsset.h"
#include "platform/engine/assets/Resources.h"
#include "platform/testing/Host.h"

using Vantor::SoundData;
using Vantor::SoundDataAsset;
using Vantor::SoundPlayerType;
using Vantor::SoundPlayerTypeExtension;
using Vantor::SoundVersion;

namespace {

// A failed parse is recorded against the test but does not end it, so the caller then goes on with
// a default version.
SoundVersion V(const std::string& text) {
  SoundVersion v;
  EXPECT_TRUE(SoundVersion::TryParse(text, v)) << text;
  return v;
}

}  // namespace

TEST(SoundVersion, UnparsableTextReadsOnePointZeroAndIsRewritten) {
  // The list marks out the accepted form: two to four unsigned numbers separated by single dots.
  // One part, five parts, an empty part, a sign, a letter or a leading space all fail.
  const char* bad[] = {"abc", "", "1", "1.", ".1", "1..0", "1.0.0.0.0", "1.-1", "1.0a", " 1.0", "v1.0"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    SoundData data;
    data.m_Version = text;
    // Reading the version is what rewrites m_Version, so this call has to come before the check of
    // the text.
    EXPECT_EQ(data.version(), SoundVersion(1, 0));
    EXPECT_EQ(data.m_Version, "1.0");
    SoundDataAsset asset;
    asset.m_Version = text;
    EXPECT_EQ(asset.version().ToString(), "1.0");
    EXPECT_EQ(asset.m_Version, "1.0");
  }
}

TEST(SoundVersion, ParsedTextStaysAsWritten) {
  // The number of parts is kept: 1.0 and 1.0.0 print differently and, as the comparison test
  // shows, are not equal.
  for (const char* text : {"1.0", "1.0.0", "2.10.3.4", "0.0"}) {
    SoundData data;
    data.m_Version = text;
    EXPECT_EQ(data.version().ToString(), text);
    EXPECT_EQ(data.m_Version, text);
  }
  SoundData data;
  data.setVersion(V("3.2.1"));
  EXPECT_EQ(data.m_Version, "3.2.1");
}

TEST(SoundVersion, ComparesPartByPartWithAMissingPartLower) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // sign of a - b
  };
  // Parts compare as numbers, so 1.10 is above 1.9 although it sorts lower as text. A missing part
  // ranks below a written zero, which puts 1.5 under 1.5.0.0.
  const Case cases[] = {
      {"1.0", "1.0.0", -1}, {"1.0.0", "1.0.1", -1}, {"1.0.2", "1.0.1", 1}, {"1.0.1", "1.0.1", 0},
      {"2.0", "1.5", 1},    {"1.10", "1.9", 1},     {"1.0.0.0", "1.0.0", 1}, {"1.5", "1.5.0.0", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    const auto cmp = V(c.a) <=> V(c.b);
    EXPECT_EQ(cmp < 0, c.order < 0);
    EXPECT_EQ(cmp == 0, c.order == 0);
    EXPECT_EQ(cmp > 0, c.order > 0);
  }
}

TEST(SoundDataAsset, ReadsFromSettingsWithDefaults) {
  const auto asset = eng::ReadSettings<SoundDataAsset>(
      R"({"m_TargetDir": "out", "m_AcfFilePath": "a.acf", "m_AcfFileHash": "h",
          "m_Collections": [{"m_SoundPlayerType": "BGM", "m_CueSheetName": "B", "m_AcbFilePath": "b.acb"},
                            {"m_CueSheetName": "S", "m_Version": "1.2"}]})",
      "SoundDataAsset.json");
  EXPECT_EQ(asset.targetDir(), "out");
  // An absent version reads 1.0.0, which differs from the 1.0 that replaces unparsable text and
  // ranks above it.
  EXPECT_EQ(asset.m_Version, "1.0.0");
  EXPECT_EQ(asset.acfFilePath(), "a.acf");
  ASSERT_EQ(asset.collections().size(), 2u);
  EXPECT_EQ(asset.collections()[0].soundPlayerType(), SoundPlayerType::BGM);
  EXPECT_EQ(asset.collections()[0].version().ToString(), "1.0.0");
  // A missing player type means SE, but an unknown name such as MUSIC below is refused with an
  // exception.
  EXPECT_EQ(asset.collections()[1].soundPlayerType(), SoundPlayerType::SE);
  EXPECT_EQ(asset.collections()[1].acbFilePath(), "");
  EXPECT_THROW(eng::ReadSettings<SoundDataAsset>(R"({"m_Collections": [{"m_SoundPlayerType": "MUSIC"}]})", "x.json"),
               eng::SettingsError);
}

TEST(SoundPlayerTypeExtension, ToEnumAndPerhaps) {
  eng::testing::Host host;
  struct Case {
    const char* text;
    SoundPlayerType toEnum;
    bool missing;
    SoundPlayerType perhaps;
  };
  // ToEnum needs the whole name, in any case, and otherwise logs an error and returns SE. Perhaps
  // also accepts a name inside longer text: Voice_Chara01 gives VOICE, and bgm_se_mix gives BGM
  // although it contains SE too.
  const Case cases[] = {
      {"voice", SoundPlayerType::VOICE, false, SoundPlayerType::VOICE},
      {"Bgm", SoundPlayerType::BGM, false, SoundPlayerType::BGM},
      {"SE", SoundPlayerType::SE, false, SoundPlayerType::SE},
      {"music", SoundPlayerType::SE, true, SoundPlayerType::SE},
      {"Voice_Chara01", SoundPlayerType::SE, true, SoundPlayerType::VOICE},
      {"bgm_se_mix", SoundPlayerType::SE, true, SoundPlayerType::BGM},
      {"", SoundPlayerType::SE, true, SoundPlayerType::SE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    host.log().Clear();
    EXPECT_EQ(SoundPlayerTypeExtension::ToEnum(c.text), c.toEnum);
    // The logged key is the upper-cased text, so the expected message is built the same way.
    std::string upper = c.text;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(host.log().Count("キーが見つかりませんでした " + upper, eng::LogType::Error), c.missing ? 1u : 0u);
    EXPECT_EQ(SoundPlayerTypeExtension::Perhaps(c.text), c.perhaps);
  }
}

TEST(SoundNameTables, CueSheetTypeAndBasicSE) {
  using Vantor::PlaySoundCueSheetType;
  EXPECT_EQ(Vantor::PlaySoundCueSheetTypeExtension::GetName(PlaySoundCueSheetType::SE), "SE");
  // BATTLE and SPECIAL are real values without a sheet name, and they give the same empty string
  // as the undefined value 7.
  EXPECT_EQ(Vantor::PlaySoundCueSheetTypeExtension::GetName(PlaySoundCueSheetType::BATTLE), "");
  EXPECT_EQ(Vantor::PlaySoundCueSheetTypeExtension::GetName(PlaySoundCueSheetType::SPECIAL), "");
  EXPECT_EQ(Vantor::PlaySoundCueSheetTypeExtension::GetName(static_cast<PlaySoundCueSheetType>(7)), "");
  EXPECT_EQ(Vantor::PlayBasicSETypeExtension::GetName(Vantor::PlayBasicSEType::HomeMenuCancel), "HomeMenuCancel");
  EXPECT_EQ(Vantor::PlayBasicSETypeExtension::GetName(static_cast<Vantor::PlayBasicSEType>(1012)), "");
}
