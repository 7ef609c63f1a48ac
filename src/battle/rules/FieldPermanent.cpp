#include "battle/rules/FieldPermanent.h"

#include <algorithm>

#include "battle/flow/BattleController.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleFieldStatus.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldBuffData.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldBuffType.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/IFieldObjectExtention.h"
#include "battle/rules/SkillTarget.h"
#include "battle/rules/TargetSelectInfo.h"
#include "battle/rules/TargetCursor.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MCard.h"

namespace Vantor {

namespace {

constexpr int32_t kMaxNumber = 99;

int32_t ClampNumber(int32_t value) { return std::clamp(value, 0, kMaxNumber); }

FieldPermanentState StateOf(int value) { return static_cast<FieldPermanentState>(value); }

}  // namespace

FieldPermanentParam::FieldPermanentParam(const FieldPermanentCreateRequest& request)
    : initPosition(request.initPosition),
      initOffset(request.initOffset),
      x(request.initX),
      y(request.initY),
      status(request.status),
      battleCardData(request.battleCardData),
      isOpponent(request.isOpponent),
      rericTile(request.rericTile) {
  if (!request.fieldRequest) return;
  const CreateFieldRequest& field = *request.fieldRequest;
  summonFrom = field.from;
  SetFieldObject(field.fieldObject);
  card = field.card;
  battleTile = field.battleTile;
  const int32_t cardType = card ? card->card_type : 0;
  if (cardType == static_cast<int32_t>(CardType::RELIC)) {
    fieldType = FieldType::Relic;
  } else if (cardType == static_cast<int32_t>(CardType::MINION)) {
    fieldType = FieldType::Minion;
  } else {
    Debug::LogErrorFormat("未対応のパーマネント{0}", cardType);
  }
}

void FieldPermanentParam::SetFieldObject(std::shared_ptr<const FieldObject> record) {
  if (record && record != m_FieldObject) uid = record->UID;
  m_FieldObject = std::move(record);
}

FieldPermanent::FieldPermanent(IBehaviour* registry, eng::Transform* transform, FieldObjectManager* manager)
    : NUIBehaviour(registry, transform), m_Manager(manager) {
  FieldObjectEventHandlerExtension::AttachEventSystem(this);
}

void FieldPermanent::Setup(const FieldPermanentCreateRequest& request, ActorVoiceType /*summonVoice*/) {
  m_Param = std::make_unique<FieldPermanentParam>(request);
  m_Controller = request.controller;
  m_Camera = request.camera;
  m_BuffOwner = MakeNode<FieldBuffOwner>(*this, refTransform(), this);
  if (IsFieldType(FieldType::Minion)) {
    m_Status = MakeNode<BattleFieldStatus>(*this, refTransform());
    m_Status->Setup(m_Param->status, m_Param->summonFrom);
  }
  m_TargetCursor = MakeNode<TargetCursor>(*this, refTransform(), this);
  if (m_Controller && m_Controller->subscription) m_TargetCursor->Setup(*m_Controller->subscription);
}

void FieldPermanent::ChangeControll(int32_t /*previousId*/, int32_t newId) {
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  if (data) m_Param->isOpponent = !data->IsPlayer(newId);
  if (BattleTile* tile = GetTile()) tile->OnChangedFieldObject();
}

FieldBuffOwner* FieldPermanent::buffOwner() const { return m_BuffOwner.get(); }
BattleFieldStatus* FieldPermanent::status() const { return m_Status.get(); }
TargetCursor* FieldPermanent::targetCursor() const { return m_TargetCursor.get(); }
const IFieldBuffOwner* FieldPermanent::GetBuffOwner() const { return m_BuffOwner.get(); }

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

BattleTile* FieldPermanent::GetTile() const {
  BattleScene::Field* field = m_Manager ? m_Manager->field() : nullptr;
  return field && m_Param ? field->GetTile(m_Param->x, m_Param->y) : nullptr;
}

FieldPermanentState FieldPermanent::GetState() const {
  return StateOf(const_cast<FieldPermanent*>(this)->state().GetState());
}

bool FieldPermanent::IsAmbushUnit() const {
  return m_Param && (m_Param->summonFrom == SummonFrom::Ambush || m_Param->summonFrom == SummonFrom::Reveal);
}

eng::Vector3 FieldPermanent::GetActorTargetPosition(int32_t playerId) const {
  eng::Vector3 p = GetActorPosition();
  p.x += playerId == GetPlayerID() ? 3.0f : -3.0f;
  return p;
}

std::shared_ptr<const FieldObject> FieldPermanent::GetFieldObject() const {
  return m_Param ? m_Param->fieldObject() : nullptr;
}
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

void FieldPermanent::UpdateFieldObject(std::shared_ptr<const FieldObject> record, bool withEffect) {
  if (!m_Param) return;
  m_Param->SetFieldObject(record);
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

void FieldPermanent::SetSubState(FieldPermanentState s) {
  m_ActionFlags.ResetFlag();
  state().SetState(static_cast<int>(s));
}

void FieldPermanent::ChangeState(FieldPermanentState next) {
  if (!m_Flags.HasFlag(PermanentFlag::SetupDone)) {
    Debug::LogError("セットアップが完了するまでステートを変更できない");
    return;
  }
  if (!IsState(FieldPermanentState::Animation) && IsState(next)) return;
  if (next == FieldPermanentState::Destroy || next == FieldPermanentState::Dead ||
      next == FieldPermanentState::Bounce)
    m_Flags.AddFlag(PermanentFlag::Dead);
  if (BattleFieldStatus* s = status()) {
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
  actorAnimeType = type;
  ChangeState(FieldPermanentState::Animation);
}

void FieldPermanent::SetInAction(bool on) { m_Flags.SetFlag(PermanentFlag::InAction, on); }

void FieldPermanent::OnDirectionComplete() {
  if (!m_Flags.HasFlag(PermanentFlag::Dead)) ChangeState(FieldPermanentState::Idle);
}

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
bool FieldPermanent::CanAttack() const {
  auto r = GetFieldObject();
  return r && (r->IsAttack(FieldObjAction::CanAttack) || r->IsAttack(FieldObjAction::IsSummon));
}
bool FieldPermanent::IsAttackEnd() const {
  auto r = GetFieldObject();
  return r && r->IsAttack(FieldObjAction::IsActionEnd);
}
bool FieldPermanent::IsDead() const {
  return IsState(FieldPermanentState::Destroy) || IsState(FieldPermanentState::Dead) ||
         const_cast<FieldPermanent*>(this)->state().IsTerm();
}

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
void FieldPermanent::ChangeNormalAttackRange(int32_t delta) {
  if (FieldPermanentStatus* n = numbers()) n->SetRange(n->m_Range + delta);
}

void FieldPermanent::HideBuff() {
  if (FieldBuffOwner* owner = buffOwner()) owner->Hide();
}

void FieldPermanent::AddBuff(FieldBuffType type) {
  if (type == FieldBuffType::Unknown) return;
  if (FieldBuffOwner* owner = buffOwner()) owner->AddBuff(buffUID++, FieldBuffDataUtility::GetData(type), m_Camera);
}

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

void FieldPermanent::OnTapped() {
  Debug::LogFormat(nullptr, "Tap:{0}", FieldObjectLogName(this));
  if (m_Controller && m_Controller->subscription) m_Controller->subscription->Notify(this);
}

void FieldPermanent::PlayVoice(ActorVoiceType /*type*/) {}

bool FieldPermanent::IsPosition(int32_t x, int32_t y) const {
  BattleTile* tile = GetTile();
  return tile && tile->IsPosition(x, y);
}

void FieldPermanent::SetDisplayType(DisplayType displayType, BattleTileAnimationType animationType,
                                    bool isOpponent) {
  if (!m_Flags.HasFlag(PermanentFlag::SetupDone)) {
    Debug::Log("セットアップが完了していない");
    return;
  }
  m_DisplayType = displayType;
  if (displayType == DisplayType::OutFocus) HideBuff();
  if (displayType == DisplayType::Focus && animationType != BattleTileAnimationType::None) {
    BattleTile* tile = GetTile();
    if (tile && tile->animation()) tile->animation()->SetAnimation(animationType, isOpponent);
  }
}

bool FieldPermanent::HasOwnBuff(FieldBuffType type) const {
  const IFieldBuffOwner* owner = GetBuffOwner();
  return owner && owner->HasBuff(type);
}

bool FieldPermanent::IsSkillTarget(const SkillTarget& target, bool checkFixedTarget) {
  BattleTile* own = GetTile();
  if (!own) return false;
  using MasterData::SkillSelectType;
  if (target.selectType != SkillSelectType::Player && target.tiles.empty()) return false;
  if (checkFixedTarget && target.selectType == SkillSelectType::Single) {
    bool fixedAmongTiles = false;
    for (const auto& tile : target.tiles) {
      IFieldObject* other = tile ? tile->fieldObject() : nullptr;
      if (!other || other == this || !other->IsFieldType(FieldType::Minion) || !other->IsOpponent()) continue;
      const IFieldBuffOwner* buffs = other->GetBuffOwner();
      if (!buffs || !buffs->HasBuff(FieldBuffType::FixedSkillTarget)) continue;
      auto* permanent = dynamic_cast<FieldPermanent*>(other);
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
  for (const TargetSelectInfo& info : target.infos) {
    if (!TargetSelectInfoUtility::IsTarget(info, target.selectType, invoker, *this)) continue;
    if (TargetCursor* cursor = targetCursor()) cursor->UpdateView(info, invoker, target.isDisplayCursor);
    return true;
  }
  return false;
}

void FieldPermanent::HighlightSkillTarget(const SkillTarget& target) {
  const ISkillInvoker* invoker = target.invoker.get();
  if (!IsSkillTarget(target, true) && invoker != static_cast<const ISkillInvoker*>(this)) {
    SetDisplayType(DisplayType::OutFocus, BattleTileAnimationType::None, IsOpponent());
    return;
  }
  SetDisplayType(DisplayType::Focus,
                 target.isDisplayCursor ? BattleTileAnimationType::SelectTarget : BattleTileAnimationType::SkillTarget,
                 invoker ? invoker->IsOpponent() : false);
}

void FieldPermanent::OnEndSkillTarget(const SkillTarget& /*target*/) {
  SetDisplayType(DisplayType::Default, BattleTileAnimationType::None, IsOpponent());
}

void FieldPermanent::ChangeTile(BattleTile& tile, MoveType moveType) {
  m_Param->initPosition = tile.transform().position();
  m_Param->x = tile.x();
  m_Param->y = tile.y();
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

void FieldPermanent::CompleteState() {
  if (m_Flags.HasFlag(PermanentFlag::Kill)) {
    state().Term();
    return;
  }
  ChangeState(FieldPermanentState::Idle);
}

void FieldPermanent::TimedCompletion() {
  if (m_ActionFlags.HasFlag(ActionFlag::OnCompleteAnime) ||
      (m_AnimationLoops && state().WaitTime(kLoopingSeconds)) || state().WaitTime(kLongestSeconds))
    CompleteState();
}

void FieldPermanent::PreUpdateState() {
  if (m_ActionFlags.OneTimeFlag(ActionFlag::OnCompleteAnimeFromSkel)) m_ActionFlags.AddFlag(ActionFlag::OnCompleteAnime);
}

void FieldPermanent::PostUpdateState() {
  if (!m_Flags.HasFlag(PermanentFlag::SetupDone)) return;
  FieldBuffOwner* owner = buffOwner();
  if (!owner) return;
  BattleFieldManager* rules = m_Controller ? m_Controller->battleFieldManager : nullptr;
  using Kind = BattleFieldManager::NormalAttackTargetType;
  Kind kind = Kind::None;
  if (!IsOpponent() && CanAttack() && rules) kind = rules->GetNormalAttackTargetType(*this);
  const bool minionMark = kind == Kind::Minion;
  const bool playerMark = kind == Kind::Player || kind == Kind::MinionAndPlayer;
  if (minionMark && !owner->HasBuff(FieldBuffType::MinionAttackable)) AddBuff(FieldBuffType::MinionAttackable);
  if (!minionMark) owner->RemoveBuff(FieldBuffType::MinionAttackable);
  if (playerMark && !owner->HasBuff(FieldBuffType::Attackable)) AddBuff(FieldBuffType::Attackable);
  if (!playerMark) owner->RemoveBuff(FieldBuffType::Attackable);
}

void FieldPermanent::RunState(FieldPermanentState current) {
  SubState& s = state();
  const bool enter = s.IsOnEnter();
  SubState& step = s.GetChild();
  auto completeAfter = [&](float seconds) {
    if (s.WaitTime(seconds)) CompleteState();
  };
  switch (current) {
    case FieldPermanentState::Init:
      SetSubState(FieldPermanentState::Appear);
      break;
    case FieldPermanentState::Appear:
      if (s.WaitTime(kAppearSeconds)) {
        const bool ambush = IsAmbushUnit();
        FieldPermanentState next = FieldPermanentState::Idle;
        if (ambush) next = m_Flags.HasFlag(PermanentFlag::Exposure) ? FieldPermanentState::Exposure
                                                                    : FieldPermanentState::AmbushHide;
        SetSubState(next);
        m_Flags.AddFlag(PermanentFlag::SetupDone);
      }
      break;
    case FieldPermanentState::Idle:
      if (enter && m_Flags.HasFlag(PermanentFlag::Kill)) ChangeState(FieldPermanentState::Dead);
      break;
    case FieldPermanentState::Attack:
    case FieldPermanentState::Positive:
    case FieldPermanentState::Negative:
    case FieldPermanentState::Damaged:
    case FieldPermanentState::Animation:
      TimedCompletion();
      break;
    case FieldPermanentState::Destroy:
    case FieldPermanentState::Dead:
      if (step.IsState(0) && s.WaitTime(0.5f)) {
        step.SetState(1);
        if (BattleFieldStatus* st = status()) st->SetPanelActive(false);
      }
      if (step.IsState(1)) {
        HideBuff();
        if (!m_Voice) CompleteState();
      }
      break;
    case FieldPermanentState::Bounce:
      HideBuff();
      if (s.WaitTime(0.95f)) CompleteState();
      break;
    case FieldPermanentState::Move:
      HideBuff();
      completeAfter(0.3f);
      break;
    case FieldPermanentState::Fly:
      HideBuff();
      completeAfter(1.5f);
      break;
    case FieldPermanentState::Warp:
    case FieldPermanentState::AmbushAppear:
    case FieldPermanentState::Hide:
    case FieldPermanentState::Ambush:
      HideBuff();
      completeAfter(0.5f);
      break;
    case FieldPermanentState::Exposure:
      HideBuff();
      completeAfter(0.1f);
      break;
    case FieldPermanentState::AmbushHide:
    case FieldPermanentState::Assassin:
      HideBuff();
      break;
    case FieldPermanentState::Exclude:
      break;
  }
}

void FieldPermanent::OnUpdateState() {
  if (state().IsTerm()) return;
  PreUpdateState();
  RunState(GetState());
  PostUpdateState();
  m_ActionFlags.DelFlag(ActionFlag::OnCompleteAnime);
}

void FieldPermanent::KillInGame() {
  if (m_KilledInGame) return;
  m_KilledInGame = true;
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  if (FieldBuffOwner* owner = buffOwner()) owner->ClearBuff();
  if (m_Controller && m_Controller->subscription) m_Controller->subscription->NotifyOnDeletePermanent(this);
  if (m_Manager) m_Manager->AddMortuary(*this);
  if (!m_Flags.HasFlag(PermanentFlag::Dead)) {
    m_Flags.AddFlag(PermanentFlag::Dead);
    SetSubState(FieldPermanentState::Dead);
  }
  if (BattleFieldStatus* s = status()) s->Kill();
  m_Status = nullptr;
  if (m_Manager) m_Manager->Detach(*this);
  m_Flags.AddFlag(PermanentFlag::Kill);
}

void FieldPermanent::Discard() {
  m_KilledInGame = true;
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  Kill();
}

void FieldPermanent::OnKill() { KillInGame(); }

}  // namespace Vantor
