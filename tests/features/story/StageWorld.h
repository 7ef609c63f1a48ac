#pragma once
// The area select and stage screens over their code-built templates: the card list world (screen
// controller, card pool, deck screens and their master cards) with the map screens registered, the cache, a
// sequence manager that keeps the change asked for, the map commands recorded, and hand-built worlds.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/SubscriptionManager.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/deck/card/CardListWorld.h"
#include "features/story/MapControllData.h"
#include "features/story/map/AreaSelectPresenter.h"
#include "features/story/map/MapScreens.h"
#include "features/story/map/MapViewModel.h"
#include "features/story/map/ScenarioSelectPresenter.h"
#include "features/story/map/StageLayouts.h"
#include "features/story/map/StageSelectPresenter.h"
#include "platform/engine/ui/Image.h"
#include "support/FrontScreens.h"
#include "ui/toast/ToastPresenter.h"

namespace stage_test {

using Vantor::NodeRef;
using Vantor::UIType;
using Vantor::UI::AreaViewModel;
using Vantor::UI::StageState;
using Vantor::UI::StageViewModel;
using Vantor::UI::WorldViewModel;
using Event = Vantor::MapControllData::Event;

inline constexpr int kStageFrames = 300;

// Keeps the change asked for: nothing is torn down, so the test reads the request.
class StageHoldingManager : public Vantor::SequenceManager {
 public:
  using SequenceManager::SequenceManager;
  void OnUpdateState() override {}
};

// Stage `index` of a world's area: battle stages at odd indexes unless told, navigator stand 500 + index,
// reward card kDrake, opponent picture 600 + index.
inline std::shared_ptr<StageViewModel> MakeStage(int32_t index, bool opened, Vantor::UI::StageType type) {
  auto stage = std::make_shared<StageViewModel>();
  stage->id = 1000 + index;
  stage->stageIndex = index;
  stage->opened = opened;
  stage->stageType = type;
  stage->stageName = "Stage" + std::to_string(index);
  stage->description = "About" + std::to_string(index);
  stage->navi = std::make_shared<Vantor::UI::StageNaviCharacterViewModel>();
  stage->navi->playerStandId = 500 + index;
  stage->navi->characterName = "Navi" + std::to_string(index);
  stage->navi->enemyCard = std::make_shared<MasterData::MCard>();
  stage->navi->enemyCard->image_id = 600 + index;
  stage->rewardCard = Vantor::CardListTests::MasterCard(Vantor::CardListTests::kDrake);
  stage->rewardType = 2;
  stage->rewardId = Vantor::CardListTests::kDrake;
  stage->rewardNum = 1;
  return stage;
}

// A world of the given area indexes, each with `stages` stages (B S B B S ...), opened as the progress
// opens them: every stage of an earlier area, stages up to stageProgress + 1 of the area in progress.
// Only areas up to areaProgress + 1 are held, as the map model holds them.
inline std::shared_ptr<WorldViewModel> MakeWorld(int32_t worldId, std::vector<int32_t> areas, int32_t stages,
                                                 Vantor::UI::StoryProgressModel progress, int32_t eventId = 0) {
  auto world = std::make_shared<WorldViewModel>();
  world->worldId = worldId;
  world->assetName = "w" + std::to_string(worldId);
  world->eventId = eventId;
  for (int32_t a : areas) {
    if (a > progress.areaProgress + 1) continue;
    auto area = std::make_shared<AreaViewModel>();
    area->id = worldId * 100 + a;
    area->areaIndex = a;
    area->areaName = "Area" + std::to_string(a);
    area->description = "Sub" + std::to_string(a);
    area->eventId = eventId;
    area->parent = world;
    for (int32_t s = 1; s <= stages; ++s) {
      const bool battle = s % 5 == 1 || s % 5 == 3 || s % 5 == 4;
      const bool opened = a <= progress.areaProgress || s <= progress.stageProgress + 1;
      auto stage = MakeStage(s, opened, battle ? Vantor::UI::StageType::Battle : Vantor::UI::StageType::Story);
      stage->eventId = eventId;
      stage->stageState = opened ? (a <= progress.areaProgress || s <= progress.stageProgress ? StageState::Clear
                                                                                              : StageState::New)
                                 : StageState::None;
      area->stageViewModels.Add(s, stage);
    }
    world->areaViewModels.Add(a, area);
  }
  return world;
}

struct StageWorld : Vantor::CardListTests::ListWorld {
  StageWorld() {
    vm->cache = std::make_shared<Vantor::CacheManager>();
    vm->sequence = manager = Vantor::MakeNode<StageHoldingManager>(*vm, &vm->transform());
    Vantor::RegisterMapScreens();
    for (const char* key : {"Common_Back", "World_LatestStageButton", "World_LastStageClearTitle",
                            "World_LastStageClearMessage", "WorldStage_Reward", "WorldStage_NoBattle",
                            "Common_Decide", "WorldStage_Ready_Button", "WorldStage_StaminaNotEnoughTitle",
                            "WorldStage_DeckNotSelectTitle", "WorldStage_DeckContainsBannedCardTitle",
                            "WorldStage_BannedCardNothingTitle", "WorldStage_Stamina_NotConsumed",
                            "WorldStage_StaminaLoseNotConsumed"})
      texts->texts[key] = key;
    texts->texts["World_StageBattleCount"] = "{0}/{1}";
    texts->texts["WorldStage_CostStamina"] = "{0}>{1}";
    texts->texts["WorldStage_StageIndex"] = "{0}-{1}";
    texts->texts["DeckSelect_BattleCardNum_Error"] = "need {0}";
    hub = vm->subscription->OnChangeMapStateAsObservable().Subscribe(
        [this](const Vantor::SubscriptionManager::MapState& data) {
          if (data) commands.push_back(*data);
        });
    for (int32_t i = 0; i <= 20; ++i) {
      AddTemplate("character/stand/prefab/charstand" + std::to_string(500 + i), "Stand");
      AddTemplate("character/stand/prefab/charstand" + std::to_string(600 + i), "Enemy");
      const std::string story = "character/stand/storyprefab/storystand" + std::to_string(600 + i);
      if (!registry().Contains(story))
        registry().Add(story, [](eng::PrefabBuilder& b) {
          eng::PrefabNode root = b.Root("Story");
          root.Rect(eng::Anchor::StretchAll);
          root.Child("Picture").Rect(eng::Anchor::StretchAll).Add<eng::ui::Image>();
        });
    }
  }
  ~StageWorld() {
    hub.Dispose();
    for (UIType t : {UIType::World_Select, UIType::Area_Select, UIType::Stage_Select, UIType::Stage_Scenario})
      Vantor::UIPresenterFactory::Unregister(t);
  }

  // The player's decks ({id, cards: {card id, num}...}) and story stamina.
  static void SetPlayer(int32_t stamina,
                        const std::vector<std::pair<int64_t, std::vector<std::pair<int32_t, int32_t>>>>& decks) {
    auto set = Vantor::Testing::PlayerSetWithCards({}, 0);
    set->t_story_status = std::make_shared<PlayerData::TStoryStatus>();
    set->t_story_status->stamina_point = stamina;
    set->t_deck_list.emplace();
    set->t_deck_card_list.emplace();
    Vantor::Testing::AddDecks(*set, decks);
    set->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(set);
  }

  Vantor::UI::AreaSelectPresenter& OpenAreas(std::shared_ptr<WorldViewModel> world,
                                             Vantor::UI::StoryProgressModel progress) {
    Vantor::layouts::RegisterAreaSelectorLayout(registry(), world->assetName);
    auto* made = dynamic_cast<Vantor::UI::AreaSelectPresenter*>(controller->Create(UIType::Area_Select, false));
    EXPECT_TRUE(made);
    areas = made;
    made->Setup(std::move(world), progress);
    EXPECT_TRUE(UntilSelect(*made, kStageFrames));
    return *made;
  }

  template <class T = Vantor::IUIPresenter>
  T* Front(UIType type) const {
    return Vantor::Testing::FrontScreen<T>(*controller, type);
  }
  bool UntilOpen(UIType type) { return Vantor::Testing::UntilScreenSelect(host, *controller, type, kStageFrames); }
  bool UntilGone(UIType type) { return Vantor::Testing::UntilScreenGone(host, *controller, type, kStageFrames); }
  // The toast shown now, if any.
  std::shared_ptr<Vantor::ToastData> Toast() {
    host.Frame();
    auto* toast = Front<Vantor::ToastPresenter>(UIType::Toast);
    return toast ? toast->data : nullptr;
  }
  const std::optional<Vantor::SequenceManager::SequenceChangeInfo>& Requested() const {
    return manager->reserveChangeSequence();
  }

  NodeRef<StageHoldingManager> manager;
  NodeRef<Vantor::UI::AreaSelectPresenter> areas;
  rx::Disposable hub;
  std::vector<Vantor::MapControllData> commands;
};

}  // namespace stage_test
