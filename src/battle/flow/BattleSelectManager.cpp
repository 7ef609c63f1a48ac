/*
 * Turns queued selection requests into one open choice at a time. Add appends to commands; in Wait
 * a non-empty queue moves the state to Play, which takes the front request and lets Open pick the
 * screen, card action or toast for it. The node that comes back is kept in playing, and its end is
 * the signal to return to Wait. Setup has to run first, because the screens and card actions are
 * reached through controller.
 */
#include "battle/flow/BattleSelectManager.h"

#include "assets/T.h"
#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/SelectCardData.h"
#include "battle/rules/SelectTarget.h"
#include "battle/screen/dialogs/BattleSelectCardPresenter.h"
#include "battle/screen/dialogs/BattleSelectCounterPresenter.h"
#include "battle/screen/dialogs/BattleSelectTargetPresenter.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/screen/IUIPresenter.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastPresenter.h"

namespace Vantor {

// Without a controller or subscription the manager still serves requests, but turn end and game
// end no longer close the open choice.
void BattleSelectManager::Setup(BattleController* battleController) {
  controller = battleController;
  BattleEventSubscription* hub = controller ? controller->subscription : nullptr;
  if (!hub) return;
  Using("TurnEnd", hub->OnEndPhaseAsObservable().Subscribe([this](rx::Unit) { ForceClose(); }));
  Using("GameEnd", hub->OnGameEndAsObservable().Subscribe([this](rx::Unit) { ForceClose(); }));
}

void BattleSelectManager::Add(std::shared_ptr<ISelectTarget> target) {
  if (!target) return;
  Debug::NsLogFormat("Add SelectCommand:{0}", target->ToLog());
  commands.push_back(std::move(target));
}

// Kills only the open choice; requests still waiting in commands stay queued. The state is left
// alone, and OnUpdateState moves it back to Wait when it next looks at playing.
void BattleSelectManager::ForceClose() {
  if (IBehaviour* open = playing.get()) open->Kill();
  playing = nullptr;
}

void BattleSelectManager::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Wait:
      if (!commands.empty()) s.SetState(static_cast<int32_t>(State::Play), true);
      break;
    case State::Play:
      // The entry test makes Open run once per visit to Play; later updates only watch the node.
      if (s.IsOnEnter() && !commands.empty()) {
        // Taken out of the queue before opening, so a request that cannot be opened is dropped and
        // does not block those behind it.
        std::shared_ptr<ISelectTarget> request = std::move(commands.front());
        commands.pop_front();
        playing = Open(request);
      }
      // This also has to hold for an empty reference, which is what Open returns on failure and
      // ForceClose leaves behind; otherwise Play would never end.
      if (playing.killed()) {
        playing = nullptr;
        s.SetState(static_cast<int32_t>(State::Wait), true);
      }
      break;
  }
}

NodeRef<IBehaviour> BattleSelectManager::Open(const std::shared_ptr<ISelectTarget>& request) {
  switch (request->selectType()) {
    case SelectType::FieldObject:
      return OpenScreen(UIType::Battle_SelectTarget, request, TargetMode::Unit);
    case SelectType::Field:
      return OpenScreen(UIType::Battle_SelectTarget, request, TargetMode::Tile);
    case SelectType::FieldObjectWithTile:
      return OpenScreen(UIType::Battle_SelectTarget, request, TargetMode::UnitAndTile);
    case SelectType::FieldObjectAndHand: {
      NodeRef<IBehaviour> screen = OpenScreen(UIType::Battle_SelectCounter, request, TargetMode::Unit);
      // Sent after the counter screen has been requested, and also when no screen could be opened.
      if (controller && controller->subscription) controller->subscription->Notify(BattleEventType::OnActiveCounter);
      return screen;
    }
    case SelectType::Hand:
    case SelectType::Card:
      // Both types need the card interface of the request; one that lacks it is logged and yields
      // no node.
      if (auto card = std::dynamic_pointer_cast<ISelectCard>(request)) return OpenCard(card);
      Debug::LogErrorFormat("未実装{0}", request->selectType());
      return nullptr;
    default:
      Debug::LogErrorFormat("未実装{0}", request->selectType());
      return nullptr;
  }
}

NodeRef<IBehaviour> BattleSelectManager::OpenCard(const std::shared_ptr<ISelectCard>& request) {
  // An absent card list means there is nothing to pick, so a toast named after the triggering card
  // is shown and its closing sends the empty answer. The title is blank when the master data, the
  // card or its name is missing.
  if (!request->cardIds()) {
    const auto master = MasterDataManager::MasterDataSet();
    const auto card = master ? master->GetCard(request->triggerCardId()) : nullptr;
    const std::string title = card && card->name ? *card->name : std::string();
    // The toast closes later, when this manager may already be gone, so the listener is given a
    // node reference instead of a bare this.
    NodeRef<BattleSelectManager> self(this);
    return OpenToast(title, UI::T::_("Battle_SelectCardZero"),
        eng::WeakListener(self, &BattleSelectManager::SendEmptyTarget));
  }
  BattleCardActionManager* actions = controller ? controller->cardActionManager : nullptr;
  switch (request->from()) {
    case SelectCardFrom::Hand:
      // Build hands back the action's node, which becomes playing, so the queue waits for the
      // pick-up just as it does for a screen.
      return actions ? actions->Build(std::make_shared<BattleCardPickupFromHandData>(request)) : nullptr;
    case SelectCardFrom::Deck:
      return actions ? actions->Build(std::make_shared<BattleCardPickupFromDeckData>(request)) : nullptr;
    default: {
      NodeRef<IBehaviour> screen = OpenScreen(UIType::Battle_SelectCard, request, TargetMode::Unit);
      // OpenScreen sets up only the target and counter screens, so the card dialog gets its
      // controller and request here.
      if (auto* dialog = dynamic_cast<BattleSelectCardPresenter*>(screen.get())) dialog->Setup(controller, request);
      return screen;
    }
  }
}

// The default request has absent Ids and Uids, zero coordinates and skill id, and Cancel false.
// Without a connection nothing is sent.
void BattleSelectManager::SendEmptyTarget() {
  if (BattleMessageManager* connection = Connection())
    connection->Send(RequestMessage::Create(MessageHandlerID::SkillTarget), SkillTargetRequest{});
}

NodeRef<IBehaviour> BattleSelectManager::OpenScreen(UIType type, const std::shared_ptr<ISelectTarget>& request,
                                                    TargetMode /*mode*/) {
  // The node's own VM comes first; the global one is asked for only while Core is enabled.
  VM* owner = vm() ? vm() : (Core::IsEnable() ? Core::vm() : nullptr);
  UIController* screens = owner ? owner->uiController.get() : nullptr;
  if (!screens) return nullptr;
  IUIPresenter* screen = screens->Create(type);
  // Each choice screen takes the controller and its own kind of request.
  if (auto* target = dynamic_cast<BattleSelectTargetPresenter*>(screen)) {
    // The casts are tried in order and the first match wins, so a new request type derived from
    // one of these must be tested before its base. A request that matches none closes the screen
    // at once.
    if (auto command = std::dynamic_pointer_cast<SelectFieldObjectWithTile>(request))
      target->Setup(controller, command);
    else if (auto field = std::dynamic_pointer_cast<SelectField>(request))
      target->Setup(controller, field);
    else if (auto object = std::dynamic_pointer_cast<SelectFieldTarget>(request))
      target->Setup(controller, object);
    else
      target->Close(true);
  } else if (auto* counter = dynamic_cast<BattleSelectCounterPresenter*>(screen)) {
    counter->Setup(controller, std::dynamic_pointer_cast<SelectCounter>(request));
  }
  // A null screen, or one that is not an IBehaviour, gives an empty reference.
  return NodeRef<IBehaviour>(dynamic_cast<IBehaviour*>(screen));
}

NodeRef<IBehaviour> BattleSelectManager::OpenToast(const std::string& title, const std::string& text,
                                                   std::function<void()> onClose) {
  VM* owner = vm() ? vm() : (Core::IsEnable() ? Core::vm() : nullptr);
  if (!owner) return nullptr;
  // onClose is captured by value because the listener runs after this call has returned. It is
  // tested before use, since calling an empty std::function throws.
  auto data = ToastData::Build(ToastType::CommonFailed, title, text)->CloseListener([onClose](UIAnswerPtr) {
    if (onClose) onClose();
  });
  return NodeRef<IBehaviour>(data->Presenter(*owner));
}

// Looks the connection up on each call and returns null when there is no VM or no message manager,
// so callers must test the result.
BattleMessageManager* BattleSelectManager::Connection() const {
  VM* owner = vm() ? vm() : (Core::IsEnable() ? Core::vm() : nullptr);
  return owner ? owner->battleMessageManager().get() : nullptr;
}

}  // namespace Vantor
