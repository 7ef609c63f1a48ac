#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/app/CardEnums.h"
#include "data/master/PracticeDefine.h"
#include "data/master/RewardType.h"
#include "core/korvet/FieldTable.h"

// The practice opponents, the puzzle stages and the two tutorial tables.
namespace MasterData {

// One row of m_practice_list: a practice opponent of one faction and difficulty; a row that is not available
// is shown greyed and cannot be chosen.
struct MPractice {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t m_org = 0;  // an Org
  int32_t difficulty = 0;  // a PracticeDefine::Difficulty
  int32_t asset_id = 0;
  int32_t m_title_id = 0;
  bool available = false;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MPractice>(Field("i", &MPractice::id), Field("n", &MPractice::name),
                                 Field("ne", &MPractice::name_en), Field("o", &MPractice::m_org),
                                 Field("d", &MPractice::difficulty), Field("s", &MPractice::asset_id),
                                 Field("t", &MPractice::m_title_id), Field("v", &MPractice::available));
  }

  Vantor::Org GetOrg() const { return static_cast<Vantor::Org>(m_org); }
  Vantor::PracticeDefine::Difficulty GetDifficulty() const {
    return static_cast<Vantor::PracticeDefine::Difficulty>(difficulty);
  }
};

// One row of m_puzzle_list: a puzzle stage; the next puzzle is the one whose id is one higher.
struct MPuzzle {
  int32_t id = 0;
  int32_t difficulty_level = 0;
  std::optional<std::string> name;
  std::optional<std::string> description;
  int32_t m_victory_condition_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MPuzzle>(Field("i", &MPuzzle::id), Field("d", &MPuzzle::difficulty_level),
                               Field("n", &MPuzzle::name), Field("de", &MPuzzle::description),
                               Field("v", &MPuzzle::m_victory_condition_id), Field("rt", &MPuzzle::reward_type),
                               Field("ri", &MPuzzle::reward_id), Field("rn", &MPuzzle::reward_num));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

// One row of m_puzzle_difficulty_level_list: a named puzzle difficulty level.
struct MPuzzleDifficultyLevel {
  int32_t id = 0;
  std::optional<std::string> name;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MPuzzleDifficultyLevel>(Field("i", &MPuzzleDifficultyLevel::id),
                                              Field("n", &MPuzzleDifficultyLevel::name));
  }
};

// One row of m_sub_tutorial_list: a sub-tutorial, by id only.
struct MSubTutorial {
  int32_t id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSubTutorial>(Field("i", &MSubTutorial::id));
  }
};

// One row of m_tutorial_message_list: a text that a tutorial battle command names by id.
struct MTutorialMessage {
  int32_t id = 0;
  std::optional<std::string> message;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MTutorialMessage>(Field("i", &MTutorialMessage::id), Field("m", &MTutorialMessage::message));
  }
};

}  // namespace MasterData
