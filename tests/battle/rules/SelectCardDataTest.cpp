/*
 * Checks how a card choice is read from JSON and how the battle version decides which record class
 * reads it. SetupBattle rebuilds a static registry for a version, and ISelectCard::Create then
 * asks that registry for the class, so the setup has to come before each read. The last two tests
 * fill the registry by hand and must put the real class list back, because it is shared by the
 * whole process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleMessageDataManager.h"
#include "battle/rules/BattleVersionWorld.h"
#include "battle/rules/SelectCardData.h"

namespace {

using namespace Vantor;
using J = BattleJsonValue;
using Ids = std::optional<std::vector<int32_t>>;

// Wraps a list in the optional that the getters return. Of({}) is therefore a present but empty
// list, which is not equal to std::nullopt.
Ids Of(std::vector<int32_t> ids) { return ids; }

class SelectCardDataTest : public Tests::BattleVersionWorld {
 protected:
  static std::shared_ptr<ISelectCard> Read(const char* text) { return ISelectCard::Create(J::parse(text)); }
};

// Carries ids under both "c" and "a", so the ids that come back show which key was used.
constexpr const char* kWithOffers = R"({"f":2,"o":true,"c":[7,8],"a":[{"i":100,"c":3},{"i":101,"c":null}]})";

TEST_F(SelectCardDataTest, TheBattleVersionPicksTheRecordClass) {
  struct Case {
    int32_t version;
    bool ver3;
  };
  // Version 5 has no record class of its own here and falls back to Ver3, while 0 to 2 stay on
  // Default.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{5, true}}) {
    SCOPED_TRACE(c.version);
    SetupBattle(c.version);
    EXPECT_EQ(BattleMessageDataManager::battleVersion(), c.version);
    const auto card = Read(kWithOffers);
    EXPECT_EQ(dynamic_cast<Command::Ver3::SelectCardData*>(card.get()) != nullptr, c.ver3);
    EXPECT_EQ(dynamic_cast<Command::Default::SelectCardData*>(card.get()) != nullptr, !c.ver3);
    // Only a versioned class is listed among the found types; a fall back to Default leaves the
    // name out.
    EXPECT_EQ(BattleMessageDataManager::foundTypes().contains("SelectCardData"), c.ver3);
    if (c.ver3) {
      EXPECT_EQ(card->cardIds(), Of({100, 101}));
      EXPECT_EQ(card->costs(), Of({3, -1}));  // the null cost stays parallel
    } else {
      EXPECT_EQ(card->cardIds(), Of({7, 8}));
      // Default has no costs to read and reports an empty list, whereas Ver3 without "a" reports
      // none.
      EXPECT_EQ(card->costs(), Of({}));
    }
  }
}

TEST_F(SelectCardDataTest, ASecondBattleOnALowerVersionReadsDefaultAgain) {
  SetupBattle(3);
  EXPECT_NE(dynamic_cast<Command::Ver3::SelectCardData*>(Read(kWithOffers).get()), nullptr);
  SetupBattle(1);
  EXPECT_NE(dynamic_cast<Command::Default::SelectCardData*>(Read(kWithOffers).get()), nullptr);
  // The second setup must drop what the first one found, or the Ver3 class would survive into a
  // version 1 battle.
  EXPECT_TRUE(BattleMessageDataManager::foundTypes().empty());
}

TEST_F(SelectCardDataTest, FieldsAndTheirDefaults) {
  SetupBattle(3);
  // Without "r" one card is selected and without "k" the sid is 0. A "c" of the wrong type is
  // tolerated, though a missing "c" is an error.
  const auto plain = Read(R"({"f":3,"o":false,"c":"none"})");
  EXPECT_EQ(plain->from(), SelectCardFrom::Cemetary);
  EXPECT_FALSE(plain->isOpponent());
  EXPECT_EQ(plain->selectNum(), 1);
  EXPECT_EQ(plain->sid(), 0);
  EXPECT_EQ(plain->cardIds(), std::nullopt);  // "c" not an array
  EXPECT_EQ(plain->costs(), std::nullopt);    // Ver3 without "a"

  const auto full = Read(R"({"f":1,"o":true,"r":2,"k":44,"c":[1],"a":[{"c":9},{"i":5,"c":2}]})");
  EXPECT_EQ(full->selectNum(), 2);
  EXPECT_EQ(full->sid(), 44);
  EXPECT_TRUE(full->isOpponent());
  EXPECT_EQ(full->cardIds(), Of({5}));  // the entry without an id goes with its cost
  EXPECT_EQ(full->costs(), Of({2}));

  SetupBattle(1);
  EXPECT_EQ(Read(R"({"f":0,"o":false,"c":null})")->cardIds(), std::nullopt);
}

TEST_F(SelectCardDataTest, AMissingOrMistypedKeyFailsNamingIt) {
  struct Case {
    int32_t version;
    const char* text;
    const char* key;
  };
  // Values are not converted: "1" is no number and 1 is no boolean. The keys "r" and "a" may be
  // absent, but once present their type is checked, and a bad entry inside "a" is reported by its
  // own key "i".
  for (const Case c : {Case{1, R"({"o":true,"c":[]})", "f"}, Case{1, R"({"f":1,"c":[]})", "o"},
                       Case{1, R"({"f":1,"o":true})", "c"}, Case{1, R"({"f":"1","o":true,"c":[]})", "f"},
                       Case{1, R"({"f":1,"o":1,"c":[]})", "o"}, Case{3, R"({"f":1,"o":true,"r":"2","c":[]})", "r"},
                       Case{3, R"({"f":1,"o":true,"c":[],"a":5})", "a"},
                       Case{3, R"({"f":1,"o":true,"c":[],"a":[{"i":"x"}]})", "i"}}) {
    SCOPED_TRACE(c.text);
    SetupBattle(c.version);
    try {
      Read(c.text);
      ADD_FAILURE() << "read";
    } catch (const BattleReadError& e) {
      EXPECT_EQ(e.key(), c.key);
    }
  }
}

TEST_F(SelectCardDataTest, ToLogNamesTheChoice) {
  SetupBattle(3);
  // Targets[3] can only come from "a", since "c" is empty. The type, cancel flag, position and
  // trigger are not in the text and are set by hand.
  const auto card = Read(R"({"f":2,"o":true,"r":2,"c":[],"a":[{"i":1,"c":1},{"i":2,"c":2},{"i":3,"c":3}]})");
  card->setSelectType(SelectType::Card);
  card->setEnableCancel(true);
  card->setX(2);
  card->setY(4);
  card->setTriggerCardId(999999);  // no master data: an empty name
  EXPECT_EQ(card->ToLog(),
            "SelectCard Type[Card], EnableCancel[True], x[2], y[4], Trigger[], From[Deck], Opponent[True] Targets[3] "
            "Select[2]");
}

TEST(BattleMessageDataManagerTest, EachNameResolvesToTheHighestVersionNotAbove) {
  struct Named : IMessageData {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
  };
  auto make = [](std::string name) {
    return BattleMessageDataManager::Factory(
        [name](const J&) -> std::shared_ptr<IMessageData> { return std::make_shared<Named>(name); });
  };
  // A namespace counts only as Default or as Ver with a number, so "Other" and the bare "Ver"
  // never win B, even at the highest version. At version 3, A has Default, 2 and 5 to choose from
  // and takes 2; C starts at 4 and is null before that.
  const std::vector<BattleMessageDataManager::MessageDataClass> classes = {
      {"Vantor.Command.Default", "A", make("A0")},   {"Vantor.Command.Default", "B", make("B0")},
      {"Vantor.Command.Ver2", "A", make("A2")},      {"Vantor.Command.Ver5", "A", make("A5")},
      {"Vantor.Command.Ver4", "C", make("C4")},      {"Vantor.Command.Other", "B", make("Bx")},
      {"Vantor.Command.Ver", "B", make("Bnone")},
  };
  auto nameOf = [](const char* type) {
    // Casting a null record gives null again, so an unresolved name ends up as "null".
    const auto record = std::dynamic_pointer_cast<Named>(BattleMessageDataManager::CreateInterfaceInstance(type, J()));
    return record ? record->name : std::string("null");
  };
  struct Case {
    int32_t version;
    const char *a, *b, *c;
  };
  for (const Case c : {Case{1, "A0", "B0", "null"}, Case{3, "A2", "B0", "null"}, Case{4, "A2", "B0", "C4"},
                       Case{2147483647, "A5", "B0", "C4"}}) {
    SCOPED_TRACE(c.version);
    BattleMessageDataManager::Setup(c.version, classes);
    EXPECT_EQ(nameOf("A"), c.a);
    EXPECT_EQ(nameOf("B"), c.b);
    EXPECT_EQ(nameOf("C"), c.c);
    EXPECT_EQ(nameOf("Z"), "null");
  }
  // Later tests in this process read through the same registry.
  BattleMessageDataManager::Setup(1, BattleMessageDataManager::Classes());
}

TEST(BattleMessageDataManagerTest, ACardChoiceWithoutARegistryFailsToRead) {
  BattleMessageDataManager::Setup(1, {});
  // The text itself is valid; the error comes from the registry having no class for the name, not
  // even a default one.
  EXPECT_THROW(ISelectCard::Create(J::parse(R"({"f":1,"o":true,"c":[]})")), BattleReadError);
  BattleMessageDataManager::Setup(1, BattleMessageDataManager::Classes());
}

}  // namespace
