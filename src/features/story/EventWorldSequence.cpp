/*
 * Drives the story map of an event as a small state machine: it loads the map of the first event
 * listed for the current time, then opens the area selection with the player's progress in that
 * event. If no event is listed or the selection cannot open, it goes to the single story through
 * ToSingle.
 */
#include "features/story/EventWorldSequence.h"

#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/story/map/MapSettings.h"

namespace Vantor {

EventWorldSequence::EventWorldSequence(IBehaviour* parent, eng::Transform* transform) : MapSequence(parent, transform) {}

void EventWorldSequence::OnUpdateSequence(SubState& state) {
  const bool entered = state.IsOnEnter();
  switch (static_cast<State>(state.GetState())) {
    case State::Load:
      if (entered) {
        auto master = MasterDataManager::MasterDataSet();
        auto events = master ? master->GetEventList(TimeData::CreateTimeDataFromNow()) : MasterData::MasterRows<MasterData::MEvent>{};
        if (events.empty()) {
          ToSingle(state);
          break;
        }
        mEvent = events.front();
        LoadMap(MapSettings::GetEventMapPrefabPath(mEvent->id));
        mapViewModel = UI::MapViewModel::CreateEvent(mEvent->id);
      }
      // Polled on each update until loading is done, while the block above runs on entry alone and
      // starts the load once.
      if (!UpdateLoad()) break;
      selectWorldId = 1;
      state.SetState(static_cast<int>(State::AreaSelect));
      break;
    case State::WorldSelect:
      break;
    case State::AreaSelect: {
      if (!entered) break;
      // The id is copied into the callback, so the callback does not depend on this object or on
      // mEvent. A world without a progress row starts at zero progress.
      const int32_t eventId = mEvent ? mEvent->id : 0;
      if (!OpenAreaSelect(
              [eventId](const UI::WorldViewModel& world) {
                auto player = PlayerDataManager::PlayerDataSet();
                auto row = player ? player->GetEventStoryProgress(eventId, world.worldId) : nullptr;
                return row ? UI::StoryProgressModel::Build(*row) : UI::StoryProgressModel{world.worldId, 0, 0};
              },
              [](MapSequence& sequence) { sequence.ToSingle(sequence.sequenceState()); })) {
        ToSingle(state);
      }
      break;
    }
  }
}

}  // namespace Vantor
