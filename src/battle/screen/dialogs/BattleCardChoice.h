#pragma once
// What the dialogs that let the player drag card objects between a keep area and a pick area share: taking
// a card over (drop-area detection, canvas group, gestures), giving it back, its card detail and sounds,
// its flights and the answer of the cards no longer kept.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/screen/BattleCardControll.h"
#include "battle/screen/BattleCardSettings.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BattleCardFacade;
class IBehaviour;

using BattleCardControllPtr = std::shared_ptr<BattleCardControll>;

struct BattleCardChoice {
  using GestureHandler = std::function<void(BattleCard::CardGestureEventType, kit::gesture::Gesture*)>;

  // The card's view, none when the card or its view is gone.
  static BattleCardFacade* Facade(const BattleCardControll& control);
  // Drop-area detection on, the view's canvas group free of its parents' groups, and the card's gestures
  // routed to `handler`. The returned event must be kept as long as the routing should last.
  static std::shared_ptr<BattleCard::OnCardGestureEvent> TakeOver(BattleCardControll& control, GestureHandler handler);
  // Every card back to its own gesture handling.
  static void ResetGestures(const std::vector<BattleCardControllPtr>& cards);
  // For every card that still has its view: detection off, own gestures, canvas group following its
  // parents again, the view re-parented (world placement kept) under `anchor`; running moves stop.
  static void GiveBack(const std::vector<BattleCardControllPtr>& cards, eng::Transform* anchor);
  // The cards without Keep, in list order.
  static std::shared_ptr<UIAnswer::SelectMulliganCards> Answer(const std::vector<BattleCardControllPtr>& cards);
  static bool IsKept(const BattleCardControll& control);
  // Keep gained inside the keep area, lost inside the change area, unchanged elsewhere.
  static void ApplyDrop(BattleCard& card);

  // A sound cue of the card objects through the node's VM; `battle` plays it from the battle cue sheet.
  static void PlaySe(const IBehaviour& node, const std::string& cue, bool battle = false);
  // The HUD's card detail of the card as the player's own (uid 0), background inactive, not forced.
  static void OpenDetail(BattleUIPresenter* hud, const BattleCardControll& control);
  static void CloseDetail(BattleUIPresenter* hud);

  // A new sequence for the card (the previous one is killed): its view moves to the world position `to`
  // in `seconds`. isSequenceDone is cleared now; the caller adds what follows the arrival and plays it
  // (sequences do not play by themselves).
  static tw::Sequence Fly(BattleCardControll& control, eng::Vector3 to, float seconds);
  // Re-parents the card's view under `parent`, world placement kept.
  static void Reparent(const BattleCardControll& control, eng::Transform* parent);
};

// A dialog over card objects that the card action hands it: it answers once with the cards no longer
// kept; leaving gives the cards their own gestures back, the kill gives them back to `uiAnchor`.
template <class View>
class BattleCardChoicePresenter : public UIPresenter<View> {
 public:
  using UIPresenter<View>::UIPresenter;

  void OnClose() override {
    BattleCardChoice::ResetGestures(targets);
    BattleCardChoice::CloseDetail(hud());
    UIPresenter<View>::OnClose();
  }
  void OnKill() override {
    BattleCardChoice::GiveBack(targets, uiAnchor.get());
    UIPresenter<View>::OnKill();
  }

  eng::Ref<eng::Transform> uiAnchor;
  NodeRef<BattleCardActionManager> manager;
  std::vector<BattleCardControllPtr> targets;

 protected:
  // Keeps the anchor, the manager and the cards.
  void Hold(BattleCardActionManager* actionManager, eng::Transform* anchor, std::vector<BattleCardControllPtr> cards) {
    uiAnchor = anchor;
    manager = actionManager;
    for (BattleCardControllPtr& card : cards) targets.push_back(std::move(card));
  }
  // The answer of the cards without Keep, once; later calls do nothing.
  void CloseWithAnswer() {
    if (m_Answered) return;
    m_Answered = true;
    this->Close(BattleCardChoice::Answer(targets), false);
  }
  // Closed by its own answer (not by its owner).
  bool answered() const { return m_Answered; }
  BattleUIPresenter* hud() const {
    BattleCardActionManager* actions = manager.get();
    return actions ? actions->uiPresenter : nullptr;
  }

  // Takes the card of slot `index` over with this dialog's gesture handling.
  void TakeOverCard(size_t index) {
    NodeRef<BattleCardChoicePresenter> self(this);
    m_GestureEvents.push_back(BattleCardChoice::TakeOver(
        *targets[index], [self, index](BattleCard::CardGestureEventType type, kit::gesture::Gesture* gesture) {
          if (BattleCardChoicePresenter* dialog = self.get()) dialog->OnCardGesture(index, type, gesture);
        }));
  }
  // A tap shows the card's detail, a drag start closes it, the card follows the finger and its release is
  // the dialog's drop.
  void OnCardGesture(size_t index, BattleCard::CardGestureEventType type, kit::gesture::Gesture* gesture) {
    if (index >= targets.size() || !targets[index]) return;
    BattleCardControll& control = *targets[index];
    BattleCard* card = control.card.get();
    if (!card || !AcceptsGestures(index)) return;
    using T = BattleCard::CardGestureEventType;
    switch (type) {
      case T::OnTap:
        BattleCardChoice::PlaySe(*this, BattleCardSettings::SE::press);
        BattleCardChoice::OpenDetail(hud(), control);
        break;
      case T::OnTransformStart:
        BattleCardChoice::PlaySe(*this, BattleCardSettings::SE::beginDrag);
        BattleCardChoice::CloseDetail(hud());
        break;
      case T::OnTransformed:
        if (!CanMove(index)) return;
        control.sequence.Kill();
        card->UpdateLocalPosition(gesture);
        break;
      case T::OnTransformComplete:
        BattleCardChoice::PlaySe(*this, BattleCardSettings::SE::endDrag);
        if (CanMove(index)) OnDrop(index);
        break;
    }
  }
  virtual bool AcceptsGestures(size_t /*index*/) const { return true; }
  virtual bool CanMove(size_t /*index*/) const { return true; }
  virtual void OnDrop(size_t index) = 0;

  std::vector<std::shared_ptr<BattleCard::OnCardGestureEvent>> m_GestureEvents;

 private:
  bool m_Answered = false;
};

}  // namespace Vantor
