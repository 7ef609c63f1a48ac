#pragma once
// Two small screens around the home screen: the urgent notice that follows the login bonus screens (its asset
// named by the server; detail opens the notice's page, sequence buttons jump to a top-level sequence), and
// the one-time invitation to go from Home to another sequence.

#include <cstdint>
#include <memory>
#include <string>

#include "api/LoginBonus.h"
#include "core/korvet/nsFlag.h"
#include "core/sequence/SequenceType.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class UrgentInformationView : public eng::ComponentT<UrgentInformationView, ViewBase> {
 public:
  enum class UrgentInformationViewEvent : int32_t { Detail = 0, Sequence = 1 };

  void Setup() {}
  void OnPressInfoDetail() { onPressUrgentInformationViewEvent.Invoke(UrgentInformationViewEvent::Detail, ""); }
  // The name is set on the button in the view asset.
  void OnPressChangeSequence(std::string sequence) {
    onPressUrgentInformationViewEvent.Invoke(UrgentInformationViewEvent::Sequence, std::move(sequence));
  }
  void OnPressClose() { onPressClose.Invoke(); }

  eng::ui::Event<UrgentInformationViewEvent, std::string> onPressUrgentInformationViewEvent;
  eng::ui::Event<> onPressClose;
};

class UrgentInformationPresenter : public UIPresenter<UrgentInformationView> {
 public:
  enum class UrgentInformationFlag : int32_t { OnPressDetail = 0, OnPressSequence = 1 };
  enum class State : int32_t { WaitSelect = 0, Detail = 1 };

  using UIPresenter::UIPresenter;

  // Loads the notice's own asset, its path taken as the server gave it; a path that is not a plain asset
  // name closes the screen at once with no answer.
  virtual void Setup(std::shared_ptr<ConnectionDatas::LoginBonus::UrgentInformation> data);
  void OnLoaded(UrgentInformationView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<UrgentInformationFlag> urgentInformationFlag;
  std::shared_ptr<ConnectionDatas::LoginBonus::UrgentInformation> data;
  std::string param;
};

class HomeToSequenceView : public eng::ComponentT<HomeToSequenceView, AnimatorView> {
 public:
  void Setup() {}
  void OnPressDecide() { onPressDecide.Invoke(); }

  eng::ui::Event<> onPressDecide;
};

class HomeToSequencePresenter : public UIPresenter<HomeToSequenceView> {
 public:
  static constexpr const char* kViewAsset = "UIHome_ToSequence";

  using UIPresenter::UIPresenter;

  // For World the map is first asked to open on world 1; the screen counts as shown once set up.
  virtual void Setup(SequenceType sequenceType);
  // Decide changes to the kept sequence; the screen has no close of its own.
  void OnLoaded(HomeToSequenceView& view) override;

  SequenceType sequenceType = SequenceType::World;
};

}  // namespace Vantor
