/*
 * Lets all faces with the same picture share one load. LoadAsync hands out a loaded, loading or
 * queued resource before it makes a new one, and a new one starts at once or waits until
 * OnUpdateState finds room. Waiting resources are held in both temporaryCache, for the order, and
 * temporaryDict, for lookup by name, and the two must change together. Released resources stay
 * loaded in the lazyGC ring until later releases push them out.
 */
#include "cards/CardPoolManager.h"

#include <algorithm>

#include "assets/PathUtility.h"
#include "cards/CardView.h"
#include "cards/ICardExtension.h"
#include "core/app/CardEnums.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/tree/IBehaviourExtension.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace Vantor {

CardLoadAsyncJob::CardLoadAsyncJob(CardPoolManager& pool, std::shared_ptr<const ICard> c)
    : parent(&pool), card(std::move(c)) {}

CardLoadAsyncJob::~CardLoadAsyncJob() = default;

void CardLoadAsyncJob::Exec() {
  CardPoolManager* pool = parent.get();
  if (!pool || !card) return;
  cardEntity = std::make_unique<ManagedPrefab<CardView>>(pool, true, nullptr);
  cardEntity->LoadAsync(*pool, cardTemplatePath, nullptr);
  // The material is loaded beside the template, and its absence is how the rest of the job knows
  // that none is needed.
  if (ICardExtension::IsActivePremiumEffect(*card)) {
    materialEntity = std::make_unique<ManagedMaterial>();
    const std::string path = usePremiumCardEffect ? PathUtility::GetPremiumCardMaterialPath(card->GetImageId())
                                                  : std::string("shaderweaver/special/common/card_special_common");
    materialEntity->LoadAsync(*pool, path, true);
  }
}

namespace {
// Its load ended without a usable asset: no asset at all, or a template without content.
bool HasFailed(ManagedResource& handle) {
  // The qualified call asks the base class whether the load itself has ended. If it has while the
  // handle's own check still says no, something arrived that cannot be used.
  return handle.IsLoadFailed() || (handle.ManagedResource::IsLoadingDone() && !handle.IsLoadingDone());
}
}  // namespace

bool CardLoadAsyncJob::IsDone() const {
  // No template handle means that Exec has not run yet or that Unload has already let it go.
  if (!cardEntity) return false;
  const bool cardEnded = cardEntity->IsLoadingDone() || HasFailed(*cardEntity);
  const bool materialEnded = !materialEntity || materialEntity->IsLoadingDone() || HasFailed(*materialEntity);
  return cardEnded && materialEnded;
}

bool CardLoadAsyncJob::HasError() const {
  return (cardEntity && HasFailed(*cardEntity)) || (materialEntity && HasFailed(*materialEntity));
}

void CardLoadAsyncJob::Unload() {
  if (cardEntity) cardEntity->Release();
  if (materialEntity) materialEntity->Release();
  cardEntity.reset();
  materialEntity.reset();
}

int CardResource::AddOnLoad(OnLoadResource listener) {
  // Ids keep counting up even after Unload clears the list, so an old id cannot remove a newer
  // listener.
  const int id = m_NextListener++;
  m_OnLoad.emplace_back(id, std::move(listener));
  return id;
}

void CardResource::RemoveOnLoad(int id) {
  std::erase_if(m_OnLoad, [id](const auto& entry) { return entry.first == id; });
}

void CardResource::OnLoad() {
  // A listener may remove itself or others; each still registered one runs once.
  const auto listeners = m_OnLoad;
  // The walk is over a copy, so a listener added during the call is not run this time.
  for (const auto& [id, listener] : listeners) {
    const bool registered =
        std::any_of(m_OnLoad.begin(), m_OnLoad.end(), [id = id](const auto& entry) { return entry.first == id; });
    if (registered && listener) listener(*this);
  }
}

void CardResource::Unload() {
  if (eng::SceneObject* face = parked.get()) eng::Destroy(*face);
  parked = {};
  if (!m_Job) return;
  // The job is moved out before it is unloaded, so a nested call finds none and returns, while the
  // local pointer keeps it alive to the end.
  std::shared_ptr<CardLoadAsyncJob> job = std::move(m_Job);
  m_Job.reset();
  job->Unload();
  m_Reference = 0;
  m_OnLoad.clear();
}

CardPoolManager::CardPoolManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

std::string CardPoolManager::ToUniquePath(const ICard& card) {
  // Built from the picture, not the card id, so cards with the same picture share a resource.
  // Picture 1203 gives "1203", or "1203M" with the premium effect.
  return std::to_string(card.GetImageId()) + (ICardExtension::IsActivePremiumEffect(card) ? "M" : "");
}

std::shared_ptr<CardResource> CardPoolManager::LoadAsync(const std::shared_ptr<const ICard>& card) {
  if (!card) return nullptr;
  const std::string name = ToUniquePath(*card);
  if (auto r = m_Cache.GetCache(name)) return r;
  if (auto r = m_Cache.GetLoadingCache(name)) return r;
  if (auto it = temporaryDict.find(name); it != temporaryDict.end()) {
    // Wanted again before its turn came, so it must not be dropped when the queue reaches it.
    it->second->suspend = false;
    return it->second;
  }
  auto resource = std::make_shared<CardResource>(name, std::make_shared<CardLoadAsyncJob>(*this, card));
  // The bound itself still passes: with a limit of 4, a load starts at a count of 4 and waits at
  // 5. OnUpdateState tests the same bound, and the two should stay alike.
  if (m_Cache.GetLoadingCount() > loadingConcurrency) {
    temporaryCache.push_back(resource);
    temporaryDict[name] = resource;
  } else {
    Start(resource);
  }
  return resource;
}

void CardPoolManager::Start(const std::shared_ptr<CardResource>& resource) {
  m_Cache.Add(resource);
  if (const auto& job = resource->job()) job->Exec();
}

bool CardPoolManager::IsLoaded(const ICard& card) const {
  const std::string name = ToUniquePath(card);
  return m_Cache.Contains(name) || m_Cache.IsLoading(name);
}

void CardPoolManager::Unload(const std::shared_ptr<CardResource>& resource) {
  if (!resource) return;
  if (auto it = temporaryDict.find(resource->name()); it != temporaryDict.end() && it->second == resource) {
    // It stays in the queue, where OnUpdateState discards it, or LoadAsync revives it first.
    resource->suspend = true;
    return;
  }
  // One place in the ring per name, or repeated releases of one card would crowd out the others.
  for (int32_t i = 0; i < lazyGC.GetEnableCount(); ++i)
    if (auto held = lazyGC.GetItem(i); held && held->name() == resource->name()) return;
  // A resource taken up again is not removed from the ring, so the count is checked here to keep
  // one that is in use from being unloaded.
  if (std::shared_ptr<CardResource> oldest = lazyGC.Next(); oldest && oldest->reference() < 1) m_Cache.Remove(oldest);
  lazyGC.Add(resource);
}

bool CardPoolManager::Park(CardResource& resource, eng::SceneObject& face) {
  if (resource.parked || !resource.IsLoadingDone() || resource.HasError() || face.destroyPending()) return false;
  eng::Transform* under = refTransform();
  if (!under || under->sceneObject().destroyPending()) return false;
  // The next holder must not set off the previous holder's press handler.
  if (auto* view = face.GetComponent<CardView>()) view->m_OnPressCard.RemoveAllListeners();
  face.SetActive(false);
  face.transform().SetParent(under, false);
  resource.parked = &face;
  return true;
}

void CardPoolManager::Flush() {
  m_Cache.Clear();
  lazyGC.Clear();
  IBehaviourExtension::KillAllChild(*this);
  RemoveAll();
  temporaryCache.clear();
  temporaryDict.clear();
  // Read after everything is dropped, so that later loads all use the new settings. Without player
  // data the earlier values stay.
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  if (vm && vm->playerLocalData && vm->playerLocalData->m_SystemConfig) {
    const auto& config = *vm->playerLocalData->m_SystemConfig;
    PathUtility::definition = config.useHD ? "hd" : "sd";
    CardLoadAsyncJob::usePremiumCardEffect = config.premiumCardEffect;
  }
}

void CardPoolManager::OnUpdateState() {
  while (m_Cache.GetLoadingCount() <= loadingConcurrency && !temporaryCache.empty()) {
    std::shared_ptr<CardResource> next = std::move(temporaryCache.front());
    temporaryCache.pop_front();
    temporaryDict.erase(next->name());
    // A suspended load leaves the queue without taking a slot, so the loop goes straight on to the
    // next one.
    if (!next->suspend) Start(next);
  }
  m_Cache.Update();
}

}  // namespace Vantor
