/*
 * Drives the story map sequences and their screens through real frames and checks what they show,
 * play and ask for. The fixture fills shared master and player data, starts one sequence under a
 * manager that never carries out a change, then runs the host until a screen accepts input. Tests
 * press the views' own buttons and read the result from the open presenters, the sound requests,
 * the log and the manager's reserved change. Master data must be in place before a sequence
 * starts, so tests which need other rows swap the set first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/story/map/MapSettings.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/story/EventWorldSequence.h"
#include "features/story/WorldSequence.h"
#include "features/story/map/AreaSelectPresenter.h"
#include "features/story/map/MapLayouts.h"
#include "features/story/map/MapScreens.h"
#include "features/story/map/WorldCache.h"
#include "features/story/map/WorldSelectPresenter.h"
#include "features/story/MapWorld.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Image.h"
#include "support/Legibility.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using Vantor::NodeRef;
using Vantor::SequenceType;
using Vantor::UIType;
using Vantor::UI::WorldSelectPresenter;
using SelectState = WorldSelectPresenter::State;

// Keeps every change asked for: nothing is torn down, so the test reads the request.
class HoldingManager : public Vantor::SequenceManager {
 public:
  using SequenceManager::SequenceManager;
  // Left empty so that a reserved change stays readable through Requested() after the frame in
  // which it was asked for.
  void OnUpdateState() override {}
};

// A table holds no list until its first row arrives, so the first call creates it. The row is
// moved into its own shared pointer.
template <class R>
void AddRow(MasterData::MasterTable<R>& table, R row) {
  if (!table) table.emplace();
  table->push_back(std::make_shared<R>(std::move(row)));
}

// Worlds 1 (cleared: two areas, progress (2, 0)), 2 (open, no progress) and 3 (closed until world 1 has five
// areas); event 3 closed, events 8 and 5 open in that table order, event 8 with a world 1.
std::shared_ptr<MasterData::MasterDataSet> StoryMaster() {
  using namespace MasterData;
  // Ids are built from their parents: world 1 gets areas 11 and 12 with stages 101 and 102, world
  // 2 gets area 21 with stage 201, and world 3 gets area 31 with stage 301.
  auto m = std::make_shared<MasterDataSet>();
  for (int32_t w = 1; w <= 3; ++w) {
    AddRow(m->m_world_list, MWorld{.id = w, .name = "World" + std::to_string(w), .asset_name = "w" + std::to_string(w),
                                   .locked = "Locked" + std::to_string(w), .bgm_asset_name = " map_bgm" + std::to_string(w) + " "});
    // Key world 0 asks for nothing, so worlds 1 and 2 are open. World 3 asks for area progress 5
    // in world 1, and the fixture's player has 2, so it stays closed.
    AddRow(m->m_world_unlock_key_list, MWorldUnlockKey{.id = w, .m_world_id = w, .key_m_world_id = w == 3 ? 1 : 0,
                                                       .key_m_area_id = w == 3 ? 5 : 0});
    for (int32_t a = 1; a <= (w == 1 ? 2 : 1); ++a) {
      AddRow(m->m_area_list, MArea{.id = w * 10 + a, .m_world_id = w, .area_index = a});
      AddRow(m->m_stage_list, MStage{.id = w * 100 + a, .m_area_id = w * 10 + a, .stage_index = 1, .stage_type = 2});
    }
  }
  // The window of event 3 ends at 1000, long past on any current clock, while events 8 and 5 end
  // far in the future. Event 8 stands before event 5 although it starts earlier, 0 against 1, so
  // the tests can tell table order from latest start.
  AddRow(m->m_event_list, MEvent{.id = 3, .show_start_at = 0, .show_end_at = 1000});
  AddRow(m->m_event_list, MEvent{.id = 8, .show_start_at = 0, .show_end_at = 4102444800});
  AddRow(m->m_event_list, MEvent{.id = 5, .show_start_at = 1, .show_end_at = 4102444800});
  AddRow(m->m_event_world_list, MEventWorld{.id = 1, .m_event_id = 8, .name = "Festival", .bgm_asset_name = "fest"});
  AddRow(m->m_event_area_list, MEventArea{.id = 81, .m_event_id = 8, .m_world_id = 1, .area_index = 1});
  AddRow(m->m_event_stage_list, MEventStage{.id = 801, .m_event_id = 8, .m_area_id = 81, .stage_index = 1, .stage_type = 2});
  // Setup comes after the last row. Tests that erase rows from this set call it again before they
  // hand the set over.
  m->Setup();
  return m;
}

// Fixture for one running map sequence. The base is built first, so its view model, texts and
// sound exist when this constructor extends them. Only one instance may live at a time, because
// the master data, player data and presenter factory it fills are global.
struct SequenceWorld : map_test::MapWorld {
  SequenceWorld() {
    vm->cache = std::make_shared<Vantor::CacheManager>();
    // The same node is kept twice: as the game's sequence manager, and under its own type in the
    // fixture, so that tests can reach the reserved change.
    vm->sequence = manager = Vantor::MakeNode<HoldingManager>(*vm, &vm->transform());
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    // Event 8 needs a prefab under its own path. A test that shows another event adds that event's
    // prefab itself.
    registry.Add("map/view/prefabs/map_event8", [](eng::PrefabBuilder& b) { Vantor::layouts::BuildStoryMap(b, {}); });
    Vantor::RegisterPendingLayouts(registry);
    Vantor::RegisterMapScreens();
    texts->texts["World_IconUpdateText"] = "NEW";
    Vantor::MasterDataManager::Create();
    Vantor::MasterDataManager::SetMasterDataSet(StoryMaster());
    Vantor::PlayerDataManager::Create();
    auto player = std::make_shared<PlayerData::PlayerDataSet>();
    // Area progress 2 with stage progress 0 means both areas of world 1 are done. Worlds 2 and 3
    // get no progress row.
    player->t_story_progress_list->push_back(std::make_shared<PlayerData::TStoryProgress>(
        PlayerData::TStoryProgress{.id = 1, .m_world_id = 1, .area_progress = 2, .stage_progress = 0}));
    Vantor::PlayerDataManager::SetPlayerDataSet(player);
  }
  // Clears the global data and registrations so that the next fixture starts from nothing. The
  // loop in the close animation test relies on this, as it builds a new fixture for each case.
  ~SequenceWorld() {
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    Vantor::MasterDataManager::SetMasterDataSet(nullptr);
    for (UIType t : {UIType::World_Select, UIType::Area_Select, UIType::Stage_Select, UIType::Stage_Scenario,
                     UIType::SubTutorial})
      Vantor::UIPresenterFactory::Unregister(t);
  }

  // Stands in for the manager's own way of making a sequence: the type is set before OnCreate
  // runs, and the sequence becomes current only afterwards. No frame runs in here, so a test can
  // still look at the state before loading.
  template <class S>
  S& Start(SequenceType type) {
    NodeRef<S> made = Vantor::MakeNode<S>(*manager, manager->refTransform());
    made->sequenceType = type;
    made->OnCreate();
    manager->SetCurrentSequence(made);
    sequence = made.get();
    return *made;
  }

  // Killed and closing presenters may still be in the controller's list, so they are left out. A
  // screen on its way out thus counts as gone.
  std::vector<Vantor::IUIPresenter*> Open(UIType type) const {
    std::vector<Vantor::IUIPresenter*> out;
    for (const Vantor::UIPresenterRef& p : controller->presenters())
      if (p && !p.killed() && !p->IsClosing() && p->uiType() == type) out.push_back(p.get());
    return out;
  }
  // Takes the last open presenter of the type. The result is null when none is open and also when
  // the presenter is not a T.
  template <class T = Vantor::IUIPresenter>
  T* Screen(UIType type) const {
    auto open = Open(type);
    return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
  }
  // Being in the list is not enough: the presenter must have reached SELECT and own a select
  // state, or a tap could come before the screen listens. Gives false when the limit of 120 runs
  // out, so callers assert on it.
  bool UntilScreen(UIType type) {
    return host.RunUntil([&] {
      auto* p = dynamic_cast<Vantor::UIPresenterBase*>(Screen(type));
      return p && p->uiState() == Vantor::UIPresenterState::SELECT && p->selectState();
    }, 120);
  }
  WorldSelectPresenter* Selector() const { return Screen<WorldSelectPresenter>(UIType::World_Select); }
  // Dereferences the selector without a check, so call it only after UntilScreen has found the
  // world select.
  Vantor::UI::WorldSelectView& SelectorView() const { return *Selector()->view(); }
  // False, not a crash, while the selector or its select state is missing, which lets it serve as
  // a RunUntil condition.
  bool InSelect(SelectState s) const {
    WorldSelectPresenter* p = Selector();
    return p && p->selectState() && p->selectState()->IsState(static_cast<int>(s));
  }
  void Tap(Vantor::WorldSelectButtonViewItem* button) { button->Button()->onClick.Invoke(); }
  // Closes the pending screen of the type with its own close button.
  void ClosePending(UIType type) {
    // A failed ASSERT leaves this helper but not the calling test, which then fails at its next
    // wait.
    auto* pending = Screen<Vantor::PendingPresenter>(type);
    ASSERT_TRUE(pending);
    pending->view()->OnPressClose();
  }
  // Closes the area select with its back button, once it has been set up with the sequence's world.
  void CloseAreaSelect() {
    auto* areas = Screen<Vantor::UI::AreaSelectPresenter>(UIType::Area_Select);
    ASSERT_TRUE(areas);
    // The presenter must carry the same world and progress that the sequence stored for it, so
    // each test closing the area select this way also checks the handover.
    EXPECT_EQ(areas->worldViewModel, Map().areaSelectWorld);
    EXPECT_EQ(areas->progress, Map().areaSelectProgress);
    areas->view()->OnPressBack();
  }
  // Empty until a sequence asks for a change. HoldingManager keeps the request from being used up.
  const std::optional<Vantor::SequenceManager::SequenceChangeInfo>& Requested() const {
    return manager->reserveChangeSequence();
  }
  // Counts matching requests since the fixture was built, not since the last call. A track that is
  // started a second time therefore gives 2. The whole string has to match, including the two
  // arguments after the name.
  int Bgm(const std::string& name) const {
    return static_cast<int>(std::count(sound->requests.begin(), sound->requests.end(), "PlayBgm:" + name + ":False:0"));
  }
  // Valid only after Start has run with a map sequence, since the cast result is dereferenced
  // unchecked.
  Vantor::MapSequence& Map() const { return *dynamic_cast<Vantor::MapSequence*>(sequence); }

  NodeRef<HoldingManager> manager;
  Vantor::SequenceBase* sequence = nullptr;
};

TEST(WorldSequence, OpensTheWorldSelectWithGloryOnceTheMapIsIn) {
  SequenceWorld w;
  auto& sequence = w.Start<Vantor::WorldSequence>(SequenceType::World);
  // Start runs no frame, so Ready is still missing here. It has to appear by the time the world
  // select takes input.
  EXPECT_FALSE(sequence.HasSequenceFlag(Vantor::SequenceFlag::Ready));
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  EXPECT_TRUE(sequence.HasSequenceFlag(Vantor::SequenceFlag::Ready));
  ASSERT_TRUE(sequence.mapController);
  EXPECT_EQ(sequence.mapController->mapViewModel, sequence.mapViewModel);
  EXPECT_EQ(w.Bgm("Glory"), 1);
  EXPECT_EQ(w.Selector()->mapViewModel, sequence.mapViewModel);
}

TEST(WorldSequence, AWorldCacheSkipsTheWorldSelectOnce) {
  SequenceWorld w;
  // The cache entry names a world to enter directly. It is stored before Start, as the sequence
  // reads it on its way in.
  w.vm->cache->Set(Vantor::CacheKey::World, std::make_shared<Vantor::WorldCache>(Vantor::WorldCache{.worldId = 1, .areaIndex = 2}));
  auto& sequence = w.Start<Vantor::WorldSequence>(SequenceType::World);
  ASSERT_TRUE(w.UntilScreen(UIType::Area_Select));
  EXPECT_FALSE(sequence.worldSelectPresenter) << "no world select on the way";
  EXPECT_TRUE(w.Open(UIType::World_Select).empty());
  // The entry is used up by the first entry, which is why the world select appears normally after
  // the area select closes.
  EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::World));
  EXPECT_EQ(sequence.selectWorldId, 1);
  EXPECT_EQ(w.Bgm("map_bgm1"), 1);  // the world's BGM, blanks trimmed
  ASSERT_TRUE(sequence.areaSelectWorld);
  EXPECT_EQ(sequence.areaSelectWorld->worldId, 1);
  EXPECT_EQ(sequence.areaSelectProgress, (Vantor::UI::StoryProgressModel{1, 2, 0}));

  // Closing the area select shows the world select, with "Glory" again; the controller stays the one.
  auto* controller = sequence.mapController.get();
  w.CloseAreaSelect();
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  // The count is 1 and not 2, because the way in skipped the world select and its track.
  EXPECT_EQ(w.Bgm("Glory"), 1);
  EXPECT_EQ(sequence.mapController.get(), controller);
  EXPECT_FALSE(w.Requested());
}

TEST(WorldSequence, AChosenWorldOpensItsAreasAndTheirCloseBringsTheSelectBack) {
  SequenceWorld w;
  auto& sequence = w.Start<Vantor::WorldSequence>(SequenceType::World);
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  w.Tap(w.SelectorView().rezaZuvavButton());
  ASSERT_TRUE(w.UntilScreen(UIType::Area_Select));
  EXPECT_EQ(sequence.selectWorldId, 2);
  EXPECT_EQ(w.Bgm("map_bgm2"), 1);
  // World 2 has no progress row in the player data, yet the area select receives a model with its
  // id and zero counts instead of nothing.
  EXPECT_EQ(sequence.areaSelectProgress, (Vantor::UI::StoryProgressModel{2, 0, 0}));
  w.CloseAreaSelect();
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  EXPECT_EQ(w.Bgm("Glory"), 2);
}

TEST(WorldSequence, TheCloseButtonGoesToSingleNotForced) {
  SequenceWorld w;
  w.Start<Vantor::WorldSequence>(SequenceType::World);
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  w.SelectorView().OnPressClose();
  // Closing takes several frames, so the request is awaited. It must be unforced, and no area
  // select may have been made on the way.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 120));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Single);
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_TRUE(w.Map().state().GetChild().IsTerm());
  EXPECT_FALSE(w.Map().areaSelectPresenter);
}

TEST(WorldSequence, AWorldTheModelLacksLogsAndOpensTheWorldSelect) {
  SequenceWorld w;
  // StoryMaster stops at world 3, so 9 cannot be found. The sequence falls back to the normal way
  // in and leaves a warning.
  w.vm->cache->Set(Vantor::CacheKey::World, std::make_shared<Vantor::WorldCache>(Vantor::WorldCache{.worldId = 9}));
  w.Start<Vantor::WorldSequence>(SequenceType::World);
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  EXPECT_TRUE(w.host.log().Contains("The story map has no world 9", eng::LogType::Warning));
  EXPECT_FALSE(w.Map().areaSelectPresenter);
}

TEST(WorldSelect, ButtonsShowTheirWorldsGreyWhenClosedWithTheUpdateMarkOfACompletedWorld) {
  SequenceWorld w;
  // World 2 leaves the model: its button hides.
  auto master = StoryMaster();
  // Rows stand in id order, so index 1 is world 2. The changed set replaces the fixture's one
  // before Start, because the sequence builds its model from the current set.
  master->m_world_list->erase(master->m_world_list->begin() + 1);
  master->Setup();
  Vantor::MasterDataManager::SetMasterDataSet(master);
  w.Start<Vantor::WorldSequence>(SequenceType::World);
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  auto& view = w.SelectorView();
  auto* first = view.zuzadaButton();
  auto* missing = view.rezaZuvavButton();
  auto* closed = view.vuzidodButton();
  EXPECT_EQ(first->Label()->text(), "World1");
  // The gray rate is 0 for an open world and 1 for a closed one. The update mark needs the world
  // completed: world 1 has two areas and progress (2, 0), while world 3 has no progress.
  EXPECT_FLOAT_EQ(first->GrayScaleGroup()->rate(), 0.0f);
  EXPECT_TRUE(first->updateObj()->activeSelf());
  EXPECT_TRUE(first->updateText()->sceneObject().activeSelf());
  EXPECT_EQ(first->updateText()->text(), "NEW");
  EXPECT_FALSE(missing->sceneObject().activeSelf());
  EXPECT_EQ(closed->Label()->text(), "World3");
  EXPECT_FLOAT_EQ(closed->GrayScaleGroup()->rate(), 1.0f);
  EXPECT_FALSE(closed->updateObj()->activeSelf());
  EXPECT_FALSE(closed->updateText()->sceneObject().activeSelf());
}

// A world's button shows the world's picture (its path from the world's id) inside its rim, its name on a dark
// band along the picture's foot, readable whether the picture is there or not (a world whose art is missing keeps
// the renderer's stand-in under the band).
TEST(WorldSelect, AWorldsButtonShowsItsPictureUnderItsNameOnADarkBand) {
  SequenceWorld w;
  auto picture = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 2));
  // Only world 1 gets an asset, and it is added before the screen opens so that the load can find
  // it. World 2 has none and covers the missing picture.
  w.host.AddTestAsset(Vantor::MapSettings::GetWorldImagePath(1), picture);
  w.Start<Vantor::WorldSequence>(SequenceType::World);
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  w.host.Frames(3);
  auto& view = w.SelectorView();
  Vantor::WorldSelectButtonViewItem* shown = view.zuzadaButton();
  Vantor::WorldSelectButtonViewItem* bare = view.rezaZuvavButton();
  for (Vantor::WorldSelectButtonViewItem* button : {shown, bare}) {
    SCOPED_TRACE(button->sceneObject().name());
    eng::ui::Image* art = button->m_WorldImage.image();
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->sceneObject().transform().parent(), &button->transform());
    // The name lies on its band, readable, inside the button.
    const eng::Transform* band = button->Label()->transform().parent();
    ASSERT_NE(band, nullptr);
    const eng::Transform* ground = band->Find("NameGround");
    ASSERT_NE(ground, nullptr);
    // Problems returns a text describing what makes the label hard to read, so an empty text means
    // it passes against the band's color.
    EXPECT_EQ(legibility::Problems(*button->Label(), ground->sceneObject().GetComponent<eng::ui::Image>()->color()), "");
    EXPECT_TRUE(legibility::Inside(legibility::WorldRect(*band->sceneObject().rectTransform()),
                                   legibility::WorldRect(*button->sceneObject().rectTransform())));
    // The band comes after the picture: drawn over it.
    EXPECT_GT(band->GetSiblingIndex(), art->transform().GetSiblingIndex());
  }
  EXPECT_EQ(shown->m_WorldImage.image()->sprite(), picture.get());
  EXPECT_TRUE(shown->m_WorldImage.image()->isActiveAndEnabled());
  EXPECT_EQ(shown->m_WorldImage.image()->color().a, 1.0f);
  EXPECT_EQ(bare->m_WorldImage.image()->sprite(), nullptr);
}

TEST(WorldSelect, AClosedWorldOnlyShowsItsLockedToast) {
  SequenceWorld w;
  w.Start<Vantor::WorldSequence>(SequenceType::World);
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  w.Tap(w.SelectorView().vuzidodButton());
  // The toast is awaited by its presence alone, since it is a notice and not a screen that takes a
  // choice.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Screen<Vantor::ToastPresenter>(UIType::Toast) != nullptr; }, 30));
  auto* toast = w.Screen<Vantor::ToastPresenter>(UIType::Toast);
  ASSERT_TRUE(toast->data);
  EXPECT_EQ(toast->data->titleText, "World3");
  EXPECT_EQ(toast->data->subText, "Locked3");
  EXPECT_EQ(toast->data->toastIconType, Vantor::ToastIconType::Exclamation);  // the CommonImpossible row
  // The flag stays unset, so the tap on a closed world was not taken as a choice and the sequence
  // has nothing to open.
  EXPECT_FALSE(w.Selector()->flag.HasFlag(WorldSelectPresenter::Flag::OnSelectWorld));
  // Once the toast has gone the screen waits for a world again.
  EXPECT_TRUE(w.host.RunUntil([&] { return w.InSelect(SelectState::WaitSelect); }, 600));
  EXPECT_FALSE(w.Map().areaSelectPresenter);
  // ... and an open world tapped once the toast is gone opens its areas.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Screen<Vantor::ToastPresenter>(UIType::Toast) == nullptr; }, 600));
  w.host.Frames(5);
  w.Tap(w.SelectorView().zuzadaButton());
  EXPECT_TRUE(w.UntilScreen(UIType::Area_Select));
}

TEST(WorldSelect, TheHelpPagesReturnToWaitingForAWorld) {
  SequenceWorld w;
  w.Start<Vantor::WorldSequence>(SequenceType::World);
  ASSERT_TRUE(w.UntilScreen(UIType::World_Select));
  w.SelectorView().OnPressSubTutorial();
  ASSERT_TRUE(w.UntilScreen(UIType::SubTutorial));
  // The select state stays in SubTutorial while the help is open and must return to WaitSelect
  // after it closes. The tap below proves that the buttons work again.
  EXPECT_TRUE(w.InSelect(SelectState::SubTutorial));
  w.ClosePending(UIType::SubTutorial);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.InSelect(SelectState::WaitSelect); }, 120));
  w.Tap(w.SelectorView().zuzadaButton());
  ASSERT_TRUE(w.UntilScreen(UIType::Area_Select));
}

TEST(WorldSelect, EachWorldClosesTheScreenWithItsOwnAnimation) {
  struct Case {
    const char* name;
    bool world;
    int32_t expected;
  };
  for (const Case c : {Case{"world answer", true, 2}, Case{"no answer", false, 0}}) {
    SequenceWorld w;
    w.Start<Vantor::WorldSequence>(SequenceType::World);
    ASSERT_TRUE(w.UntilScreen(UIType::World_Select)) << c.name;
    auto* selector = w.Selector();
    // Seeds a value that neither case expects. A Close that left the type alone would show 7, so
    // both 2 (the answer's world id) and 0 (no answer) must have been written.
    selector->view()->SetCloseAnimeType(7);
    Vantor::UIAnswerPtr answer;
    if (c.world) {
      auto world = std::make_shared<Vantor::UIAnswer::WorldSelect>();
      world->worldId = 2;
      answer = world;
    }
    selector->Close(answer, false);
    EXPECT_EQ(selector->view()->closeAnimeType(), c.expected) << c.name;
  }
}

TEST(EventWorldSequence, WithoutAnOpenEventItGoesToSingleAtOnce) {
  SequenceWorld w;
  auto master = StoryMaster();
  // Erases everything after the first row, which leaves event 3 alone with its window over.
  master->m_event_list->erase(master->m_event_list->begin() + 1, master->m_event_list->end());
  master->Setup();
  Vantor::MasterDataManager::SetMasterDataSet(master);
  auto& sequence = w.Start<Vantor::EventWorldSequence>(SequenceType::EventWorld);
  // One frame is enough here: without an open event there is no map to load before asking for the
  // change.
  w.host.Frame();
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Single);
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_TRUE(sequence.HasSequenceFlag(Vantor::SequenceFlag::Ready));  // the change is not held up
  EXPECT_FALSE(sequence.mapController);
  EXPECT_FALSE(sequence.areaSelectPresenter);
}

TEST(EventWorldSequence, ShowsWorldOneOfTheFirstOpenEventAndLeavesForSingle) {
  SequenceWorld w;
  // The cached world 2 belongs to the main map. The event sequence must neither follow it, as it
  // shows world 1, nor remove it.
  w.vm->cache->Set(Vantor::CacheKey::World, std::make_shared<Vantor::WorldCache>(Vantor::WorldCache{.worldId = 2}));
  auto& sequence = w.Start<Vantor::EventWorldSequence>(SequenceType::EventWorld);
  ASSERT_TRUE(w.UntilScreen(UIType::Area_Select));
  ASSERT_TRUE(sequence.mEvent);
  EXPECT_EQ(sequence.mEvent->id, 8);  // first in the table, though event 5 started later
  EXPECT_EQ(sequence.mapViewModel->mapPrefabPath(), "map/view/prefabs/map_event8");
  ASSERT_TRUE(sequence.areaSelectWorld);
  EXPECT_EQ(sequence.areaSelectWorld->eventId, 8);
  EXPECT_EQ(sequence.selectWorldId, 1);
  EXPECT_EQ(w.Bgm("fest"), 1);
  EXPECT_FALSE(sequence.worldSelectPresenter);
  EXPECT_TRUE(w.vm->cache->ContainsKey(Vantor::CacheKey::World));  // left for the main map

  w.CloseAreaSelect();
  // Unlike the main map, the event map has no world select to go back to, so closing its areas
  // leaves the sequence.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 120));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Single);
  EXPECT_FALSE(w.Requested()->force);
}

TEST(EventWorldSequence, AnEventWithoutWorldOneLogsAndGoesToSingle) {
  SequenceWorld w;
  auto master = StoryMaster();
  master->m_event_list->erase(master->m_event_list->begin() + 1);  // event 5 is first now: it has no world
  master->Setup();
  Vantor::MasterDataManager::SetMasterDataSet(master);
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  // The fixture registers a prefab for event 8 only. With this one event 5 can load its map, so
  // the test gets as far as the missing world.
  registry.Add("map/view/prefabs/map_event5", [](eng::PrefabBuilder& b) { Vantor::layouts::BuildStoryMap(b, {}); });
  auto& sequence = w.Start<Vantor::EventWorldSequence>(SequenceType::EventWorld);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 120));
  ASSERT_TRUE(sequence.mEvent);
  EXPECT_EQ(sequence.mEvent->id, 5);
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Single);
  EXPECT_TRUE(w.host.log().Contains("The story map has no world 1", eng::LogType::Warning));
  EXPECT_FALSE(sequence.areaSelectPresenter);
}

}  // namespace
