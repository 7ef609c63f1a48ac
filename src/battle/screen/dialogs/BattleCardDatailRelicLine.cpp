/*
 * Runs a trail effect from a relic to its tile in repeated passes. The line node loads the effect
 * asynchronously and, once it is in, hands the view its side, its end points and its first delay.
 * From then on Step alternates between waiting and moving, with one counter serving both the
 * starting delay and the pause between passes. A pass ends by spawning a circle effect at the
 * target; when the pause runs out, the view jumps back to the start with an empty trail.
 */
#include "battle/screen/dialogs/BattleCardDatailRelicLine.h"

#include <cmath>

#include "assets/PathUtility.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"
#include "core/app/SharedObject.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

namespace {

// The UI camera's forward and up; the world's without a camera.
void RelicLineCameraAxes(eng::Vector3& forward, eng::Vector3& up) {
  forward = eng::Vector3(0, 0, 1);
  up = eng::Vector3(0, 1, 0);
  if (UICamera* camera = SharedObject::uiCamera.get()) {
    forward = camera->transform().forward();
    up = camera->transform().up();
  }
}

}  // namespace

// ---- view

void BattleCardDatailRelicLineView::Setup(BattleCardDatailRelicLine* line, bool opponent) {
  relicLine = line;
  isOpponent = opponent;
  effectFile = opponent ? kCircleEnemy : kCirclePlayer;
}

void BattleCardDatailRelicLineView::SetTargetPos(eng::Vector3 start, eng::Vector3 end) {
  startPos = start;
  endPos = end;
  endDiff = end - start;
  // Move first, clear second: a trail emptied before the jump could still record the jump itself
  // as a stroke.
  MoveTo(startPos);
  ClearTrail();
}

// A cubic Bezier curve whose first point is zero and whose last is `diff`, with `forward` and
// `control` between them. At t = 0.5 the weights are 0.375, 0.375 and 0.125, so the player's side
// gives 3 forward + 2.625 up + diff / 8. The opponent's side bends the other way: 0.75 forward -
// 2.625 up + diff / 8.
eng::Vector3 BattleCardDatailRelicLineView::Curve(float t, eng::Vector3 forward, eng::Vector3 up, eng::Vector3 diff,
                                                  bool opponent) {
  const float u = 1.0f - t;
  const eng::Vector3 control = opponent ? forward - up * kRise : (forward + up) * kRise;
  return forward * (3.0f * u * u * t) + control * (3.0f * u * t * t) + diff * (t * t * t);
}

void BattleCardDatailRelicLineView::Step(float dt) {
  if (splitTimeCount > 0.0f) {
    splitTimeCount -= dt;
    if (splitTimeCount <= 0.0f) {
      MoveTo(startPos);
      ClearTrail();
    }
    return;
  }
  splitTimeCount = 0.0f;
  // A pass of no length would divide by zero: such a line stays at its start.
  if (!(playTime > 0.0f)) return;
  // A wrapped remainder smaller than the last time marks the end of a pass. With playTime 1 and
  // splitTime 0.5, a step of 0.05 from 0.98 gives p = 0.03, a pause of 0.47, and a next pass that
  // resumes from 0.03, so the overshoot is not lost.
  const float p = std::fmod(beforeFixedTime + dt, playTime);
  if (p < beforeFixedTime) {
    splitTimeCount = splitTime - p;
    PlayCircle();
  } else {
    eng::Vector3 forward, up;
    RelicLineCameraAxes(forward, up);
    MoveTo(startPos + Curve(p / playTime, forward, up, endDiff, isOpponent));
  }
  beforeFixedTime = p;
}

void BattleCardDatailRelicLineView::OnFrameUpdate() { Step(eng::Time::deltaTime()); }

void BattleCardDatailRelicLineView::MoveTo(eng::Vector3 position) { transform().SetPosition(position); }

void BattleCardDatailRelicLineView::ClearTrail() {
  if (trail) trail->Clear();
}

// The circle is placed at the stored end point because the view itself stops short of it: the
// frame that ends a pass does not move the view.
void BattleCardDatailRelicLineView::PlayCircle() {
  BattleCardDatailRelicLine* line = relicLine.get();
  if (!line || line->killed() || effectFile.empty()) return;
  NodeRef<FieldEffectPlayer> circle = MakeNode<FieldEffectPlayer>(*line, &transform());
  FieldEffectPlayParameter param;
  param.initPosition = endPos;
  circle->Setup(PathUtility::GetEffectPath(effectFile), param);
}

// ---- line node

BattleCardDatailRelicLine::BattleCardDatailRelicLine(IBehaviour* parent, eng::Transform* transform,
                                                     BattleCardDetailPresenter* presenter)
    : NUIBehaviour(parent, transform), m_DetailPresenter(presenter) {}

BattleCardDatailRelicLine::~BattleCardDatailRelicLine() = default;

ManagedPrefab<BattleCardDatailRelicLineView>& BattleCardDatailRelicLine::view() {
  if (!m_View) m_View = std::make_unique<ManagedPrefab<BattleCardDatailRelicLineView>>(this, false, refTransform());
  return *m_View;
}

void BattleCardDatailRelicLine::Setup(bool opponent, float offsetTime, eng::Vector3 start, eng::Vector3 end) {
  m_OffsetTime = offsetTime;
  NodeRef<BattleCardDatailRelicLine> self(this);
  // The load may finish after the node is gone, so the callback holds only a NodeRef and checks
  // both the line and its view.
  view().LoadAsync(*this, PathUtility::GetEffectPath(opponent ? kLineEnemy : kLinePlayer),
                   [self, opponent, offsetTime, start, end] {
                     BattleCardDatailRelicLine* line = self.get();
                     BattleCardDatailRelicLineView* v = line ? line->lineView() : nullptr;
                     if (!v) return;
                     v->Setup(line, opponent);
                     v->SetTargetPos(start, end);
                     v->SetOffsetTime(offsetTime);
                   });
}

}  // namespace Vantor
