/*
 * Works through a list in batches: OnUpdateState starts up to concurrency entries, waits for
 * IsLoadingDoneAll, then starts the next batch. The field now is the index of the next entry to
 * start. Setup has to supply the list before the first update in Loading, since an empty list
 * completes at once.
 */
#include "assets/Preloader.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "assets/ResourceManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor {

Preloader::Preloader(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}

void Preloader::Setup(std::vector<PreloadData> list, int32_t wanted) {
  works = std::move(list);
  if (wanted < 1) {
    Debug::LogWarning(Korvet::Format("[Preloader] Concurrency {0} is taken as 1", wanted));
    wanted = 1;
  }
  concurrency = wanted;
  Debug::Log(Korvet::Format("[Preloader] Begin Preload:{0}assets Concurrency:{1}", works.size(), concurrency));
}

void Preloader::Preload(const PreloadData& entry) {
  AssetType type;
  switch (entry.preloadAssetType) {
    case PreloadAssetType::Prefab: type = AssetType::Of<eng::Prefab>(); break;
    case PreloadAssetType::SettingsAsset: type = AssetType::Of<eng::Object>(); break;
    // Leaves before a handle is made, so an entry of another type adds nothing to wait for.
    default: return;
  }
  VM* owner = vm();
  auto handle = owner ? std::make_unique<ManagedResource>(owner->resources.get()) : std::make_unique<ManagedResource>();
  handle->LoadAsync(*this, entry.filePath, type, {}, AssetLoadType::Single);
  m_Handles.push_back(std::move(handle));
}

void Preloader::OnUpdateState() {
  SubState& s = state();
  if (s.IsState(static_cast<int>(State::Loading))) {
    SubState& step = s.GetChild();
    if (step.IsState(0)) {
      if (step.IsOnEnter()) {
        const int32_t count = static_cast<int32_t>(works.size());
        if (now >= count) {
          s.SetState(static_cast<int>(State::Complete), true);
          return;
        }
        // Summed in 64 bits, as now plus a large concurrency could overflow 32. With 25 entries
        // and a concurrency of 10, the batches are 0 to 9, 10 to 19 and 20 to 24; now then stands
        // at 30, and the next entry into this step completes.
        const int64_t next = static_cast<int64_t>(now) + concurrency;
        const int64_t end = std::min<int64_t>(count, next);
        for (int64_t i = now; i < end; ++i) Preload(works[static_cast<size_t>(i)]);
        Debug::Log(Korvet::Format("[Preload] {0}→{1}", now, next));
        now = static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
      }
      if (IsLoadingDoneAll()) step.SetState(1);
    } else if (step.IsState(1)) {
      // Going back to step 0 makes it be entered anew, which starts the next batch.
      step.SetState(0);
    }
    return;
  }
  if (s.IsState(static_cast<int>(State::Complete)) && s.IsOnEnter()) Debug::Log("[Preload] Done");
}

}  // namespace Vantor
