/*
 * Turns an arrow on the ground from an attacking unit towards what its drag points at. Notices
 * from the field event system reach Follow, which stores the tile and the ground point, and the
 * update eases the arrow towards them in Aim. The end notice switches to Linger, after which the
 * cursor kills itself. The view loads in the background, so code that uses it allows for its
 * absence. RegisterAttackCursorLayout supplies the prefab under the path the constructor loads.
 */
#include "battle/rules/AttackCursor.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/PathUtility.h"
#include "battle/rules/AttackTarget.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldLayouts.h"
#include "battle/rules/HexGeometry.h"
#include "battle/rules/IFieldObject.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

AttackCursor::AttackCursor(IBehaviour* parent, eng::Transform* transform, IFieldObject* attacker)
    : NUIBehaviour(parent, transform), minion(attacker) {
  FieldObjectEventHandlerExtension::AttachEventSystem(this);
  m_Attached = true;
  m_Cursor = std::make_unique<ManagedPrefab<AttackCursorView>>(this, false, nullptr);
  NodeRef<AttackCursor> self(this);
  m_Cursor->LoadAsync(*this, PathUtility::GetFieldPermanentUtility(kViewName), [self] {
    AttackCursor* me = self.get();
    // Loading may end after the cursor was killed or is gone, so all of this is checked again
    // before the view is placed.
    if (!me || me->IsKilled() || !me->view() || !me->minion) return;
    me->view()->transform().SetPosition(me->minion->GetActorPosition());
  });
}

AttackCursor::~AttackCursor() = default;

AttackCursorView* AttackCursor::view() const { return m_Cursor ? m_Cursor->entity() : nullptr; }

void AttackCursor::Follow(const AttackTarget& target) {
  if (IsKilled()) return;
  if (target.attacker.get() != minion) {
    // A cursor left from another drag goes as soon as a new drag speaks.
    Kill();
    return;
  }
  tile = target.selectTile;
  // Height is dropped here and in Aim, so that the arrow turns in the ground plane and does not
  // tilt.
  targetPosition = eng::Vector3(target.groundPosition.x, 0, target.groundPosition.z);
}

void AttackCursor::OnEndAttackTarget(const AttackTarget& /*target*/) {
  // A cursor that already lingers is left alone, so a second end notice does not enter the state
  // again.
  if (!IsKilled() && !state().IsState(static_cast<int>(State::Linger))) state().SetState(static_cast<int>(State::Linger));
}

bool AttackCursor::IsValidTarget() const {
  BattleTile* target = tile.get();
  if (!target || !minion || !target->HasFieldObject()) return false;
  const int32_t distance = HexGeometry::GetDistance(minion->GetTileX(), minion->GetTileY(), target->x(), target->y());
  int32_t low = 1, high = minion->GetNormalAttackRange();
  // Range 3 accepts distances 1 to 3; range 0 turns the bounds into 0 to 1.
  if (high < low) std::swap(low, high);
  return distance >= low && distance <= high;
}

void AttackCursor::Aim() {
  AttackCursorView* cursor = view();
  if (!cursor) return;
  eng::Transform& t = cursor->transform();
  const eng::Vector3 p = t.position();
  const eng::Vector3 ground(p.x, 0, p.z);
  eng::Vector3 wanted;
  float rate = kGroundRate;
  if (IsValidTarget()) {
    wanted = tile->transform().position() - ground;
    wanted.y = 0;
    rate = kTileRate;
  } else {
    wanted = targetPosition - ground;
  }
  // Covers a fixed share of the remaining gap per update: towards a length of 4 at kTileRate, an
  // aim of 0 becomes 1, then 1.75, then about 2.31.
  targetVector = targetVector + (wanted - targetVector) * rate;
  // A zero aim (the first frames, or the finger right on the cursor) keeps the way it faces.
  if (targetVector.sqrMagnitude() > 1e-12f) t.SetRotation(eng::Quaternion::FromToRotation(eng::Vector3(0, 0, 1), targetVector));
}

void AttackCursor::OnUpdateState() {
  if (IsKilled() || !view()) return;
  switch (static_cast<State>(state().GetState())) {
    case State::Aim:
      Aim();
      break;
    case State::Linger:
      if (state().WaitTime(kLingerSeconds)) Kill();
      break;
  }
}

void AttackCursor::OnKill() {
  // The flag keeps a second call from detaching twice.
  if (m_Attached) FieldObjectEventHandlerExtension::DetachEventSystem(this);
  m_Attached = false;
}

namespace {

// An upward arrow (shaft and head) in warm yellow on a transparent ground, one world unit a side.
std::shared_ptr<eng::Sprite> ArrowSprite() {
  constexpr int kSize = 32;
  auto texture = eng::Texture2D::Create(kSize, kSize, "arrow");
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const float x = std::fabs(px + 0.5f - kSize / 2.0f), y = py + 0.5f;
      // Rows 0 to 17 hold the shaft, 10 pixels wide; the head starts at row 18 with 26 pixels and
      // narrows to 2 at row 30.
      const bool head = y >= kSize * 0.55f && x <= (kSize - y) * 0.95f;
      const bool shaft = y < kSize * 0.55f && x <= kSize * 0.16f;
      texture->SetPixel(px, py, head || shaft ? eng::Color32(255, 210, 60, 255) : eng::Color32(0, 0, 0, 0));
    }
  return eng::Sprite::Create(texture, eng::Rect(0, 0, kSize, kSize), {0.5f, 0.5f}, kSize);
}

}  // namespace

void RegisterAttackCursorLayout(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetFieldPermanentUtility(AttackCursor::kViewName), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root(AttackCursor::kViewName);
    root.Add<AttackCursorView>();
    // A bright arrow lying on the ground, pointing along the view's forward axis from the unit's foot.
    eng::PrefabNode arrow = root.Child("Arrow");
    arrow.LocalPosition(eng::Vector3(0, 0.05f, 1.4f));
    // Tips the upright sprite over so that its top points forward; with length 2 around z 1.4 it
    // covers 0.4 to 2.4.
    arrow.transform().SetLocalRotation(eng::Quaternion::Euler(90, 0, 0));
    arrow.LocalScale(eng::Vector3(1.0f, 2.0f, 1));
    auto& sprite = arrow.Add<eng::anim::SpriteRenderer>();
    sprite.sprite = ArrowSprite();
    sprite.sortingOrder = 3;
    PutOnFieldLayer(root.object());
  });
}

}  // namespace Vantor
