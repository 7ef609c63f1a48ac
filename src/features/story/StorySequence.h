#pragma once
// The sequence of type Story: plays one stage of the story map from the StoryCache left for it. It tells
// the server that the story starts, runs the stage's scene script, reports the end, shows the clear reward
// on the battle result screen and returns to the map; a battle stage goes on to its story battle instead.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ReplyState.h"
#include "api/StoryEnd.h"
#include "api/StoryStart.h"
#include "assets/ManagedPrefab.h"
#include "sequence/SequenceBase.h"
#include "features/story/scene/StoryCache.h"
#include "data/connection/FetchDataState.h"

namespace Vantor {

namespace Orn {
class OrnInterpreter;
}
struct BattleResultViewModel;

// One of the two story calls for a stage, with the loading indicator and its SubmitOK error dialog.
template <class Record>
class FetchStoryStageData : public CallState<Record> {
 public:
  FetchStoryStageData(IBehaviour* parent, int32_t _stageId, int32_t _eventId)
      : CallState<Record>(parent, {"Download_GetStoryDataFailed"}), stageId(_stageId), eventId(_eventId) {}
  void ModifyParameter(ConnectionStateBase::ConnectionBase& record) override {
    FetchDataState::ModifyParameter(record);
    auto request = std::make_shared<typename Record::RequestData>();
    request->stage_id = stageId;
    request->m_event_id = eventId;
    record.Request = std::move(request);
  }

  std::shared_ptr<typename Record::Result> data;
  int32_t stageId = 0;
  int32_t eventId = 0;
};

// "story/start" for one stage.
class FetchStoryStartData : public FetchStoryStageData<StoryStart> {
 public:
  using FetchStoryStageData::FetchStoryStageData;
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
};

// "story/end" for one stage; a reply without a result counts as a result without reward.
class FetchStoryEndData : public FetchStoryStageData<StoryEnd> {
 public:
  using FetchStoryStageData::FetchStoryStageData;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
};

class StorySequence : public SequenceBase {
 public:
  enum class State : int32_t { Start = 0, Setup = 1, Run = 2, End = 3, Leave = 4 };

  StorySequence(IBehaviour* parent, eng::Transform* transform);

  void OnCreate() override;
  void OnUpdateSequence(SubState& state) override;

  // Back to the stage's place on the map: World, or EventWorld for an event stage.
  void GoToWorldMap();
  // On to the stage's story battle with the story deck.
  void GoToBattle();

  std::shared_ptr<StoryCache> cache;
  NodeRef<FetchStoryStartData> fetchStoryStartData;
  NodeRef<FetchStoryEndData> fetchStoryEndData;
  std::shared_ptr<StoryEnd::Result> result;
  NodeRef<Orn::OrnInterpreter> interpreter;
  // The clear reward's screen while it is up.
  UIPresenterRef resultPresenter;

 private:
  void UpdateStart(SubState& state);
  void UpdateSetup(SubState& state);
  void UpdateRun(SubState& state);
  void UpdateEnd(SubState& state);
  void UpdateLeave(SubState& state);
  bool OpenResult(SubState& state);
  void ChangeTo(SequenceType type, bool force);

  std::unique_ptr<ManagedPrefab<>> m_StoryView;
  bool m_ResultClosed = false;
};

}  // namespace Vantor
