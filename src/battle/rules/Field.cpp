/*
 * Loads the field prefab and moves the node through Init, Setup and WaitAction, wiring the asset's
 * events on the way into Setup. Lookups go down one chain, from the facade to its FieldGame to the
 * grid, and a missing link gives the caller a null, empty or default answer. Tap and tile events
 * raised by the asset come back to handlers here, which pass them to the subscription if there is
 * one. Skill and attack targeting share the same two dimming members, while the rate that is
 * actually in force lives on the facade.
 */
#include "battle/rules/Field.h"

#include <algorithm>

#include "assets/ResourceManager.h"
#include "assets/SoundManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/FieldAvatarFacade.h"
#include "battle/rules/FieldTileGrid.h"
#include "battle/screen/RericTile.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

void PlayFieldTap() {
  if (!Core::IsEnable() || !Core::vm()) return;
  if (SoundManager* sound = Core::vm()->soundManager.get()) sound->PlaySe("Tap");
}

// With Core disabled or no resource manager there is nothing to wait for, so the answer is true;
// otherwise the Setup state would never end.
bool ResourcesSettled() {
  NodeRef<ResourceManager> resources = Core::IsEnable() ? Core::resourceManager() : NodeRef<ResourceManager>();
  return !resources || resources->IsLoadingDone();
}

}  // namespace

namespace BattleScene {

Field::Field(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform), m_OnSelectTile(std::make_unique<OnSelectBattleTile>()) {}

// Made on first use. Until Setup or another caller asks for it the pointer is null, which keeps
// OnUpdateState in Init and makes IsSetupDone false.
ManagedPrefab<FieldFacade>& Field::fieldObject() {
  if (!m_FieldObject) m_FieldObject = std::make_unique<ManagedPrefab<FieldFacade>>(this, false, nullptr);
  return *m_FieldObject;
}

void Field::Setup(const FieldInfo& info, BattleEventSubscription* hub) {
  m_Info = info;
  subscription = hub;
  NodeRef<Field> self(this);
  // The load can end after this node has gone, so the callback goes through a NodeRef and looks it
  // up again instead of capturing this.
  fieldObject().LoadAsync(*this, m_Info.bgPath, [self] {
    Field* field = self.get();
    // m_Attached keeps the field from joining the event system twice, which would deliver each
    // targeting event to it twice and dim the light at double speed.
    if (!field || !field->IsSetupDone() || field->m_Attached) return;
    FieldObjectEventHandlerExtension::AttachEventSystem(field);
    field->m_Attached = true;
  });
}

// A finished load is not enough, because it can end with no entity made. This can already be true
// while the state is still Init or Setup, so it is a weaker promise than IsReady.
bool Field::IsSetupDone() const {
  return m_FieldObject && m_FieldObject->IsLoadingDone() && m_FieldObject->entity() != nullptr;
}

FieldFacade* Field::facade() const { return IsSetupDone() ? m_FieldObject->entity() : nullptr; }

FieldTileGrid* Field::GetGrid() const {
  FieldFacade* f = facade();
  FieldGame* game = f ? f->fieldGame() : nullptr;
  return game ? game->m_Grid.get() : nullptr;
}

BattleTile* Field::GetTile(int32_t x, int32_t y) const {
  FieldTileGrid* grid = GetGrid();
  return grid ? grid->Find(x, y) : nullptr;
}

RericTile* Field::GetRericTile(bool isOpponent, int32_t index) const {
  FieldTileGrid* grid = GetGrid();
  return grid ? grid->FindRericTile(isOpponent, index) : nullptr;
}

BattleTile* Field::FindOpened() const {
  FieldTileGrid* grid = GetGrid();
  return grid ? grid->FindOpened() : nullptr;
}

RericTile* Field::FindRericTile(bool isOpponent) const {
  FieldTileGrid* grid = GetGrid();
  return grid ? grid->FindOpenedRericTile(isOpponent) : nullptr;
}

BattleTile* Field::FindBattleTile(const IFieldObject* target) const {
  FieldTileGrid* grid = GetGrid();
  return grid ? grid->FindTileByFieldObject(target) : nullptr;
}

FieldAvatarFacade* Field::GetFieldAvatarFacade(bool isOpponent) const {
  FieldFacade* f = facade();
  FieldGame* game = f ? f->fieldGame() : nullptr;
  if (!game) return nullptr;
  return isOpponent ? game->m_OpponentFace.get() : game->m_PlayerFace.get();
}

CameraTarget* Field::GetCameraTarget() const {
  FieldFacade* f = facade();
  return f ? f->cameraTarget() : nullptr;
}

eng::Camera* Field::GetCamera() const {
  CameraTarget* rig = GetCameraTarget();
  return rig ? rig->camera() : nullptr;
}

float Field::GetTargetIntensity() const {
  FieldFacade* f = facade();
  return f ? f->m_TargetIntensityRate : 1.0f;
}

void Field::SetTargetIntensity(float rate) {
  FieldFacade* f = facade();
  if (!f) return;
  // The min means a caller can never brighten the light here: with the facade at 0.4, a rate of
  // 0.9 leaves it at 0.4.
  f->m_TargetIntensityRate = std::min(f->m_TargetIntensityRate, rate);
  f->intensityTimer = 0.0f;
}

// Moves the timer alone; the rate stays where the dimming left it.
void Field::ResetTargetIntensity() {
  if (FieldFacade* f = facade()) f->intensityTimer = 0.5f;
}

void Field::BeginTurn(bool isOpponent) {
  CameraTarget* rig = GetCameraTarget();
  if (!rig) return;
  // A tilt still running would write the same rotation rate as the new one, so it is killed first.
  // The new tween reads its start from the rig, so it goes on from wherever the old one stopped.
  if (m_AngleTween.IsActive()) m_AngleTween.Kill();
  // The tween can outlive the rig, so both lambdas hold a Ref and check it on each call.
  eng::Ref<CameraTarget> target(rig);
  m_AngleTween = tw::To<float>(
      [target] { return target ? target->rotationXRate() : 0.0f; },
      [target](float v) {
        if (CameraTarget* t = target.get()) t->SetRotationXRate(v);
      },
      isOpponent ? kOpponentTurnRate : kOwnTurnRate, kTurnTiltSeconds);
  m_AngleTween.Play();
}

std::vector<BattleTile*> Field::GetNeighbors(const BattleTile& tile, bool includeHasFieldObject,
                                             int32_t distance) const {
  FieldTileGrid* grid = GetGrid();
  return grid ? grid->GetNeighbors(tile, includeHasFieldObject, distance) : std::vector<BattleTile*>{};
}

std::optional<std::vector<BattleTile*>> Field::GetRangeTargets(int32_t x, int32_t y, const MasterData::MRange& range,
                                                               bool isOpponent) const {
  FieldTileGrid* grid = GetGrid();
  if (grid) return grid->GetRangeTargets(x, y, range, isOpponent);
  // Without a grid, Covers is asked about the tile against itself. A failed answer gives nullopt
  // and a good one an empty list, so the caller can still tell a refused range from a range with
  // no targets.
  if (!HexGeometry::Covers(x, y, x, y, range, isOpponent)) return std::nullopt;
  return std::vector<BattleTile*>{};
}

void Field::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Init:
      if (m_FieldObject && m_FieldObject->IsLoadingDone()) s.SetState(static_cast<int>(State::Setup));
      break;
    case State::Setup:
      // EnterSetup adds listeners, so it must run on the entering frame alone; running it on every
      // frame of this state would stack up duplicates.
      if (s.IsOnEnter()) EnterSetup();
      if (ResourcesSettled()) s.SetState(static_cast<int>(State::WaitAction));
      break;
    case State::WaitAction:
      break;
  }
}

void Field::EnterSetup() {
  FieldFacade* f = facade();
  if (!f) return;
  NodeRef<Field> self(this);
  // Listeners are forwarded through a NodeRef, so an event raised by the asset after this node has
  // gone is dropped.
  f->m_OnTapField.AddListener(eng::WeakForward(self, &Field::OnTapField));
  if (FieldTileGrid* grid = GetGrid()) {
    for (BattleTile* tile : grid->LiveTiles()) tile->Setup(this);
    // Relic slots take part in skill choices too (a relic may be a target); they stay off the tree.
    for (const eng::Ref<RericTile>& slot : grid->rericTiles())
      if (RericTile* live = slot.get()) live->JoinTargeting();
    grid->m_OnSelectTile.AddListener(eng::WeakForward(self, &Field::OnSelectTile));
    grid->m_OnSelectRericTile.AddListener([self](bool isOpponent, int32_t index) {
      if (Field* field = self.get()) field->OnSelectRericTile(isOpponent, index);
    });
  }
}

// Casts a ray from the field camera through the touched point against the Background layer.
// Colliders without the background tag are skipped and the search ends at the first tagged hit, so
// one tap gives at most one notification.
void Field::OnTapField(kit::gesture::Gesture& gesture) {
  Debug::Log("OnTapField");
  eng::Camera* camera = GetCamera();
  if (!camera) return;
  const eng::Vector2 at = gesture.screenPosition();
  const eng::Ray ray = camera->ScreenPointToRay(eng::Vector3(at.x, at.y, 0));
  const auto hits = eng::physics::RaycastAll(ray, eng::Mathf::Infinity,
                                             eng::physics::LayerMask::GetMask({"Background"}));
  for (const auto& hit : hits) {
    eng::physics::Collider* collider = hit.collider.get();
    if (!collider || !collider->CompareTag("Battle/BackGround")) continue;
    if (subscription) subscription->NotifyOnTapField(hit.point);
    return;
  }
}

// Listeners on m_OnSelectTile hear the selection first and even without a subscription. The
// subscription then gets the tile itself, looked up by coordinates, and hears nothing if the
// lookup finds none.
void Field::OnSelectTile(const BattleTileData& data) {
  PlayFieldTap();
  m_OnSelectTile->Invoke(data);
  if (!subscription) return;
  if (BattleTile* tile = GetTile(data.x, data.y)) subscription->NotifyOnSelectTile(eng::Ref<BattleTile>(tile));
}

void Field::OnSelectRericTile(bool isOpponent, int32_t index) {
  PlayFieldTap();
  if (!subscription) return;
  if (RericTile* tile = GetRericTile(isOpponent, index))
    subscription->NotifyOnSelectRericTile(eng::Ref<RericTile>(tile));
}

// Starts from the rate in force, so targeting that begins while the light is still recovering
// carries on from there without a jump.
void Field::BeginDimming(float step) {
  intensity = GetTargetIntensity();
  targetIntensity = kTargetIntensity;
  StepDimming(step);
}

// Writes the current value, then moves it by a fraction of the remaining distance. From 1.0 with
// step 0.015 the calls write 1.0, 0.9895, then about 0.9792, nearing 0.3 ever more slowly. The
// pace depends on how often the targeting event arrives, not on time.
void Field::StepDimming(float step) {
  SetTargetIntensity(intensity);
  intensity += (targetIntensity - intensity) * step;
}

void Field::OnBeginSkillTarget(const SkillTarget& /*target*/) { BeginDimming(kSkillTargetStep); }
void Field::OnSkillTarget(const SkillTarget& /*target*/) { StepDimming(kSkillTargetStep); }
void Field::OnEndSkillTarget(const SkillTarget& /*target*/) { ResetTargetIntensity(); }
void Field::OnBeginAttackTarget(const AttackTarget& /*target*/) { BeginDimming(kAttackTargetStep); }
void Field::OnAttackTarget(const AttackTarget& /*target*/) { StepDimming(kAttackTargetStep); }
void Field::OnEndAttackTarget(const AttackTarget& /*target*/) { ResetTargetIntensity(); }

void Field::OnKill() {
  if (m_AngleTween.IsActive()) m_AngleTween.Kill();
  // Runs whether or not the load got as far as attaching, so detaching has to accept a handler
  // that never joined.
  FieldObjectEventHandlerExtension::DetachEventSystem(this);
  m_Attached = false;
}

}  // namespace BattleScene

}  // namespace Vantor
