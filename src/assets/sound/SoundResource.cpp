/*
 * Keeps a cached sheet's load listeners, calls them when the loaded event fires and lets go of the
 * load task on Unload.
 */
#include "assets/sound/SoundResource.h"

#include <utility>
#include <vector>

namespace Vantor {

int SoundResource::AddOnLoad(OnLoadResource listener) {
  if (!m_OnLoad || !listener) return 0;
  const int id = m_NextListener++;
  m_OnLoad->emplace(id, std::move(listener));
  return id;
}

void SoundResource::RemoveOnLoad(int id) {
  if (m_OnLoad) m_OnLoad->erase(id);
}

void SoundResource::OnLoad() {
  if (!m_OnLoad) return;
  // A listener may unsubscribe itself or others while the event runs.
  std::vector<int> ids;
  for (const auto& [id, fn] : *m_OnLoad) ids.push_back(id);
  for (int id : ids) {
    if (!m_OnLoad) return;
    auto it = m_OnLoad->find(id);
    if (it == m_OnLoad->end()) continue;
    // Copied, because the listener may erase its own map entry while it runs.
    OnLoadResource fn = it->second;
    fn(*this);
  }
}

void SoundResource::Unload() {
  if (!m_Task) return;
  // Taken out first, so a nested Unload returns at once.
  std::shared_ptr<ITask> task = std::move(m_Task);
  task->Unload();
  m_Reference = 0;
  m_OnLoad.reset();
}

}  // namespace Vantor
