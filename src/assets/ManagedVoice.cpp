/*
 * Holds one counted reference to a sound resource and reports when it has loaded. LoadAsync drops
 * any earlier sheet, takes the reference, and either fires the listeners at once or subscribes to
 * the resource. Release undoes all of that, and the destructor runs it. Playback goes by the held
 * resource's name.
 */
#include "assets/ManagedVoice.h"

#include <utility>

#include "assets/SoundManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/tree/IManagedResourceUser.h"

namespace Vantor {

namespace {

SoundManager* CoreSound() { return Core::IsEnable() && Core::vm() ? Core::vm()->soundManager.get() : nullptr; }

}  // namespace

ManagedVoice::ManagedVoice() : soundManager(CoreSound()) {}

ManagedVoice::ManagedVoice(SoundManager* soundManager) : soundManager(soundManager) {}

ManagedVoice::~ManagedVoice() { Release(); }

void ManagedVoice::FireOnLoad() {
  // Runs over a copy, because a listener may call Release or add another listener, which would
  // change m_OnLoad during the loop.
  std::vector<std::function<void()>> listeners = m_OnLoad;
  for (auto& fn : listeners)
    if (fn) fn();
}

void ManagedVoice::LoadAsync(IManagedResourceUser& user, const std::string& cueSheet, const std::string& acbFile,
                             std::function<void()> onLoad) {
  if (m_Resource && m_Resource->name() == cueSheet) {
    if (onLoad && m_Resource->IsLoadingDone()) onLoad();
    return;
  }
  // Also empties m_OnLoad, so the new callback has to be added after this call.
  Release();
  cueSheet_ = cueSheet;
  acbFile_ = acbFile;
  SoundManager* sound = soundManager.get();
  m_Resource = sound ? sound->LoadAsync(cueSheet, acbFile) : nullptr;
  if (!m_Resource) return;
  m_Resource->setReference(m_Resource->reference() + 1);
  if (onLoad) m_OnLoad.push_back(std::move(onLoad));
  if (m_Resource->IsLoadingDone()) {
    FireOnLoad();
  } else {
    std::weak_ptr<const void> life = lifetime();
    SoundResource* mine = m_Resource.get();
    // The resource can outlive this handle or be replaced in it, so the callback tests the
    // lifetime token before it touches any member, then that the same resource is still held.
    m_Listening = m_Resource->AddOnLoad([this, life, mine](IResource&) {
      if (life.expired() || m_Resource.get() != mine) return;
      mine->RemoveOnLoad(std::exchange(m_Listening, 0));
      FireOnLoad();
    });
  }
  this->user = &user;
  user.Add(*this);
}

void ManagedVoice::Release() {
  if (user) {
    // Cleared before Remove, so a nested Release does not go to the owner again.
    IManagedResourceUser* owner = std::exchange(user, nullptr);
    owner->Remove(*this);
  }
  // Moving the pointer out empties m_Resource, so the reference is given back once however often
  // Release runs.
  if (std::shared_ptr<SoundResource> resource = std::move(m_Resource)) {
    if (m_Listening) resource->RemoveOnLoad(std::exchange(m_Listening, 0));
    resource->setReference(resource->reference() - 1);
    SoundManager* sound = soundManager.get();
    if (resource->reference() <= 0 && sound) sound->Unload(resource);
  }
  m_Listening = 0;
  m_OnLoad.clear();
  cueSheet_.clear();
  acbFile_.clear();
}

void ManagedVoice::Play(const std::string& cue) {
  if (!m_Resource) return;
  if (SoundManager* sound = soundManager.get()) sound->PlayVoice(m_Resource->name(), cue, true);
}

std::shared_ptr<SoundPlayBack> ManagedVoice::PlayEx(const std::string& cue) {
  if (!m_Resource) return nullptr;
  SoundManager* sound = soundManager.get();
  return sound ? sound->ExPlayVoice(m_Resource->name(), cue) : nullptr;
}

}  // namespace Vantor
