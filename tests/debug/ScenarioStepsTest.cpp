/*
 * Checks the script format that drives the UI through a scenario, from JSON text to the report of
 * a run. ScenarioSteps::Parse turns a script into steps or throws a ScenarioScriptError that names
 * the source and the step. ResolveSecrets then fills in the text of steps that carry only a
 * secret's key, and a ScenarioDriver works through the finished steps, asked after each frame
 * whether the run is over. The parsing tests compare fields and the Describe text, which the
 * driver's failure reason and summary also use. The last test runs a driver against a test host
 * until its time budget is spent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "debug/ScenarioDriver.h"
#include "debug/ScenarioSteps.h"
#include "platform/testing/Host.h"

namespace scenario_steps_test {

using Vantor::ScenarioScriptError;
using Vantor::ScenarioStep;
using Vantor::ScenarioSteps;

// The checks below address steps by their position in this script, so a step inserted in the
// middle shifts every later index and the list of expected descriptions with it.
TEST(ScenarioStepsTest, ReadsEachActWithItsTarget) {
  const auto steps = ScenarioSteps::Parse(R"({"steps": [
      {"act": "wait", "screen": "UserNameRegister"},
      {"act": "press", "screen": "Menu_Account_Config", "object": "HarwickIdCooperate/CooperateButton"},
      {"act": "press", "object": "CloseButton"},
      {"act": "type", "screen": "SimpleRegister", "object": "Account", "text": "wren"},
      {"act": "type", "screen": "SimpleRegister", "object": "IDNumber", "secret": "minorIdNumber"},
      {"act": "answer", "button": "Cancel"},
      {"act": "tap"},
      {"act": "drag", "screen": "Battle_Mulligan", "object": "Card", "to": "ChangeArea", "frames": 20},
      {"act": "drag", "object": "Card", "to": "Tile"},
      {"act": "drag", "screen": "Deck_Edit_CardList", "object": "Cards/Card01", "to": "DeckCardListArea"},
      {"act": "story", "until": "Battle_Result"},
      {"act": "story"}]})");
  // A fatal assertion, because the lines after it index the vector and would read past its end if
  // a step were dropped.
  ASSERT_EQ(steps.size(), 12u);
  EXPECT_EQ(steps[0].act, ScenarioStep::Act::Wait);
  // The screen is an optional UIType, so comparing it with a plain value fails both for a wrong
  // screen and for one that was not set.
  EXPECT_EQ(steps[0].screen, Vantor::UIType::UserNameRegister);
  EXPECT_EQ(steps[1].object, "HarwickIdCooperate/CooperateButton");
  // A press may leave out its screen. The optional then stays empty instead of falling back to
  // some default screen.
  EXPECT_FALSE(steps[2].screen.has_value());
  EXPECT_EQ(steps[3].text, "wren");
  // Text and secret exclude each other: a step written with a literal text has no secret key.
  EXPECT_TRUE(steps[3].secret.empty());
  // Parsing stores only the key of the secret. The text stays empty until ResolveSecrets fills it
  // in, so a parsed script does not yet hold the value.
  EXPECT_EQ(steps[4].secret, "minorIdNumber");
  EXPECT_TRUE(steps[4].text.empty());
  // A dialog's answer presses the button of that name.
  EXPECT_EQ(steps[5].object, "CancelButton");
  EXPECT_EQ(steps[6].act, ScenarioStep::Act::Tap);
  EXPECT_EQ(steps[7].act, ScenarioStep::Act::Drag);
  // The destination of a drag has its own field, apart from the object that is picked up.
  EXPECT_EQ(steps[7].to, "ChangeArea");
  // A frame count given in the script wins. The next step gives none and gets the default for a
  // drag, which is 8.
  EXPECT_EQ(steps[7].frames, 20);
  EXPECT_EQ(steps[8].frames, 8);
  // A path with a slash is kept whole as one string, not split into parent and child.
  EXPECT_EQ(steps[9].object, "Cards/Card01");
  EXPECT_EQ(steps[9].to, "DeckCardListArea");
  EXPECT_EQ(steps[10].act, ScenarioStep::Act::Story);
  // The screen after "until" is looked up as a UIType like any other screen but is kept in a field
  // of its own.
  EXPECT_EQ(steps[10].until, Vantor::UIType::Battle_Result);
  EXPECT_FALSE(steps[10].screen.has_value()) << "the screen that ends a reading is not its target";
  // A story without "until" is valid. The empty optional means the reading goes on to its end, as
  // its description says.
  EXPECT_FALSE(steps[11].until.has_value());
  // Entry i is the description of step i. The "on" part appears only when the step has a screen, a
  // literal text is put in quotes and a secret is shown as its key in angle brackets. The frame
  // count is left out: the drag to ChangeArea has 20 frames and its line does not say so.
  const std::string lines[] = {"wait UserNameRegister", "press HarwickIdCooperate/CooperateButton on Menu_Account_Config",
                               "press CloseButton", "type \"wren\" into Account on SimpleRegister",
                               "type <minorIdNumber> into IDNumber on SimpleRegister", "answer CancelButton",
                               "tap the title", "drag Card to ChangeArea on Battle_Mulligan", "drag Card to Tile",
                               "drag Cards/Card01 to DeckCardListArea on Deck_Edit_CardList",
                               "story until Battle_Result", "story to its end"};
  // The loop is bounded by the steps, not by the array. The size assertion above keeps the index
  // inside the twelve expected lines.
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].Describe(), lines[i]);
}

// A wait for a sequence or for an object, a touch held for its frames and the back key over a screen.
TEST(ScenarioStepsTest, ReadsTheWaitsTouchesAndBackKeysOfAPackDraw) {
  // A wait comes in three forms here: for a sequence, for an object on a given screen, and for an
  // object with no screen named. Touch and back are each written once with a screen and once
  // without.
  const auto steps = ScenarioSteps::Parse(R"({"steps": [
      {"act": "wait", "sequence": "Gacha"},
      {"act": "wait", "screen": "Shop_Gacha", "object": "CompleteButton"},
      {"act": "wait", "object": "PanelButton"},
      {"act": "touch", "screen": "Shop_Gacha", "object": "CardSet0/GachaCard"},
      {"act": "touch", "object": "GachaCard", "frames": 12},
      {"act": "back", "screen": "Shop_Gacha"},
      {"act": "back"}]})");
  // Stops the test here if a step is missing, since the following lines index up to the seventh.
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[0].act, ScenarioStep::Act::Wait);
  // The sequence name is kept as a string, and such a wait has no screen, because a script may
  // name a sequence or a screen and object but not both.
  EXPECT_EQ(steps[0].sequence, "Gacha");
  EXPECT_FALSE(steps[0].screen.has_value());
  EXPECT_EQ(steps[1].object, "CompleteButton");
  EXPECT_EQ(steps[3].act, ScenarioStep::Act::Touch);
  EXPECT_EQ(steps[3].frames, 6) << "a touch is held six frames unless the step says otherwise";
  // The count from the script replaces the default of six.
  EXPECT_EQ(steps[4].frames, 12);
  EXPECT_EQ(steps[5].act, ScenarioStep::Act::Back);
  // For the back key the screen is the one it is pressed over. It is optional, as the next step
  // shows.
  EXPECT_EQ(steps[5].screen, Vantor::UIType::Shop_Gacha);
  EXPECT_FALSE(steps[6].screen.has_value());
  // A wait for a sequence says so in its description, which tells it apart from a wait for a
  // screen or an object. The touch held for 12 frames reads the same as one with the default, so a
  // description alone does not show how long a touch lasts.
  const std::string lines[] = {"wait sequence Gacha",        "wait CompleteButton on Shop_Gacha", "wait PanelButton",
                               "touch CardSet0/GachaCard on Shop_Gacha", "touch GachaCard", "back over Shop_Gacha",
                               "back"};
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].Describe(), lines[i]);
}

// Both acts compare something with an expected string, and both keep that string in the step's
// text field.
TEST(ScenarioStepsTest, ReadsAnExpectedRequestAndAReadText) {
  const auto steps = ScenarioSteps::Parse(R"({"steps": [
      {"act": "expect", "request": "gift/receive", "status": "200 10000"},
      {"act": "read", "screen": "Home_Top", "object": "GiftButton/Badge", "text": "hidden"}]})");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].act, ScenarioStep::Act::Expect);
  EXPECT_EQ(steps[0].request, "gift/receive");
  // The "status" of the script ends up in text. It may hold several numbers, here two with a space
  // between them, and is kept as one string rather than parsed into integers.
  EXPECT_EQ(steps[0].text, "200 10000");
  EXPECT_EQ(steps[0].Describe(), "expect gift/receive 200 10000");
  EXPECT_EQ(steps[1].act, ScenarioStep::Act::Read);
  // For a read, the description puts the expected text last, after a colon and in quotes, so that
  // it cannot be taken for part of the object path.
  EXPECT_EQ(steps[1].Describe(), "read GiftButton/Badge on Home_Top: \"hidden\"");
}

// Every refusal names the source and the step, so a broken script is found before the run starts.
TEST(ScenarioStepsTest, RefusesAScriptItCannotFollowNamingTheStep) {
  // Each row pairs a script with the start of the message it must cause. Steps are counted from 1,
  // so a bad act in the second entry is reported as step 2. Unknown screens, sequences and keys
  // and values that are not strings are reported with the step number alone, while a broken rule
  // of an act also gives the act in parentheses. Most rows break a single rule, so that the
  // message expected is not hidden by another check that runs earlier.
  const struct {
    const char* json;
    // Only the beginning of the message has to match, so a row may stop early where the rest is a
    // longer explanation, as the rows ending in "must be" do.
    const char* error;
  } cases[] = {
      {"not json", "s.json is not JSON"},
      {R"({"step": []})", "s.json has no array \"steps\""},
      {R"({"steps": [3]})", "s.json step 1 is not an object"},
      {R"({"steps": [{"act": "wait", "screen": "Home_Top"}, {"act": "jump"}]})",
       "s.json step 2: \"act\" must be wait, press, type, answer, tap, expect, read, drag, story, turn, touch, back or navigate"},
      {R"({"steps": [{"act": "wait", "sequence": "Gatcha"}]})", "s.json step 1: no sequence Gatcha"},
      {R"({"steps": [{"act": "wait", "sequence": "Gacha", "screen": "Shop_Gacha"}]})",
       "s.json step 1 (wait): takes a sequence or a screen and object, not both"},
      {R"({"steps": [{"act": "wait", "sequence": ""}]})", "s.json step 1 (wait): needs a sequence name"},
      {R"({"steps": [{"act": "press", "object": "X", "sequence": "Gacha"}]})",
       "s.json step 1 (press): only wait takes a sequence"},
      {R"({"steps": [{"act": "touch", "screen": "Shop_Gacha"}]})", "s.json step 1 (touch): needs an object"},
      {R"({"steps": [{"act": "touch", "object": "Card", "frames": 601}]})",
       "s.json step 1 (touch): \"frames\" must be a whole number from 1 to 600"},
      {R"({"steps": [{"act": "touch", "object": "Card", "to": "Tile"}]})", "s.json step 1 (touch): only drag takes \"to\""},
      {R"({"steps": [{"act": "press", "object": "X", "frames": 3}]})",
       "s.json step 1 (press): only drag, touch and navigate take \"frames\""},
      {R"({"steps": [{"act": "back", "object": "CloseButton"}]})", "s.json step 1 (back): takes only a screen"},
      {R"({"steps": [{"act": "navigate", "object": "Card"}]})", "s.json step 1 (navigate): takes only \"frames\""},
      {R"({"steps": [{"act": "drag", "to": "DeckArea"}]})", "s.json step 1 (drag): needs an object and a \"to\""},
      {R"({"steps": [{"act": "wait", "screen": "HomeTop"}]})", "s.json step 1: no screen HomeTop"},
      {R"({"steps": [{"act": "wait"}]})", "s.json step 1 (wait): needs a screen"},
      {R"({"steps": [{"act": "press", "screen": "Home_Top"}]})", "s.json step 1 (press): needs an object"},
      {R"({"steps": [{"act": "type", "object": "Email"}]})", "s.json step 1 (type): needs a text or a secret, not both"},
      {R"({"steps": [{"act": "type", "object": "Email", "text": "a", "secret": "b"}]})",
       "s.json step 1 (type): needs a text or a secret, not both"},
      {R"({"steps": [{"act": "press", "object": "X", "text": "a"}]})", "s.json step 1 (press): only type and read take a text"},
      {R"({"steps": [{"act": "answer", "button": "Select03"}]})",
       "s.json step 1 (answer): \"button\" must be Select01, Select02 or Cancel"},
      {R"({"steps": [{"act": "answer"}]})", "s.json step 1 (answer): \"button\" must be"},
      {R"({"steps": [{"act": "tap", "screen": "Title"}]})", "s.json step 1 (tap): takes nothing but the act"},
      {R"({"steps": [{"act": "story", "until": "Batle_Result"}]})", "s.json step 1: no screen Batle_Result"},
      {R"({"steps": [{"act": "story", "object": "NextArea"}]})", "s.json step 1 (story): takes only \"until\""},
      {R"({"steps": [{"act": "wait", "screen": "Story", "until": "Home_Top"}]})",
       "s.json step 1 (wait): only story takes \"until\""},
      {R"({"steps": [{"act": "press", "object": 7}]})", "s.json step 1: \"object\" is not a string"},
      {R"({"steps": [{"act": "press", "objet": "X"}]})", "s.json step 1: unknown key \"objet\""},
      {R"({"steps": [{"act": "expect", "request": "gift/index"}]})", "s.json step 1 (expect): needs a request and a status"},
      {R"({"steps": [{"act": "expect", "request": "gift/index", "status": "200", "screen": "Home_Top"}]})",
       "s.json step 1 (expect): takes only a request and a status"},
      {R"({"steps": [{"act": "press", "object": "X", "status": "200"}]})",
       "s.json step 1 (press): only expect takes a request and status"},
      {R"({"steps": [{"act": "read", "object": "GiftBadge", "text": "3"}]})", "s.json step 1 (read): needs a screen and an object"},
      {R"({"steps": [{"act": "read", "screen": "Home_Top", "object": "GiftBadge"}]})",
       "s.json step 1 (read): needs the text it must read"},
      {R"({"steps": [{"act": "read", "screen": "Home_Top", "object": "GiftBadge", "secret": "k"}]})",
       "s.json step 1 (read): only type and read take a text, only type a secret"},
      {R"({"steps": [{"act": "drag", "object": "X"}]})", "s.json step 1 (drag): needs an object and a \"to\""},
      {R"({"steps": [{"act": "press", "object": "X", "to": "Y"}]})", "s.json step 1 (press): only drag takes \"to\""},
      {R"({"steps": [{"act": "drag", "object": "X", "to": "Y", "frames": 0}]})",
       "s.json step 1 (drag): \"frames\" must be a whole number from 1 to 600"},
      {R"({"steps": [{"act": "drag", "object": "X", "to": "Y", "frames": "9"}]})",
       "s.json step 1 (drag): \"frames\" must be"},
      {R"({"steps": [{"act": "press", "object": "hand:"}]})", "s.json step 1 (press): a hand card is \"hand:N\""},
      {R"({"steps": [{"act": "press", "object": "hand:-1"}]})", "s.json step 1 (press): a hand card is"},
      {R"({"steps": [{"act": "press", "object": "hand:1x"}]})", "s.json step 1 (press): a hand card is"},
      {R"({"steps": [{"act": "press", "object": "hand:999"}]})", "s.json step 1 (press): a hand card is"},
      {R"({"steps": [{"act": "drag", "object": "hand:0", "to": "field:tile 2"}]})",
       "s.json step 1 (drag): a field target is"},
      {R"({"steps": [{"act": "drag", "object": "hand:0", "to": "field:tile two 4"}]})",
       "s.json step 1 (drag): a tile is \"field:tile X Y\""},
      {R"({"steps": [{"act": "drag", "object": "hand:0", "to": "field:avatar rival"}]})",
       "s.json step 1 (drag): a field target is"},
      {R"({"steps": [{"act": "drag", "object": "hand:0", "to": "field:"}]})", "s.json step 1 (drag): a field target is"},
      {R"({"steps": [{"act": "press", "object": "field:relic own x"}]})", "s.json step 1 (press): a relic slot is"},
      {R"({"steps": [{"act": "press", "object": "field:relic rival 0"}]})", "s.json step 1 (press): a field target is"},
      {R"({"steps": [{"act": "read", "screen": "Battle_UI", "object": "hand:0", "text": "x"}]})",
       "s.json step 1 (read): only press and drag take a battle target"},
      {R"({"steps": [{"act": "press", "screen": "Battle_Hand", "object": "hand:0"}]})",
       "s.json step 1 (press): a battle target takes no screen"},
      {R"({"steps": [{"act": "turn", "side": "rival"}]})", "s.json step 1 (turn): \"side\" must be own or opponent"},
      {R"({"steps": [{"act": "turn"}]})", "s.json step 1 (turn): \"side\" must be own or opponent"},
      {R"({"steps": [{"act": "turn", "side": "own", "screen": "Battle_UI"}]})", "s.json step 1 (turn): takes only \"side\""},
      {R"({"steps": [{"act": "press", "object": "MenuButton", "side": "own"}]})",
       "s.json step 1 (press): only turn takes \"side\""},
  };
  for (const auto& c : cases) {
    try {
      // The second argument is the name of the source, which is why each expected message starts
      // with it.
      ScenarioSteps::Parse(c.json, "s.json");
      // Reached only when Parse returns without throwing. It is not fatal, so the remaining rows
      // still run, and the accepted script is printed to tell which row it was.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ScenarioScriptError& e) {
      // Searching backwards from position 0 can match only at the very start, so the result is 0
      // for a message with this prefix and npos for any other. An exception of another type is not
      // caught here and fails the test.
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

// The battle's hand cards and field places are named by what they are (a misspelt one is refused with the others).
TEST(ScenarioStepsTest, ReadsBattleTargetsAndTurns) {
  using Vantor::BattleTarget;
  // Battle targets are written in the same "object" and "to" strings as ordinary objects. A field
  // place can be either end of a drag: the third step starts from a tile and the one before it
  // ends there.
  const auto steps = ScenarioSteps::Parse(R"({"steps": [
      {"act": "press", "object": "hand:0"},
      {"act": "drag", "object": "hand:2", "to": "field:tile 2 4", "frames": 20},
      {"act": "drag", "object": "field:tile 2 4", "to": "field:avatar opponent"},
      {"act": "turn", "side": "opponent"},
      {"act": "turn", "side": "own"}]})");
  ASSERT_EQ(steps.size(), 5u);
  // The target is described in the spelling of the script, not as its parsed parts.
  EXPECT_EQ(steps[1].Describe(), "drag hand:2 to field:tile 2 4");
  // The side of a turn is reduced to one flag: "opponent" sets it and "own" leaves it false.
  // Another side, or none, is refused while parsing.
  EXPECT_TRUE(steps[3].opponentTurn);
  EXPECT_FALSE(steps[4].opponentTurn);
  EXPECT_EQ(steps[3].Describe(), "turn of the opponent");
  // What each spelling must parse to. Fields that a kind does not use are expected to be zero or
  // false, so "field:tile 2 4" gives x 2 and y 4 with index 0, and "field:relic opponent 1" gives
  // index 1 for the opponent with x and y at 0. The two-digit rows make sure that a number is read
  // to its end: "hand:12" is card 12, not card 1.
  const struct {
    const char* name;
    BattleTarget::Kind kind;
    // The index is the number of a hand card or of a relic slot. Only tiles use x and y.
    int index, x, y;
    // Set for an avatar or a relic of the opponent. Hand cards, tiles and the spell area name no
    // side and leave it false.
    bool opponent;
  } good[] = {{"hand:0", BattleTarget::Kind::HandCard, 0, 0, 0, false},
              {"hand:12", BattleTarget::Kind::HandCard, 12, 0, 0, false},
              {"field:tile 2 4", BattleTarget::Kind::Tile, 0, 2, 4, false},
              {"field:tile 10 0", BattleTarget::Kind::Tile, 0, 10, 0, false},
              {"field:avatar own", BattleTarget::Kind::Avatar, 0, 0, 0, false},
              {"field:avatar opponent", BattleTarget::Kind::Avatar, 0, 0, 0, true},
              {"field:spell-area", BattleTarget::Kind::SpellArea, 0, 0, 0, false},
              {"field:relic own 0", BattleTarget::Kind::Relic, 0, 0, 0, false},
              {"field:relic opponent 1", BattleTarget::Kind::Relic, 1, 0, 0, true}};
  for (const auto& c : good) {
    const auto target = BattleTarget::Parse(c.name);
    // Fatal, because the result is dereferenced right below. Inside the loop it ends the whole
    // test, so the name is printed to show which row was refused.
    ASSERT_TRUE(target) << c.name;
    EXPECT_EQ(target->kind, c.kind) << c.name;
    EXPECT_EQ(target->index, c.index) << c.name;
    EXPECT_EQ(target->x, c.x) << c.name;
    EXPECT_EQ(target->y, c.y) << c.name;
    EXPECT_EQ(target->opponent, c.opponent) << c.name;
  }
  // Names tells whether a string is meant as a battle target at all. This one has neither the
  // "hand:" nor the "field:" prefix, so it must be looked up as an object of the UI.
  EXPECT_FALSE(BattleTarget::Names("HandCard0")) << "an ordinary object name stays one";
}

// A secret passes through two stages: the script names a key, and the fixtures, a separate JSON
// object, give its value. Scripts can therefore be kept without the values in them.
TEST(ScenarioStepsTest, SecretsComeFromTheFixturesAndAMissingKeyIsAnError) {
  auto steps = ScenarioSteps::Parse(
      R"({"steps": [{"act": "type", "object": "Email", "secret": "harwickEmail"}, {"act": "type", "object": "Name", "text": "x"}]})");
  // Resolving changes the steps in place, which is why this vector is not const as in the tests
  // above.
  ScenarioSteps::ResolveSecrets(steps, ScenarioSteps::ParseFixtures(R"({"harwickEmail": "w@example.test"})"));
  EXPECT_EQ(steps[0].text, "w@example.test");
  // The step now holds the value, yet its description must still be built from the key.
  // Descriptions go into the driver's reason and summary, so a value shown here would end up in
  // both.
  EXPECT_EQ(steps[0].Describe().find("w@example.test"), std::string::npos);
  // A step with a literal text passes through resolving unchanged.
  EXPECT_EQ(steps[1].text, "x");

  // The same script resolved against no fixtures at all. The missing key must throw here, before a
  // run starts, and not leave an empty text to be typed.
  auto missing = ScenarioSteps::Parse(R"({"steps": [{"act": "type", "object": "Email", "secret": "harwickEmail"}]})");
  EXPECT_THROW(ScenarioSteps::ResolveSecrets(missing, {}), ScenarioScriptError);
  // Fixture values must be strings, so the number is refused rather than converted. The line after
  // it does the same for a top level that is an array instead of an object.
  EXPECT_THROW(ScenarioSteps::ParseFixtures(R"({"a": 1})"), ScenarioScriptError);
  EXPECT_THROW(ScenarioSteps::ParseFixtures("[]"), ScenarioScriptError);
  // A file that cannot be read raises the same error type as a malformed script, so a caller needs
  // only one handler for both.
  EXPECT_THROW(ScenarioSteps::Load("/nonexistent/steps.json"), ScenarioScriptError);
}

// A step whose screen never comes fails the run when the budget is spent, naming the step and the last screen;
// the report shows a secret by its key only.
TEST(ScenarioStepsTest, AStepNotReachedFailsTheRunNamingItAndKeepsItsSecret) {
  // Declared before the driver, which is given this host's engine, so that the engine outlives it.
  eng::testing::Host host;
  Vantor::ScenarioOptions options;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  options.outDir = std::filesystem::temp_directory_path() / ("scenario-steps-" + std::to_string(::getpid()));
  // Short on purpose, since the loop below runs until this budget is used up. The expected reason
  // prints it without its fraction, so 0.3 appears as "0 s".
  options.budgetSeconds = 0.3;
  options.scripted = true;
  options.steps = ScenarioSteps::Parse(R"({"steps": [
      {"act": "type", "screen": "Menu_Account_Switch", "object": "TakeOverPw", "secret": "pw"}]})");
  // After this the step carries the real value, so the checks on the summary below have something
  // that could leak.
  ScenarioSteps::ResolveSecrets(options.steps, {{"pw", "vq7-secret"}});
  Vantor::ScenarioDriver driver(host.engine(), options);
  while (!driver.AfterFrame()) host.Frame();
  EXPECT_FALSE(driver.succeeded());
  // The test opens no screen, so the step's target cannot appear and the last screen is "none".
  // Only the start of the reason is compared.
  EXPECT_EQ(driver.reason().rfind("step 1 (type <pw> into TakeOverPw on Menu_Account_Switch) was not reached within 0 s; "
                                  "last screen: none",
                                  0),
            0u)
      << driver.reason();
  const std::string summary = driver.Summary();
  // The summary lists each step with its number and outcome, using the same description as the
  // reason.
  EXPECT_NE(summary.find("steps (0 of 1 done):\n  1 type <pw> into TakeOverPw on Menu_Account_Switch: not reached\n"),
            std::string::npos)
      << summary;
  // Searches the whole summary, not just the step's line, because the value must not turn up in
  // any other part of it.
  EXPECT_EQ(summary.find("vq7-secret"), std::string::npos) << summary;
  // The checks above are not fatal, so the folder is removed even when one of them fails.
  std::filesystem::remove_all(options.outDir);
}

}  // namespace scenario_steps_test
