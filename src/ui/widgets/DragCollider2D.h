#pragma once
// A circular trigger sensor of the 2D physics that reports the objects entering and leaving it.

#include <functional>

#include "data/master/MRange.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace Vantor {

// Publishes the 2D trigger notices of its object's colliders as streams.
class ObservableTrigger2D : public eng::ComponentT<ObservableTrigger2D, eng::Behaviour>,
                            public eng::physics::TriggerHandler2D {
 public:
  rx::Observable<eng::physics::Collider2D*> OnTriggerEnter2DAsObservable() { return enter_->AsObservable(); }
  rx::Observable<eng::physics::Collider2D*> OnTriggerExit2DAsObservable() { return exit_->AsObservable(); }

  void OnTriggerEnter2D(eng::physics::Collider2D& other) override { enter_->OnNext(&other); }
  void OnTriggerExit2D(eng::physics::Collider2D& other) override { exit_->OnNext(&other); }

 private:
  eng::Transient<rx::Subject<eng::physics::Collider2D*>> enter_;
  eng::Transient<rx::Subject<eng::physics::Collider2D*>> exit_;
};

class DragCollider2D : public eng::ComponentT<DragCollider2D, eng::Behaviour> {
 public:
  using Callback = std::function<void(eng::SceneObject*)>;

  Callback OnEnterCallback;
  Callback OnExitCallback;

  eng::physics::CircleCollider2D* collider2D() const { return m_Collider2D.get(); }

  // A body without gravity and with its position frozen, a trigger circle of that radius, and the enter and
  // exit notices for as long as this component lives.
  void Initialize(float radius);
  void Initialize(const MasterData::MRange& mRange) { Initialize(static_cast<float>(mRange.size1)); }
  void SetEnabled(bool enabled);

 protected:
  void OnDestroyed() override;

 private:
  eng::Ref<eng::physics::CircleCollider2D> m_Collider2D;
  eng::Transient<rx::CompositeDisposable> subscriptions_;
};

}  // namespace Vantor
