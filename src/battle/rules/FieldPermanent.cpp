/*
 * Runs one unit on the board, a minion or a relic, from its creation request to its removal. Setup
 * stores the request and starts loading the figure; OnViewLoaded then places the figure, wires its
 * input and makes the status panel and target cursor. After that OnUpdateState drives a state
 * machine in which RunState plays the animations, tweens and effects of the current state.
 * ChangeState is refused until the Appear state has set SetupDone, so the earlier steps use
 * SetSubState directly. Drag and highlight handlers turn pointer input into attack and skill
 * targeting. KillInGame takes the unit out of the rules and into the mortuary, while the figure
 * may still be playing its end.
 */
#include "battle/rules/FieldPermanent.h"

#include <algorithm>

#include "assets/PathUtility.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/ActorExtension.h"
#include "battle/rules/AttackCursor.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleFieldStatus.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldBuffData.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldBuffType.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldObjectColorChanger.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanentFacade.h"
#include "battle/rules/FieldPermanentVoice.h"
#include "battle/rules/IFieldObjectExtention.h"
#include "battle/rules/SkillTarget.h"
#include "battle/rules/TargetSelectInfo.h"
#include "battle/rules/TargetCursor.h"
#include "battle/screen/RericTile.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MCard.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/Camera.h"

namespace Vantor {

namespace {

constexpr int32_t kMaxNumber = 99;

// Keeps hit points and power within 0 to 99: 3 hit points less 5 damage gives -2 and is stored as
// 0, and 97 plus 5 gives 102 and is stored as 99. The attack range does not pass through here.
int32_t ClampNumber(int32_t value) { return std::clamp(value, 0, kMaxNumber); }

FieldPermanentState StateOf(int value) { return static_cast<FieldPermanentState>(value); }

// The figure's colour of a fade or darkening at value v.
eng::Color PermanentFadeColor(float v, bool withAlpha) {
  // Grey runs from 0.1 at v = 0 to 1.0 at v = 1, so v = 0.5 gives 0.55. With alpha the figure is
  // fully transparent at 0; without it the figure ends nearly black but still opaque.
  const float grey = 0.9f * v + 0.1f;
  return {grey, grey, grey, withAlpha ? v : 1.0f};
}

const eng::Color kPermanentInvisible{0, 0, 0, 0};

}  // namespace

// The figure starts slightly small, and the Appear state grows it to 1. Ambush units skip both and
// start at full size.
const eng::Vector3 FieldPermanent::initScale{0.95f, 0.95f, 0.95f};

FieldPermanentParam::FieldPermanentParam(const FieldPermanentCreateRequest& request)
    : initPosition(request.initPosition),
      initOffset(request.initOffset),
      x(request.initX),
      y(request.initY),
      status(request.status),
      battleCardData(request.battleCardData),
      isOpponent(request.isOpponent),
      rericTile(request.rericTile) {
  // Without a field request only the placement values above are filled; the card, the record, the
  // tile and the field type keep the defaults of their declarations.
  if (!request.fieldRequest) return;
  const CreateFieldRequest& field = *request.fieldRequest;
  summonFrom = field.from;
  SetFieldObject(field.fieldObject);
  card = field.card;
  battleTile = field.battleTile;
  // A missing card is read as type 0. A type that is neither relic nor minion is logged and leaves
  // fieldType unset here, so the unit gets none of the parts made for one of the two kinds.
  const int32_t cardType = card ? card->card_type : 0;
  if (cardType == static_cast<int32_t>(CardType::RELIC)) {
    fieldType = FieldType::Relic;
  } else if (cardType == static_cast<int32_t>(CardType::MINION)) {
    fieldType = FieldType::Minion;
  } else {
    Debug::LogErrorFormat("未対応のパーマネント{0}", cardType);
  }
}

const ICard* FieldPermanent::CardFace::data() const { return m_Unit.GetBattleCardData().get(); }

int32_t FieldPermanent::CardFace::GetPower() const { return m_Unit.GetPower(); }
int32_t FieldPermanent::CardFace::GetToughness() const { return m_Unit.GetToughness(); }
// Power and toughness of the card face come from the live unit, not from the printed card. The
// maximum does too while the unit has a status panel; without one it falls back to the forwarded
// card's value.
int32_t FieldPermanent::CardFace::GetToughnessMax() const {
  const FieldPermanentStatus* n = m_Unit.numbers();
  return n ? n->m_MaxHp : ForwardedCard::GetToughnessMax();
}

// The uid is taken only from a new, non-null record. A null record clears the field object but
// leaves the last uid in place, which lets GetUID go on answering after the record is gone.
void FieldPermanentParam::SetFieldObject(std::shared_ptr<const FieldObject> record) {
  if (record && record != m_FieldObject) uid = record->UID;
  m_FieldObject = std::move(record);
}

// The unit listens to field events from construction on. KillInGame and Discard are the two places
// that detach it again, so a new way of removing units has to pass through one of them.
FieldPermanent::FieldPermanent(IBehaviour* registry, eng::Transform* transform, FieldObjectManager* manager)
    : NUIBehaviour(registry, transform), m_Manager(manager) {
  FieldObjectEventHandlerExtension::AttachEventSystem(this);
}

// Everything OnViewLoaded reads, which is the parameters, controller, camera, shadow choice and
// summon animation, is stored before the load is started. Moving the load further up could let the
// view be built from unset values.
void FieldPermanent::Setup(const FieldPermanentCreateRequest& request, ActorVoiceType summonVoice) {
  m_Param = std::make_unique<FieldPermanentParam>(request);
  m_Controller = request.controller;
  m_Camera = request.camera;
  m_IsApproximate = request.isApproximate;
  if (request.fieldRequest) m_SummonAnime = request.fieldRequest->summonAnime;
  m_BuffOwner = MakeNode<FieldBuffOwner>(*this, refTransform(), this);
  const int32_t imageId = m_Param->card ? m_Param->card->image_id : 0;
  NodeRef<FieldPermanent> self(this);
  permanent().LoadAsync(*this, PathUtility::GetBattlePermanent(imageId),
      eng::WeakListener(self, &FieldPermanent::OnViewLoaded));
  // Only minions speak. The voice node is made under the unit's parent rather than under the unit
  // itself. The Appear state waits until it is ready, and the dying states wait until it has
  // finished playing.
  if (IsFieldType(FieldType::Minion) && parent())
    m_Voice = MakeNode<FieldPermanentVoice>(*parent(), this, m_Param->card, m_Param->summonFrom, summonVoice);
}

// The prefab handle is made on first use. Until then view() answers null, and IsLoadSettled treats
// the unit as having nothing to wait for.
ManagedPrefab<FieldPermanentFacade>& FieldPermanent::permanent() {
  if (!m_Permanent) m_Permanent = std::make_unique<ManagedPrefab<FieldPermanentFacade>>(this, false, nullptr);
  return *m_Permanent;
}

FieldPermanentFacade* FieldPermanent::view() const { return m_Permanent ? m_Permanent->entity() : nullptr; }
FieldPermanentVoice* FieldPermanent::voice() const { return m_Voice.get(); }
AttackCursor* FieldPermanent::attackCursor() const { return m_AttackCursor.get(); }

// Reached from the load callback on success, or from IsLoadSettled when the load has ended without
// a figure. Either way it runs its body once.
void FieldPermanent::OnViewLoaded() {
  // The parts are made once, also when the template is loaded again.
  if (m_ViewSettled) return;
  // Set before the view is tested, so a failed load counts as settled too and the state machine
  // can leave Init.
  m_ViewSettled = true;
  FieldPermanentFacade* v = view();
  if (!v) {
    Debug::LogErrorFormat("FieldPermanent: no view at {0}", permanent().path());
    // A unit without a figure still gets its status panel and cursor, hung on its own transform,
    // so its numbers and targeting work. The figure methods below check for a null view for the
    // same reason.
    SetupParts(refTransform());
    return;
  }
  v->transform().SetPosition(m_Param->initPosition);
  Actor& actor = v->actor();
  // The root stands exactly on initPosition, while the figure has its own position and may start
  // offset from it. Later moves place the root at once and let the figure travel.
  actor.position = m_Param->initPosition + m_Param->initOffset;
  actor.scale = IsAmbushUnit() ? eng::Vector3{1, 1, 1} : initScale;
  actor.dir = m_Param->isOpponent ? ActorDirection::Left : ActorDirection::Right;
  if (eng::Transform* figure = v->actorTransform()) ActorExtension::ModifyTransform(actor, *figure);
  if (ActorAnimation* animation = v->actorAnimation()) animation->Setup(this);
  v->SetCamera(m_Camera);
  v->SetShadowType(m_IsApproximate);
  v->SetAnimation(m_SummonAnime);

  NodeRef<FieldPermanent> self(this);
  v->onTapped().AddListener(eng::WeakListener(self, &FieldPermanent::OnTapped));
  // The gesture listeners hold a NodeRef and test it on each call, since a gesture may still
  // arrive when the unit is gone.
  v->onTransformStart().AddListener([self](kit::gesture::Gesture& g) {
    if (FieldPermanent* unit = self.get()) unit->OnTransformStart(&g);
  });
  v->onTransform().AddListener([self](kit::gesture::Gesture& g) {
    if (FieldPermanent* unit = self.get()) unit->OnTransform(&g);
  });
  v->onTransformComplete().AddListener([self](kit::gesture::Gesture& g) {
    if (FieldPermanent* unit = self.get()) unit->OnTransformComplete(&g);
  });
  // The board tile's highlight follows the pointer over the figure.
  auto tileAnimation = [self]() -> BattleTileAnimation* {
    // The tile is looked up on each event instead of being captured, so after ChangeTile has
    // changed x and y the highlight goes to the new tile.
    FieldPermanent* unit = self.get();
    BattleTile* tile = unit ? unit->GetTile() : nullptr;
    return tile ? tile->animation() : nullptr;
  };
  v->onPointerEnter().AddListener([tileAnimation] {
    if (BattleTileAnimation* a = tileAnimation()) a->OnPointerEnter();
  });
  v->onPointer().AddListener([tileAnimation] {
    if (BattleTileAnimation* a = tileAnimation()) a->OnPointer();
  });
  v->onPointerExit().AddListener([tileAnimation] {
    if (BattleTileAnimation* a = tileAnimation()) a->OnPointerExit();
  });
  SetupParts(v->canvasTransform() ? v->canvasTransform() : refTransform());
}

// Only a minion gets a status panel. For a relic numbers() therefore stays null, and the getters
// answer with their fallbacks: range 1, power 0 and toughness 0.
void FieldPermanent::SetupParts(eng::Transform* canvas) {
  if (IsFieldType(FieldType::Minion)) {
    m_Status = MakeNode<BattleFieldStatus>(*this, canvas);
    // The panel starts from the parameter's status, which UpdateFieldObject keeps current for as
    // long as the panel does not exist. Records that arrive during the load are thus not lost.
    m_Status->Setup(m_Param->status, m_Param->summonFrom);
  }
  m_TargetCursor = MakeNode<TargetCursor>(*this, canvas, this);
  if (m_Controller && m_Controller->subscription) m_TargetCursor->Setup(*m_Controller->subscription);
  // An ambush unit is made invisible as soon as it has a figure, so it cannot flash up before one
  // of its own states fades it in.
  if (IsAmbushUnit()) {
    SetFigureColor(kPermanentInvisible);
    SetShadows(false);
  }
}

// Tells whether a load can no longer deliver a figure: there is no resource, the load failed, or
// the resource is done while the handle is not. A load still running answers false.
bool FieldPermanent::EndedWithoutAsset(ManagedResource& handle) {
  const std::shared_ptr<Resource>& resource = handle.resource();
  // A template that could not be made into an instance ends the load as surely as a failed one.
  return !resource || handle.IsLoadFailed() || (resource->IsLoadingDone() && !handle.IsLoadingDone());
}

// Polled by the Init and Appear states. It is more than a query: when the load has ended without
// an asset it calls OnViewLoaded itself, so the unit goes on without a figure instead of waiting
// forever. A successful load answers false until the callback has set m_ViewSettled.
bool FieldPermanent::IsLoadSettled() {
  if (m_ViewSettled || !m_Permanent) return true;
  if (!EndedWithoutAsset(*m_Permanent)) return false;
  OnViewLoaded();
  return true;
}

// The side is worked out again from the new player id, and the tile is told afterwards so that it
// sees the new side. Without a data manager the side stays as it was, but the tile is still told.
void FieldPermanent::ChangeControll(int32_t /*previousId*/, int32_t newId) {
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  if (data) m_Param->isOpponent = !data->IsPlayer(newId);
  if (BattleTile* tile = GetTile()) tile->OnChangedFieldObject();
}

FieldBuffOwner* FieldPermanent::buffOwner() const { return m_BuffOwner.get(); }
BattleFieldStatus* FieldPermanent::status() const { return m_Status.get(); }
TargetCursor* FieldPermanent::targetCursor() const { return m_TargetCursor.get(); }
const IFieldBuffOwner* FieldPermanent::GetBuffOwner() const { return m_BuffOwner.get(); }

void FieldPermanent::RemoveBuff(int32_t sid) {
  if (FieldBuffOwner* owner = m_BuffOwner.get()) owner->RemoveBuff(sid);
}

// The live numbers are kept in the status panel. They are null before SetupParts has run, for
// relics, and after KillInGame has dropped the panel, so callers must check for null.
FieldPermanentStatus* FieldPermanent::numbers() {
  BattleFieldStatus* s = status();
  return s ? &s->value : nullptr;
}
const FieldPermanentStatus* FieldPermanent::numbers() const {
  BattleFieldStatus* s = status();
  return s ? &s->value : nullptr;
}

void FieldPermanent::RedrawStatus(bool withEffect) {
  if (BattleFieldStatus* s = status()) s->UpdateDisplay(withEffect);
}

// The tile is found through the stored coordinates, not through a kept pointer. The coordinates
// must therefore be updated before anything that asks for the tile after a move.
BattleTile* FieldPermanent::GetTile() const {
  BattleScene::Field* field = m_Manager ? m_Manager->field() : nullptr;
  return field && m_Param ? field->GetTile(m_Param->x, m_Param->y) : nullptr;
}

FieldPermanentState FieldPermanent::GetState() const {
  return StateOf(const_cast<FieldPermanent*>(this)->state().GetState());
}

// Reveal is treated like Ambush here: both start invisible, skip the growing step and leave Appear
// for Exposure or AmbushHide. Only the exposure effect in RunState tells the two apart.
bool FieldPermanent::IsAmbushUnit() const {
  return m_Param && (m_Param->summonFrom == SummonFrom::Ambush || m_Param->summonFrom == SummonFrom::Reveal);
}

Actor* FieldPermanent::GetActor() {
  FieldPermanentFacade* v = view();
  return v ? &v->actor() : nullptr;
}

eng::Vector3 FieldPermanent::GetActorPosition() const {
  FieldPermanentFacade* v = view();
  return v ? v->actor().position : GetDefaultPosition();
}

// The middle of the figure's collider, shifted by 1 in y and 1.2 in z: a centre of (2, 0, 3) gives
// (2, 1, 4.2). Without a figure or collider it is the plain actor position.
eng::Vector3 FieldPermanent::GetCollisitionCenter() const {
  FieldPermanentFacade* v = view();
  auto* collider = v ? v->GetComponentInChildren<eng::physics::Collider>(true) : nullptr;
  if (!collider) return GetActorPosition();
  return collider->bounds().center + eng::Vector3{0, 1, 1.2f};
}

eng::Transform* FieldPermanent::GetCanvas() const {
  FieldPermanentFacade* v = view();
  return v ? v->canvasTransform() : nullptr;
}

void FieldPermanent::SetTimeScale(float scale) {
  m_TimeScale = scale;
  FieldPermanentFacade* v = view();
  if (ActorAnimation* animation = v ? v->actorAnimation() : nullptr) animation->SetTimeScale(scale);
}

float FieldPermanent::GetTimeScale() const {
  FieldPermanentFacade* v = view();
  ActorAnimation* animation = v ? v->actorAnimation() : nullptr;
  return animation ? animation->GetTimeScale() : m_TimeScale;
}

// A spot 3 units to the right of the figure for its own player and 3 to the left for anyone else:
// with the figure at x = 5 that is 8 or 2.
eng::Vector3 FieldPermanent::GetActorTargetPosition(int32_t playerId) const {
  eng::Vector3 p = GetActorPosition();
  p.x += playerId == GetPlayerID() ? 3.0f : -3.0f;
  return p;
}

std::shared_ptr<const FieldObject> FieldPermanent::GetFieldObject() const {
  return m_Param ? m_Param->fieldObject() : nullptr;
}
// The record's id comes first, then the id remembered in the parameter, then 0 when Setup has not
// run. GetPlayerID has no such memory and answers 0 as soon as the record is gone.
int32_t FieldPermanent::GetUID() const {
  auto record = GetFieldObject();
  return record ? record->UID : (m_Param ? m_Param->uid : 0);
}
int32_t FieldPermanent::GetPlayerID() const {
  auto record = GetFieldObject();
  return record ? record->PlayerID : 0;
}
std::string FieldPermanent::GetName() const {
  auto data = GetBattleCardData();
  std::optional<std::string> name = data ? data->GetName() : std::nullopt;
  return name ? *name : "UnknownCard";
}
std::shared_ptr<BattleCardData> FieldPermanent::GetBattleCardData() const {
  return m_Param ? m_Param->battleCardData : nullptr;
}
std::shared_ptr<MasterData::MCard> FieldPermanent::GetCard() const { return m_Param ? m_Param->card : nullptr; }

int32_t FieldPermanent::GetCardOrg() const { return m_Param && m_Param->card ? m_Param->card->org : 0; }
int32_t FieldPermanent::GetCardID() const {
  auto card = GetCard();
  return card ? card->id : 0;
}
int32_t FieldPermanent::GetNormalAttackRange() const {
  const FieldPermanentStatus* n = numbers();
  return n ? n->m_Range : 1;
}
int32_t FieldPermanent::GetPower() const {
  const FieldPermanentStatus* n = numbers();
  return n ? n->m_Power : 0;
}
int32_t FieldPermanent::GetToughness() const {
  const FieldPermanentStatus* n = numbers();
  return n ? n->m_Hp : 0;
}

// A null record is stored but changes no number or buff on show. For a minion with a panel the
// numbers are replaced by the record's, which also overwrites what Damage, Heal and the parameter
// methods had changed in the meantime.
void FieldPermanent::UpdateFieldObject(std::shared_ptr<const FieldObject> record, bool withEffect) {
  if (!m_Param) return;
  m_Param->SetFieldObject(record);
  // A minion whose panel is not made yet starts it from these numbers.
  if (record && !status() && IsFieldType(FieldType::Minion)) m_Param->status.Update(*record);
  BattleFieldStatus* s = status();
  if (!s || !record) return;
  s->value.Update(*record);
  RedrawStatus(withEffect);
  IFieldObjectExtention::UpdateBuffEffects(*this, buffOwner(), record->AffectedSkills, m_Camera);
}

void FieldPermanent::UpdateSkillCost(int32_t skillId, int32_t cost) {
  if (auto data = GetBattleCardData()) data->UpdateSkillCost(skillId, cost);
}

bool FieldPermanent::IsState(FieldPermanentState s) const { return GetState() == s; }

// Enters a state without the checks of ChangeState, which is what Init, Appear and KillInGame
// need, as they may run before SetupDone. The action flags are reset so that an animation end
// reported for the old state cannot finish the new one.
void FieldPermanent::SetSubState(FieldPermanentState s) {
  m_ActionFlags.ResetFlag();
  state().SetState(static_cast<int>(s));
}

// The checked way into a state, which also cleans up after the one being left. Tweens still
// playing are killed, the figure's colour and shadow are brought back and the panel is shown; the
// new state then hides again what it does not want.
void FieldPermanent::ChangeState(FieldPermanentState next) {
  if (!m_Flags.HasFlag(PermanentFlag::SetupDone)) {
    Debug::LogError("セットアップが完了するまでステートを変更できない");
    return;
  }
  // Asking for the current state does nothing, except for Animation, which may be entered again so
  // that ChangeAnimation can replace one animation with another.
  if (!IsState(FieldPermanentState::Animation) && IsState(next)) return;
  // From here on ChangeAnimation is refused and OnDirectionComplete no longer sends the unit to
  // Idle. Bounce sets the flag as well, although IsDead, which reads the state, does not list
  // Bounce.
  if (next == FieldPermanentState::Destroy || next == FieldPermanentState::Dead ||
      next == FieldPermanentState::Bounce)
    m_Flags.AddFlag(PermanentFlag::Dead);
  if (m_MoveTween.IsPlaying()) m_MoveTween.Kill();
  if (m_ColorTween.IsPlaying()) m_ColorTween.Kill();
  if (FieldPermanentFacade* v = view()) {
    ActorColor* colour = v->actorColor();
    // A figure that is not plain white was left faded or darkened. It is faded in from its current
    // alpha within 0.3 seconds, and the shadow returns only when that is done. If the new state
    // starts a fade of its own, Fade kills this one.
    if (!colour || colour->color1 == eng::Color::white) {
      v->SetShadowActive(true);
    } else {
      NodeRef<FieldPermanent> self(this);
      ToAlpha(colour->color1.a, 1.0f, 0.3f)
          .OnComplete(eng::WeakListener(self, &FieldPermanent::SetShadows, true))
          .Play();
    }
  }
  if (BattleFieldStatus* s = status()) {
    // Entering Ambush sets StatusHidden, which keeps this and later state changes from showing the
    // panel and giving the unit away. AmbushAppear clears it, so the panel comes back in that same
    // call.
    if (IsAmbushUnit()) {
      if (next == FieldPermanentState::AmbushAppear) m_Flags.DelFlag(PermanentFlag::StatusHidden);
      if (next == FieldPermanentState::Ambush) m_Flags.AddFlag(PermanentFlag::StatusHidden);
    }
    if (!m_Flags.HasFlag(PermanentFlag::StatusHidden)) s->SetPanelActive(true);
  }
  SetSubState(next);
}

void FieldPermanent::ChangeAnimation(ActorAnimeType type) {
  if (m_Flags.HasFlag(PermanentFlag::Dead)) {
    Debug::LogAssertion("死亡後にアニメーション変更が呼ばれています");
    return;
  }
  // Stored before the state change, because RunState reads it when it enters Animation.
  actorAnimeType = type;
  ChangeState(FieldPermanentState::Animation);
}

void FieldPermanent::SetInAction(bool on) { m_Flags.SetFlag(PermanentFlag::InAction, on); }

// The guard keeps the end of a direction from pulling a dying or bouncing unit back to Idle.
void FieldPermanent::OnDirectionComplete() {
  if (!m_Flags.HasFlag(PermanentFlag::Dead)) ChangeState(FieldPermanentState::Idle);
}

// Both attack marks are taken off at once. PostUpdateState puts one back on a later update if the
// unit may still attack.
void FieldPermanent::TurnEnd() {
  if (FieldBuffOwner* owner = buffOwner()) {
    owner->RemoveBuff(FieldBuffType::Attackable);
    owner->RemoveBuff(FieldBuffType::MinionAttackable);
  }
  ChangeState(FieldPermanentState::Idle);
}

bool FieldPermanent::IsSummon() const {
  auto r = GetFieldObject();
  return r && r->IsAttack(FieldObjAction::IsSummon);
}
// A record flagged IsSummon counts as well as one flagged CanAttack. Which targets such a unit
// really has is decided by GetNormalAttackTargetType and CanNormalAttack.
bool FieldPermanent::CanAttack() const {
  auto r = GetFieldObject();
  return r && (r->IsAttack(FieldObjAction::CanAttack) || r->IsAttack(FieldObjAction::IsSummon));
}
bool FieldPermanent::IsAttackEnd() const {
  auto r = GetFieldObject();
  return r && r->IsAttack(FieldObjAction::IsActionEnd);
}
// Judged by the state and not by the Dead flag: a unit counts as dead while it is in Destroy or
// Dead, and for good once its state machine has ended.
bool FieldPermanent::IsDead() const {
  return IsState(FieldPermanentState::Destroy) || IsState(FieldPermanentState::Dead) ||
         const_cast<FieldPermanent*>(this)->state().IsTerm();
}

// Changes only the number on the panel, so that a hit shows at once; the next record given to
// UpdateFieldObject replaces it. Without a panel nothing happens.
void FieldPermanent::Damage(int32_t amount) {
  if (FieldPermanentStatus* n = numbers()) {
    n->SetHp(ClampNumber(n->m_Hp - amount));
    RedrawStatus(false);
  }
}
void FieldPermanent::Heal(int32_t amount) {
  if (FieldPermanentStatus* n = numbers()) {
    n->SetHp(ClampNumber(n->m_Hp + amount));
    RedrawStatus(false);
  }
}
// Both results are clamped on their own: adding 3 hit points and 2 power to a unit with 98 and 4
// gives 99 and 6.
void FieldPermanent::AddParameter(int32_t hp, int32_t power) {
  if (FieldPermanentStatus* n = numbers()) {
    n->SetHp(ClampNumber(n->m_Hp + hp));
    n->SetPower(ClampNumber(n->m_Power + power));
    RedrawStatus(true);
  }
}
void FieldPermanent::SubtractParameter(int32_t hp, int32_t power) {
  if (FieldPermanentStatus* n = numbers()) {
    n->SetHp(ClampNumber(n->m_Hp - hp));
    n->SetPower(ClampNumber(n->m_Power - power));
    RedrawStatus(true);
  }
}
// Neither clamped nor redrawn, unlike the other numbers.
void FieldPermanent::ChangeNormalAttackRange(int32_t delta) {
  if (FieldPermanentStatus* n = numbers()) n->SetRange(n->m_Range + delta);
}

void FieldPermanent::HideBuff() {
  if (FieldBuffOwner* owner = buffOwner()) owner->Hide();
}

// Each mark added here takes a fresh id from buffUID and no check is made for one of the same
// type. A caller that runs repeatedly has to ask HasBuff first, as PostUpdateState does.
void FieldPermanent::AddBuff(FieldBuffType type) {
  if (type == FieldBuffType::Unknown) return;
  if (FieldBuffOwner* owner = buffOwner()) owner->AddBuff(buffUID++, FieldBuffDataUtility::GetData(type), m_Camera);
}

// Decides whether a drag may start from this unit. First come the reasons against it: no active
// player, the unit in action, the wrong side, a NoAction buff. Then one reason in favour is
// enough: the record allows an attack, is flagged IsSummon, or lists at least one skill.
bool FieldPermanent::IsPlayable(bool /*checkActiveSkill*/) {
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  if (!data || !data->IsPlayerActive()) {
    Debug::Log("  Can't Play No Active Player!!");
    return false;
  }
  if (m_Flags.HasFlag(PermanentFlag::InAction)) {
    Debug::Log("  Can't Play Target is inAction");
    return false;
  }
  if (IsOpponent()) {
    Debug::Log("  Can't Play Opponent Minion");
    return false;
  }
  FieldBuffOwner* owner = buffOwner();
  if (owner && owner->HasBuff(FieldBuffType::NoAction)) {
    // m_Controller cannot be null at this point, since data was read through it. NoAction is the
    // one refusal that is also shown to the player; the others are only logged.
    if (m_Controller->battleFieldManager)
      m_Controller->battleFieldManager->ShowNotification(BattleFieldManager::NotificationType::NoAction);
    Debug::Log("  Can't Play NoAction Minion");
    return false;
  }
  auto record = GetFieldObject();
  if (record && record->IsAttack(FieldObjAction::CanAttack)) {
    Debug::Log("  CanPlay UID = " + std::to_string(GetUID()));
    return true;
  }
  if (record && record->IsAttack(FieldObjAction::IsSummon)) {
    Debug::Log("  CanPlay IsSummon true");
    return true;
  }
  if (!record || !record->Skills || record->Skills->empty()) {
    Debug::Log("  false !!!: UID = " + std::to_string(GetUID()));
    return false;
  }
  Debug::Log("  CanPlaySkill UID = " + std::to_string(GetUID()));
  return true;
}

void FieldPermanent::OnTransformStart(kit::gesture::Gesture* /*gesture*/) {
  // Cleared first, so a drag released before any search has run ends without a tile.
  m_TargetBattleTile = nullptr;
  // A drag already open keeps its cursor.
  if (m_Flags.HasFlag(PermanentFlag::SearchAttackTarget)) return;
  BattleStateController* flow = m_Controller ? m_Controller->stateController : nullptr;
  if (!flow || flow->IsMainPlayingAction() || !IsPlayable()) return;
  // This flag is what keeps the drag going: PostUpdateState searches for a target while it is set,
  // and OnTransformComplete acts only if it is set. The attack info built below is stored because
  // all three drag events carry it.
  m_Flags.AddFlag(PermanentFlag::SearchAttackTarget);
  m_AttackCursor = MakeNode<AttackCursor>(*this, refTransform(), this);
  m_AttackInfo = TargetSelectInfoUtility::BuildAttack(*this);
  PlayVoice(ActorVoiceType::Idle);
  FieldEventSystem::SendBeginAttackTarget({this, nullptr, GetActorPosition(), m_AttackInfo});
}

// Runs on each update of an open drag and casts two rays from the pointer, one for the point on
// the ground and one for the tile. When nothing is hit, the ground is the unit's own position and
// the tile is null.
void FieldPermanent::SearchAttackTarget() {
  m_TargetBattleTile = nullptr;
  eng::Vector3 ground = GetActorPosition();
  BattleScene::Field* field = m_Manager ? m_Manager->field() : nullptr;
  // The camera of the creation request is preferred and the field's is the fallback. With neither,
  // no ray is cast, but the event at the end is still sent.
  eng::Camera* camera = m_Camera ? m_Camera : (field ? field->GetCamera() : nullptr);
  if (camera) {
    const eng::Ray ray = camera->ScreenPointToRay(eng::Input::mousePosition());
    using eng::physics::LayerMask;
    // One list for both casts and every frame of the drag.
    eng::physics::RaycastAll(ray, m_Hits, eng::Mathf::Infinity, LayerMask::GetMask({"Background"}));
    for (const auto& hit : m_Hits) {
      eng::physics::Collider* collider = hit.collider.get();
      if (!collider || !collider->CompareTag("Battle/BackGround")) continue;
      ground = hit.point;
      break;
    }
    eng::physics::RaycastAll(ray, m_Hits, eng::Mathf::Infinity, LayerMask::GetMask({"Chara"}));
    for (const auto& hit : m_Hits) {
      eng::physics::Collider* collider = hit.collider.get();
      if (!collider || !collider->CompareTag("Battle/Field")) continue;
      Debug::Log("RayCast Hit name=" + collider->sceneObject().name());
      BattleTile* tile = collider->GetComponentInParent<BattleTile>();
      // A collider that lies under no tile may belong to a unit's figure, as figures are not
      // children of their tiles. UnitOfView finds the unit and the field then finds its tile, so
      // pointing at a unit works like pointing at the ground below it.
      if (!tile && field) tile = field->FindBattleTile(UnitOfView(collider->transform()));
      m_TargetBattleTile = tile;
      break;
    }
  }
  // Sent with a null tile too, so that listeners learn when the pointer has left the board.
  FieldEventSystem::SendAttackTarget({this, m_TargetBattleTile.get(), ground, m_AttackInfo});
}

// Searches only the units registered on the board, by testing whether the part hangs below their
// view. A unit already detached is not found, and one without a view is skipped.
IFieldObject* FieldPermanent::UnitOfView(const eng::Transform& part) const {
  if (!m_Manager) return nullptr;
  for (FieldPermanent* unit : m_Manager->permanents().Values()) {
    FieldPermanentFacade* v = unit->view();
    if (v && part.IsChildOf(v->transform())) return unit;
  }
  return nullptr;
}

void FieldPermanent::OnTransformComplete(kit::gesture::Gesture* /*gesture*/) {
  // Only the end of a drag that opened: another end must not reset a choice in progress.
  if (!m_Flags.HasFlag(PermanentFlag::SearchAttackTarget)) return;
  m_Flags.DelFlag(PermanentFlag::SearchAttackTarget);
  if (AttackCursor* cursor = attackCursor()) cursor->Kill();
  m_AttackCursor = nullptr;
  BattleTile* tile = m_TargetBattleTile.get();
  // The end event goes out before the drop is judged, so listeners can take back their highlights
  // even when the drop hits no tile, an empty tile or the unit itself.
  FieldEventSystem::SendEndAttackTarget({this, tile, GetActorPosition(), m_AttackInfo});
  if (!tile) {
    Debug::Log("選択中のタイルが見つかりません");
    return;
  }
  IFieldObject* target = tile->fieldObject();
  if (!target) {
    Debug::Log("タイルの上にオブジェクトがいません");
    return;
  }
  if (target == this) return;
  Debug::Log("  DropObject from=" + FieldObjectLogName(this) + " to=" + FieldObjectLogName(target));
  BattleFieldManager* rules = m_Controller ? m_Controller->battleFieldManager : nullptr;
  if (rules && rules->CanNormalAttack(*this, *target, true))
    rules->OnMinionPlayExec(*this, *target, eng::Vector3(static_cast<float>(tile->mapData().x),
                                                         static_cast<float>(tile->mapData().y), 0));
}

// Answers a running attack drag from this unit's point of view. The attacker marks the tiles
// within its range; another unit lights up or dims by its distance, and only the one on the
// selected tile also shows its cursor. Relics keep their look.
void FieldPermanent::HighlightAttackTarget(const AttackTarget& target) {
  if (IsFieldType(FieldType::Relic)) return;
  IFieldObject* attacker = target.attacker.get();
  BattleTile* own = GetTile();
  BattleScene::Field* field = m_Manager ? m_Manager->field() : nullptr;
  if (attacker == this) {
    if (!own || !field) return;
    for (BattleTile* tile : field->GetNeighbors(*own, false, GetNormalAttackRange()))
      if (BattleTileAnimation* animation = tile ? tile->animation() : nullptr)
        animation->SetAnimation(BattleTileAnimationType::AttackTarget, IsOpponent());
    return;
  }
  if (!attacker || !own) return;
  const int32_t distance =
      BattleMapManager::GetDistance(own->x(), own->y(), attacker->GetTileX(), attacker->GetTileY());
  // An attacker of range 2 brings units at distance 1 and 2 into focus and dims one at distance 3.
  // Distance 0 is excluded, so sharing the attacker's tile is not in reach.
  const bool reach = distance >= 1 && distance <= attacker->GetNormalAttackRange();
  SetDisplayType(reach ? DisplayType::Focus : DisplayType::OutFocus, BattleTileAnimationType::None, IsOpponent());
  if (target.selectTile.get() != own || !m_Controller) return;
  if (target.attackInfo.type == MasterData::MTarget::TargetType::Relic) return;
  TargetCursor* cursor = targetCursor();
  if (!cursor) return;
  BattleFieldManager* rules = m_Controller->battleFieldManager;
  // Being in range is not enough for the cursor: the rules must allow the attack. If they do not,
  // a cursor view that already exists is switched off, and none is made just for that.
  if (rules && rules->CanNormalAttack(*attacker, *this, true)) {
    cursor->UpdateView(target.attackInfo, dynamic_cast<const ISkillInvoker*>(attacker), true);
  } else if (TargetCursorView* cursorView = cursor->view()) {
    cursorView->SetEnable(false);
  }
}

void FieldPermanent::OnEndAttackTarget(const AttackTarget& /*target*/) {
  if (IsFieldType(FieldType::Relic)) return;
  SetDisplayType(DisplayType::Default, BattleTileAnimationType::None, IsOpponent());
}

void FieldPermanent::OnTapped() {
  Debug::LogFormat(nullptr, "Tap:{0}", FieldObjectLogName(this));
  // A relic stands over its slot and takes the taps meant for it: while a choice has marked the slot, the tap
  // chooses the relic as one on the slot would, instead of opening its detail.
  if (RericTile* slot = IsFieldType(FieldType::Relic) ? param().rericTile : nullptr; slot && slot->IsSelectTarget()) {
    slot->OnTap(nullptr);
    return;
  }
  if (m_Controller && m_Controller->subscription) m_Controller->subscription->Notify(this);
}

void FieldPermanent::PlayVoice(ActorVoiceType type) {
  if (FieldPermanentVoice* v = voice()) v->PlayVoice(type);
}

// Gives back whether there is a figure and writes its direction as a number, 0 without one. Bounce
// uses the answer to leave out its effects when there is no figure.
bool FieldPermanent::ActorDirValue(float& value) const {
  FieldPermanentFacade* v = view();
  value = v ? ActorExtension::GetDirValue(v->actor().dir) : 0.0f;
  return v != nullptr;
}

float FieldPermanent::CurrentAlpha() const {
  FieldPermanentFacade* v = view();
  ActorColor* colour = v ? v->actorColor() : nullptr;
  return colour ? colour->color1.a : 1.0f;
}

void FieldPermanent::SetFigureColor(eng::Color colour) {
  FieldPermanentFacade* v = view();
  if (ActorColor* c = v ? v->actorColor() : nullptr) c->color1 = colour;
}

void FieldPermanent::SetShadows(bool on) {
  if (FieldPermanentFacade* v = view()) v->SetShadowActive(on);
}

void FieldPermanent::HidePanel() {
  if (BattleFieldStatus* s = status()) s->SetPanelActive(false);
}

void FieldPermanent::PlayAnimation(ActorAnimeType type) {
  if (FieldPermanentFacade* v = view()) v->SetAnimation(type);
}

void FieldPermanent::CreateStateEffect(const std::string& path, eng::Vector3 position, float dirX) {
  if (m_Manager && !path.empty()) m_Manager->CreateEffect(path, position, dirX);
}

// Replaces any earlier move, so two tweens cannot pull the figure at the same time. The new tween
// is handed back for the caller to give an ease and play. Its getter asks for the figure again
// each time, since the view may vanish while the tween is alive.
tw::Tween FieldPermanent::ToPosition(eng::Vector3 target, float duration) {
  if (m_MoveTween.IsActive()) m_MoveTween.Kill();
  FieldPermanentFacade* v = view();
  if (!v) return {};
  eng::Ref<FieldPermanentFacade> figure(v);
  m_MoveTween = ActorExtension::DOMove([figure]() -> Actor* { return figure ? &figure.get()->actor() : nullptr; },
                                       target, duration);
  return m_MoveTween;
}

// The target is fixed from the position at the moment of the call; a move already running is cut
// off there and not added to.
tw::Tween FieldPermanent::ToMove(eng::Vector3 delta, float duration) {
  return ToPosition(GetActorPosition() + delta, duration);
}

tw::Tween FieldPermanent::ToScale(eng::Vector3 target, float duration) {
  if (m_ScaleTween.IsActive()) m_ScaleTween.Kill();
  FieldPermanentFacade* v = view();
  if (!v) return {};
  eng::Ref<FieldPermanentFacade> figure(v);
  m_ScaleTween = tw::To<eng::Vector3>(
      [figure] { return figure ? figure.get()->actor().scale : eng::Vector3{1, 1, 1}; },
      [figure](eng::Vector3 scale) {
        if (FieldPermanentFacade* f = figure.get()) f->actor().scale = scale;
      },
      target, duration);
  return m_ScaleTween;
}

namespace {

// The tween runs on a number of its own and derives the colour from it, because grey and alpha
// together cannot be read back as one value. The callbacks share that number and so keep it alive.
tw::Tween PermanentFadeTween(ActorColor* colour, float begin, float end, float duration, bool withAlpha) {
  eng::Ref<ActorColor> figure(colour);
  auto value = std::make_shared<float>(begin);
  return tw::To<float>([value] { return *value; },
                       [value, figure, withAlpha](float v) {
                         *value = v;
                         if (ActorColor* c = figure.get()) c->color1 = PermanentFadeColor(v, withAlpha);
                       },
                       end, duration);
}

}  // namespace

tw::Tween FieldPermanent::ToAlpha(float begin, float end, float duration) { return Fade(begin, end, duration, true); }

tw::Tween FieldPermanent::ToBlack(float begin, float end, float duration) { return Fade(begin, end, duration, false); }

// ToAlpha and ToBlack share one tween, so the later call replaces the earlier. The fade starts at
// begin and not at the colour on show, which is why Warp and AmbushHide pass the alpha measured on
// entry to avoid a jump.
tw::Tween FieldPermanent::Fade(float begin, float end, float duration, bool withAlpha) {
  if (m_ColorTween.IsPlaying()) m_ColorTween.Kill();
  FieldPermanentFacade* v = view();
  ActorColor* colour = v ? v->actorColor() : nullptr;
  if (!colour) return {};
  m_ColorTween = PermanentFadeTween(colour, begin, end, duration, withAlpha);
  return m_ColorTween;
}

void FieldPermanent::SetDir(ActorDirection dir) {
  if (FieldPermanentFacade* v = view()) v->SetDir(dir);
}

void FieldPermanent::ResetDir() { SetDir(IsOpponent() ? ActorDirection::Left : ActorDirection::Right); }

void FieldPermanent::MoveTargetPos(eng::Vector3 position, float duration) { ToPosition(position, duration).Play(); }

void FieldPermanent::ResetPos() { ToPosition(GetDefaultPosition(), 0.2f).Play(); }

bool FieldPermanent::IsPosition(int32_t x, int32_t y) const {
  BattleTile* tile = GetTile();
  return tile && tile->IsPosition(x, y);
}

// Sets how the unit stands out during targeting. Highlight calls come repeatedly during a drag, so
// the colour sequence is rebuilt only when the type differs from the running one; otherwise the
// fade would start over each time.
void FieldPermanent::SetDisplayType(DisplayType displayType, BattleTileAnimationType animationType,
                                    bool isOpponent) {
  if (!m_Flags.HasFlag(PermanentFlag::SetupDone)) {
    Debug::Log("セットアップが完了していない");
    return;
  }
  m_DisplayType = displayType;
  if (!m_ColorSequence || m_ColorSequence->displayType() != displayType) {
    if (m_ColorSequence) m_ColorSequence->Dispose();
    m_ColorSequence = FieldObjectColorChanger::Build(*this, displayType, kDisplayFadeSeconds);
  }
  if (displayType == DisplayType::OutFocus) HideBuff();
  // The tile animation is set on each call in focus, even when the colour sequence was kept.
  // Callers that pass None leave the tile alone.
  if (displayType == DisplayType::Focus && animationType != BattleTileAnimationType::None) {
    BattleTile* tile = GetTile();
    if (tile && tile->animation()) tile->animation()->SetAnimation(animationType, isOpponent);
  }
}

bool FieldPermanent::HasOwnBuff(FieldBuffType type) const {
  const IFieldBuffOwner* owner = GetBuffOwner();
  return owner && owner->HasBuff(type);
}

// Checks in turn that the unit has a tile, that a fixed target does not draw the choice away, that
// its tile is among the offered ones and that one target info accepts it. It is not a pure query:
// a match also updates the target cursor.
bool FieldPermanent::IsSkillTarget(const SkillTarget& target, bool checkFixedTarget) {
  BattleTile* own = GetTile();
  if (!own) return false;
  using MasterData::SkillSelectType;
  // Only a choice of type Player may come without tiles; it then skips the tile test further down.
  if (target.selectType != SkillSelectType::Player && target.tiles.empty()) return false;
  // An opposing minion with FixedSkillTarget on an offered tile shuts out units without that buff.
  // With A carrying it and B not, B finds A and is refused, while A finds no other such unit and
  // goes on. If A and C both carry it, both stay selectable.
  if (checkFixedTarget && target.selectType == SkillSelectType::Single) {
    bool fixedAmongTiles = false;
    for (const auto& tile : target.tiles) {
      IFieldObject* other = tile ? tile->fieldObject() : nullptr;
      if (!other || other == this || !other->IsFieldType(FieldType::Minion) || !other->IsOpponent()) continue;
      const IFieldBuffOwner* buffs = other->GetBuffOwner();
      if (!buffs || !buffs->HasBuff(FieldBuffType::FixedSkillTarget)) continue;
      auto* permanent = dynamic_cast<FieldPermanent*>(other);
      // The other unit counts only if the skill could really choose it. Passing false leaves this
      // block out of the inner call; otherwise two fixed targets would ask each other without end.
      if (permanent && !permanent->IsSkillTarget(target, false)) continue;
      fixedAmongTiles = true;
      break;
    }
    if (fixedAmongTiles && !HasOwnBuff(FieldBuffType::FixedSkillTarget)) return false;
  }
  if (!target.tiles.empty()) {
    bool listed = false;
    for (const auto& tile : target.tiles) listed = listed || tile.get() == own;
    if (!listed) return false;
  }
  const ISkillInvoker* invoker = target.invoker.get();
  // The first info that accepts the unit wins and is the one the cursor shows, so the order of the
  // infos matters.
  for (const TargetSelectInfo& info : target.infos) {
    if (!TargetSelectInfoUtility::IsTarget(info, target.selectType, invoker, *this)) continue;
    if (TargetCursor* cursor = targetCursor()) cursor->UpdateView(info, invoker, target.isDisplayCursor);
    return true;
  }
  return false;
}

void FieldPermanent::HighlightSkillTarget(const SkillTarget& target) {
  const ISkillInvoker* invoker = target.invoker.get();
  // The invoker stays in focus even when it is no target itself. IsSkillTarget is evaluated first,
  // so its cursor update happens for the invoker as well.
  if (!IsSkillTarget(target, true) && invoker != static_cast<const ISkillInvoker*>(this)) {
    SetDisplayType(DisplayType::OutFocus, BattleTileAnimationType::None, IsOpponent());
    return;
  }
  // The tile is coloured for the invoker's side and not for the side of the unit standing on it;
  // without an invoker it counts as the player's.
  SetDisplayType(DisplayType::Focus,
                 target.isDisplayCursor ? BattleTileAnimationType::SelectTarget : BattleTileAnimationType::SkillTarget,
                 invoker ? invoker->IsOpponent() : false);
}

void FieldPermanent::OnEndSkillTarget(const SkillTarget& /*target*/) {
  SetDisplayType(DisplayType::Default, BattleTileAnimationType::None, IsOpponent());
}

// The coordinates change before the move starts, so GetTile already answers with the destination
// while the figure is still on its way. The occupants of the two tiles are not touched here.
void FieldPermanent::ChangeTile(BattleTile& tile, MoveType moveType) {
  m_Param->x = tile.x();
  m_Param->y = tile.y();
  MoveTo(tile.transform().position(), moveType);
}

void FieldPermanent::ChangeRericTile(RericTile& slot, MoveType moveType) {
  MoveTo(slot.transform().position(), moveType);
}

// initPosition is where the Move, Fly and Warp states send the figure, so it must be set before
// the state changes. The root jumps there at once; the figure keeps its own position and travels
// during the state.
void FieldPermanent::MoveTo(eng::Vector3 position, MoveType moveType) {
  m_Param->initPosition = position;
  if (FieldPermanentFacade* v = view()) v->transform().SetPosition(position);
  ResetDir();
  switch (moveType) {
    case MoveType::Fly:
      ChangeState(FieldPermanentState::Fly);
      break;
    case MoveType::Warp:
      ChangeState(FieldPermanentState::Warp);
      break;
    default:
      ChangeState(FieldPermanentState::Move);
      break;
  }
}

// The common end of the timed states. Once KillInGame has set the Kill flag the state machine ends
// here; otherwise the unit goes back to Idle, and ChangeState restores its colour and panel on the
// way.
void FieldPermanent::CompleteState() {
  if (m_Flags.HasFlag(PermanentFlag::Kill)) {
    state().Term();
    return;
  }
  ChangeState(FieldPermanentState::Idle);
}

// An animation state ends on the first of three events: the animation reports its end, a looping
// animation has run for kLoopingSeconds, or kLongestSeconds have passed. The last one frees a unit
// whose animation never reports, for instance because it has no figure.
void FieldPermanent::TimedCompletion() {
  FieldPermanentFacade* v = view();
  ActorAnimation* animation = v ? v->actorAnimation() : nullptr;
  const bool loops = m_AnimationLoops || (animation && animation->IsLoopAnimation());
  if (m_ActionFlags.HasFlag(ActionFlag::OnCompleteAnime) || (loops && state().WaitTime(kLoopingSeconds)) ||
      state().WaitTime(kLongestSeconds))
    CompleteState();
}

// The skeleton's report is turned into OnCompleteAnime before the state runs, and OnUpdateState
// deletes that flag afterwards, so it lasts no longer than the update it was made in.
void FieldPermanent::PreUpdateState() {
  if (m_ActionFlags.OneTimeFlag(ActionFlag::OnCompleteAnimeFromSkel)) m_ActionFlags.AddFlag(ActionFlag::OnCompleteAnime);
}

// Carries on an open drag, then brings the two attack marks in line with what the rules allow now.
// An opposing unit, or one that cannot attack, has kind None and loses both marks.
void FieldPermanent::PostUpdateState() {
  if (!m_Flags.HasFlag(PermanentFlag::SetupDone)) return;
  if (m_Flags.HasFlag(PermanentFlag::SearchAttackTarget)) SearchAttackTarget();
  FieldBuffOwner* owner = buffOwner();
  if (!owner) return;
  BattleFieldManager* rules = m_Controller ? m_Controller->battleFieldManager : nullptr;
  using Kind = BattleFieldManager::NormalAttackTargetType;
  Kind kind = Kind::None;
  if (!IsOpponent() && CanAttack() && rules) kind = rules->GetNormalAttackTargetType(*this);
  const bool minionMark = kind == Kind::Minion;
  // At most one mark shows: MinionAndPlayer counts as a player mark, so Attackable is added and
  // MinionAttackable removed.
  const bool playerMark = kind == Kind::Player || kind == Kind::MinionAndPlayer;
  if (minionMark && !owner->HasBuff(FieldBuffType::MinionAttackable)) AddBuff(FieldBuffType::MinionAttackable);
  if (!minionMark) owner->RemoveBuff(FieldBuffType::MinionAttackable);
  if (playerMark && !owner->HasBuff(FieldBuffType::Attackable)) AddBuff(FieldBuffType::Attackable);
  if (!playerMark) owner->RemoveBuff(FieldBuffType::Attackable);
}

// Runs one update of the current state. What belongs to the beginning of a state happens only when
// enter is true, and states with several phases count them in the child state, step.
void FieldPermanent::RunState(FieldPermanentState current) {
  SubState& s = state();
  const bool enter = s.IsOnEnter();
  SubState& step = s.GetChild();
  // Measured before the state starts its own fade, so that a figure caught half faded goes on from
  // there.
  if (enter) m_EnterAlpha = CurrentAlpha();
  auto completeAfter = [&](float seconds) {
    if (s.WaitTime(seconds)) CompleteState();
  };
  auto fadeIn = [&](float seconds) {
    if (enter) ToAlpha(0, 1, seconds).Play();
    completeAfter(seconds);
  };
  float dirValue = 0;
  const bool hasDir = ActorDirValue(dirValue);
  switch (current) {
    // Init and Appear move on with SetSubState because ChangeState would refuse before SetupDone.
    case FieldPermanentState::Init:
      if (IsLoadSettled()) SetSubState(FieldPermanentState::Appear);
      break;
    case FieldPermanentState::Appear: {
      const bool ambush = IsAmbushUnit();
      if (enter && !ambush) {
        ToScale({1, 1, 1}, kGrowSeconds).Play();
      }
      FieldPermanentVoice* v = voice();
      // Three things must come together: the minimum time, a settled load and, for a minion, a
      // voice that is ready. A slow load thus prolongs Appear instead of letting a half-built unit
      // act.
      if (s.WaitTime(kAppearSeconds) && IsLoadSettled() && (!v || v->IsReady())) {
        FieldPermanentState next = FieldPermanentState::Idle;
        if (ambush) next = m_Flags.HasFlag(PermanentFlag::Exposure) ? FieldPermanentState::Exposure
                                                                    : FieldPermanentState::AmbushHide;
        SetSubState(next);
        // From this point ChangeState, SetDisplayType and PostUpdateState do their work for this
        // unit.
        m_Flags.AddFlag(PermanentFlag::SetupDone);
      }
      break;
    }
    case FieldPermanentState::Idle:
      if (!enter) break;
      // A unit already killed must not settle down in Idle, so it is sent on to Dead.
      if (m_Flags.HasFlag(PermanentFlag::Kill)) {
        ChangeState(FieldPermanentState::Dead);
      } else {
        PlayAnimation(ActorAnimeType::Idling);
      }
      break;
    case FieldPermanentState::Attack:
    case FieldPermanentState::Positive:
    case FieldPermanentState::Negative:
    case FieldPermanentState::Damaged:
    case FieldPermanentState::Animation:
      if (enter) {
        ActorAnimeType type = actorAnimeType;
        if (current == FieldPermanentState::Attack) type = ActorAnimeType::Attack;
        if (current == FieldPermanentState::Positive) type = ActorAnimeType::Positive;
        if (current == FieldPermanentState::Negative || current == FieldPermanentState::Damaged)
          type = ActorAnimeType::Negative;
        PlayAnimation(type);
      }
      TimedCompletion();
      break;
    // The figure darkens for 0.5 seconds, then vanishes in a destroy effect. The state ends only
    // when the voice has stopped, so a last line is heard to its end.
    case FieldPermanentState::Destroy:
    case FieldPermanentState::Dead:
      if (step.IsState(0)) {
        if (step.IsOnEnter()) {
          PlayAnimation(ActorAnimeType::Negative);
          ToBlack(1, 0, 0.5f).Play();
        }
        if (s.WaitTime(0.5f)) step.SetState(1);
      }
      if (step.IsState(1)) {
        if (step.IsOnEnter()) {
          // The darkening tween writes an alpha of 1 with each step. It has to be gone before the
          // alpha is set to 0, or the figure could show again.
          if (m_ColorTween.IsActive()) m_ColorTween.Kill();
          if (FieldPermanentFacade* v = view()) {
            if (ActorColor* colour = v->actorColor()) colour->SetAlpha(0);
            const auto cardType = static_cast<CardType>(m_Param->card ? m_Param->card->card_type : 0);
            CreateStateEffect(PathUtility::GetEffectTargetDestroy(cardType), v->transform().position(), -dirValue);
          }
          SetShadows(false);
          HidePanel();
        }
        HideBuff();
        FieldPermanentVoice* v = voice();
        if (!v || !v->IsPlaying()) CompleteState();
      }
      break;
    // Three phases of 0.4, 0.35 and 0.2 seconds, 0.95 in all: an effect at the figure, a rise by
    // 3, and a second effect behind which the figure turns invisible. The panel is hidden here
    // because ChangeState has just shown it.
    case FieldPermanentState::Bounce:
      HideBuff();
      if (step.IsState(0)) {
        if (step.IsOnEnter() && hasDir)
          CreateStateEffect(PathUtility::GetEffectPath("g_eff_bounce_1"), GetActorPosition(), dirValue);
        HidePanel();
        if (step.WaitTime(0.4f)) step.SetState(1);
      } else if (step.IsState(1)) {
        if (step.IsOnEnter()) {
          ToMove({0, 3, 0}, 0.35f).Play();
          SetShadows(false);
          HidePanel();
        }
        if (step.WaitTime(0.35f)) {
          if (hasDir) CreateStateEffect(PathUtility::GetEffectPath("g_eff_bounce_2"), GetCollisitionCenter(), dirValue);
          step.SetState(2);
        }
      } else if (step.IsState(2) && step.WaitTime(0.2f)) {
        SetFigureColor(kPermanentInvisible);
        CompleteState();
      }
      break;
    case FieldPermanentState::Move:
      HideBuff();
      if (enter) {
        ToPosition(m_Param->initPosition, 0.3f).Play();
      }
      completeAfter(0.3f);
      break;
    // Three legs of 0.5 seconds each. A flight from (0, 0, 0) to (6, 0, 0) passes (0, 4, 0) and
    // (6, 4, 0) before it lands. The panel stays hidden until the return to Idle shows it.
    case FieldPermanentState::Fly: {
      HideBuff();
      const eng::Vector3 above = m_Param->initPosition + eng::Vector3{0, 4, 0};
      if (step.IsState(0)) {
        if (step.IsOnEnter()) {
          ToMove({0, 4, 0}, 0.5f).SetEase(tw::Ease::InQuad).Play();
        }
        HidePanel();
        if (step.WaitTime(0.5f)) step.SetState(1);
      } else if (step.IsState(1)) {
        if (step.IsOnEnter()) {
          ToPosition(above, 0.5f).SetEase(tw::Ease::InOutQuad).Play();
        }
        if (step.WaitTime(0.5f)) step.SetState(2);
      } else if (step.IsState(2)) {
        if (step.IsOnEnter()) {
          ToPosition(m_Param->initPosition, 0.5f).SetEase(tw::Ease::OutQuad).Play();
        }
        if (step.WaitTime(0.5f)) CompleteState();
      }
      break;
    }
    // Fades out, jumps and fades in, 0.25 seconds each way. The shadow switched off here comes
    // back through ChangeState when the unit returns to Idle.
    case FieldPermanentState::Warp:
      HideBuff();
      if (step.IsState(0)) {
        if (step.IsOnEnter()) {
          ToAlpha(m_EnterAlpha, 0, 0.25f).Play();
          SetShadows(false);
          HidePanel();
        }
        if (step.WaitTime(0.25f)) step.SetState(1);
      } else if (step.IsState(1)) {
        if (step.IsOnEnter()) {
          // The position is set directly and not tweened, at the moment when the fade-out is over
          // and the jump cannot be seen.
          if (Actor* actor = GetActor()) actor->position = m_Param->initPosition;
          ToAlpha(0, 1, 0.25f).Play();
        }
        if (step.WaitTime(0.25f)) CompleteState();
      }
      break;
    case FieldPermanentState::Exposure:
      HideBuff();
      // The effect belongs to a unit that lay in ambush; one summoned by Reveal only fades in.
      if (enter && m_Param->summonFrom == SummonFrom::Ambush && view())
        CreateStateEffect(PathUtility::GetEffectPath("g_eff_exposure"), view()->transform().position(), -dirValue);
      fadeIn(0.1f);
      break;
    case FieldPermanentState::AmbushAppear:
      HideBuff();
      if (enter) {
        // AmbushHide has moved the figure aside, so it is brought back to its place while it fades
        // in.
        ToPosition(m_Param->initPosition, 0.5f).Play();
      }
      fadeIn(0.5f);
      break;
    case FieldPermanentState::Ambush:
      HideBuff();
      fadeIn(0.5f);
      break;
    // A passing state: after 0.5 seconds it completes, and ChangeState fades the figure in again
    // on the way to Idle. Assassin and AmbushHide do not complete by themselves and last until
    // another state is asked for.
    case FieldPermanentState::Hide:
      HideBuff();
      HidePanel();
      if (enter) {
        SetShadows(false);
        ToAlpha(1, 0, 0.5f).Play();
      }
      completeAfter(0.5f);
      break;
    case FieldPermanentState::AmbushHide:
      HideBuff();
      if (enter) {
        SetShadows(false);
        ToMove({1.5f * dirValue, 0, 0}, 0.5f).Play();
        // Coming from Appear the figure already has alpha 0, so this fades from 0 to 0 and the
        // unit stays unseen. A visible unit fades out from the alpha it has.
        ToAlpha(m_EnterAlpha, 0, 0.5f).Play();
      }
      break;
    case FieldPermanentState::Assassin:
      HideBuff();
      HidePanel();
      if (enter) {
        SetShadows(false);
        ToAlpha(1, 0, 0.5f).Play();
      }
      break;
    case FieldPermanentState::Exclude:
      break;
  }
}

// The order matters: the animation report is converted before the state reads it and deleted after
// the state has run. An ended state machine does nothing more, including the drag and the marks.
void FieldPermanent::OnUpdateState() {
  if (state().IsTerm()) return;
  PreUpdateState();
  RunState(GetState());
  PostUpdateState();
  m_ActionFlags.DelFlag(ActionFlag::OnCompleteAnime);
}

// Takes the unit out of the game while its node and figure live on. It may be reached more than
// once, as OnKill calls it too, so the first call sets the guard and later ones return.
void FieldPermanent::KillInGame() {
  if (m_KilledInGame) return;
  m_KilledInGame = true;
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  if (FieldBuffOwner* owner = buffOwner()) owner->ClearBuff();
  if (m_Controller && m_Controller->subscription) m_Controller->subscription->NotifyOnDeletePermanent(this);
  // The unit enters the mortuary before it is detached from the board, so it can be found in the
  // registry throughout.
  if (m_Manager) m_Manager->AddMortuary(*this);
  // A unit that is already dying or bouncing keeps its state and plays it to the end. Any other is
  // put into Dead by SetSubState, which also works before SetupDone.
  if (!m_Flags.HasFlag(PermanentFlag::Dead)) {
    m_Flags.AddFlag(PermanentFlag::Dead);
    SetSubState(FieldPermanentState::Dead);
  }
  if (BattleFieldStatus* s = status()) s->Kill();
  // numbers() answers null from here on, so later damage or healing has no effect on the removed
  // unit.
  m_Status = nullptr;
  if (m_Manager) m_Manager->Detach(*this);
  // Lets CompleteState end the state machine when the final state is over, instead of returning to
  // Idle.
  m_Flags.AddFlag(PermanentFlag::Kill);
}

// Removes a unit without treating it as a death: with the guard set beforehand, the KillInGame
// call inside OnKill returns at once, so there is no delete notice, no mortuary entry and no
// Detach. The event system must therefore be detached here.
void FieldPermanent::Discard() {
  m_KilledInGame = true;
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  Kill();
}

// A node killed directly still leaves the game properly through KillInGame first. The tweens and
// the colour sequence are stopped afterwards, so that nothing goes on animating a figure that is
// being removed.
void FieldPermanent::OnKill() {
  KillInGame();
  for (tw::Tween* tween : {&m_ColorTween, &m_MoveTween, &m_ScaleTween}) {
    if (tween->IsPlaying()) tween->Kill();
    *tween = tw::Tween();
  }
  if (m_ColorSequence) m_ColorSequence->Dispose();
  m_ColorSequence = nullptr;
}

}  // namespace Vantor
