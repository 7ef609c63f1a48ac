/*
 * Checks how tutorial battle commands are read from JSON, written back by the factory, and matched
 * against navigation targets. A generic command holds a type and a JSON tree, and the specific
 * records are constructed from it, checking required keys and filling in defaults. Some texts also
 * go through the message table in the shared master data, so the outcome depends on which set is
 * installed while a record is constructed. MessageTable installs one for its lifetime and has to
 * exist before the record is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/rules/FakeFieldObject.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/tutorial/TutorialBattleCommand.h"
#include "features/tutorial/TutorialBattleCommandFactory.h"
#include "platform/testing/Host.h"

namespace {

using namespace Vantor;
using nlohmann::json;

// A master set whose tutorial message table holds the rows given (none: an empty table).
struct MessageTable {
  eng::testing::Host host;
  explicit MessageTable(std::vector<std::pair<int32_t, std::string>> rows) {
    MasterDataManager::Create();
    auto set = std::make_shared<MasterData::MasterDataSet>();
    // The list is created even when no rows follow, so an empty table is a present list of size 0
    // and not an absent one.
    set->m_tutorial_message_list.emplace();
    for (auto& [id, message] : rows) {
      auto row = std::make_shared<MasterData::MTutorialMessage>();
      row->id = id;
      row->message = message;
      set->m_tutorial_message_list->push_back(row);
    }
    MasterDataManager::SetMasterDataSet(set);
  }
  // The master data set is shared by the whole process; clearing it keeps these rows from reaching
  // later tests.
  ~MessageTable() { MasterDataManager::SetMasterDataSet(nullptr); }
};

TutorialBattleCommand Command(TutorialBattleCommandType type, const char* data) {
  // Text that is not valid JSON throws here, before a record is constructed, so the broken inputs
  // below are well formed and wrong only in content.
  return TutorialBattleCommand(type, json::parse(data));
}

// The three ids cover the three outcomes of a lookup: 0, an id with a row, and an id without one.
constexpr const char* kDescription =
    R"({"type":2,"progressTitle":"P","progress":3,"contentsTitle":"C","contentsDescription":"D","item":true,)"
    R"("progressTitleId":0,"contentsTitleId":7,"contentsDescriptionId":99})";

// The records differ in what a failed lookup does. A description text is emptied by id 0 or by an
// unknown id, whereas explanation and speech texts keep the one from the JSON. With id 8 the
// explanation becomes "eight"; with 0, 99 or no id it stays "json".
TEST(TutorialBattleCommandText, IdsTakeTheirTextsOnlyFromALoadedNonEmptyTable) {
  {
    MessageTable table({{7, "seven"}, {8, "eight"}});
    TutorialBattleDescriptionCommand d(Command(TutorialBattleCommandType::Description, kDescription));
    EXPECT_EQ(d.progressTitle, "") << "an id of 0 empties a description text";
    EXPECT_EQ(d.contentsTitle, "seven");
    EXPECT_EQ(d.contentsDescription, "") << "an id no row has empties it too";
    EXPECT_EQ(d.type, DescriptionType::End);
    EXPECT_EQ(d.progress, 3);
    EXPECT_TRUE(d.item);
    EXPECT_EQ(d.voice, "");

    struct Case {
      const char* data;
      const char* want;
    } explanations[] = {
        {R"({"type":1,"description":"json","descriptionId":0})", "json"},
        {R"({"type":1,"description":"json","descriptionId":99})", "json"},
        {R"({"type":1,"description":"json","descriptionId":8})", "eight"},
        {R"({"type":1,"description":"json"})", "json"},
    };
    for (const Case& c : explanations) {
      EXPECT_EQ(TutorialBattleExplanationCommand(Command(TutorialBattleCommandType::ExplanationSub, c.data)).description,
                c.want)
          << c.data;
      EXPECT_EQ(
          TutorialBattleCharacterSpeakCommand(Command(TutorialBattleCommandType::CharacterSpeak, c.data)).description,
          c.want)
          << c.data;
    }
    EXPECT_EQ(TutorialBattleMessageCommand(Command(TutorialBattleCommandType::Message, R"({"message":"m","messageId":7})"))
                  .message,
              "seven");
  }
  // An empty table changes nothing.
  MessageTable empty({});
  TutorialBattleDescriptionCommand d(Command(TutorialBattleCommandType::Description, kDescription));
  EXPECT_EQ(d.progressTitle, "P");
  EXPECT_EQ(d.contentsTitle, "C");
  EXPECT_EQ(d.contentsDescription, "D");
}

TEST(TutorialBattleCommandRead, RequiredKeysAreCheckedAndOptionalOnesDefault) {
  // The rows cover a missing key at the top level and inside a navigation target, a string or a
  // fraction where an integer belongs, a null value, and data that is null as a whole.
  struct Case {
    TutorialBattleCommandType type;
    const char* data;
  } broken[] = {
      {TutorialBattleCommandType::Description, R"({"type":0,"progressTitle":"P","progress":1,"contentsTitle":"C","item":false})"},
      {TutorialBattleCommandType::ExplanationMain, R"({"type":0})"},
      {TutorialBattleCommandType::ExplanationMain, R"({"type":"0","description":"d"})"},
      {TutorialBattleCommandType::Message, R"({})"},
      {TutorialBattleCommandType::Navigation, R"({"type":1,"id":3})"},
      {TutorialBattleCommandType::Navigation, R"({"type":1,"id":3,"navigation":{"type":0,"targetUid":1,"x":0}})"},
      {TutorialBattleCommandType::Manual, R"({"prefabNo":1.5})"},
      {TutorialBattleCommandType::ReactionVoice, R"(null)"},
      {TutorialBattleCommandType::FaceEnter, R"({"type":null})"},
  };
  for (const Case& c : broken) {
    // The generic command is built outside the expectation, so an exception from it would not pass
    // for the one wanted from the specific record.
    const TutorialBattleCommand command = Command(c.type, c.data);
    EXPECT_THROW(
        {
          switch (c.type) {
            case TutorialBattleCommandType::Description: TutorialBattleDescriptionCommand{command}; break;
            case TutorialBattleCommandType::ExplanationMain: TutorialBattleExplanationCommand{command}; break;
            case TutorialBattleCommandType::Message: TutorialBattleMessageCommand{command}; break;
            case TutorialBattleCommandType::Navigation: TutorialBattleNavigationCommand{command}; break;
            case TutorialBattleCommandType::Manual: TutorialBattleManualCommand{command}; break;
            case TutorialBattleCommandType::ReactionVoice: TutorialBattleReactionCommand{command}; break;
            // FaceEnter is the one type in the table that lands here.
            default: TutorialBattleAvatarEnterCommand{command}; break;
          }
        },
        std::invalid_argument)
        << c.data;
  }

  // Only the required keys are given, so the mask, position and voice checked below come from
  // defaults.
  const TutorialBattleExplanationCommand main(Command(TutorialBattleCommandType::ExplanationMain, R"({"type":0,"description":"d"})"));
  EXPECT_EQ(main.mask, TutorialMask::None);
  EXPECT_EQ(main.x, 0);
  EXPECT_EQ(main.voice, "");
  const TutorialBattleCharacterSpeakCommand speak(Command(TutorialBattleCommandType::CharacterSpeak, R"({"description":"d"})"));
  EXPECT_FALSE(speak.item);
}

TEST(TutorialBattleCommandRead, TheCommandEnvelopeAndTheListRoundTrip) {
  TutorialBattleUICommand ui;
  // A list that was never set is written as null and not as an empty array.
  EXPECT_EQ(json::parse(ui.ToJson()), json::parse(R"({"list":null})"));
  ui.list.emplace().push_back(TutorialBattleCommand::Create(TutorialBattleCommandType::Manual,
                                                            TutorialBattleCommandFactory::CreateManualCommand(4)));
  const json written = json::parse(ui.ToJson());
  ASSERT_EQ(written["list"].size(), 1u);
  // The entry is read back from the written tree, so the type and the nested data both have to
  // survive: prefab number 4 goes in and comes out.
  const TutorialBattleCommand back(written["list"][0]);
  EXPECT_EQ(back.type, TutorialBattleCommandType::Manual);
  EXPECT_EQ(TutorialBattleManualCommand(back).prefabNo, 4);
  // Result data alone is not enough to make a command; the constructor refuses it.
  EXPECT_THROW(TutorialBattleCommand(json::parse(R"({"resultData":{}})")), std::invalid_argument);
}

// Comparing parsed trees makes the order of keys irrelevant, while names, values and the absence
// of extra keys still count.
TEST(TutorialBattleCommandFactoryTest, WritesEachRecordUnderItsMembersNames) {
  using F = TutorialBattleCommandFactory;
  // The order matters: a move takes the first target as its start and the second as its end, while
  // a tap uses the first and ignores the rest.
  const std::vector<NavigationTarget> targets = {NavigationTarget::Build(NavigationTargetType::Card, 5, 0, 0),
                                                 NavigationTarget::Build(NavigationTargetType::Tile, 0, 2, 3)};
  struct Case {
    const char* label;
    json data;
    const char* want;
  } cases[] = {
      {"explanation cuts x and y", F::CreateExplanationCommand(ExplanationType::Sub, "d", 12.9f, -3.7f, TutorialMask::Tile, 6, "v"),
       R"({"type":1,"description":"d","x":12,"y":-3,"mask":4,"maskTile":6,"voice":"v"})"},
      {"character speak", F::CreateCharacterSpeakCommand("c", 1.5f, 2.5f, true, ""),
       R"({"description":"c","x":1,"y":2,"item":true,"voice":""})"},
      {"message", F::CreateMessageCommand("m"), R"({"message":"m"})"},
      {"reaction", F::CreateReactionCommand("cue"), R"({"voice":"cue"})"},
      {"manual mini", F::CreateManualMiniCommand(2), R"({"prefabNo":2})"},
      {"avatar enter", F::CreateAvatarEnterCommand(TutorialAvatarEnterType::Both), R"({"type":2})"},
      {"turn end", F::CreateTurnEndCommand(), R"({})"},
      {"move", F::CreateNavigationCommand(7, NavigationType::Move, targets, "go"),
       R"({"type":0,"id":7,"voice":"go","navigation":{"start":{"type":0,"targetUid":5,"x":0,"y":0},)"
       R"("end":{"type":3,"targetUid":0,"x":2,"y":3}}})"},
      {"tap", F::CreateNavigationCommand(8, NavigationType::Tap, targets, ""),
       R"({"type":1,"id":8,"voice":"","navigation":{"type":0,"targetUid":5,"x":0,"y":0}})"},
      {"unknown navigation type", F::CreateNavigationCommand(9, static_cast<NavigationType>(5), targets, ""), "null"},
      {"a move without its end", F::CreateNavigationCommand(9, NavigationType::Move, {targets[0]}, ""), "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.data, json::parse(c.want)) << c.label;
}

// The navigation data has two shapes: a tap holds one target directly, a move nests a start and an
// end. The type question is answered from the tap's target or from the move's start, so a move
// from a card to a tile counts as Card and not as Tile.
TEST(TutorialBattleNavigation, ReadsTapAndMoveAndAnswersByTheRightTarget) {
  const TutorialBattleNavigationCommand tap(Command(
      TutorialBattleCommandType::Navigation,
      R"({"type":1,"id":2,"navigation":{"type":4,"targetUid":1,"x":0,"y":0},"voice":"v"})"));
  ASSERT_NE(tap.target(), nullptr);
  EXPECT_EQ(tap.target()->targetUid, 1);
  EXPECT_TRUE(tap.IsNavigationTargetType(NavigationTargetType::UI));
  EXPECT_FALSE(tap.IsNavigationTargetType(NavigationTargetType::Card));
  EXPECT_EQ(tap.voice, "v");

  const TutorialBattleNavigationCommand move(Command(
      TutorialBattleCommandType::Navigation,
      R"({"type":0,"id":3,"navigation":{"start":{"type":0,"targetUid":4,"x":0,"y":0},"end":{"type":3,"targetUid":0,"x":1,"y":2}}})"));
  ASSERT_NE(move.move(), nullptr);
  EXPECT_EQ(move.move()->end.y, 2);
  EXPECT_TRUE(move.IsNavigationTargetType(NavigationTargetType::Card));
  EXPECT_FALSE(move.IsNavigationTargetType(NavigationTargetType::Tile)) << "only the start counts";

  // A type that is neither move nor tap is accepted with null navigation data, and the type
  // question then gives false instead of failing on the missing target.
  const TutorialBattleNavigationCommand other(
      Command(TutorialBattleCommandType::Navigation, R"({"type":4,"id":3,"navigation":null})"));
  EXPECT_EQ(other.navigation, nullptr);
  EXPECT_FALSE(other.IsNavigationTargetType(NavigationTargetType::Card));
}

// The kind has to match first. Tiles then compare x and y, so (1,2) and (2,2) differ under the
// same uid. Cards compare the uid and ignore position: card 3 at (1,2) equals card 3 at (5,6), but
// not permanent 3.
TEST(NavigationTargetTest, EqualityComparesTilesByPositionAndTheRestByUid) {
  using T = NavigationTargetType;
  struct Case {
    NavigationTarget a, b;
    bool equal;
  } cases[] = {
      {NavigationTarget::Build(T::Tile, 0, 1, 2), NavigationTarget::Build(T::Tile, 0, 2, 2), false},
      {NavigationTarget::Build(T::Tile, 0, 1, 2), NavigationTarget::Build(T::Tile, 0, 1, 2), true},
      {NavigationTarget::Build(T::Card, 3, 1, 2), NavigationTarget::Build(T::Card, 3, 5, 6), true},
      {NavigationTarget::Build(T::Card, 3, 0, 0), NavigationTarget::Build(T::Card, 4, 0, 0), false},
      {NavigationTarget::Build(T::Card, 3, 0, 0), NavigationTarget::Build(T::Permanent, 3, 0, 0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a.IsEqualTarget(c.b), c.equal) << c.a.ToJson() << " " << c.b.ToJson();
}

TEST(NavigationTargetTest, BuildsFromUnitsLinesAndJson) {
  Tests::FakeFieldObject opponent(FieldType::Player, true, 20, nullptr, 3, 4);
  opponent.uid = 20;
  Tests::FakeFieldObject own(FieldType::Player, false, 10);
  Tests::FakeFieldObject unit(FieldType::Minion, true, 20, nullptr, 3, 4);
  unit.uid = 17;
  // For an avatar the target uid names the side, 1 for the opponent and 0 for one's own, so the
  // object's own uid of 20 is not used. Other units keep theirs, as 17 does below.
  EXPECT_EQ(NavigationTarget::Build(opponent), NavigationTarget::Build(NavigationTargetType::Avatar, 1, 0, 0));
  EXPECT_EQ(NavigationTarget::Build(own), NavigationTarget::Build(NavigationTargetType::Avatar, 0, 0, 0));
  EXPECT_EQ(NavigationTarget::Build(unit), NavigationTarget::Build(NavigationTargetType::Permanent, 17, 0, 0));

  // The first column is a label and is skipped; type, uid, x and y follow. Spaces and a trailing
  // carriage return are tolerated, so these columns give a tile at (2,5).
  EXPECT_EQ(NavigationTarget(std::vector<std::string>{"label", " 3", "0 ", " 2 ", "5\r"}),
            NavigationTarget::Build(NavigationTargetType::Tile, 0, 2, 5));
  // Four columns leave y without a value, and a column that is not a number is refused in the same
  // way.
  EXPECT_THROW(NavigationTarget(std::vector<std::string>{"label", "3", "0", "2"}), std::invalid_argument);
  EXPECT_THROW(NavigationTarget(std::vector<std::string>{"label", "3", "x", "2", "1"}), std::invalid_argument);

  // The uid is negative here to show that its sign survives writing and reading.
  const NavigationTarget t = NavigationTarget::Build(NavigationTargetType::UI, -2, 0, 0);
  EXPECT_EQ(NavigationTarget(t.ToJsonTree()), t);
  EXPECT_THROW(NavigationTarget(json::parse(R"({"type":1,"targetUid":2,"x":3})")), std::invalid_argument);
  // The start is complete, so the missing end is what makes the move fail.
  EXPECT_THROW(NavigationMove(json::parse(R"({"start":{"type":1,"targetUid":2,"x":3,"y":0}})")), std::invalid_argument);
}

}  // namespace
