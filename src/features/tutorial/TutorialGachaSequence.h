#pragma once
// The tutorial's free pack draw: "player/tutorial" at the pack step draws the packs, the opening shows them and
// the list follows. A redraw comes back here with the auto-start mark, a failed draw returns to the title.

#include <memory>
#include <string>

#include "api/PlayerTutorialGacha.h"
#include "api/ReplyState.h"
#include "sequence/SequenceBase.h"
#include "features/shop/StoreScreenStep.h"
#include "data/connection/FetchDataState.h"

namespace Vantor {

// Left by a redraw under CacheKey::TutorialGacha: the opening starts without waiting for a tap.
struct TutorialGachaCache {
  bool autoStart = false;
};

// The draw, handed to the list under CacheKey::TutorialGachaResult.
struct TutorialGachaResultCache {
  std::shared_ptr<PlayerTutorialGacha::Result> result;
};

// {"step": 89} with the loading indicator and its own SubmitOK dialog over the connection state's statuses (the
// time-out among them); every other status is the sequence's.
// A reply without a readable draw has nothing to open.
class TutorialUpdateGachaState : public ReplyState<PlayerTutorialGacha> {
 public:
  explicit TutorialUpdateGachaState(IBehaviour* parent);

  void ModifyParameter(ConnectionBase& record) override;
};

class TutorialGachaSequence : public SequenceBase {
 public:
  TutorialGachaSequence(IBehaviour* parent, eng::Transform* transform);

  // The change keeps its screen effect until the draw has arrived or failed.
  void OnCreate() override;
  void OnUpdateSequence(SubState& state) override;

  NodeRef<TutorialUpdateGachaState> tutorialUpdateGachaState;
  std::shared_ptr<PlayerTutorialGacha::Result> result;

 private:
  void UpdateRequest(SubState& state);
  void UpdateOpening(SubState& state);
  StoreScreenStep m_Opening;
};

}  // namespace Vantor
