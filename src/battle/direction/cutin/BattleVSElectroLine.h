/*
 * Declares a component that keeps its settings in public fields and its working state in private
 * members: three point lists, a vertex count, a noise time and references to two effects. Outside
 * code can read the lists and effects through accessors but cannot replace them. The start and
 * frame hooks are the engine's entry points, and private helpers lay points, spawn an effect or
 * show a list.
 */
#pragma once
// A jittering lightning line between two points, laid as evenly spaced points from the start along the
// component's forward axis; decoration only.

#include <vector>

#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

class BattleVSElectroLine : public eng::ComponentT<BattleVSElectroLine, eng::Behaviour> {
 public:
  // Has to be spelled out, since the copy constructor declared below suppresses the implicit
  // default one. It suppresses the implicit move constructor too, so constructing from a temporary
  // copies.
  BattleVSElectroLine() = default;
  BattleVSElectroLine(const BattleVSElectroLine& other);

  eng::Ref<eng::anim::LineRenderer> LineRender;
  bool RayCast = false;
  float Length = 300;
  eng::Ref<eng::Transform> StartObject;
  eng::Ref<eng::Transform> EndObject;
  eng::Vector3 EndPosition;
  eng::Vector3 StartPosition;
  float DistancePerSegment = 0.5f;
  float Noise = 0.5f;
  float NoiseInterval = 0.05f;
  bool Blending = true;
  bool FixRotation = false;
  bool Normal = false;
  bool ParentFXstart = true;
  bool ParentFXend = true;
  eng::Ref<eng::SceneObject> FXStart;
  eng::Ref<eng::SceneObject> FXEnd;
  bool KeepConnect = false;

  int vertexCount() const { return m_VertexCount; }
  // The three list accessors return references to the live vectors, not snapshots; copy a list to
  // keep it beyond the component's life.
  const std::vector<eng::Vector3>& basePoints() const { return m_Base; }
  const std::vector<eng::Vector3>& targetPoints() const { return m_Target; }
  const std::vector<eng::Vector3>& currentPoints() const { return m_Current; }
  eng::SceneObject* startEffect() const { return m_StartFx.get(); }
  eng::SceneObject* endEffect() const { return m_EndFx.get(); }

 protected:
  void OnStart() override;
  void OnFrameUpdate() override;

 private:
  void LayBasePoints();
  eng::SceneObject* SpawnEffect(const eng::SceneObject& fx, eng::Vector3 at, bool parented);
  void Show(const std::vector<eng::Vector3>& points);

  std::vector<eng::Vector3> m_Base;
  std::vector<eng::Vector3> m_Target;
  std::vector<eng::Vector3> m_Current;
  int m_VertexCount = 0;
  float m_LastNoiseTime = 0;
  eng::Ref<eng::SceneObject> m_StartFx;
  eng::Ref<eng::SceneObject> m_EndFx;
};

}  // namespace Vantor
