/*
 * Represents a player on the board: the standing figure, voice, status display, buffs and target
 * cursor, gathered around a facade in the field asset. A Setup overload starts the loads, then
 * OnUpdateState waits for them and walks from Init through Appear to Idle, after which ChangeState
 * can start the timed states. HP, mana and counts are written to the model, whose streams update
 * the status view. Skill and attack targeting end in SetDisplayType, which fades the colours, and
 * may also update the cursor.
 */
#include "battle/rules/FieldAvatar.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/rules/ActorVoiceExtension.h"
#include "battle/rules/AttackTarget.h"
#include "battle/rules/BattleConstDefines.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatarFacade.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldLayouts.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldObjectColorChanger.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/IFieldObjectExtention.h"
#include "battle/rules/SkillTarget.h"
#include "battle/rules/TargetCursor.h"
#include "battle/rules/TargetSelectInfo.h"
#include "battle/screen/BattlePlayerModel.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "platform/engine/physics/Collider.h"

namespace Vantor {

namespace {

FieldPermanentState AvatarStateOf(int value) { return static_cast<FieldPermanentState>(value); }

// Starting values for an avatar that has no battle data behind it. The side is stored as IsPlayer,
// the inverse of isOpponent.
PlayerParam FreshAvatarParam(int32_t playerId, bool isOpponent) {
  PlayerParam param;
  param.PlayerID = playerId;
  param.IsPlayer = !isOpponent;
  param.HP = 20;
  param.Mana = 3;
  param.MaxMana = 10;
  return param;
}

}  // namespace

// The manager is found by casting the parent, so it is null under another kind of parent and later
// uses check it. The avatar joins the event system here, before any Setup, so targeting handlers
// must cope with a missing facade, model and status view.
FieldAvatar::FieldAvatar(IBehaviour* parent, eng::Transform* transform, int32_t playerId)
    : NUIBehaviour(parent, transform), m_Manager(dynamic_cast<FieldObjectManager*>(parent)), m_PlayerId(playerId) {
  FieldObjectEventHandlerExtension::AttachEventSystem(this);
}

// Repeats the teardown of OnKill for a node destroyed without it. After an OnKill both calls run a
// second time, so disposing and detaching must stay repeatable.
FieldAvatar::~FieldAvatar() {
  m_StatusBindings.Dispose();
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
}

void FieldAvatar::OnKill() {
  m_StatusBindings.Dispose();
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  m_ColorSequence.reset();
}

// Made on first use. A null handle means the part was never asked for, and Loaded and
// TemplateMissing then leave it out instead of waiting for it.
ManagedPrefab<>& FieldAvatar::StandHandle() {
  if (!m_AvatarPrefab) m_AvatarPrefab = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  return *m_AvatarPrefab;
}

ManagedPrefab<BattleFieldStatusView>& FieldAvatar::StatusHandle() {
  if (!m_StatusView) m_StatusView = std::make_unique<ManagedPrefab<BattleFieldStatusView>>(this, false, nullptr);
  return *m_StatusView;
}

void FieldAvatar::Setup(BattleController* controller, std::shared_ptr<BattlePlayerModel> model, BattleData* battleData,
                        FieldAvatarFacade* facade) {
  m_Controller = controller;
  // The model has to be in place before SetupParts, because LoadStatus picks the player's or the
  // opponent's prefab through IsOpponent, which reads the model.
  m_Model = std::move(model);
  m_BattleData = battleData;
  const int32_t titleId = battleData ? battleData->roomPlayer().TitleId : 0;
  SetupParts(facade, battleData ? battleData->avatar() : nullptr, titleId, true);
}

void FieldAvatar::Setup(FieldAvatarFacade* facade, std::shared_ptr<MasterData::MAvatar> avatar, int32_t playerId,
                        bool isOpponent) {
  // The side given by the caller travels inside this model; m_IsOpponent is not written here.
  m_Model = std::make_shared<BattlePlayerModel>(FreshAvatarParam(playerId, isOpponent));
  // No battle data, so no title to show.
  SetupParts(facade, avatar, 0, false);
}

void FieldAvatar::SetupParts(FieldAvatarFacade* facade, const std::shared_ptr<MasterData::MAvatar>& avatar,
                             int32_t titleId, bool withHub) {
  m_Permanent = facade;
  m_HasSetup = true;
  m_BuffOwner = MakeNode<FieldBuffOwner>(*this, refTransform(), this);

  // Without an avatar record neither figure nor voice is requested, and the avatar becomes ready
  // on its status view alone.
  if (avatar) {
    ManagedPrefab<>& stand = StandHandle();
    stand.SetOverwriteTrans(facade ? facade->avatarAnchor() : nullptr);
    // The figure can arrive after the avatar has gone, so the callback resolves a NodeRef and
    // stops if either is missing.
    NodeRef<FieldAvatar> self(this);
    stand.LoadAsync(*this, PathUtility::GetCharaStandPrefabPath(avatar->asset_id), [self] {
      FieldAvatar* me = self.get();
      eng::SceneObject* figure = me ? me->stand() : nullptr;
      if (!figure) return;
      // The stand template also serves the screens; on the board it is the field camera's alone.
      PutOnFieldLayer(*figure);
      // The opponent's figure is flipped by negating its y scale, for example (1, 1, 1) to (1, -1,
      // 1). The flip is relative to the present scale, so applying it twice to the same figure
      // would undo it.
      if (!me->IsOpponent()) return;
      eng::Vector3 scale = figure->transform().localScale();
      scale.y = -scale.y;
      figure->transform().SetLocalScale(scale);
    });
    ActorVoiceExtension::LoadAsync(m_Voice, *this, *avatar, [] { Debug::Log("ボイス読み込み完了"); });
  }

  LoadStatus(titleId);

  m_TargetCursor = MakeNode<TargetCursor>(*this, facade ? facade->targetCursorLayer() : refTransform(), this);
  // The cursor is tied to the battle's events only for the overload that has a controller with a
  // subscription; the other one still gets a cursor, but unconnected.
  if (withHub && m_Controller && m_Controller->subscription) m_TargetCursor->Setup(*m_Controller->subscription);
}

void FieldAvatar::LoadStatus(int32_t titleId) {
  ManagedPrefab<BattleFieldStatusView>& status = StatusHandle();
  FieldAvatarFacade* place = facade();
  status.SetOverwriteTrans(place ? place->uiLayer() : nullptr);
  NodeRef<FieldAvatar> self(this);
  status.LoadAsync(*this, PathUtility::GetFieldPermanentUtility(IsOpponent() ? kOpponentStatus : kPlayerStatus),
                   [self, titleId] {
                     FieldAvatar* me = self.get();
                     BattleFieldStatusView* view = me ? me->statusView() : nullptr;
                     BattlePlayerModel* model = me ? me->model() : nullptr;
                     // Either may be missing when the load ends: the view if nothing was made, the
                     // model if there was no Setup data. Nothing is bound then.
                     if (!view || !model) return;
                     // Fills the view with the model's values at this moment, since HP or mana may
                     // have changed while the prefab was loading.
                     view->Setup(0, model->hp.Value(), model->mana.Value(), 0, titleId);
                     eng::Ref<BattleFieldStatusView> target(view);
                     auto bind = [&](rx::ReactiveProperty<int32_t>& stream,
                                     void (BattleFieldStatusView::*handler)(int32_t)) {
                       // The subscription outlives this callback, so its handler captures just the
                       // view's Ref and the method pointer, not me or bind. m_StatusBindings owns
                       // it and ends it on kill or destruction.
                       me->m_StatusBindings.Add(stream.AsObservable().Subscribe([target, handler](int32_t value) {
                         if (BattleFieldStatusView* v = target.get()) (v->*handler)(value);
                       }));
                     };
                     bind(model->hp, &BattleFieldStatusView::OnHPChanged);
                     bind(model->mana, &BattleFieldStatusView::OnManaChanged);
                     bind(model->maxMana, &BattleFieldStatusView::OnManaMaxChanged);
                     bind(model->reserveMana, &BattleFieldStatusView::OnReserveManaChanged);
                     bind(model->secretCount, &BattleFieldStatusView::OnChangedSecret);
                   });
}

FieldBuffOwner* FieldAvatar::buffOwner() const { return m_BuffOwner.get(); }
FieldAvatarFacade* FieldAvatar::facade() const { return m_Permanent.get(); }
TargetCursor* FieldAvatar::targetCursor() const { return m_TargetCursor.get(); }
BattleFieldStatusView* FieldAvatar::statusView() const { return m_StatusView ? m_StatusView->entity() : nullptr; }
eng::SceneObject* FieldAvatar::stand() const { return m_AvatarPrefab ? m_AvatarPrefab->entity() : nullptr; }
const IFieldBuffOwner* FieldAvatar::GetBuffOwner() const { return m_BuffOwner.get(); }

void FieldAvatar::RemoveBuff(int32_t sid) {
  if (FieldBuffOwner* owner = m_BuffOwner.get()) owner->RemoveBuff(sid);
}

FieldPermanentState FieldAvatar::GetState() const {
  // The cast is needed because state() is not const; the state is only read here.
  return AvatarStateOf(const_cast<FieldAvatar*>(this)->state().GetState());
}

namespace {
// A part is in once its load has ended with the part made. A load the resources gave up on ends with nothing
// made and no load callback; a template already loaded may read as done a frame before its instance is made.
template <class Handle>
bool PartMade(Handle& handle) {
  return handle.IsLoadingDone() && handle.instance() != nullptr;
}
template <class Handle>
bool NothingMade(Handle& handle) {
  return handle.IsLoadingDone() && handle.instance() == nullptr;
}
}  // namespace

bool FieldAvatar::TemplateMissing() {
  if ((m_AvatarPrefab && m_AvatarPrefab->IsTemplateMissing()) || (m_StatusView && m_StatusView->IsTemplateMissing()))
    return true;
  // Done with nothing made: missing once it has lasted longer than a load's callback can lag.
  const bool nothing = (m_AvatarPrefab && NothingMade(*m_AvatarPrefab)) || (m_StatusView && NothingMade(*m_StatusView));
  // Counts calls in a row that found a part finished but empty, and one call without such a part
  // sets it back to 0. With a limit of N the answer turns true on call N + 1. This makes the
  // method stateful: it is meant to be asked once per frame, as Init does, and extra calls would
  // shorten the grace period.
  m_NothingMadeFrames = nothing ? m_NothingMadeFrames + 1 : 0;
  return m_NothingMadeFrames > kNothingMadeFrames;
}

// The voice never holds the avatar back: a bank that cannot load (or no sound at all) counts as settled.
bool FieldAvatar::Loaded() {
  // Before Setup no handle exists and every check below would pass, so without this flag the
  // avatar would leave Init with nothing on the board.
  if (!m_HasSetup) return false;
  if (m_AvatarPrefab && !PartMade(*m_AvatarPrefab)) return false;
  if (m_StatusView && !PartMade(*m_StatusView)) return false;
  const auto& bank = m_Voice.resource();
  return !bank || bank->IsLoadingDone() || bank->HasError();
}

// Refuses requests until set-up is done, so nothing can cut Init or Appear short. Asking for the
// current state is ignored as well, so a second Damaged during Damaged does not restart its time.
void FieldAvatar::ChangeState(FieldPermanentState next) {
  if (!IsSetupDone()) {
    Debug::LogError("セットアップが完了するまでステートを変更できない");
    return;
  }
  if (IsState(next)) return;
  state().SetState(static_cast<int>(next));
}

void FieldAvatar::OnUpdateState() {
  SubState& s = state();
  switch (AvatarStateOf(s.GetState())) {
    case FieldPermanentState::Init:
      // Readiness is tested first, so parts that come in late still move the avatar on, even after
      // the failure was reported. m_TemplateMissing lets that report go out once instead of on
      // every frame of Init.
      if (Loaded()) {
        s.Next();
      } else if (!m_TemplateMissing && (TemplateMissing() || s.WaitTime(kLoadTimeoutSeconds))) {
        // Nothing will come of the wait (a template that is missing or never comes): the battle takes its
        // failure path.
        m_TemplateMissing = true;
        Debug::LogErrorFormat("FieldAvatar: no template for the avatar of player {0}", GetUID());
        if (m_Controller) m_Controller->Fail("an avatar's template is missing");
      }
      break;
    case FieldPermanentState::Appear:
      if (Loaded() && s.WaitTime(kTimedStateSeconds)) s.Next();
      break;
    case FieldPermanentState::Idle:
      // Raised on reaching Idle, not when the loads end, so the time given to Appear has passed by
      // then.
      if (s.IsOnEnter()) m_Flags.AddFlag(PermanentFlag::SetupDone);
      break;
    case FieldPermanentState::Attack:
    case FieldPermanentState::Positive:
    case FieldPermanentState::Negative:
    case FieldPermanentState::Damaged:
    case FieldPermanentState::Destroy:
    case FieldPermanentState::Dead:
      // These states end on time alone and fall back to Idle; no animation is asked whether it has
      // finished.
      if (Loaded() && s.WaitTime(kTimedStateSeconds)) ChangeState(FieldPermanentState::Idle);
      break;
    default:
      break;
  }
}

// There is no model before Setup. This and the other value setters then drop the value, and the
// getters answer 0.
void FieldAvatar::SetHP(int32_t value) {
  if (m_Model) m_Model->SetHP(value);
}
void FieldAvatar::AddHP(int32_t value) {
  if (m_Model) m_Model->AddHP(value);
}
void FieldAvatar::SubHP(int32_t value) {
  if (m_Model) m_Model->SubHP(value);
}
int32_t FieldAvatar::GetHP() const { return m_Model ? m_Model->hp.Value() : 0; }
void FieldAvatar::SetMana(int32_t value) {
  if (m_Model) m_Model->SetMana(value);
}
void FieldAvatar::SetMaxMana(int32_t value) {
  if (m_Model) m_Model->SetMaxMana(value);
}
int32_t FieldAvatar::GetMana() const { return m_Model ? m_Model->mana.Value() : 0; }
// Writes the reserved mana and leaves the real mana alone, so a preview can be withdrawn by
// setting it back to 0.
void FieldAvatar::UseManaPreview(int32_t mana) {
  if (m_Model) m_Model->SetReserveMana(mana);
}
void FieldAvatar::CancelManaPreview() { UseManaPreview(0); }
void FieldAvatar::SetHandCount(int32_t count) {
  if (m_Model) m_Model->SetHandCount(count);
}
void FieldAvatar::SetDeckCount(int32_t count) {
  if (m_Model) m_Model->SetDeckCount(count);
}
void FieldAvatar::SetCemeteryCount(int32_t count) {
  if (m_Model) m_Model->SetCemeteryCount(count);
}
void FieldAvatar::SetSecretCount(int32_t count) {
  if (m_Model) m_Model->SetSecretCount(count);
}

// Sets both values and plays the mana sound for the player's own refill. Example: on turn 3, with
// turn 2 remembered and the model at 1 of 2, a call with (3, 3) fills, changes and is a later
// turn, so it sounds. A second call on turn 3 fails 3 > 3 and stays silent.
void FieldAvatar::SetManaAndMaxMana(int32_t mana, int32_t maxMana) {
  if (!m_Model) return;
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  if (!IsOpponent() && data) {
    const int32_t turn = data->turnCount();
    const bool fills = mana == maxMana;
    // Compares with the old values, so it has to come before the two model writes at the end.
    const bool changed = mana != m_Model->mana.Value() || maxMana != m_Model->maxMana.Value();
    if (data->IsPlayerActive() && fills && changed && turn > m_ManaSETurnCount) {
      if (SoundManager* sound = Core::vm() ? Core::vm()->soundManager.get() : nullptr)
        sound->PlayBattleSE(BattleConstDefines::SE::manaUp);
    }
    // Remembered whether or not the sound played, so the first call of a turn decides: (2, 3)
    // followed by (3, 3) on the same turn is silent.
    m_ManaSETurnCount = turn;
  }
  m_Model->SetMana(mana);
  m_Model->SetMaxMana(maxMana);
}

// Asks the battle data by player id, not the model's hand count that SetHandCount writes. Without
// a controller or its data manager the answer is 0.
int32_t FieldAvatar::GetHandNum() const {
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  return data ? data->GetPlayerByID(GetUID()).HandNum() : 0;
}

void FieldAvatar::PlayManaDownEffect() {
  if (BattleFieldStatusView* view = statusView()) view->PlayManaDownEffect();
}

void FieldAvatar::ShowStatus() {
  if (BattleFieldStatusView* view = statusView()) view->Show(IsHiddenHp());
}

// Can be true for the opponent of a story battle alone; a missing cache, master set or stage
// record means the HP is shown.
bool FieldAvatar::IsHiddenHp() const {
  if (!IsOpponent()) return false;
  VM* vm = Core::vm();
  auto cache = vm && vm->cache ? vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
  if (!cache || !BattleConstDefines::IsStory(cache->battleType)) return false;
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return false;
  // An event battle, with an event id of 1 or more, is looked up in the event table first. If that
  // has no record for the stage, the ordinary stage table decides, as it does straight away for id
  // 0.
  if (cache->eventId >= 1)
    if (auto eventBattle = master->GetMEventStageBattle(cache->stageBattleId)) return eventBattle->hidden_hp;
  auto stageBattle = master->GetStageBattle(cache->stageBattleId);
  return stageBattle && stageBattle->hidden_hp;
}

// The avatar's tile is a component on the facade's own object, which lets the targeting code below
// compare an avatar with candidate tiles like any other target.
BattleTile* FieldAvatar::GetTile() const {
  FieldAvatarFacade* place = facade();
  return place ? place->GetComponent<BattleTile>() : nullptr;
}

eng::Vector3 FieldAvatar::ActorPosition() const {
  FieldAvatarFacade* place = facade();
  return place ? place->m_Actor.position : eng::Vector3{};
}

bool FieldAvatar::HasActor() const { return facade() != nullptr; }

Actor* FieldAvatar::GetActor() {
  FieldAvatarFacade* place = facade();
  return place ? &place->actor() : nullptr;
}

// The zero vector also stands for a missing facade or collider, so a caller cannot tell that from
// a collider centred on the origin.
eng::Vector3 FieldAvatar::GetCollisitionCenter() const {
  FieldAvatarFacade* place = facade();
  eng::physics::Collider* collider = place ? place->GetComponentInChildren<eng::physics::Collider>(true) : nullptr;
  return collider ? collider->bounds().center : eng::Vector3{};
}

eng::Transform* FieldAvatar::GetCanvas() const {
  FieldAvatarFacade* place = facade();
  return place ? place->targetCursorLayer() : nullptr;
}

// The constructor's id answers until a model is there; from then on the model's id counts.
int32_t FieldAvatar::GetUID() const { return m_Model ? m_Model->playerID : m_PlayerId; }

// Names come from the battle data, so an avatar set up without it has an empty name.
std::string FieldAvatar::GetName() const {
  std::optional<std::string> name = m_BattleData ? m_BattleData->GetPlayerName() : std::nullopt;
  return name.value_or("");
}

// The model decides the side as soon as there is one; m_IsOpponent is just the answer before that.
bool FieldAvatar::IsOpponent() const { return m_Model ? !m_Model->isPlayer : m_IsOpponent; }

// Takes nothing but the affected skills from the record, for the buff effects; HP and mana arrive
// through their own setters. The camera passed on is null while the field is missing or not
// loaded.
void FieldAvatar::UpdateFieldObject(std::shared_ptr<const FieldObject> record, bool /*withEffect*/) {
  if (!record) return;
  BattleScene::Field* field = m_Manager ? m_Manager->field() : nullptr;
  IFieldObjectExtention::UpdateBuffEffects(*this, buffOwner(), record->AffectedSkills,
                                           field ? field->GetCamera() : nullptr);
}

void FieldAvatar::HideBuff() {
  if (FieldBuffOwner* owner = buffOwner()) owner->Hide();
}

// Hides the figure alone. The status view, the buffs and the cursor are left as they are.
void FieldAvatar::HideObject() {
  if (eng::SceneObject* figure = stand()) figure->SetActive(false);
}

void FieldAvatar::PlayVoice(ActorVoiceType type) { ActorVoiceExtension::Play(m_Voice, type); }

bool FieldAvatar::IsPosition(int32_t x, int32_t y) const {
  BattleTile* tile = GetTile();
  return tile && tile->x() == x && tile->y() == y;
}
// 0 is also the answer when there is no tile, whereas IsPosition is false in that case.
int32_t FieldAvatar::GetTileX() const {
  BattleTile* tile = GetTile();
  return tile ? tile->x() : 0;
}
int32_t FieldAvatar::GetTileY() const {
  BattleTile* tile = GetTile();
  return tile ? tile->y() : 0;
}

void FieldAvatar::SetDisplayType(DisplayType displayType, BattleTileAnimationType /*animationType*/,
                                 bool /*isOpponent*/) {
  // The sequence is rebuilt only when the type changes. Targeting events can repeat while the
  // player drags, and building it each time would start the fade again from the beginning.
  if (!m_ColorSequence || m_ColorSequence->displayType() != displayType) {
    FieldAvatarFacade* place = facade();
    m_ColorSequence = FieldObjectColorChanger::Build(place ? place->avatarColor() : nullptr, statusView(),
                                                     displayType, kColorFadeSeconds);
  }
  // Outside the check above on purpose of order: a repeated OutFocus hides the buffs again even
  // though the colours are left alone.
  if (displayType == DisplayType::OutFocus) HideBuff();
}

void FieldAvatar::HighlightSkillTarget(const SkillTarget& target) {
  BattleTile* tile = GetTile();
  if (!tile) return;
  // An empty tile list puts no limit on the tiles, so the avatar counts as listed. With tiles A
  // and B listed and the avatar on C, it is not, and the infos are never tried.
  bool listed = target.tiles.empty();
  for (const auto& candidate : target.tiles) listed = listed || candidate.get() == tile;
  if (listed) {
    const ISkillInvoker* invoker = target.invoker.get();
    for (const TargetSelectInfo& info : target.infos) {
      // The first info that accepts this avatar wins: it feeds the cursor, sets the focus and ends
      // the search, so the order of the infos matters.
      if (!TargetSelectInfoUtility::IsTarget(info, target.selectType, invoker, *this)) continue;
      if (TargetCursor* cursor = targetCursor()) cursor->UpdateView(info, invoker, target.isDisplayCursor);
      SetDisplayType(DisplayType::Focus, BattleTileAnimationType::SkillTarget, IsOpponent());
      return;
    }
  }
  // The avatar that invokes the skill stays in focus even when it is no valid target itself; any
  // other avatar that gets here is faded out.
  const bool self = target.invoker.get() == static_cast<const ISkillInvoker*>(this);
  SetDisplayType(self ? DisplayType::Focus : DisplayType::OutFocus, BattleTileAnimationType::SkillTarget,
                 IsOpponent());
}

void FieldAvatar::OnEndSkillTarget(const SkillTarget& /*target*/) {
  SetDisplayType(DisplayType::Default, BattleTileAnimationType::None, IsOpponent());
}

void FieldAvatar::HighlightAttackTarget(const AttackTarget& target) {
  BattleTile* tile = GetTile();
  IFieldObject* attacker = target.attacker.get();
  BattleScene::Field* field = m_Manager ? m_Manager->field() : nullptr;
  BattleTile* from = field && attacker ? field->FindBattleTile(attacker) : nullptr;
  // A tile found for the attacker also proves that the attacker is not null, which the range and
  // rule checks below rely on.
  if (!tile || !from) return;
  const int32_t d = BattleMapManager::GetDistance(tile->x(), tile->y(), from->x(), from->y());
  // The range starts at 1, so the attacker's own tile at distance 0 is not counted as a target.
  const bool inRange = Korvet::nsNumExtension::isBetween(d, 1, attacker->GetNormalAttackRange());
  SetDisplayType(inRange ? DisplayType::Focus : DisplayType::OutFocus, BattleTileAnimationType::AttackTarget,
                 IsOpponent());
  // Focus shows what is in reach, but the cursor changes just for the tile now selected.
  if (target.selectTile.get() != tile || !m_Controller) return;
  BattleFieldManager* rules = m_Controller->battleFieldManager;
  TargetCursor* cursor = targetCursor();
  // The rules may still refuse an attack that is within range. The cursor view is then switched
  // off, as it is when there is no field manager to ask, so it does not keep showing an earlier
  // attack.
  if (rules && rules->CanNormalAttack(*attacker, *this, true)) {
    if (cursor) cursor->UpdateView(target.attackInfo, dynamic_cast<const ISkillInvoker*>(attacker), true);
  } else if (TargetCursorView* view = cursor ? cursor->view() : nullptr) {
    view->SetEnable(false);
  }
}

void FieldAvatar::OnEndAttackTarget(const AttackTarget& /*target*/) {
  SetDisplayType(DisplayType::Default, BattleTileAnimationType::None, IsOpponent());
}

}  // namespace Vantor
