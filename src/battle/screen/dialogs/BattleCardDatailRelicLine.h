#pragma once
// One of the lines the card detail draws from a relic on the field down to its tile: the line effect runs
// along a curve from the relic to the tile again and again, with a circle effect at the tile after each pass.

#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/TrailRenderer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BattleCardDatailRelicLine;
class BattleCardDetailPresenter;

class BattleCardDatailRelicLineView : public eng::ComponentT<BattleCardDatailRelicLineView, eng::Behaviour> {
 public:
  static constexpr const char* kCircleEnemy = "targetcircle_relic_to_enemy";
  static constexpr const char* kCirclePlayer = "targetcircle_relic_to_player";
  static constexpr float kForward = 1.0f;
  static constexpr float kRise = 7.0f;

  void Setup(BattleCardDatailRelicLine* line, bool opponent);
  void SetTargetPos(eng::Vector3 start, eng::Vector3 end);
  void SetOffsetTime(float seconds) { splitTimeCount = seconds; }
  // The point of the curve at t (0 to 1) relative to the start, for the camera's forward and up.
  static eng::Vector3 Curve(float t, eng::Vector3 forward, eng::Vector3 up, eng::Vector3 endDiff, bool opponent);
  // One frame of the pass (the engine's frame update calls it with the frame time).
  void Step(float dt);

  eng::Vector3 startPos{0, 0, 0};
  eng::Vector3 endPos{0, 0, 0};
  eng::Vector3 endDiff{0, 0, 0};
  float splitTimeCount = 0.0f;
  float beforeFixedTime = 0.0f;
  bool isOpponent = false;
  NodeRef<BattleCardDatailRelicLine> relicLine;
  std::string effectFile;
  eng::Ref<eng::anim::Animator> animator;
  // Cleared whenever the view jumps back to the start, so no stroke runs from a pass's end to the start.
  eng::Ref<eng::anim::TrailRenderer> trail;
  float playTime = 1.0f;
  float splitTime = 0.5f;

 protected:
  void OnFrameUpdate() override;

 private:
  void MoveTo(eng::Vector3 position);
  void ClearTrail();
  void PlayCircle();
};

class BattleCardDatailRelicLine : public NUIBehaviour {
 public:
  static constexpr const char* kLineEnemy = "targetline_relic_to_enemy";
  static constexpr const char* kLinePlayer = "targetline_relic_to_player";

  BattleCardDatailRelicLine(IBehaviour* parent, eng::Transform* transform, BattleCardDetailPresenter* presenter);
  ~BattleCardDatailRelicLine() override;

  // Loads the side's line effect; once in, the view starts its passes after `offsetTime`.
  void Setup(bool opponent, float offsetTime, eng::Vector3 start, eng::Vector3 end);

  BattleCardDetailPresenter* detailPresenter() const { return m_DetailPresenter.get(); }
  ManagedPrefab<BattleCardDatailRelicLineView>& view();
  BattleCardDatailRelicLineView* lineView() const { return m_View ? m_View->entity() : nullptr; }
  float offsetTime() const { return m_OffsetTime; }

 private:
  NodeRef<BattleCardDetailPresenter> m_DetailPresenter;
  std::unique_ptr<ManagedPrefab<BattleCardDatailRelicLineView>> m_View;
  float m_OffsetTime = 0.0f;
};

}  // namespace Vantor
