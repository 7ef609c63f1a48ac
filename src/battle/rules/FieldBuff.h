#pragma once
// One buff on a unit: a looping particle effect that follows the unit, shown or hidden by its owner, and
// that fades out and ends by itself about 2 s after it is detached.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/ManagedPrefab.h"
#include "battle/direction/effects/FieldEffectParticle.h"
#include "battle/rules/FieldBuffData.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"

namespace Vantor {

class IFieldObject;

class FieldBuffBase : public NUIBehaviour {
 public:
  enum class Flag : uint32_t { None = 0, Hide = 1, Disable = 2, First = 4, CollisionCenter = 8 };
  enum class State : int32_t { Idle = 0, Term = 1 };

  using NUIBehaviour::NUIBehaviour;

  void OnUpdateState() override;
  virtual void Setup(IFieldObject* attach, int32_t uid, const FieldBuffData& data);
  virtual void Setup(IFieldObject* attach, int32_t uid, const FieldBuffData& data, eng::Camera* camera);

  void Hide(bool on) { flags.SetFlag(Flag::Hide, on); }
  // Lets the buff fade out and end; it no longer follows its unit.
  void Detach() {
    flags.AddFlag(Flag::Disable);
    attachPermanent = nullptr;
  }
  // Stops the effect and deactivates it, so that a shown buff starts it anew in its next update.
  void StopEffect();
  // The loaded effect; none before the load, after a failed one and after the end.
  FieldEffectParticle* particle() const { return m_BuffParticle ? m_BuffParticle->entity() : nullptr; }
  eng::SceneObject* effectObject() const { return m_BuffParticle ? m_BuffParticle->instance() : nullptr; }

  std::unique_ptr<ManagedPrefab<FieldEffectParticle>> m_BuffParticle;
  // The unit the buff sits on, its owner's parent; none once detached.
  IFieldObject* attachPermanent = nullptr;
  int32_t uid = 0;
  FieldBuffData data;
  eng::Ref<eng::Camera> camera;
  Korvet::MaskFlag<Flag> flags;

 protected:
  void LoadEffect(const std::string& path);

 private:
  void PlaceEffect();
};

class FieldBuffSimple : public FieldBuffBase {
 public:
  using FieldBuffBase::FieldBuffBase;

  // The effect asset of a buff type and whether it sits at the unit's collision centre; none for a type
  // without one.
  struct Asset {
    std::string_view name;
    bool atCenter = false;
  };
  static std::optional<Asset> AssetOf(FieldBuffType type);

  void Setup(IFieldObject* attach, int32_t uid, const FieldBuffData& data) override;
  void Setup(IFieldObject* attach, int32_t uid, const FieldBuffData& data, eng::Camera* camera) override;

  // The asset name under "battle/field/buff/prefabs/".
  std::string prefabPath;
};

}  // namespace Vantor
