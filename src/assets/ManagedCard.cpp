/*
 * Loads a card face through the pool, or builds a bare one when there is no pool. LoadAsync swaps
 * the held resource and then reaches Deliver, either at once or from the resource's loaded
 * callback; Deliver makes the face in OnLoad and afterwards runs the waiting callbacks. Release
 * and a change of card both go through Drop, which settles the face while this handle is still
 * counted and only then lets the resource go.
 */
#include "assets/ManagedCard.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "assets/ManagedMaterial.h"
#include "assets/ManagedPrefab.h"
#include "cards/CardPoolManager.h"
#include "cards/CardView.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/tree/IManagedResourceUser.h"
#include "data/master/ICard.h"
#include "platform/engine/assets/Placement.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Image.h"

namespace Vantor {

namespace {
// Looked up once, when a handle is built. A disabled core and a missing VM both give null, which
// sends LoadAsync down the bare-face path.
CardPoolManager* CorePool() {
  if (!Core::IsEnable()) return nullptr;
  VM* vm = Core::vm();
  return vm ? vm->cardPoolManager.get() : nullptr;
}
}  // namespace

ManagedCard::ManagedCard() : poolManager(CorePool()) {}

ManagedCard::ManagedCard(IBehaviour* parent, bool, eng::Transform* overwriteTrans)
    : poolManager(CorePool()), m_Behaviour(parent), m_OverwriteTrans(overwriteTrans) {}

// The face is destroyed here and never parked, unlike in Release.
ManagedCard::~ManagedCard() {
  // The owner's list drops the expired entry itself.
  if (eng::SceneObject* face = m_Go.get()) eng::Destroy(*face);
  m_OnLoad.clear();
  DropResource();
}

eng::Transform* ManagedCard::Under() const {
  if (eng::Transform* t = m_OverwriteTrans.get()) return t;
  IBehaviour* parent = m_Behaviour.get();
  return parent ? parent->refTransform() : nullptr;
}

void ManagedCard::LoadAsync(IManagedResourceUser& owner, std::shared_ptr<const ICard> card, Callback onLoad) {
  CardPoolManager* pool = poolManager.get();
  if (!pool) {
    // No pool: a bare face of the card, made at once.
    if (m_Go && m_Card && card && m_Card->GetId() == card->GetId()) {
      // Same id and a living face: only the card object is exchanged, the face stays.
      m_Card = std::move(card);
      if (onLoad) onLoad();
      return;
    }
    // Release resets m_Card, so the new card is stored after it; a null card ends here as a plain
    // release.
    Release();
    m_Card = std::move(card);
    if (!m_Card) return;
    eng::SceneObject& face = eng::CreateObject("CardView", Under(), true);
    m_Go = &face;
    m_Entity = &face.AddComponent<CardView>();
    // Its mana mark, where a cost change shows on the face.
    eng::SceneObject& mana = eng::CreateObject("ManaImage", &face.transform(), true);
    m_Entity->m_manaImage = &mana.AddComponent<eng::ui::Image>();
    Register(owner);
    if (onLoad) onLoad();
    return;
  }
  std::shared_ptr<CardResource> resource = pool->LoadAsync(card);
  if (resource && resource == m_Resource) {
    m_Card = std::move(card);
    if (!m_Resource->IsLoadingDone()) return;
    try {
      OnLoad(m_Resource.get());
    } catch (const std::exception& e) {
      Debug::LogException(e);
      return;
    }
    if (onLoad) onLoad();
    return;
  }
  // SetResource may run Drop, which clears m_OnLoad and m_Card, so both are filled only
  // afterwards.
  SetResource(std::move(resource));
  m_Card = std::move(card);
  if (onLoad) m_OnLoad.push_back(std::move(onLoad));
  if (m_Resource) {
    if (m_Resource->IsLoadingDone()) {
      Deliver();
    } else {
      // The callback may outlive the handle or come after another load. `life` is tested before
      // any member is read, and `held` is only compared, never dereferenced.
      std::weak_ptr<const void> life = lifetime();
      CardResource* held = m_Resource.get();
      m_Listener = m_Resource->AddOnLoad([this, life, held](CardResource&) {
        if (life.expired() || m_Resource.get() != held) return;
        m_Resource->RemoveOnLoad(std::exchange(m_Listener, 0));
        Deliver();
      });
    }
  }
  Register(owner);
}

void ManagedCard::SetResource(std::shared_ptr<CardResource> value) {
  if (value == m_Resource) return;
  // The new one is counted before the old one goes, so a card shared by both never drops to 0.
  if (value) value->setReference(value->reference() + 1);
  std::shared_ptr<CardResource> keep = value;
  // Another card's face goes at once; it is not kept for a later load.
  if (m_Resource || m_Go) Drop(false);
  m_Resource = std::move(keep);
}

void ManagedCard::OnLoad(CardResource* resource) {
  if (!resource) throw std::invalid_argument("リソースが見つかりません");
  ManagedPrefab<CardView>* entity = resource->cardEntity();
  std::shared_ptr<eng::Prefab> prefab = entity ? entity->prefab() : nullptr;
  if (!prefab || !prefab->root()) throw std::invalid_argument("アセットの読み込みが完了していません " + resource->name());
  // A reload of the held card stops here with its face untouched; only a handle without a face
  // goes on.
  if (m_Go) return;
  eng::SceneObject* face = resource->parked.get();
  // Taken out of the resource at once, so one handle adopts the parked face and the next makes its
  // own.
  resource->parked = {};
  if (face) {
    // The face a last holder let go, placed as a fresh copy of the template would be.
    const eng::SceneObject& original = *prefab->root();
    face->transform().SetParent(Under(), false);
    eng::CopyPlacement(original.transform(), face->transform());
    face->transform().SetAsLastSibling();
    face->SetActive(original.activeSelf());
  } else {
    face = &managed_detail::InstantiateUnder(*prefab, Under(), false);
  }
  m_Go = face;
  m_Entity = face->GetComponent<CardView>();
  // A premium card's material goes on the face's illustration.
  CardView* view = m_Entity.get();
  ManagedMaterial* material = resource->materialEntity();
  if (view && material && view->m_cardImage.image()) {
    if (std::shared_ptr<eng::Material> asset = material->material()) {
      view->m_cardImage.image()->material = asset.get();
      view->m_cardImage.image()->SetMaterialDirty();
    }
  }
}

void ManagedCard::Deliver() {
  std::weak_ptr<const void> life = lifetime();
  try {
    OnLoad(m_Resource.get());
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return;
  }
  // Copied because a listener may load or release, and Drop would clear m_OnLoad under the loop.
  // The handle may also be gone after a listener, hence the test before each call.
  std::vector<Callback> listeners = m_OnLoad;
  for (auto& l : listeners) {
    if (life.expired()) return;
    l();
  }
}

void ManagedCard::Register(IManagedResourceUser& owner) {
  if (user == &owner) return;
  if (user) std::exchange(user, nullptr)->Remove(*this);
  user = &owner;
  owner.Add(*this);
}

bool ManagedCard::IsLoaded(const ICard& card) const {
  CardPoolManager* pool = poolManager.get();
  return pool && pool->IsLoaded(card);
}

bool ManagedCard::IsLoadingDone() {
  if (!poolManager) return static_cast<bool>(m_Go);
  return m_Resource && m_Resource->IsLoadingDone();
}

CardView* ManagedCard::entity() const { return m_Go ? m_Entity.get() : nullptr; }

void ManagedCard::Release() { Drop(true); }

// The count is read before DropResource lowers it, so 1 means this handle is the last. With two
// handles on a card, the first Release sees 2, destroys its own face and leaves 1; the second sees
// 1 and offers its face to Park, then the count reaches 0 and the pool unloads. A face that Park
// refuses is destroyed.
void ManagedCard::Drop(bool keepFace) {
  if (eng::SceneObject* face = m_Go.get()) {
    CardPoolManager* pool = poolManager.get();
    const bool last = m_Resource && m_Resource->reference() == 1;
    if (!(keepFace && pool && last && pool->Park(*m_Resource, *face))) eng::Destroy(*face);
  }
  m_Go = {};
  m_Entity = {};
  if (user) std::exchange(user, nullptr)->Remove(*this);
  m_OnLoad.clear();
  DropResource();
  m_Card.reset();
}

void ManagedCard::DropResource() {
  // Moved out first, so the handle already reads as empty while the pool unloads.
  std::shared_ptr<CardResource> held = std::move(m_Resource);
  m_Resource.reset();
  if (!held) return;
  if (m_Listener) held->RemoveOnLoad(std::exchange(m_Listener, 0));
  held->setReference(held->reference() - 1);
  if (held->reference() > 0) return;
  if (CardPoolManager* pool = poolManager.get()) pool->Unload(held);
}

}  // namespace Vantor
