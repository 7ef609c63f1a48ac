#pragma once
// The single-player screens over their code-built templates: the stage screens' world (screen controller, deck
// screens, card master, a sequence manager that keeps the change asked for) at a pinned server clock, with
// practice opponents, puzzles and the pictures they load. Icon 55, avatar 3 (picture 150), sleeves 1 and 5
// (pictures 7 and 42).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/card/CardListWorld.h"
#include "features/story/StageWorld.h"
#include "features/story/single/SingleScreens.h"
#include "platform/engine/ui/Image.h"
#include "support/FrontScreens.h"
#include "ui/toast/ToastPresenter.h"

namespace single_test {

using Vantor::NodeRef;
using Vantor::SequenceType;
using Vantor::UIType;
namespace listcards = Vantor::CardListTests;

inline constexpr int64_t kNow = 1'700'000'000;
inline constexpr int kFrames = 300;
// Practice opponents: (faction, difficulty) -> id 10 * org + difficulty, picture 700 + id, title 900 + org.
// RAZEVUR Advanced is not open; REZA_ZUVAV Advanced has no record.
inline constexpr int32_t kPictureBase = 700;

template <class R>
void AddRow(MasterData::MasterTable<R>& table, R row) {
  if (!table) table.emplace();
  table->push_back(std::make_shared<R>(std::move(row)));
}

inline std::shared_ptr<MasterData::MActionLimit> Limit(Vantor::ActionLimitType type, int64_t start, int64_t end) {
  auto row = std::make_shared<MasterData::MActionLimit>();
  row->id = static_cast<int32_t>(type) + 1;
  row->ui_type = static_cast<int32_t>(type);
  row->toast_text = "closed now";
  row->start_at = start;
  row->end_at = end;
  return row;
}

struct SingleWorld : stage_test::StageWorld {
  SingleWorld() {
    Vantor::TimeData::SetTimestamp(kNow);
    Vantor::RegisterSingleScreens();
    for (const char* key : {"Single_HomeTitle", "ActionLimit_Story", "ActionLimit_BattlePractice", "ActionLimit_Puzzle",
                            "ActionLimit_Event", "Practice_Opponent", "Practice_SelectOpponent", "Puzzle_Stage",
                            "Puzzle_StageDescription"})
      texts->texts[key] = key;
    texts->texts["Puzzle_Reward"] = "reward {0}";
    InstallMaster([](MasterData::MasterDataSet&) {});
    // The standing pictures: a picture image under the root.
    for (int32_t id = 0; id < 800; ++id) {
      const std::string path = "character/stand/prefab/charstand" + std::to_string(id);
      if (id > 200 && id < kPictureBase) continue;
      if (!registry().Contains(path))
        registry().Add(path, [](eng::PrefabBuilder& b) {
          eng::PrefabNode root = b.Root("Stand");
          root.Rect(eng::Anchor::StretchAll);
          root.Child("Picture").Rect(eng::Anchor::StretchAll).Add<eng::ui::Image>();
        });
    }
    for (int32_t org = 1; org <= 3; ++org)
      AddTemplate("interface/prefab/itemtitlename" + std::to_string(900 + org), "Title");
    AddTemplate("character/icon/prefab/usericon55", "Icon");
  }
  ~SingleWorld() {
    for (UIType t : {UIType::Single_Top, UIType::Practice_Select, UIType::Practice_Detail, UIType::PracticeMode_Select,
                     UIType::Puzzle_Select, UIType::Puzzle_Mission})
      Vantor::UIPresenterFactory::Unregister(t);
    Vantor::TimeData::ResetClock();
  }

  // The card list master with the practice opponents and `puzzles` puzzles (1 .. n, rewarding the drake, puzzle
  // 2 an item set), then `edit` on top.
  template <class Edit>
  static void InstallMaster(Edit edit, int32_t puzzles = 6) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*Vantor::MasterDataManager::MasterDataSet());
    using namespace MasterData;
    set->m_practice_list.emplace();
    for (int32_t org = 1; org <= 3; ++org)
      for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
        if (org == 2 && difficulty == 3) continue;
        const int32_t id = 10 * org + difficulty;
        AddRow(set->m_practice_list, MPractice{.id = id, .name = "Rival" + std::to_string(id), .m_org = org,
                                               .difficulty = difficulty, .asset_id = kPictureBase + id,
                                               .m_title_id = 900 + org, .available = !(org == 3 && difficulty == 3)});
      }
    set->m_title_list.emplace();
    for (int32_t org = 1; org <= 3; ++org) AddRow(set->m_title_list, MTitle{.id = 900 + org, .asset_id = 900 + org});
    set->m_puzzle_list.emplace();
    for (int32_t id = 1; id <= puzzles; ++id)
      AddRow(set->m_puzzle_list, MPuzzle{.id = id, .name = "Puzzle" + std::to_string(id), .m_victory_condition_id = 70,
                                         .reward_type = id == 2 ? 8 : 2, .reward_id = listcards::kDrake, .reward_num = id});
    set->m_victory_condition_list.emplace();
    AddRow(set->m_victory_condition_list, MVictoryCondition{.id = 70, .name = "Win in three turns"});
    set->m_icon_list.emplace();
    AddRow(set->m_icon_list, MIcon{.id = 55, .icon_id = 55});
    set->m_avatar_list.emplace();
    AddRow(set->m_avatar_list, MAvatar{.id = 3, .asset_id = 150});
    set->m_sleeve_list.emplace();
    AddRow(set->m_sleeve_list, MSleeve{.id = 1, .asset_id = 7});
    AddRow(set->m_sleeve_list, MSleeve{.id = 5, .asset_id = 42});
    set->m_event_list.emplace();
    set->m_action_limit_list.emplace();
    edit(*set);
    set->Setup();
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }

  // The player "Hero" (icon 55, title 901) with the decks ({id, {card, num}...}, named "Deck<id>"), the help
  // pages read and the puzzle progress, when given.
  static std::shared_ptr<PlayerData::PlayerDataSet> SetPlayer(const Vantor::Testing::DeckRowsById& decks,
                                                              std::optional<int32_t> puzzleProgress = std::nullopt,
                                                              std::vector<int32_t> helpRead = {}) {
    auto set = Vantor::Testing::PlayerSetWithCards({}, 0);
    set->t_player = std::make_shared<PlayerData::TPlayer>();
    set->t_player->name = "Hero";
    set->t_player->m_icon_id = 55;
    set->t_player->m_title_id = 901;
    Vantor::Testing::AddDecks(*set, decks);
    set->t_sub_tutorial_list.emplace();
    for (int32_t page : helpRead) {
      auto row = std::make_shared<PlayerData::TSubTutorial>();
      row->id = page;
      row->m_sub_tutorial_id = page;
      set->t_sub_tutorial_list->push_back(row);
    }
    if (puzzleProgress) {
      set->t_puzzle_progress = std::make_shared<PlayerData::TPuzzleProgress>();
      set->t_puzzle_progress->progress = *puzzleProgress;
    }
    set->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(set);
    return set;
  }

  // Makes the screen of the type and runs `setup` on it, then waits until it is interactive.
  template <class T, class Setup>
  T& Open(UIType type, Setup setup) {
    auto* made = dynamic_cast<T*>(controller->Create(type, false));
    EXPECT_TRUE(made);
    setup(*made);
    EXPECT_TRUE(UntilSelect(*made, kFrames));
    return *made;
  }
  template <class S>
  S& Start(SequenceType type) {
    NodeRef<S> made = Vantor::MakeNode<S>(*manager, manager->refTransform());
    made->sequenceType = type;
    made->OnCreate();
    manager->SetCurrentSequence(made);
    return *made;
  }
};

}  // namespace single_test
