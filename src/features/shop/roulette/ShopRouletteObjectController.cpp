/*
 * Turns the prize wheel and moves the runner that drives it, as two state machines that read each
 * other. The wheel loads its layout, creates the runner and waits for it; during Run it takes its
 * speed from the runner, while the runner adds the wheel's turn to its own motion. Once told to
 * stop, the wheel halts the runner, lets it fly off after a pause and slows down until the drawn
 * prize is under the pointer. A tween then settles the wheel on that prize.
 */
#include "features/shop/roulette/ShopRouletteObjectController.h"

#include <algorithm>
#include <vector>

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsUtility.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

namespace {

// The angle of a rim speed over one step; none on a wheel without a radius.
float RouletteStepAngle(float r, float speed, float dt) {
  return r > 0 ? Korvet::nsUtility::CalcAngularDisplacement(r, speed, dt) : 0.0f;
}

void RouletteTurnAboutOwnZ(eng::Transform& transform, float degrees) {
  transform.SetLocalRotation(transform.localRotation() * eng::Quaternion::Euler(0, 0, degrees));
}

}  // namespace

// Turns position and facing together around the world's z axis and keeps z: 180 degrees takes (0,
// -2, z) to (0, 2, z). The pivot is the world origin, not the wheel's centre, so the runner stays
// on the rim only while the two coincide.
void RotateAboutOrigin(eng::Transform& transform, float degrees) {
  const eng::Vector3 p = transform.position();
  const eng::Vector2 turned = Korvet::nsUtility::Rotate({p.x, p.y}, degrees * eng::Mathf::Deg2Rad);
  transform.SetPosition({turned.x, turned.y, p.z});
  transform.SetRotation(eng::Quaternion::Euler(0, 0, degrees) * transform.rotation());
}

// ---- wheel

const std::map<int32_t, float>& ShopRouletteObjectController::kRouletteIdDict() {
  // Upper bounds of the 45-degree sectors. The last is 361 and not 360, but Repeat stays below
  // 360, so it only has to lie above every possible angle. SectorOf relies on the map's ascending
  // key order.
  static const std::map<int32_t, float> dict = {{1, 45.0f},  {2, 90.0f},  {3, 135.0f}, {4, 180.0f},
                                                {5, 225.0f}, {6, 270.0f}, {7, 315.0f}, {8, 361.0f}};
  return dict;
}

// Bounds are inclusive: 45 is sector 1 and 46 is sector 2. Negative angles wrap first, so -10
// becomes 350 and falls in sector 8.
int32_t ShopRouletteObjectController::SectorOf(float degrees) {
  const float z = eng::Mathf::Repeat(degrees, 360.0f);
  for (const auto& [sector, upper] : kRouletteIdDict())
    if (upper >= z) return sector;
  return 8;
}

ShopRouletteObjectController::ShopRouletteObjectController(IBehaviour* parent, eng::Transform* transform,
                                                           std::shared_ptr<ShopRouletteViewModel> model)
    : NUIBehaviour(parent, transform), m_Model(std::move(model)) {
  // Fills in an empty model and an empty row list, because OnLoadedRoulette and UpdateSelected
  // dereference both without a test.
  if (!m_Model) m_Model = std::make_shared<ShopRouletteViewModel>();
  if (!m_Model->items) m_Model->items = std::make_shared<const MasterData::MasterRows<MasterData::MRouletteItem>>();
}

void ShopRouletteObjectController::OnUpdateState() {
  SubState& s = state();
  // Null until OnLoadedRoulette has created the runner, hence the tests in the states below.
  ShopRouletteCharacterObjectController* runner = m_RunningCharacter.get();
  switch (static_cast<State>(s.GetState())) {
    case State::Init:
      if (s.IsOnEnter()) {
        VM* owner = vm();
        m_RoulettePrefab =
            std::make_unique<ManagedPrefab<ShopRouletteObject>>(this, false, owner ? &owner->transform() : nullptr);
        NodeRef<ShopRouletteObjectController> self(this);
        m_RoulettePrefab->LoadAsync(*this, kPrefabName,
            eng::WeakListener(self, &ShopRouletteObjectController::OnLoadedRoulette));
      }
      if (runner && runner->IsReady()) s.SetState(static_cast<int>(State::Wait), true);
      break;
    case State::Wait:
      if (m_Flag.HasFlag(Flag::Run)) s.SetState(static_cast<int>(State::Run), true);
      break;
    case State::Run: {
      if (s.IsOnEnter() && runner) runner->Start();
      const float drive = runner ? runner->speed() : 0.0f;
      // The wheel closes a kApproach share of the gap to a faster runner and is never slowed by a
      // slower one; the decay below does that. Both factors apply per update, not per second.
      if (m_Speed < drive) m_Speed += (drive - m_Speed) * kApproach;
      m_Speed *= kRunDecay;
      if (m_Flag.HasFlag(Flag::Stop)) s.SetState(static_cast<int>(State::Idling), true);
      UpdateMove();
      UpdateSelected();
      break;
    }
    case State::Idling:
      if (s.IsOnEnter() && runner) runner->Stop();
      // The wheel keeps turning at its last speed during this pause and carries the halted runner
      // along.
      if (s.WaitTime(kIdlingSeconds)) {
        if (runner) runner->Fly();
        s.SetState(static_cast<int>(State::Stop), true);
      }
      UpdateMove();
      UpdateSelected();
      break;
    case State::Stop: {
      // The floor keeps the wheel creeping until the drawn prize comes round, so kMinSpeed must be
      // above 0 yet no greater than kStopSpeed, or the test below never passes. Completion also
      // needs m_Model->item to be set; without it the wheel turns on.
      m_Speed = std::max(kMinSpeed, m_Speed * kStopDecay);
      const auto& drawn = m_Model->item;
      if (m_Speed <= kStopSpeed && m_Selected && drawn && m_Selected->id == drawn->id)
        s.SetState(static_cast<int>(State::Complete), true);
      UpdateMove();
      UpdateSelected();
      break;
    }
    case State::Complete:
      if (s.IsOnEnter()) StartSettle();
      m_Speed = 0;
      break;
  }
}

void ShopRouletteObjectController::OnLoadedRoulette() {
  ShopRouletteObject* wheel = rouletteObject();
  if (!wheel) return;
  // Works on a copy, as the model's rows are const. Null rows go first because the comparison
  // dereferences both sides. Anchors are filled by position while UpdateSelected matches by sort,
  // so sort should run from 1 without gaps: the row with sort 3 then lands in anchor 2, the index
  // selected for sector 3.
  std::vector<std::shared_ptr<MasterData::MRouletteItem>> bySort(m_Model->items->begin(), m_Model->items->end());
  bySort.erase(std::remove(bySort.begin(), bySort.end(), nullptr), bySort.end());
  std::stable_sort(bySort.begin(), bySort.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  std::vector<int32_t> assetIds;
  for (const auto& item : bySort) assetIds.push_back(item->asset_id);
  wheel->Setup(this, assetIds);
  m_RunningCharacter = MakeNode<ShopRouletteCharacterObjectController>(*this, refTransform());
  const eng::Vector3 start = wheel->m_CharacterAnchor ? wheel->m_CharacterAnchor->position() : eng::Vector3{};
  m_RunningCharacter->Setup(start.x, start.y);
  const eng::Vector3 middle = wheel->m_Center ? wheel->m_Center->position() : eng::Vector3{};
  // The radius is the distance from the centre to the runner's start point. If it is 0,
  // RouletteStepAngle returns 0 and nothing turns.
  m_R = eng::Vector3::Distance(middle, start);
}

void ShopRouletteObjectController::UpdateMove() {
  // Kept in a member because the runner turns by the same angle in its own UpdateMove.
  m_Theta = RouletteStepAngle(m_R, m_Speed, deltaTime());
  ShopRouletteObject* wheel = rouletteObject();
  if (wheel && wheel->m_Center) RouletteTurnAboutOwnZ(*wheel->m_Center, m_Theta);
}

void ShopRouletteObjectController::UpdateSelected() {
  ShopRouletteObject* wheel = rouletteObject();
  if (!wheel || !wheel->m_Center) return;
  // Read after UpdateMove has turned the centre, so the name matches the angle now shown. The
  // first row whose sort equals the sector wins.
  const int32_t sector = SectorOf(wheel->m_Center->eulerAngles().z);
  std::shared_ptr<MasterData::MRouletteItem> prize;
  for (const auto& item : *m_Model->items)
    if (item && item->sort == sector) {
      prize = item;
      break;
    }
  if (m_Selected) wheel->selectedIndex = sector - 1;
  m_Selected = prize;
  // A sector without a prize shows no name.
  if (wheel->m_ItemName) wheel->m_ItemName->SetText(prize && prize->name ? *prize->name : std::string());
}

void ShopRouletteObjectController::StartSettle() {
  ShopRouletteObject* wheel = rouletteObject();
  if (!wheel || !wheel->m_Center || !m_Selected) return;
  // Complete no longer calls UpdateMove, so this tween alone turns the centre. It takes the
  // shorter way round to the prize's settle angle after a short pause.
  tw::Tween turn = tw::Rotate(eng::Ref<eng::Transform>(wheel->m_Center.get()), {0, 0, SettleAngle(m_Selected->sort)},
                              kSettleSeconds, tw::RotateMode::Shortest);
  turn.SetEase(tw::Ease::OutBounce);
  m_Settle = tw::NewSequence();
  m_Settle.AppendInterval(kSettlePause).Append(turn).Play();
}

void ShopRouletteObjectController::OnResult() {
  ShopRouletteObject* wheel = rouletteObject();
  if (wheel && wheel->m_ItemName) wheel->m_ItemName->sceneObject().SetActive(false);
}

void ShopRouletteObjectController::OnKill() {
  // The settle tween turns a transform of the wheel, so it is ended before the node itself goes.
  m_Settle.Kill();
  NUIBehaviour::OnKill();
}

// ---- runner

ShopRouletteCharacterObjectController::ShopRouletteCharacterObjectController(IBehaviour* parent,
                                                                             eng::Transform* transform)
    : NUIBehaviour(parent, transform), m_Master(dynamic_cast<ShopRouletteObjectController*>(parent)) {}

void ShopRouletteCharacterObjectController::Setup(float x, float y) {
  VM* owner = vm();
  m_RouletteCharacterPrefab =
      std::make_unique<ManagedPrefab<ShopRouletteCharacterObject>>(this, false, owner ? &owner->transform() : nullptr);
  NodeRef<ShopRouletteCharacterObjectController> self(this);
  // The callback holds a NodeRef because the runner may be gone when the load ends. OnReady is
  // raised even without a body, so the runner still leaves Wait.
  m_RouletteCharacterPrefab->LoadAsync(*this, kPrefabName, [self, x, y] {
    ShopRouletteCharacterObjectController* runner = self.get();
    if (!runner) return;
    if (ShopRouletteCharacterObject* body = runner->characterObject()) {
      const float z = body->transform().position().z;
      body->transform().SetPosition({x, y, z});
    }
    runner->m_Flag.AddFlag(Flag::OnReady);
  });
}

float ShopRouletteCharacterObjectController::SignedAngleFromBottom(float x, float y) {
  // Angle is unsigned, so the side gives the sign: (0, -1) is 0, (-1, 0) is 90 and (1, 0) is -90.
  // The top, (0, 1), counts as 180.
  const float angle = eng::Vector2::Angle({0, -1}, {x, y});
  return x <= 0 ? angle : -angle;
}

void ShopRouletteCharacterObjectController::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Wait:
      if (m_Flag.OneTimeFlag(Flag::OnReady)) s.SetState(static_cast<int>(State::Ready), true);
      break;
    case State::Ready:
      if (m_Flag.HasFlag(Flag::Run)) {
        s.SetState(static_cast<int>(State::Run), true);
        break;
      }
      UpdateMove();
      break;
    case State::Run:
      UpdateRun(s);
      break;
    case State::Stop:
      if (m_Flag.HasFlag(Flag::OnFly)) {
        s.SetState(static_cast<int>(State::Fly), true);
        break;
      }
      // With no speed of its own, UpdateMove only carries the runner along with the wheel.
      m_Speed = 0;
      UpdateMove();
      break;
    case State::Fly:
      if (s.IsOnEnter()) StartFly();
      if (ShopRouletteCharacterObject* body = characterObject()) RouletteTurnAboutOwnZ(body->transform(), kFlySpinDegrees);
      break;
  }
}

void ShopRouletteCharacterObjectController::UpdateRun(SubState& s) {
  ShopRouletteCharacterObject* body = characterObject();
  if (s.IsOnEnter() && body) body->Run();
  if (m_Flag.HasFlag(Flag::Stop)) {
    s.SetState(static_cast<int>(State::Stop), true);
    return;
  }
  if (!body) return;
  SubState& pace = s.GetChild();
  // Child state 1 brakes, the other one accelerates up to m_MaxSpeed. The angle is tested after
  // the speed is set, so a change of pace takes effect on the next update; an angle that meets
  // neither test keeps the current pace.
  if (pace.IsState(1))
    m_Speed *= kDecRate;
  else
    m_Speed = std::min(m_Speed + deltaTime() * body->m_Acceleration, body->m_MaxSpeed);
  const eng::Vector3 at = body->transform().position();
  const float a = SignedAngleFromBottom(at.x, at.y);
  if (a > kAecDeg && !pace.IsState(1))
    pace.SetState(1);
  else if (a < kDecDeg && !pace.IsState(0))
    pace.SetState(0);
  UpdateMove();
}

void ShopRouletteCharacterObjectController::UpdateMove() {
  ShopRouletteCharacterObject* body = characterObject();
  if (!body) return;
  // Playback scales with the share of top speed: half of m_MaxSpeed plays at 2.5. A top speed of 0
  // would divide by zero, so it stops the animation instead.
  if (body->m_Animator) body->m_Animator->speed = body->m_MaxSpeed > 0 ? m_Speed / body->m_MaxSpeed * 5.0f : 0.0f;
  ShopRouletteObjectController* wheel = m_Master.get();
  const float r = wheel ? wheel->r() : 0.0f;
  // Its own run goes against the wheel's turn; then the wheel carries it.
  RotateAboutOrigin(body->transform(), RouletteStepAngle(r, -m_Speed, deltaTime()));
  RotateAboutOrigin(body->transform(), wheel ? wheel->theta() : 0.0f);
}

// Moves and grows the runner at the same time, then kills it when the growth completes. Without a
// body there is nothing to animate, so it is killed at once.
void ShopRouletteCharacterObjectController::StartFly() {
  ShopRouletteCharacterObject* body = characterObject();
  if (!body) {
    Kill();
    return;
  }
  if (auto* sprite = body->GetComponent<eng::anim::SpriteRenderer>()) sprite->sortingOrder = kFlySortingOrder;
  eng::Ref<eng::Transform> t(&body->transform());
  tw::Tween move = tw::Move(t, t->position() + eng::Vector3{-2, 20, 0}, kFlySeconds);
  NodeRef<ShopRouletteCharacterObjectController> self(this);
  tw::Tween grow = tw::Scale(t, {kFlyScale, kFlyScale, kFlyScale}, kFlySeconds);
  grow.OnComplete([self] {
    if (ShopRouletteCharacterObjectController* runner = self.get(); runner && !runner->IsKilled()) runner->Kill();
  });
  m_FlyTween = tw::NewSequence();
  m_FlyTween.Append(move).Join(grow).Play();
}

void ShopRouletteCharacterObjectController::OnKill() {
  // A kill from elsewhere may come in mid-flight, so the tween on the body is ended first.
  m_FlyTween.Kill();
  NUIBehaviour::OnKill();
}

}  // namespace Vantor
