/*
 * Runs the main map as a state machine: Load waits for the map, then WorldSelect and AreaSelect
 * each open their screen once, on entry. The screens do not open each other; their callbacks set
 * the next state on the sequence, and selectWorldId carries the chosen world from the world select
 * to the area select.
 */
#include "features/story/WorldSequence.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/story/map/MapSettings.h"
#include "features/story/map/WorldCache.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

WorldSequence::WorldSequence(IBehaviour* parent, eng::Transform* transform) : MapSequence(parent, transform) {}

void WorldSequence::OnUpdateSequence(SubState& state) {
  const bool entered = state.IsOnEnter();
  switch (static_cast<State>(state.GetState())) {
    case State::Load: {
      if (entered) {
        LoadMap(MapSettings::mapPrefabPath);
        mapViewModel = UI::MapViewModel::Create();
      }
      if (!UpdateLoad()) break;
      VM* owner = vm();
      CacheManager* cache = owner ? owner->cache.get() : nullptr;
      if (cache && cache->ContainsKey(CacheKey::World)) {
        auto request = cache->GetOnce<WorldCache>(CacheKey::World);
        // A null request still goes on to AreaSelect, with world 0; if no area select opens for
        // it, the world select takes over.
        selectWorldId = request ? request->worldId : 0;
        state.SetState(static_cast<int>(State::AreaSelect));
      } else {
        state.SetState(static_cast<int>(State::WorldSelect), true);
      }
      break;
    }
    case State::WorldSelect:
      if (entered) OpenWorldSelect();
      break;
    case State::AreaSelect:
      if (!entered) break;
      if (!OpenAreaSelect(
              [](const UI::WorldViewModel& world) {
                auto player = PlayerDataManager::PlayerDataSet();
                auto row = player ? player->GetStoryProgress(world.worldId) : nullptr;
                // A world without a progress row counts as nothing cleared, so with both counts at
                // 0 area 1 and stage 1 are the ones open.
                return row ? UI::StoryProgressModel::Build(*row) : UI::StoryProgressModel{world.worldId, 0, 0};
              },
              [](MapSequence& sequence) {
                sequence.sequenceState().SetState(static_cast<int>(State::WorldSelect), true);
              })) {
        // No screen means no callback either, so the way back to the world select is taken here.
        state.SetState(static_cast<int>(State::WorldSelect), true);
      }
      break;
  }
}

void WorldSequence::OpenWorldSelect() {
  PlayBgm("Glory");
  IUIPresenter* screen = CreateScreen(vm(), UIType::World_Select);
  if (!screen) return;
  auto* presenter = dynamic_cast<UI::WorldSelectPresenter*>(screen);
  worldSelectPresenter = presenter;
  if (presenter) presenter->Setup(mapViewModel);
  // The listener keeps a node reference, since the screen may close after the sequence has been
  // killed.
  NodeRef<WorldSequence> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr& answer) {
    WorldSequence* sequence = self.get();
    if (!sequence || sequence->IsKilled()) return;
    // Any answer that is not a world choice, a null one included, counts as leaving the map.
    if (auto world = std::dynamic_pointer_cast<UIAnswer::WorldSelect>(answer)) {
      sequence->selectWorldId = world->worldId;
      sequence->sequenceState().SetState(static_cast<int>(State::AreaSelect), true);
    } else {
      sequence->ToSingle(sequence->sequenceState());
    }
  });
}

}  // namespace Vantor
