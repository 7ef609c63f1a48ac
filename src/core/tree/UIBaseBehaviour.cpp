#include "core/tree/UIBaseBehaviour.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Vantor {

UIBaseBehaviour::~UIBaseBehaviour() {
  // Freed without its destroy callback (a component that never woke): nothing may point at it.
  TearDown();
}

void UIBaseBehaviour::TearDown() {
  if (destroyed()) return;
  MarkTearingDown();
  struct Finish {
    UIBaseBehaviour& node;
    ~Finish() { node.MarkDestroyed(); }
  } finish{*this};
  IBehaviourExtension::ExecBehaviourDestroy(*this);
  Detach();
  OnBehaviourDestroy();
}

void UIBaseBehaviour::OnDestroyed() { TearDown(); }

void UIBaseBehaviour::Attach(IBehaviour* parent) {
  if (this->parent()) Detach();
  IBehaviourExtension::_Attach(*this, parent);
}

std::string UIBaseBehaviour::name() const { return sceneObject().name(); }

bool UIBaseBehaviour::IsActive() const { return sceneObject().activeSelf(); }

eng::Transform* UIBaseBehaviour::refTransform() const { return &eng::Component::transform(); }

eng::RectTransform* UIBaseBehaviour::rectTransform() const { return sceneObject().rectTransform(); }

void UIBaseBehaviour::OnBehaviourDestroy() {
  DisposeAll();
  RemoveAll();
}

void UIBaseBehaviour::Kill() {
  IBehaviourExtension::ExecBehaviourKill(*this);
  OnKill();
  set_killed(true);
  if (!parent()) ExecKill();
}

void UIBaseBehaviour::ExecKill() {
  if (!IsAlive() || destroyed() || destroyPending() || sceneObject().destroyPending()) return;
  eng::Destroy(sceneObject());
}

}  // namespace Vantor
