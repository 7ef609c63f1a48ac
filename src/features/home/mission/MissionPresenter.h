#pragma once
// The missions screen: three tabs over one "mission/list" result. A tab is fetched when entered after a
// successful action (or first), its new missions are reported seen, and its row presses run the mission
// calls one at a time. On close it answers the number of waiting rewards.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "api/MissionListGet.h"
#include "core/korvet/nsFlag.h"
#include "features/home/FetchMissionData.h"
#include "features/home/mission/MissionDialogs.h"
#include "features/home/mission/MissionView.h"
#include "data/connection/ConnectionStateBase.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class MissionPresenter : public UIPresenter<MissionView> {
 public:
  enum class State : int32_t { Init = 0, Mission = 1, Achieve = 2, Event = 3 };
  enum class SubStateAction : int32_t { Fetch = 0, Check = 1, WaitSelect = 2, WaitSubState = 3, CardDetail = 4 };
  enum class MissionSelectToggle : int32_t { OnSelectMission = 0, OnSelectAchieve = 1, OnSelectEvent = 2 };
  enum class MissionFlag : int32_t {
    OnPressMissionReceive = 0,
    OnPressMissionChange = 1,
    OnPressMissionReceiveAll = 2,
    OnPressMissionCard = 3,
  };
  static constexpr const char* kViewAsset = "UIMission_FullScreen";

  MissionPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting);

  virtual void Setup();
  void OnLoaded(MissionView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The opening tab: a banner hint of 1, 2 or 3 (taken once) whose tab is not limited now, else Mission,
  // Achieve while the daily missions are limited, Event while achievements are limited too.
  MissionType Build();
  // The rows of a tab over the held result, without the missions that have no master row or no reward.
  std::optional<std::vector<MissionModelPtr>> GetMissionModels(MissionType type) const;

  void OnChangedMissionType(MissionType type);
  void OnPressMissionViewEvent(MissionView::MissionViewEvent event);
  void OnPressMission(const UIEvent::MissionActionData& data);
  void OnPressCard(const CardDetailViewModel& model);
  // Answers UIAnswer::MissionCount with the waiting rewards of the last fetch.
  void OnPressClose();

  Korvet::nsFlag<MissionSelectToggle> missionSelectToggle{MissionSelectToggle::OnSelectMission};
  Korvet::nsFlag<MissionFlag> missionFlag;
  std::shared_ptr<MissionListGet::Result> missionListResult;
  NodeRef<ConnectionStateBase> missionConnection;
  NodeRef<FetchMissionData> fetchMissionData;
  bool isFetch = false;
  std::shared_ptr<MissionViewModel> missionViewModel;
  std::vector<int32_t> newMissionIds;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;

 private:
  void UpdateTab(SubState& state, MissionType type);
  void Draw();
  void Toast(const char* titleKey, const char* bodyKey);
  CardDetailStep m_CardDetailStep;
};

}  // namespace Vantor
