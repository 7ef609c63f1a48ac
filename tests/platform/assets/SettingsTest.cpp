/*
 * Checks how JSON is read into plain settings structs. The field macros tell the reader which
 * members to fill and the enum macro which names to accept; ReadSettings starts from the struct's
 * defaults and overwrites what the JSON mentions. Read directly, bad input throws a SettingsError
 * naming file and key, while the same fault met through Resources becomes an error in the log and
 * an empty pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssetFixtures.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/assets/SettingsReader.h"

namespace settings_test {

enum class Screen { Home, Quest, Gacha };
// These strings are the spellings accepted in JSON, both as values and as row keys. "Shop" is not
// listed, so the tests below use it as an unknown name.
ENG_SETTINGS_ENUM(Screen, {Screen::Home, "Home"}, {Screen::Quest, "Quest"}, {Screen::Gacha, "Gacha"})

struct Row {
  // The member initialisers double as the defaults for keys the JSON leaves out.
  float speed = 1.5f;
  int count = 3;
  bool visible = true;
  std::string title = "none";
  Screen next = Screen::Home;
  ENG_SETTINGS_FIELDS(Row, speed, count, visible, title, next)
};

struct UISettings {
  eng::SettingsTable<Screen, Row> rows;
  // Starts non-empty so that a kept default can be told from a list that was cleared.
  std::vector<int> steps{1, 2};
  eng::Vector2 offset{5, 6};
  std::map<std::string, float> named;
  ENG_SETTINGS_FIELDS(UISettings, rows, steps, offset, named)
};

ENG_SETTINGS_READER(Row)
ENG_SETTINGS_READER(UISettings)

}  // namespace settings_test

namespace {

using settings_test::Row;
using settings_test::Screen;
using settings_test::UISettings;

// Unknown keys are skipped whole, including nested arrays and objects such as "extra".
TEST(Settings, AbsentKeysKeepDefaultsAndUnknownKeysAreSkipped) {
  auto s = eng::ReadSettings<UISettings>(R"({
    "rows": {"Quest": {"speed": 2, "next": "Gacha", "extra": [1, 2, {"deep": true}]}},
    "offset": {"y": 9},
    "named": {"a": 0.5},
    "unknownTop": "skipped"
  })", "Settings/UISettings.json");
  const Row& quest = s.rows.Get(Screen::Quest);
  EXPECT_FLOAT_EQ(quest.speed, 2.0f);
  EXPECT_EQ(quest.count, 3);
  EXPECT_EQ(quest.title, "none");
  EXPECT_EQ(quest.next, Screen::Gacha);
  // A missing row reads as the row's defaults.
  EXPECT_FALSE(s.rows.Has(Screen::Home));
  EXPECT_FLOAT_EQ(s.rows.Get(Screen::Home).speed, 1.5f);
  EXPECT_EQ(s.steps, (std::vector<int>{1, 2}));
  EXPECT_FLOAT_EQ(s.offset.x, 5.0f);
  // A vector is filled per component: only "y" is given, so y becomes 9 and x keeps its 5.
  EXPECT_FLOAT_EQ(s.offset.y, 9.0f);
  EXPECT_FLOAT_EQ(s.named.at("a"), 0.5f);
}

// The reported key is the path from the top joined with dots. Array elements use their index from
// zero, so the bad second entry of steps is "steps.1".
TEST(Settings, WrongTypesNameTheFileAndTheKey) {
  struct Case {
    const char* json;
    const char* key;
    const char* what;
  };
  // 99999999999 is a whole number but exceeds what a 32-bit int can hold, hence a range error and
  // not a type error. The boolean is strict as well: 1 is not taken for true.
  const Case cases[] = {
      {R"({"rows": {"Home": {"speed": "fast"}}})", "rows.Home.speed", "expects a number, got string"},
      {R"({"rows": {"Home": {"count": 1.5}}})", "rows.Home.count", "expects an integer"},
      {R"({"rows": {"Home": {"count": 99999999999}}})", "rows.Home.count", "out of range"},
      {R"({"rows": {"Home": {"visible": 1}}})", "rows.Home.visible", "expects a boolean"},
      {R"({"rows": {"Home": {"next": "Shop"}}})", "rows.Home.next", "unknown name \"Shop\""},
      {R"({"rows": {"Shop": {}}})", "rows.Shop", "unknown name"},
      {R"({"rows": []})", "rows", "expects an object"},
      {R"({"steps": [1, "two"]})", "steps.1", "expects an integer, got string"},
  };
  for (const auto& c : cases) {
    try {
      eng::ReadSettings<UISettings>(c.json, "Settings/UISettings.json");
      // Reached only when the read did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.json << " was read";
    } catch (const eng::SettingsError& e) {
      EXPECT_EQ(e.file(), "Settings/UISettings.json");
      EXPECT_EQ(e.key(), c.key) << c.json;
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Settings/UISettings.json"), std::string::npos) << e.what();
    }
  }
  // Text that is not JSON at all raises the same exception type, so callers need one handler.
  EXPECT_THROW(eng::ReadSettings<UISettings>("{not json", "x.json"), eng::SettingsError);
}

TEST(Settings, LoadedFromJsonUnderTheResourceFolder) {
  assets_test::ResHost r;
  r.Write("Settings/UISettings.json", R"({"rows": {"Gacha": {"count": 7}}})");
  r.Write("Settings/Broken.json", R"({"rows": {"Gacha": {"count": "seven"}}})");
  auto s = eng::Resources::Load<eng::Settings<UISettings>>("Settings/UISettings");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->value().rows.Get(Screen::Gacha).count, 7);
  EXPECT_EQ(s->name(), "UISettings");
  // The same file is a text asset when asked as one.
  EXPECT_TRUE(eng::Resources::Load<eng::TextAsset>("Settings/UISettings"));

  // The reader's exception does not escape Load; the caller sees an empty pointer and the log
  // carries the file and key.
  EXPECT_FALSE(eng::Resources::Load<eng::Settings<UISettings>>("Settings/Broken"));
  EXPECT_TRUE(r.host().log().Contains("Settings/Broken.json: key \"rows.Gacha.count\"", eng::LogType::Error));

  // Through the settings registry, an untyped load knows the type.
  auto& store = r.host().engine().Service<eng::ResourceStore>();
  r.Write("Settings/Other.json", R"({"steps": [4]})");
  store.RegisterSettings<UISettings>("Settings/Other");
  auto any = eng::Resources::Load<eng::Object>("Settings/Other");
  // The load asked only for Object, so the cast succeeds only if the registered type was used to
  // read the file.
  auto typed = std::dynamic_pointer_cast<eng::Settings<UISettings>>(any);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->value().steps, (std::vector<int>{4}));
}

}  // namespace
