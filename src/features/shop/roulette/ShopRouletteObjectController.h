#pragma once
// The roulette wheel and the runner that drives it, as tree nodes over their loaded assets. The prize is
// drawn before the wheel starts: the wheel only decides when to stop so that the pointer lands on it. Both
// assets go under the VM's object and move in world space; the wheel's centre is the world origin. Every
// per-update factor acts once a frame (60 a second).

#include <cstdint>
#include <map>
#include <memory>

#include "assets/ManagedPrefab.h"
#include "core/korvet/nsFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "features/shop/roulette/ShopRouletteObject.h"
#include "features/shop/roulette/ShopRouletteViewModel.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class ShopRouletteCharacterObjectController;

class ShopRouletteObjectController : public NUIBehaviour {
 public:
  enum class Flag : int32_t { Run = 0, Stop = 1 };
  enum class State : int32_t { Init = 0, Wait = 1, Run = 2, Idling = 3, Stop = 4, Complete = 5 };

  static constexpr const char* kPrefabName = "shoproulette/prefab/roulette";
  // Sector by its upper angle: sector k covers (45 (k - 1), 45 k]; 0 falls in sector 1, 8 reaches past 360.
  static const std::map<int32_t, float>& kRouletteIdDict();

  static constexpr float kApproach = 0.45f;
  static constexpr float kRunDecay = 0.998f;
  static constexpr float kStopDecay = 0.99f;
  static constexpr float kMinSpeed = 0.25f;
  static constexpr float kStopSpeed = 0.27f;
  static constexpr float kIdlingSeconds = 1.2f;
  static constexpr float kSettlePause = 0.5f;
  static constexpr float kSettleSeconds = 2.0f;

  ShopRouletteObjectController(IBehaviour* parent, eng::Transform* transform,
                               std::shared_ptr<ShopRouletteViewModel> model);

  void OnUpdateState() override;
  void OnKill() override;

  bool IsReady() { return state().IsState(static_cast<int>(State::Wait)); }
  void Start() { m_Flag.AddFlag(Flag::Run); }
  void Stop() { m_Flag.AddFlag(Flag::Stop); }
  bool IsComplete() { return state().IsState(static_cast<int>(State::Complete)); }
  // The prize name on the wheel hides.
  void OnResult();
  // One step's turn of the centre at the current speed.
  void UpdateMove();
  // The prize of the sector under the pointer, shown by name (none for a sector without a prize).
  void UpdateSelected();

  // The sector (1 to 8) of a wheel angle in degrees, wrapped into 0..360 first.
  static int32_t SectorOf(float degrees);
  // The world angle the wheel settles at for a prize of `sort`: 18 degrees into its sector.
  static float SettleAngle(int32_t sort) { return static_cast<float>(sort - 1) * 45.0f + 18.0f; }

  const Korvet::nsFlag<Flag>& flag() const { return m_Flag; }
  const std::shared_ptr<ShopRouletteViewModel>& model() const { return m_Model; }
  const std::shared_ptr<MasterData::MRouletteItem>& selected() const { return m_Selected; }
  float r() const { return m_R; }
  float speed() const { return m_Speed; }
  float theta() const { return m_Theta; }
  ShopRouletteCharacterObjectController* runningCharacter() const { return m_RunningCharacter.get(); }
  ShopRouletteObject* rouletteObject() const { return m_RoulettePrefab ? m_RoulettePrefab->entity() : nullptr; }

 private:
  void OnLoadedRoulette();
  void StartSettle();

  Korvet::nsFlag<Flag> m_Flag;
  std::shared_ptr<ShopRouletteViewModel> m_Model;
  std::shared_ptr<MasterData::MRouletteItem> m_Selected;
  std::unique_ptr<ManagedPrefab<ShopRouletteObject>> m_RoulettePrefab;
  float m_R = 1;
  float m_Speed = 0;
  float m_Theta = 0;
  NodeRef<ShopRouletteCharacterObjectController> m_RunningCharacter;
  tw::Sequence m_Settle;
};

class ShopRouletteCharacterObjectController : public NUIBehaviour {
 public:
  enum class Flag : int32_t { OnReady = 0, Run = 1, Stop = 2, OnFly = 3 };
  enum class State : int32_t { Wait = 0, Ready = 1, Run = 2, Stop = 3, Fly = 4 };

  static constexpr const char* kPrefabName = "shoproulette/prefab/roulettechara";
  static constexpr float kDecRate = 0.995f;
  static constexpr float kAecDeg = 45.0f;
  static constexpr float kDecDeg = -3.0f;
  static constexpr int kFlySortingOrder = 10;
  static constexpr float kFlySeconds = 0.7f;
  static constexpr float kFlyScale = 1.5f;
  static constexpr float kFlySpinDegrees = 40.0f;

  // `parent` is the wheel controller.
  ShopRouletteCharacterObjectController(IBehaviour* parent, eng::Transform* transform);

  // Loads the runner; once there, it stands at world (x, y), its z kept.
  void Setup(float x, float y);
  void OnUpdateState() override;
  void OnKill() override;

  bool IsReady() { return state().IsState(static_cast<int>(State::Ready)); }
  void Start() { m_Flag.AddFlag(Flag::Run); }
  void Stop() { m_Flag.AddFlag(Flag::Stop); }
  void Fly() { m_Flag.AddFlag(Flag::OnFly); }

  // The signed angle between straight down and (x, y): positive on the left half, negative on the right.
  static float SignedAngleFromBottom(float x, float y);

  float speed() const { return m_Speed; }
  const Korvet::nsFlag<Flag>& flag() const { return m_Flag; }
  ShopRouletteCharacterObject* characterObject() const {
    return m_RouletteCharacterPrefab ? m_RouletteCharacterPrefab->entity() : nullptr;
  }

 private:
  void UpdateRun(SubState& state);
  void UpdateMove();
  void StartFly();

  NodeRef<ShopRouletteObjectController> m_Master;
  Korvet::nsFlag<Flag> m_Flag;
  std::unique_ptr<ManagedPrefab<ShopRouletteCharacterObject>> m_RouletteCharacterPrefab;
  float m_Speed = 0;
  tw::Sequence m_FlyTween;
};

// Turns a transform about the world origin by `degrees` (its world x and y rotate, z stays) and about its own
// z axis by the same angle.
void RotateAboutOrigin(eng::Transform& transform, float degrees);

}  // namespace Vantor
