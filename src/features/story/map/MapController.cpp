/*
 * Runs the story map as a state machine. OnChangeMapState turns each map event into flags and
 * stores it as the current command; OnUpdateState tests the flags, picks the next state and does
 * the entry work. World view and pin view each move the camera, and ChangePin leads back to pin
 * view so that its entry work runs again. The camera, the Gaussian deviation and the enemy's
 * growth each have their own tween, so one can be replaced while the others run on.
 */
#include "features/story/map/MapController.h"

#include "assets/PathUtility.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "platform/tween/TransformTweens.h"
#include "ui/effects/MapImageEffectGaussianController.h"

namespace Vantor::Story {

namespace {

// The enemy model stands a little right of, above and in front of its pin.
const eng::Vector3 kEnemyOffset{0.1f, 0.56f, -0.1f};

// Takes the base tween type, so single tweens and sequences can both be passed.
void KillSequence(tw::Tween& running) {
  if (running.IsActive()) running.Kill(false);
}

}  // namespace

MapController::MapController(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {
  VM* owner = vm();
  SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr;
  // Without a hub the controller is still built, but it receives no map events.
  if (!hub) return;
  NodeRef<MapController> self(this);
  Using("MapState", hub->OnChangeMapStateAsObservable().Subscribe([self](const SubscriptionManager::MapState& data) {
    if (MapController* controller = self.get(); controller && data) controller->OnChangeMapState(*data);
  }));
}

// Flags come from comparing the new command with the stored one, so the store has to come last. In
// pin view, going from area 1 stage 3 to area 1 stage 4 raises only OnChangeStage; from world view
// OnFocusIn is raised as well.
void MapController::OnChangeMapState(const MapControllData& data) {
  const auto current = static_cast<State>(state().GetState());
  switch (data.mapEvent) {
    case MapControllData::Event::OnSelectStageDetail:
      if (current != State::StageDetail) m_Flag.AddFlag(Flag::OnStageDetail);
      break;
    case MapControllData::Event::OnSelectStage:
      if (current == State::WorldView) m_Flag.AddFlag(Flag::OnFocusIn);
      if (current == State::StageDetail) {
        // Raised even for the stage already selected, so choosing it again still leads out of the
        // detail state.
        m_Flag.AddFlag(Flag::OnChangeStage);
      } else {
        if (data.selectAreaIndex != mapControllData.selectAreaIndex) m_Flag.AddFlag(Flag::OnChangeArea);
        if (data.selectStageIndex != mapControllData.selectStageIndex) m_Flag.AddFlag(Flag::OnChangeStage);
      }
      break;
    case MapControllData::Event::ReturnWorldSelect:
      if (current != State::WorldView) m_Flag.AddFlag(Flag::OnFocusOut);
      break;
  }
  mapControllData = data;
  Debug::NsLogFormat("OnChanged:{0}", data.ToString());
}

void MapController::OnUpdateState() {
  SubState& s = state();
  const bool entered = s.IsOnEnter();
  switch (static_cast<State>(s.GetState())) {
    case State::Load:
      // The prefab is requested only on entry, so mapViewModel must be set by then. Later updates
      // wait in this state until the view exists, then initialise it once and move on.
      if (entered && mapViewModel) {
        m_MapView = std::make_unique<ManagedPrefab<MapView>>(this, false, nullptr);
        m_MapView->LoadAsync(*this, mapViewModel->mapPrefabPath(), nullptr);
      }
      if (MapView* view = mapView()) {
        view->Init();
        s.SetState(static_cast<int>(State::WorldView), true);
      }
      break;
    case State::WorldView:
      if (entered) EnterWorldView();
      if (m_Flag.OneTimeFlag(Flag::OnFocusIn)) s.SetState(static_cast<int>(State::PinView), true);
      break;
    case State::PinView:
      if (entered) EnterPinView();
      // Going back to the world is tested first and wins over a stage change raised before the
      // same update. OnChangeArea is only looked at here, not used up, because EnterPinView still
      // needs it to rebuild the pins.
      if (m_Flag.OneTimeFlag(Flag::OnFocusOut)) {
        s.SetState(static_cast<int>(State::WorldView), true);
      } else if (m_Flag.OneTimeFlag(Flag::OnChangeStage) || m_Flag.HasFlag(Flag::OnChangeArea)) {
        s.SetState(static_cast<int>(State::ChangePin), true);
      } else if (m_Flag.OneTimeFlag(Flag::OnStageDetail)) {
        s.SetState(static_cast<int>(State::StageDetail), true);
      }
      break;
    case State::ChangePin:
      // Pin view cannot enter itself, so this state lasts one update and sends control back to it.
      s.SetState(static_cast<int>(State::PinView), true);
      break;
    case State::StageDetail:
      if (entered) DoGaussSequence(gaussController(), kDetailDeviation, kDetailSeconds);
      if (m_Flag.OneTimeFlag(Flag::OnChangeStage) || m_Flag.HasFlag(Flag::OnChangeArea)) {
        // EnterPinView brings the deviation to 0 only when the pin changes. A new stage on the
        // same pin would otherwise keep the detail view's deviation.
        DoGaussSequence(gaussController(), 0.0f, kDetailSeconds);
        s.SetState(static_cast<int>(State::ChangePin), true);
      }
      break;
  }
}

// Gives null while the view, its camera or the component is absent; DoGaussSequence accepts that.
MapImageEffectGaussianController* MapController::gaussController() const {
  MapView* view = mapView();
  eng::Camera* camera = view ? view->camera() : nullptr;
  return camera ? camera->GetComponent<MapImageEffectGaussianController>() : nullptr;
}

// Leaves m_FocusPins filled, so a caller that replaces the area's pins clears the list afterwards.
void MapController::HidePins() {
  for (const eng::Ref<PinView>& pin : m_FocusPins) {
    if (!pin) continue;
    if (PinAnimation* animation = pin->pinAnimation()) {
      animation->FocusOut();
      animation->Disappear();
    }
  }
}

void MapController::EnterWorldView() {
  // The growth tween works on the enemy's transform, so it is stopped before the model is
  // released.
  KillTweener();
  if (m_Skel) m_Skel->Release();
  if (MapView* view = mapView()) DoCameraSequence(view->camera(), view->cameraTarget(), kWorldViewSeconds);
  DoGaussSequence(gaussController(), kDetailDeviation, kWorldViewSeconds);
  HidePins();
  // With no focused pin, the next EnterPinView treats even the same pin as new and moves the
  // camera to it. An enemy load that ends in the meantime finds no pin and places nothing.
  m_FocusPin = nullptr;
}

void MapController::EnterPinView() {
  MapView* view = mapView();
  if (!view) return;
  const MapControllData& command = mapControllData;
  if (m_Flag.OneTimeFlag(Flag::OnChangeArea)) {
    // The old pins must be hidden before the list is cleared, since HidePins walks that list.
    HidePins();
    m_FocusPins.clear();
    for (PinView* pin : view->FindPinViews(command.selectWorldId, command.selectAreaIndex)) m_FocusPins.emplace_back(pin);
    for (const eng::Ref<PinView>& pin : m_FocusPins)
      if (PinAnimation* animation = pin->pinAnimation()) animation->Appear();
  }
  PinView* target = nullptr;
  for (const eng::Ref<PinView>& pin : m_FocusPins) {
    if (pin && pin->HasStage(command.selectStageIndex)) {
      target = pin.get();
      break;
    }
  }
  // When no pin carries the stage, the focus, camera, label and enemy all stay as they were.
  if (!target) return;
  // One pin can carry several stages. Going from stage 2 to stage 3 on the same pin skips the
  // focus and camera work, but the label and enemy below are still updated.
  if (target != m_FocusPin.get()) {
    if (PinView* old = m_FocusPin.get())
      if (PinAnimation* animation = old->pinAnimation()) animation->FocusOut();
    m_FocusPin = target;
    if (PinAnimation* animation = target->pinAnimation()) animation->FocusIn();
    DoCameraSequence(view->camera(), target->cameraTarget(), kPinViewSeconds);
    DoGaussSequence(gaussController(), 0.0f, kPinViewSeconds);
  }

  std::shared_ptr<UI::StageViewModel> stage;
  // Any missing link leaves the stage null: the label then keeps its text and ShowEnemy releases
  // the model.
  if (mapViewModel)
    if (auto world = mapViewModel->worldViewModels().Find(command.selectWorldId))
      if (auto area = world->areaViewModels.Find(command.selectAreaIndex))
        stage = area->stageViewModels.Find(command.selectStageIndex);
  if (stage)
    if (eng::ui::Text* label = target->stageName()) label->SetText(stage->stageName);
  KillTweener();
  ShowEnemy(stage);
}

void MapController::ShowEnemy(const std::shared_ptr<UI::StageViewModel>& stage) {
  if (!m_Skel) m_Skel = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  // The conditional makes a temporary, which the const reference keeps alive to the end of the
  // method.
  const auto& enemy = stage && stage->navi ? stage->navi->enemyCard : nullptr;
  if (!enemy) {
    // No opponent for this stage: the last stage's model does not stay beside the new pin.
    m_Skel->Release();
    return;
  }
  NodeRef<MapController> self(this);
  m_Skel->LoadAsync(*this, PathUtility::GetMinionModelPath(enemy->image_id),
      eng::WeakListener(self, &MapController::PlaceEnemy));
}

// Runs when the enemy's load ends and uses the pin focused at that moment, which may differ from
// the one focused when the load began.
void MapController::PlaceEnemy() {
  PinView* pin = m_FocusPin.get();
  eng::SceneObject* model = enemyModel();
  if (!pin || !model) return;
  eng::Transform& t = model->transform();
  t.SetPosition(pin->transform().position() + kEnemyOffset);
  t.SetRotation(eng::Quaternion::identity);
  // Starts at zero size so that the model grows from nothing to kEnemyScale beside the pin.
  t.SetLocalScale({0.0f, 0.0f, 0.0f});
  KillTweener();
  tweener = tw::Scale(eng::Ref<eng::Transform>(&t), {kEnemyScale, kEnemyScale, kEnemyScale}, kEnemyScaleSeconds);
  tweener.Play();
  if (auto* skeleton = model->GetComponentInChildren<kit::skel::SkeletonAnimation>()) {
    skeleton->Initialize();
    if (kit::skel::AnimationState* animation = skeleton->state()) animation->SetAnimation(0, kEnemyAnimation, true);
  }
  if (auto* renderer = model->GetComponentInChildren<eng::anim::MeshRenderer>()) renderer->sortingLayerName = "Default";
}

void MapController::KillTweener() {
  KillSequence(tweener);
  tweener = tw::Tween();
}

// Stops the running move even when the camera or target is missing. Otherwise it waits
// kPauseSeconds, then changes x, y and size together over the duration, so the whole takes the sum
// of both. The camera's z is left alone, and the target is read once at the start, so later
// changes to it are not followed.
void MapController::DoCameraSequence(eng::Camera* camera, CameraTarget* target, float duration) {
  if (cameraSequence.IsPlaying()) cameraSequence.Kill(false);
  cameraSequence = tw::Sequence();
  if (!camera || !target) return;
  eng::Ref<eng::Camera> cam(camera);
  const eng::Vector3 to = target->transform().position();
  eng::Ref<eng::Transform> moved(&camera->transform());
  tw::Sequence sequence = tw::NewSequence();
  sequence.AppendInterval(kPauseSeconds)
      .Append(tw::MoveX(moved, to.x, duration))
      .Join(tw::MoveY(moved, to.y, duration))
      .Join(tw::To<float>([cam] { return cam ? cam->orthographicSize : 0.0f; },
                          [cam](float size) {
                            if (cam) cam->orthographicSize = size;
                          },
                          target->size(), duration));
  cameraSequence = sequence;
  cameraSequence.Play();
}

// Follows the pattern of the camera move but in its own sequence, so opening the stage detail
// changes the deviation without stopping a camera still on its way.
void MapController::DoGaussSequence(MapImageEffectGaussianController* controller, float deviation, float duration) {
  if (gaussSequence.IsPlaying()) gaussSequence.Kill(false);
  gaussSequence = tw::Sequence();
  if (!controller) return;
  eng::Ref<MapImageEffectGaussianController> gauss(controller);
  tw::Sequence sequence = tw::NewSequence();
  sequence.AppendInterval(kPauseSeconds)
      .Append(tw::To<float>([gauss] { return gauss ? gauss->deviation() : 0.0f; },
                            [gauss](float value) {
                              if (gauss) gauss->SetDeviation(value);
                            },
                            deviation, duration));
  gaussSequence = sequence;
  gaussSequence.Play();
}

// The tweens are stopped before the base class ends the controller, so none of them runs on after
// it.
void MapController::OnKill() {
  KillSequence(cameraSequence);
  cameraSequence = tw::Sequence();
  KillSequence(gaussSequence);
  gaussSequence = tw::Sequence();
  KillTweener();
  NUIBehaviour::OnKill();
}

}  // namespace Vantor::Story
