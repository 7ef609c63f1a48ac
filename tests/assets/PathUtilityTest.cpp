/*
 * Compares the strings that PathUtility builds from ids, names and enum values with literal
 * expected paths; no asset is loaded. One table covers the functions that depend on their
 * arguments alone, while separate tests cover those that also read the static definition or the
 * master data source. Both statics outlive a test, so the fixture puts them back after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataSet.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::PathUtility;
using BG = PathUtility::BackgroundPrefabType;
using Korvet::nsLanguageType;

// One row of the table. The call is stored as a function so that it runs inside the checking loop,
// and a mismatch is reported under the row's description.
struct PathCase {
  const char* what;
  std::function<std::string()> path;
  std::string expected;
};

// Guards the static state of PathUtility. Tests that change definition or masterDataSource must
// use this fixture, or their values leak into tests that run later in the same process.
class PathUtilityTest : public ::testing::Test {
 protected:
  // Remembers whatever value was in force, so the fixture does not depend on a particular default.
  void SetUp() override { saved_ = PathUtility::definition; }
  // GoogleTest calls this after a failed assertion too, so a failing test does not spoil the next
  // one. The source goes back to null, which the master data test relies on for its first check.
  void TearDown() override {
    PathUtility::definition = saved_;
    PathUtility::masterDataSource = nullptr;
  }
  eng::testing::Host host;

 private:
  std::string saved_;
};

// Number widths are minimums, not limits: with four digits 7 becomes 0007, while 12345 stays
// whole. A minus sign goes in front of the padding, so -7 with three digits becomes -007. Text
// given to GetBattleBg is parsed first, with outer blanks ignored, so " 12 " ends in 012 just as
// the number 12 would.
TEST_F(PathUtilityTest, PathsAreBuiltLetterForLetter) {
  // Letter case matters: paths starting with "Local/" keep the caller's case, while many others
  // are lower-cased, sometimes only in part. Values without a path of their own differ by
  // function: backgrounds and factions give an empty string, rankings give the enum name, and a
  // rare sleeve falls back to a default prefab. Some functions ignore their argument, as
  // GetSleeveIconPath does with 123. For story scripts JAPANESE adds no folder, whereas NONE adds
  // "ja".
  const std::vector<PathCase> cases = {
      {"bundle prefab lower-cases", [] { return PathUtility::GetUIPrefabPath("UIHome"); }, "appinterface/prefab/uihome"},
      {"local prefab keeps case", [] { return PathUtility::GetLocalUIPrefabPath("UIHome"); },
       "Local/AppInterFace/Prefab/UIHome"},
      {"tutorial prefab", [] { return PathUtility::GetLocalUIPrefabTutorialPath("UITut"); },
       "Local/Tutorial/Prefabs/UITut"},
      {"parts lower-cased", [] { return PathUtility::GetUIPrefabPartsPath("CommonX"); },
       "appinterface/prefabparts/commonx"},
      {"item icon padded", [] { return PathUtility::GetItemIconPath(7); }, "item_icon_0007"},
      {"item icon never cut", [] { return PathUtility::GetItemIconPath(12345); }, "item_icon_12345"},
      {"sign six digits", [] { return PathUtility::GetUIPrefabSignPath(42); }, "character/sign/prefab/char_sign_000042"},
      {"one argument fills both places", [] { return PathUtility::GetUIPrefabSpecialBgMaterialName(5); },
       "shaderweaver/battle/special/special_bg_005/battle_specialskill_005"},
      {"minion model", [] { return PathUtility::GetMinionModelPath(1001); }, "skelconvert/1001/skel1001"},
      {"skeleton data", [] { return PathUtility::GetMinionModelSkeletonDataAssetPath(1001); },
       "skelconvert/1001/1001_skeletondata"},
      {"negative keeps its sign in front", [] { return PathUtility::GetUIPrefabSkillIconPath(-7); },
       "interface/prefab/itemiconskill-007"},
      {"skill manual keeps case", [] { return PathUtility::GetUIPrefabLoadPath(12); },
       "interface/prefab/ItemSkillManual0012"},
      {"title prefab lower-cased", [] { return PathUtility::GetTitlePrefabPath(3); }, "interface/prefab/itemtitlename3"},
      {"banner lower-cased", [] { return PathUtility::GetBannerPrefab(21); }, "banner/0021/prefabs/uihomebanner"},
      {"story JAPANESE one level", [] { return PathUtility::GetStoryScriptPath(nsLanguageType::JAPANESE, "Chapter01"); },
       "story/script/chapter01"},
      {"story ENGLISH folder", [] { return PathUtility::GetStoryScriptPath(nsLanguageType::ENGLISH, "Chapter01"); },
       "story/script/en/chapter01"},
      {"story NONE gets ja folder", [] { return PathUtility::GetStoryScriptPath(nsLanguageType::NONE, "Chapter01"); },
       "story/script/ja/chapter01"},
      {"background Default empty", [] { return PathUtility::GetBackgroundPrefabPath(BG::Default); }, ""},
      {"background None empty", [] { return PathUtility::GetBackgroundPrefabPath(BG::None); }, ""},
      {"background DeckEdit", [] { return PathUtility::GetBackgroundPrefabPath(BG::DeckEdit); },
       "bg/prefab/deckcustombg"},
      {"background Lobby is the room", [] { return PathUtility::GetBackgroundPrefabPath(BG::Lobby); },
       "bg/prefab/roombg"},
      {"background name", [] { return PathUtility::GetName(BG::DeckEdit); }, "DeckEdit"},
      {"background name outside the table",
       [] { return PathUtility::GetName(static_cast<BG>(42)); }, "42"},
      {"ranking None falls back to its name",
       [] { return PathUtility::GetRankingIconPath(Vantor::RankingType::None); }, "None"},
      {"ranking Max falls back to its name",
       [] { return PathUtility::GetRankingIconPath(Vantor::RankingType::Max); }, "Max"},
      {"ranking entry", [] { return PathUtility::GetRankingIconPath(Vantor::RankingType::OrgWinRate); },
       "UIRanking_MenuItem_Power"},
      {"maintenance OBT", [] { return PathUtility::GetMaintenancePrefab(Vantor::MaintenanceWindowType::OBT); },
       "UIMaintenance_OBT"},
      {"action data lower-cased whole", [] { return PathUtility::GetBattleCardActionDataAssetPath("Card_ABC", true); },
       "battle/ui/actiondata/enemy/card_abc"},
      {"action data player", [] { return PathUtility::GetBattleCardActionDataAssetPath("X", false); },
       "battle/ui/actiondata/player/x"},
      {"rare sleeve fallback",
       [] { return PathUtility::GetUIPrefabRareSleevePath(Vantor::CardListScrollViewItemDataType::Card); },
       "interface/prefab/itemsleeve6001"},
      {"rare sleeve legend",
       [] { return PathUtility::GetUIPrefabRareSleevePath(Vantor::CardListScrollViewItemDataType::Legend); },
       "interface/prefab/itemsleevelegend"},
      {"sleeve icon fixed", [] { return PathUtility::GetSleeveIconPath(123); }, "item_icon_6999"},
      {"title icon fixed", [] { return PathUtility::GetTitleIconPath(-5); }, "item_icon_1999001"},
      {"image id card form fixed", [] { return PathUtility::GetUIPrefabCardPath(77); },
       "character/card/prefab/HD/char_card"},
      {"rare icon", [] { return PathUtility::GeUIRareIconName(Vantor::CardType::SPELL, Vantor::RareType::LEGENDARY); },
       "ui_common_icon_card_rare_spell_4"},
      {"rare icon unknown type", [] { return PathUtility::GeUIRareIconName(Vantor::CardType::UNKNOWN, Vantor::RareType::RARE); },
       ""},
      {"faction image", [] { return PathUtility::GetOrgImagePath(Vantor::Org::RAZEVUR); }, "ui_common_img_influence_viduva"},
      {"faction NONE", [] { return PathUtility::GetOrgImagePath(Vantor::Org::NONE); }, ""},
      {"deck cover", [] { return PathUtility::GetDeckItemCoverPrefabPath(Vantor::Org::NEUTRAL); },
       "appinterface/prefabparts/commoninfluencebgsizes9"},
      {"destroy effect of a spell", [] { return PathUtility::GetEffectTargetDestroy(Vantor::CardType::SPELL); }, ""},
      {"counter shows passive", [] { return PathUtility::GetUITextureSkillTypePath(MasterData::SkillType::Counter); },
       "ui_common_icon_skill_passive"},
      {"none shows active", [] { return PathUtility::GetUITextureSkillTypePath(MasterData::SkillType::None); },
       "ui_common_icon_skill_active"},
      {"premium material", [] { return PathUtility::GetPremiumCardMaterialPath(8); },
       "shaderweaver/special/8/card_special_8"},
      {"special effect two digits", [] { return PathUtility::GetSpecialEffectPath(3); }, "effect/prefab/ultimateeffect03"},
      {"expansion icon", [] { return PathUtility::GetExpansionSelectIcon(2); }, "shop/pack/expansion002/icon/select_icon"},
      {"passport lower-cased", [] { return PathUtility::GetPassportBanner("PassA"); },
       "shop/passport/passa/images/banner"},
      {"battle background by number", [] { return PathUtility::GetBattleBg(4); },
       "battle/field/background/prefabs/background004"},
      {"battle background by text", [] { return PathUtility::GetBattleBg(" 12 "); },
       "battle/field/background/prefabs/background012"},
      {"opponent face", [] { return PathUtility::GetFieldAvatar(true); }, "battle/field/face/prefabs/faceopponent"},
  };
  // EXPECT rather than ASSERT, so one wrong path does not hide the rows after it.
  for (const PathCase& c : cases) EXPECT_EQ(c.path(), c.expected) << c.what;
}

// The definition is looked up on each call and not remembered from the first one: the same id 100
// moves from the texture256 folder to texture512 once the static changes.
TEST_F(PathUtilityTest, CardImageFollowsTheDefinitionAtEachCall) {
  PathUtility::definition = "sd";
  EXPECT_EQ(PathUtility::GetCardImagePath(100), "character/card/texture256/char_card_100");
  PathUtility::definition = "hd";
  EXPECT_EQ(PathUtility::GetCardImagePath(100), "character/card/texture512/char_card_100");
}

// The parser's exceptions pass through GetBattleBg unchanged, so a caller that hands in outside
// text has to deal with two kinds: one for text that is no decimal number and one for a number
// that does not fit.
TEST_F(PathUtilityTest, BattleBackgroundOfANonDecimalTextReachesTheCaller) {
  // The whole text must be a number: "12a" is refused despite its leading digits, "0x10" because
  // hexadecimal is not accepted, and "1 2" because only outer blanks are tolerated.
  for (const char* text : {"", "abc", "12a", "0x10", "1 2", "-"})
    EXPECT_THROW(PathUtility::GetBattleBg(text), std::invalid_argument) << '"' << text << '"';
  // One more than the largest 32-bit signed value, 2147483647, so the digits are valid but the
  // number is out of range.
  EXPECT_THROW(PathUtility::GetBattleBg("2147483648"), std::out_of_range);
  // The smallest 32-bit value is still accepted. It has ten digits, so padding to three adds
  // nothing.
  EXPECT_EQ(PathUtility::GetBattleBg("-2147483648"), "battle/field/background/prefabs/background-2147483648");
}

TEST_F(PathUtilityTest, CardPathReadsTheImageIdFromMasterData) {
  // Static storage lets the lambda below use the data set without capturing it, and keeps the
  // pointer it returns valid after the test body ends.
  static MasterData::MasterDataSet master;
  auto card = std::make_shared<MasterData::MCard>();
  // The id and the image id differ on purpose, so the resulting path shows which of the two was
  // used.
  card->id = 10;
  card->image_id = 5001;
  master.m_card_list = std::vector<std::shared_ptr<MasterData::MCard>>{card};
  // Called once the list is complete, so that the data set is prepared with the card in it.
  master.Setup();

  // No master data, then master data without the card: no path rather than a guess.
  EXPECT_EQ(PathUtility::GetUIPrefabCardPath(10, Vantor::ConstDefines::CardDisplayType::Type_01), "");
  // Installed only now, because the check above needs the source to be null. The cast makes the
  // lambda return a pointer to const.
  PathUtility::masterDataSource = [] { return static_cast<const MasterData::MasterDataSet*>(&master); };
  // The source is present this time, but no card has id 11; the answer is the same empty string.
  EXPECT_EQ(PathUtility::GetUIPrefabCardPath(11, Vantor::ConstDefines::CardDisplayType::Type_01), "");

  PathUtility::definition = "sd";
  // Card 10 leads to image id 5001, and the definition becomes the folder name.
  EXPECT_EQ(PathUtility::GetUIPrefabCardPath(10, Vantor::ConstDefines::CardDisplayType::Type_03),
            "character/card/prefab/sd/char_card_5001");
  PathUtility::definition = "hd";
  // Even the enum's Num value yields a path of the same form, so the display type does not have to
  // be a real type here.
  EXPECT_EQ(PathUtility::GetUIPrefabCardPath(10, Vantor::ConstDefines::CardDisplayType::Num),
            "character/card/prefab/hd/char_card_5001");
}

}  // namespace
