#pragma once
// The base of every card action: a node below the card action manager that plays its card's movements
// from data assets. A movement's sequence is handed back empty at once; with the asset resident (the
// battle preload keeps them so) the curves and events are attached before the caller plays it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionDataAsset.h"
#include "battle/direction/BattleCardActionSequenceModel.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class BattleCard;
class BattleCardActionManager;
class BattleCardFacade;
class ManagedResource;

class BattleCardActionBase : public NUIBehaviour {
 public:
  using Arguments = std::vector<std::string>;
  using EventOperation = void (BattleCardActionBase::*)(BattleCard* card, const Arguments& args);

  BattleCardActionBase(IBehaviour* parent, eng::Transform* transform);
  ~BattleCardActionBase() override;

  // The manager stops waiting for this action; its own steps go on.
  void End() { ended = true; }
  virtual bool IsEnd() { return ended || IsKilled(); }

  // The movement of `path` for the card, the asset's curves rewritten by `model` (may be none).
  tw::Sequence DoCardSequence(BattleCard* card, const std::string& path, const BattleCardActionSequenceModel* model);
  // The card's flight into the cemetery of the given side, from where the card is now.
  tw::Sequence DoGoBoneyardSequence(BattleCard* card, bool isOpponent);
  // Writes one curve at `time` to the card's view; nothing without a loaded view.
  void OnUpdateCardParam(BattleCard* card, const BattleCardActionData& data, float time);

  // The event operations an asset names by "functionName".
  void OnCardBreakEffect(BattleCard* card, const Arguments& args);
  void OnCardBoneyardEffect(BattleCard* card, const Arguments& args);
  void OnCardBounceEffect(BattleCard* card, const Arguments& args);
  void OnCardAppendDrawEffect(BattleCard* card, const Arguments& args);
  void OnCardBattleSE(BattleCard* card, const Arguments& args);
  void OnCardActionEnd(BattleCard* card, const Arguments& args);
  // The operation of an event name; null for a name the table does not hold. Data never picks code
  // beyond this table.
  static EventOperation FindEventOperation(const std::string& name);
  // Runs the named operation; an unknown name is logged and runs nothing.
  void CallEvent(const std::string& name, BattleCard* card, const Arguments& args);

  bool ended = false;

 protected:
  // The anchored position of the view's rectangle (its local x and y without one).
  static eng::Vector2 AnchoredPosition(const BattleCardFacade& view);

  // The manager the action runs under (effects are made below it); none when the parent is no manager.
  BattleCardActionManager* cardActionManager() const;
  // Plays a one-shot effect asset below the manager.
  void PlayEffect(const std::string& path, eng::Vector3 position, eng::Vector3 scale);

 private:
  struct SequenceRun;
  static void Apply(const NodeRef<BattleCardActionBase>& self, SequenceRun& run, float time);
  void Attach(tw::Sequence sequence, BattleCard* card, const std::string& path,
              const BattleCardActionSequenceModel* model, const eng::Object* asset);

  std::vector<std::unique_ptr<ManagedResource>> m_AssetHandles;
};

}  // namespace Vantor
