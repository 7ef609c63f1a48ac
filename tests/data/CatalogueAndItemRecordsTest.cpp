/*
 * Checks master rows in two ways: name search, atlas path and brace handling run on records filled
 * in by hand, while ids and text forms come from sample rows fetched with LoadRecordRow and
 * decoded with ReadRow. Text fields are optional, so the tables treat absent, empty and filled
 * values as separate inputs and pin what each yields.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/RecordFixture.h"
#include "data/master/CardCatalogue.h"
#include "data/master/MItem.h"
#include "data/master/MMessage.h"
#include "data/master/ProfileRecords.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

TEST(CatalogueAndItemRecordsTest, IllustratorNameSearch) {
  struct Case {
    const char* what;
    std::optional<std::string> name, name_en;
    const char* text;
    bool found;
  };
  // The search is a case-sensitive substring match over both names, so "Yamada" is found and
  // "yamada" is not. An absent or empty name does not stop the other one from being searched.
  const std::vector<Case> cases = {
      {"in name", "山田太郎", "Taro Yamada", "山田", true},
      {"only in English name", "山田太郎", "Taro Yamada", "Yamada", true},
      {"case differs", "山田太郎", "Taro Yamada", "yamada", false},
      {"nowhere", "山田太郎", "Taro Yamada", "Suzuki", false},
      {"empty name, English name", "", "Taro Yamada", "Taro", true},
      {"absent name, English name", std::nullopt, "Taro Yamada", "Taro", true},
      {"both empty", "", "", "", false},
      {"both absent", std::nullopt, std::nullopt, "Taro", false},
  };
  for (const Case& c : cases) {
    // A fresh record per case keeps a name set by one case from satisfying the next.
    MIllustrator illustrator;
    illustrator.name = c.name;
    illustrator.name_en = c.name_en;
    EXPECT_EQ(illustrator.ContainsName(c.text), c.found) << c.what;
  }
}

TEST(CatalogueAndItemRecordsTest, ItemAtlasPath) {
  struct Case {
    std::optional<std::string> path;
    std::string atlas;
  };
  const std::string common = "atlas/uipartsitem/uipartsitem";
  // Null, empty and whitespace-only paths fall back to the common atlas. Blank includes U+3000,
  // three bytes in UTF-8, so a test for ASCII spaces alone would miss it. A path with other
  // characters comes back untrimmed: " a/b " keeps both spaces.
  const std::vector<Case> cases = {
      {std::nullopt, common},
      {"", common},
      {"   ", common},
      {" \t\r\n", common},
      {"\xe3\x80\x80", common},  // an ideographic space
      {"a/b", "a/b"},
      {" a/b ", " a/b "},
      {"atlas/uishop/uishop", "atlas/uishop/uishop"},
  };
  for (const Case& c : cases) {
    MItem item;
    item.atlas_path = c.path;
    EXPECT_EQ(item.GetAtlasPath(), c.atlas) << c.path.value_or("(absent)");
  }
}

TEST(CatalogueAndItemRecordsTest, IdProperties) {
  EXPECT_EQ(ReadRow<MItem>(LoadRecordRow("MItem")).Id(), 1001);
  EXPECT_EQ(ReadRow<MMessage>(LoadRecordRow("MMessage")).Id(), 61);
}

TEST(CatalogueAndItemRecordsTest, TextForms) {
  // MItem wraps its values in brackets; the other records print plain label:value pairs.
  EXPECT_EQ(ReadRow<MItem>(LoadRecordRow("MItem")).ToString(),
            "ID:[1001] name:[ソウル] description:[カードの生成に使う素材]");
  EXPECT_EQ(ReadRow<MIcon>(LoadRecordRow("MIcon")).ToString(), "id:11 icon_id:1011 name:アイコン sort:13");
  EXPECT_EQ(ReadRow<MTitle>(LoadRecordRow("MTitle")).ToString(),
            "id:21 asset_id:2021 name:覇者 category:2 requirements_text:ランク戦で100勝する sort:22");
  EXPECT_EQ(ReadRow<MRank>(LoadRecordRow("MRank")).ToString(), "id:31 asset_id:3031 name:ゴールド range_max:1499");
  EXPECT_EQ(ReadRow<MAvatar>(LoadRecordRow("MAvatar")).ToString(),
            "id:41 asset_id:4041 name:ヴァレリッド description:店の看板娘 voice_id:42 sort:43");

  // Absent texts show as nothing.
  EXPECT_EQ(MItem{}.ToString(), "ID:[0] name:[] description:[]");
  // Default numbers print as 0 and null texts as nothing, but labels and separators stay, hence
  // "name: sort:0".
  EXPECT_EQ(MIcon{}.ToString(), "id:0 icon_id:0 name: sort:0");
  EXPECT_EQ(MTitle{}.ToString(), "id:0 asset_id:0 name: category:0 requirements_text: sort:0");
  EXPECT_EQ(MRank{}.ToString(), "id:0 asset_id:0 name: range_max:0");
  EXPECT_EQ(MAvatar{}.ToString(), "id:0 asset_id:0 name: description: voice_id:0 sort:0");
}

TEST(CatalogueAndItemRecordsTest, TextFormsKeepBracesOfTheirTexts) {
  MItem item;
  // Both texts must reach the output as plain data. Used as part of a format string, "{0}" would
  // be replaced by an argument and "}{" would be malformed.
  item.name = "{0}";
  item.description = "}{";
  EXPECT_EQ(item.ToString(), "ID:[0] name:[{0}] description:[}{]");
}

}  // namespace
}  // namespace Vantor::Tests
