// The battle road's report as the scenario driver records it: the card actions the battle played and whose they
// were, the cut-ins, the set-up's progress, the state paths of the battle and of its field, each unit's state
// trail and its toughness look; the field photographed when the own turn is first ready, under a hand card's
// drag and after the drop; and a drop the battle would not take, which ends the run with what happened.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleSequence.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleFieldStatus.h"
#include "battle/rules/BattleFieldStatusCount.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattleMinionStatusView.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/dialogs/BattlePickFromDeckPresenter.h"
#include "core/app/Core.h"
#include "core/screen/IUIPresenter.h"
#include "core/screen/UIType.h"
#include "sequence/SequenceManager.h"
#include "debug/ScenarioDriver.h"
#include "ui/screens/ChildPresenters.h"
#include "ui/screens/UIController.h"

namespace Vantor {

struct ScenarioDriver::BattleReport {
  std::vector<std::string> cardActions;  // "<type> (own|opponent)"
  const void* lastAction = nullptr;
  std::vector<std::string> cutIns;
  std::set<const void*> cutInsSeen;
  std::vector<int32_t> progress;
  std::vector<std::string> statePath;
  const void* flowSeen = nullptr;
  size_t statesSeen = 0;  // of the state controller's states set
  std::vector<std::string> fieldStates;
  std::map<int32_t, std::vector<std::string>> unitStates;  // by uid, in the order first seen
  std::vector<int32_t> unitOrder;
  std::map<int32_t, std::string> unitSide;
  std::map<int32_t, std::vector<std::string>> toughnessLooks;
  // Each deck pick as it was offered: "<master id> cost <shown cost>" per card, in the dialog's order.
  std::vector<std::string> deckPicks;
  std::set<const void*> deckPicksSeen;
  bool readyShot = false;
  bool dragShot = false;
  bool afterShot = false;
  // The hand card being dragged and, once dropped, what came of it.
  size_t dragStep = SIZE_MAX;
  int32_t dragUid = 0;
  int dragSlot = -1;
  std::string dragOnto;
  bool dropped = false;
  size_t sentAtDrop = 0;
  int64_t dropFrame = 0;
  bool played = false;
  std::string refused;  // the refused drop's line
};

namespace {

std::string ToughnessLook(BattleFieldStatusCount::Type look) {
  switch (look) {
    case BattleFieldStatusCount::Type::Default: return "Default";
    case BattleFieldStatusCount::Type::Damage: return "Damage";
    case BattleFieldStatusCount::Type::Buff: return "Buff";
    case BattleFieldStatusCount::Type::Debuff: return "Debuff";
  }
  return std::to_string(static_cast<int32_t>(look));
}

BattleController* ReportedBattle() {
  if (!Core::IsEnable()) return nullptr;
  NodeRef<SequenceManager> manager = Core::sequence();
  auto* battle = manager ? dynamic_cast<BattleSequence*>(manager->currentSequence().get()) : nullptr;
  return battle ? battle->battleController() : nullptr;
}

template <typename T>
void NoteChange(std::vector<T>& trail, const T& value) {
  if (trail.empty() || trail.back() != value) trail.push_back(value);
}

// The player a card action names, or none (0) for the ones that name a side instead.
std::string ActionSide(const IBattleCardActionData& data, const BattleDataManager* sides) {
  int32_t player = 0;
  switch (data.actionType()) {
    case BattleCardActionType::Draw: player = static_cast<const BattleCardDrawActionData&>(data).playerId; break;
    case BattleCardActionType::Destroy: player = static_cast<const BattleCardDestroyActionData&>(data).playerId; break;
    case BattleCardActionType::Summon: player = static_cast<const BattleCardSummonActionData&>(data).playerId; break;
    case BattleCardActionType::Spell: player = static_cast<const BattleCardSpellActionData&>(data).playerId; break;
    case BattleCardActionType::Secret: player = static_cast<const BattleCardSecretActionData&>(data).playerId; break;
    case BattleCardActionType::Bounce:
      return static_cast<const BattleCardBounceActionData&>(data).isOpponent ? "opponent" : "own";
    case BattleCardActionType::Reversion:
      return static_cast<const BattleCardReversionData&>(data).isOpponent ? "opponent" : "own";
    default:
      // The opening hand and the picks are the player's own.
      return "own";
  }
  if (!sides) return "unknown";
  return sides->IsPlayer(player) ? "own" : "opponent";
}

BattleCard* HandCardOfUid(BattleController& battle, int32_t uid, int* slot) {
  BattleHandPresenter* hand = battle.playerPresenter ? battle.playerPresenter->handPresenter.get() : nullptr;
  if (!hand) return nullptr;
  const std::vector<BattleCard*> cards = hand->GetCards();
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i] && cards[i]->GetUID() == uid) {
      *slot = static_cast<int>(i);
      return cards[i];
    }
  return nullptr;
}

// The trail joined by `by`, "none" while it is empty.
std::string TrailText(const std::vector<std::string>& trail, const char* by) {
  if (trail.empty()) return "none";
  std::string out = trail.front();
  for (size_t i = 1; i < trail.size(); ++i) out += by + trail[i];
  return out;
}
}  // namespace

void ScenarioDriver::ObserveBattleReport() {
  if (!BattleWatched() || done_) return;
  if (!report_) report_ = std::make_shared<BattleReport>();
  BattleReport& r = *report_;
  BattleController* battle = ReportedBattle();
  if (!battle) return;
  r.progress = battle->battleSetupSteps();
  const BattleDataManager* sides = battle->battleDataManager;
  if (BattleCardActionManager* actions = battle->cardActionManager)
    if (const IBattleCardActionData* data = actions->lastBuilt.get(); data && data != r.lastAction) {
      r.lastAction = data;
      r.cardActions.push_back(std::string(Korvet::EnumMemberName(data->actionType())) + " (" +
                              ActionSide(*data, sides) + ")");
    }
  if (BattleStateController* flow = battle->stateController) {
    // A new state controller (a new battle) starts its states anew.
    if (flow != r.flowSeen) r.flowSeen = flow, r.statesSeen = 0;
    for (size_t i = r.statesSeen; i < flow->statesSet().size(); ++i, ++r.statesSeen)
      NoteChange(r.statePath, BattleStateName(flow->statesSet()[i]));
  }
  BattleFieldManager* rules = battle->battleFieldManager;
  if (BattleScene::Field* field = rules ? rules->field() : nullptr)
    NoteChange(r.fieldStates, BattleFieldStateName(field->state().GetState()));
  if (FieldObjectManager* units = rules ? rules->fieldObjectManager() : nullptr)
    for (FieldPermanent* unit : units->permanents().Values()) {
      const int32_t uid = unit->GetUID();
      if (!r.unitStates.count(uid)) {
        r.unitOrder.push_back(uid);
        r.unitSide[uid] = unit->IsOpponent() ? "opponent" : "own";
      }
      NoteChange(r.unitStates[uid], std::string(Korvet::EnumMemberName(unit->GetState())));
      BattleFieldStatus* status = unit->status();
      BattleMinionStatusView* view = status ? status->view() : nullptr;
      if (BattleFieldStatusCount* toughness = view ? view->toughness() : nullptr)
        NoteChange(r.toughnessLooks[uid], ToughnessLook(toughness->dispType()));
    }
  // Cut-ins come up on the screen stack (the win-lose) or inside the battle screen (the versus, the turns).
  std::vector<UIPresenterRef> shown;
  if (UIController* ui = Core::uiController()) {
    shown = ui->presenters();
    for (UIPresenterRef& child : ChildPresentersOf(*ui)) shown.push_back(std::move(child));
  }
  for (const UIPresenterRef& ref : shown)
      if (IUIPresenter* p = ref.get(); p && !ref.killed() && !r.cutInsSeen.count(p)) {
        const UIType type = p->uiType();
        if (type != UIType::Battle_VS && type != UIType::Battle_TurnChange && type != UIType::Battle_CutInActive &&
            type != UIType::Battle_WinLose)
          continue;
        r.cutInsSeen.insert(p);
        r.cutIns.push_back(UITypeExtension::GetName(type));
      }
  for (const UIPresenterRef& ref : shown)
    if (auto* pick = dynamic_cast<BattlePickFromDeckPresenter*>(ref.get());
        pick && !ref.killed() && pick->viewBase() && !r.deckPicksSeen.count(pick)) {
      std::vector<std::string> cards;
      for (const BattleCardControllPtr& control : pick->targets) {
        const BattleCard* card = control ? control->card.get() : nullptr;
        const BattleCardData* data = card ? card->GetBattleCardData().get() : nullptr;
        cards.push_back(data ? std::to_string(data->GetId()) + " cost " + std::to_string(data->GetCost()) : "no card");
      }
      r.deckPicksSeen.insert(pick);
      r.deckPicks.push_back("(" + std::to_string(cards.size()) + "): " + TrailText(cards, ", "));
    }

  std::string why;
  if (!r.readyShot && BattleTurnAtRest(false, why)) {
    r.readyShot = true;
    ShotNamed("Field-ready");
  }
  // A hand card's drag: the field under it once the pointer rests over the drop, then what the drop did.
  const ScenarioStep* step = step_ < options_.steps.size() ? &options_.steps[step_] : nullptr;
  const std::optional<BattleTarget> from =
      step && step->act == ScenarioStep::Act::Drag && BattleTarget::Names(step->object) ? BattleTarget::Parse(step->object)
                                                                                        : std::nullopt;
  if (from && from->kind == BattleTarget::Kind::HandCard && stepPhase_ == 3) {
    if (r.dragStep != step_) {
      BattleHandPresenter* hand = battle->playerPresenter ? battle->playerPresenter->handPresenter.get() : nullptr;
      const std::vector<BattleCard*> cards = hand ? hand->GetCards() : std::vector<BattleCard*>{};
      if (from->index < static_cast<int>(cards.size()) && cards[static_cast<size_t>(from->index)]) {
        r.dragStep = step_;
        r.dragUid = cards[static_cast<size_t>(from->index)]->GetUID();
        r.dragSlot = from->index;
        r.dragOnto = step->to;
        r.dropped = r.played = false;
      }
    }
    if (!r.dragShot && dragMoves_ == std::max(step->frames, 2) + 1) {
      r.dragShot = true;
      // A spell over the board's spell-use area has a picture of its own.
      ShotNamed(step->to == "field:spell-area" ? "Field-spell-drag" : "Field-drag");
    }
    return;
  }
  if (r.dragStep != SIZE_MAX && !r.dropped && r.refused.empty()) {
    r.dropped = true;
    r.sentAtDrop = battleSent_.size();
    r.dropFrame = frame_;
  }
  if (!r.dropped || r.played || !r.refused.empty()) {
    if (r.played && !r.afterShot && BattleTurnAtRest(false, why)) {
      r.afterShot = true;
      ShotNamed("Field-after");
    }
    return;
  }
  for (size_t i = r.sentAtDrop; i < battleSent_.size(); ++i)
    if (battleSent_[i].rfind("ActiveTurn 3", 0) == 0) r.played = true;
  if (r.played) return;
  // The card played leaves the hand; one the battle would not take slides back and rests in its slot again.
  int slot = -1;
  BattleCard* card = HandCardOfUid(*battle, r.dragUid, &slot);
  if (!card || frame_ < r.dropFrame + 10 || !card->InHand() || card->handIndex != slot) return;
  r.refused = "hand:" + std::to_string(r.dragSlot) + " dropped onto " + r.dragOnto +
              " was not played: no ActiveTurn 3 was sent and the card is back in its hand slot " +
              std::to_string(slot);
  ShotNamed("Field-refused");
  Finish(false, "the card " + r.refused);
}

std::string ScenarioDriver::BattleReportLines() const {
  if (!(PlaysBattle() || options_.goal == ScenarioGoal::Replay) || !report_) return {};
  const BattleReport& r = *report_;
  std::string out = "battle card actions (" + std::to_string(r.cardActions.size()) + "): " + TrailText(r.cardActions, ", ") +
                    "\nbattle cut-ins: " + TrailText(r.cutIns, ", ") + "\nbattle setup progress:";
  for (int32_t p : r.progress) out += " " + std::to_string(p);
  out += "\nbattle state path: " + TrailText(r.statePath, " > ") + "\nbattle field states: " + TrailText(r.fieldStates, " > ") +
         "\nbattle units (" + std::to_string(r.unitOrder.size()) + "):";
  for (int32_t uid : r.unitOrder) {
    out += "\n  " + std::to_string(uid) + " (" + r.unitSide.at(uid) + "): " + TrailText(r.unitStates.at(uid), " > ");
    if (const auto looks = r.toughnessLooks.find(uid); looks != r.toughnessLooks.end())
      out += "; toughness look " + TrailText(looks->second, " > ");
  }
  out += "\n";
  for (const std::string& pick : r.deckPicks) out += "battle deck pick " + pick + "\n";
  if (!r.refused.empty()) out += "battle drop refused: " + r.refused + "\n";
  return out;
}

}  // namespace Vantor
