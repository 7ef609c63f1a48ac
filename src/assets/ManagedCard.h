#pragma once
// A handle on a card face: it takes the card's shared resource from the card pool, counts itself in it,
// instantiates the card template under a transform once loaded, and gives all back on release.

#include <functional>
#include <memory>
#include <vector>

#include "core/tree/IManagedResource.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Ref.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace Vantor {

class CardPoolManager;
class CardResource;
class CardView;
class ICard;
class IManagedResourceUser;

class ManagedCard : public IManagedResource {
 public:
  using Callback = std::function<void()>;

  // The card pool of the core's VM. Without one (a view shown without the VM's managers) a load makes a
  // bare card face at once.
  ManagedCard();
  // `dummy` is not used.
  ManagedCard(IBehaviour* parent, bool dummy, eng::Transform* overwriteTrans);
  ManagedCard(const ManagedCard&) = delete;
  ManagedCard& operator=(const ManagedCard&) = delete;
  ~ManagedCard() override;

  // The same card's resource again: once loaded, `onLoad` at once (after making a face if there is none);
  // still loading, nothing. Another card: the old resource and face go, the new one is taken.
  void LoadAsync(IManagedResourceUser& user, std::shared_ptr<const ICard> card, Callback onLoad);
  // The pool has the card loaded or loading.
  bool IsLoaded(const ICard& card) const;
  bool IsLoadingDone() override;
  // Gives all back; the face of the card's last holder waits hidden in the pool for the next load of it.
  void Release() override;

  // None while there is no face.
  CardView* entity() const;
  eng::SceneObject* go() const { return m_Go.get(); }
  const std::shared_ptr<CardResource>& resource() const { return m_Resource; }
  const std::shared_ptr<const ICard>& card() const { return m_Card; }
  IBehaviour* behaviour() const { return m_Behaviour.get(); }
  eng::Transform* overwriteTrans() const { return m_OverwriteTrans.get(); }

  NodeRef<CardPoolManager> poolManager;
  IManagedResourceUser* user = nullptr;

 private:
  void SetResource(std::shared_ptr<CardResource> value);
  // Release; `keepFace` lets the pool keep the face of a last holder.
  void Drop(bool keepFace);
  // Makes the face from the resource's template; throws the argument errors.
  void OnLoad(CardResource* resource);
  // OnLoad, then the handle's event; a throw is logged and the event not fired.
  void Deliver();
  void Register(IManagedResourceUser& owner);
  void DropResource();
  eng::Transform* Under() const;

  NodeRef<IBehaviour> m_Behaviour;
  eng::Ref<eng::Transform> m_OverwriteTrans;
  eng::Ref<eng::SceneObject> m_Go;
  eng::Ref<CardView> m_Entity;
  std::shared_ptr<CardResource> m_Resource;
  std::shared_ptr<const ICard> m_Card;
  std::vector<Callback> m_OnLoad;
  int m_Listener = 0;
};

}  // namespace Vantor
