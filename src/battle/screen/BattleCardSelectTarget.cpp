/*
 * Runs the target choice for a card being played, from Setup until Use or Cancel ends it. Setup
 * subscribes to battle events: a picked field object sends the play request and ends in Use, while
 * other taps, opened panels and the end of the turn or game cancel. Meanwhile OnUpdateState flies
 * the card to the preview place, then waits, sending the skill target on each update. Both endings
 * set the card's next state before killing the node, because OnKill drops the card reference.
 */
#include "battle/screen/BattleCardSelectTarget.h"

#include <utility>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/IFieldObject.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/BattleUIView.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// The card is the parent node itself. With a parent of another type m_Card is empty, and a picked
// target is then ignored.
BattleCardSelectTarget::BattleCardSelectTarget(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform), m_Card(dynamic_cast<BattleCard*>(parent)) {}

BattleCardSelectTarget::~BattleCardSelectTarget() = default;

bool BattleCardSelectTarget::IsOpen() const {
  // Tests both the node and its state machine, since an ending kills one and terminates the other.
  // The const_cast is there because state() isn't const.
  return !IsKilled() && !const_cast<BattleCardSelectTarget*>(this)->state().IsTerm();
}

void BattleCardSelectTarget::Setup(BattleEventSubscription* subscription, std::shared_ptr<SkillTarget> target) {
  m_SkillTarget = std::move(target);
  // Announced before the subscription is checked, and matched by the end call in OnKill. Without a
  // subscription no event here can end the choice.
  FieldEventSystem::SendBeginSkillTarget(m_SkillTarget.get());
  if (!subscription) return;
  // The handlers hold a NodeRef, so an event that comes after the node's death finds nothing to
  // act on.
  NodeRef<BattleCardSelectTarget> self(this);
  // Shared by the events below whose argument doesn't matter. It goes through CancelIfOpen because
  // an event may still come in after the choice has ended.
  auto cancel = eng::WeakListener(self, &BattleCardSelectTarget::CancelIfOpen);
  Using("SelectTarget", subscription->OnSelectSkillTargetAsObservable().Subscribe([self](IFieldObject* target) {
    if (BattleCardSelectTarget* choice = self.get(); choice && choice->IsOpen() && target) choice->OnSelectTarget(target);
  }));
  Using("SelectCard", subscription->OnSelectCardAsObservable().Subscribe(
                          [self](const std::shared_ptr<BattleCardData>& chosen) {
                            BattleCardSelectTarget* choice = self.get();
                            BattleCard* own = choice ? choice->card() : nullptr;
                            // Tapping the card being played keeps the choice open.
                            if (own && chosen && chosen->uid() == own->GetUID()) return;
                            if (choice) choice->CancelIfOpen();
                          }));
  Using("SelectTile", subscription->OnSelectTileAsObservable().Subscribe([cancel](const eng::Ref<BattleTile>&) { cancel(); }));
  Using("SelectRericTile",
        subscription->OnSelectRericTileAsObservable().Subscribe([cancel](const eng::Ref<RericTile>&) { cancel(); }));
  Using("OnTapField", subscription->OnTapFieldAsObservable().Subscribe([cancel](const eng::Vector3&) { cancel(); }));
  Using("TurnEnd", subscription->OnEndPhaseAsObservable().Subscribe([cancel](rx::Unit) { cancel(); }));
  Using("GameEnd", subscription->OnGameEndAsObservable().Subscribe([cancel](rx::Unit) { cancel(); }));
  Using("ActiveSpecial", subscription->OnActiveSpecialUIAsObservable().Subscribe([cancel](rx::Unit) { cancel(); }));
  Using("ActiveMenu", subscription->OnActiveMenuUIAsObservable().Subscribe([cancel](rx::Unit) { cancel(); }));
  Using("ActiveLog", subscription->OnActiveLogUIAsObservable().Subscribe([cancel](rx::Unit) { cancel(); }));
  Using("ActiveCemetery", subscription->OnActiveCemeteryUIAsObservable().Subscribe([cancel](rx::Unit) { cancel(); }));
}

// Expects a non-null target, which the subscription in Setup checks.
void BattleCardSelectTarget::OnSelectTarget(IFieldObject* target) {
  BattleCard* own = card();
  if (!own) return;
  Debug::Log(Korvet::Format("SelectTarget uid={0} name={1}", target->GetUID(), FieldObjectLogName(target)));
  Debug::Log(Korvet::Format(" SelectTarget card uid={0}", own->GetUID()));
  RequesetCardPlay request;
  request.UID = own->GetUID();
  request.XPos = target->GetTileX();
  request.YPos = target->GetTileY();
  // The tile is always sent, but just one of the two ids is filled: a player with uid 3 sets
  // TargetPlayerID to 3 and leaves TargetObjUID alone, and any other object does the reverse.
  if (target->IsFieldType(FieldType::Player))
    request.TargetPlayerID = target->GetUID();
  else
    request.TargetObjUID = target->GetUID();
  // Without the VM's battle connection the play is dropped and the choice ends all the same.
  VM* owner = vm();
  if (BattleMessageManager* connection = owner ? owner->battleMessageManager().get() : nullptr)
    connection->Send(RequestMessage::Create(MessageHandlerID::ActiveTurn), request);
  Use();
}

// Ends the choice after a pick and leaves the card waiting for the connection. The card's state is
// changed first, while m_Card is still set.
void BattleCardSelectTarget::Use() {
  if (BattleCard* own = card()) own->ChangeState(BattleCard::State::WaitConnection);
  Kill();
  state().Term();
}

// Same order as Use, but the card goes back to the hand and no request is sent.
void BattleCardSelectTarget::Cancel() {
  if (BattleCard* own = card()) own->ChangeState(BattleCard::State::InHand);
  Kill();
  state().Term();
}

void BattleCardSelectTarget::CancelIfOpen() {
  if (IsOpen()) Cancel();
}

// Builds the flight without starting it; the caller adds the completion and plays it. A card
// without a view gives an empty sequence.
tw::Sequence BattleCardSelectTarget::DoMove(BattleCard& target) {
  tw::Sequence move = tw::NewSequence();
  BattleCardFacade* facade = target.view();
  if (!facade) return move;
  eng::Ref<eng::Transform> face(&facade->transform());
  // Straightens the card first, so the spin below starts from an upright face.
  face->SetLocalRotation(eng::Quaternion::identity);
  // Fallback goal: if a link on the way to the preview anchor is missing, the card stays in place
  // but still grows and spins.
  eng::Vector3 preview = face->position();
  BattleCardManager* cards = target.manager();
  BattleController* controller = cards ? cards->controller : nullptr;
  BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr;
  BattleUIView* hudView = hud ? hud->view() : nullptr;
  if (eng::Transform* anchor = hudView ? hudView->m_CardPreviewAnchor.get() : nullptr) preview = anchor->position();
  move.Append(tw::Move(face, preview, kMoveDuration));
  // Joined to the move, so moving, growing and spinning run together over the same duration.
  move.Join(tw::Scale(face, eng::Vector3(1.2f, 1.2f, 1.0f), kMoveDuration));
  // 720 degrees are two full turns, so the card ends with the side it started with facing the
  // player.
  move.Join(BattleCardSettings::DoCardLocalRotate(face, eng::Vector3(0.0f, 720.0f, 0.0f), kMoveDuration));
  return move;
}

void BattleCardSelectTarget::OnUpdateState() {
  if (!IsOpen()) return;
  switch (static_cast<State>(state().GetState())) {
    case State::Move:
      // Builds and starts the flight once, on entering the state. Later updates in Move only send
      // the skill target.
      if (state().IsOnEnter()) {
        if (BattleCard* own = card()) {
          m_Sequence = DoMove(*own);
          NodeRef<BattleCardSelectTarget> self(this);
          m_Sequence.OnComplete([self] {
            // The flight may complete after the choice has ended; the check keeps it from setting
            // a state on a finished machine.
            if (BattleCardSelectTarget* choice = self.get(); choice && choice->IsOpen())
              choice->state().SetState(static_cast<int>(State::Wait));
          });
          m_Sequence.Play();
        }
      }
      FieldEventSystem::SendSkillTarget(m_SkillTarget.get());
      break;
    case State::Wait:
      FieldEventSystem::SendSkillTarget(m_SkillTarget.get());
      break;
  }
}

void BattleCardSelectTarget::OnKill() {
  // Must come before m_SkillTarget is released, since the call passes its pointer.
  FieldEventSystem::SendEndSkillTarget(m_SkillTarget.get());
  m_Card.Reset();
  m_SkillTarget.reset();
  // Killed without completion: the flight's end no longer advances anything.
  m_Sequence.Kill(false);
  NUIBehaviour::OnKill();
}

}  // namespace Vantor
