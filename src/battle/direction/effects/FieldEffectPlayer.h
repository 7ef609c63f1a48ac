#pragma once
// One-shot field effects: a player node loads an effect asset under its transform, places it, waits its
// delay, plays it and kills itself (releasing the instance) once the effect is done. The move player also
// moves the effect to a target. Whoever wants an effect creates a player, sets it up and forgets it.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "battle/direction/effects/FieldEffectPlayParameter.h"
#include "battle/direction/effects/IFieldEffect.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class FieldEffectPlayer : public NUIBehaviour {
 public:
  enum class State : int32_t { Pre = 0, Play = 1 };
  enum class Flag : uint32_t { None = 0, OnSetup = 1 };

  // Effects are placed under `transform`.
  FieldEffectPlayer(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  // Loads the asset at `path` (a full asset path). With useOriginalPosition the instance keeps the asset's
  // own transform. A load that gives no asset ends the player with an error line naming the path.
  void Setup(const std::string& path, const FieldEffectPlayParameter& param);

  void OnUpdateState() override;
  void OnKill() override;

  // The loaded instance; none before the load and after the end.
  eng::SceneObject* instance() const { return m_Prefab ? m_Prefab->entity() : nullptr; }
  // The effect component taken when playing starts.
  IFieldEffect* fieldEffect() const;

  FieldEffectPlayParameter param;
  Korvet::MaskFlag<Flag> flags;

 protected:
  void Load(const std::string& path, bool keepOwnTransform);
  virtual float Delay() const { return param.delay; }
  virtual void Place(eng::SceneObject& effect);
  // After the effect has started playing.
  virtual void OnPlay(eng::SceneObject& /*effect*/) {}
  virtual bool IsEnd(IFieldEffect& effect) { return effect.Done(); }

 private:
  void OnLoaded(const std::string& path);
  void EndWithoutAsset(const std::string& path);

  std::unique_ptr<ManagedPrefab<>> m_Prefab;
  eng::Ref<eng::Component> m_FieldEffect;
};

class FieldMoveEffectPlayer : public FieldEffectPlayer {
 public:
  using FieldEffectPlayer::FieldEffectPlayer;

  void Setup(const std::string& path, const FieldMoveEffectPlayParameter& param);
  void OnKill() override;

  FieldMoveEffectPlayParameter moveParam;
  tw::Sequence sequence;

 protected:
  float Delay() const override { return moveParam.delay; }
  void Place(eng::SceneObject& effect) override;
  void OnPlay(eng::SceneObject& effect) override;
  bool IsEnd(IFieldEffect& effect) override;
};

}  // namespace Vantor
