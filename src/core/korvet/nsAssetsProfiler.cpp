/*
 * Records which assets the engine holds at one moment, then answers from that record alone. The
 * constructor notes the time and fills dict, keyed by the kind's integer value; ToStringSimple and
 * Diff walk the kinds through ListOf without asking the engine again. A later AddAssetParams call
 * refreshes one kind but leaves realtimeSinceStartup as it was.
 */
#include "core/korvet/nsAssetsProfiler.h"

#include "core/korvet/LoadedObjectRegistry.h"
#include "core/korvet/ext/nsUtility.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"

namespace Korvet {

nsAssetsProfiler::nsAssetsProfiler() {
  // Without a current engine the clock is not asked and the time is recorded as 0.
  realtimeSinceStartup = eng::Engine::HasCurrent() ? eng::Time::realtimeSinceStartup() : 0.0f;
  for (int32_t kind = 0; kind < kKindCount; ++kind) AddAssetParams(static_cast<AssetType>(kind));
}

void nsAssetsProfiler::AddAssetParams(AssetType _type) {
  std::vector<AssetParam>& list = dict[static_cast<int32_t>(_type)];
  list.clear();
  for (LoadedObjectInfo& o : FindLoadedObjects(static_cast<int32_t>(_type)))
    list.push_back({_type, std::move(o.name), o.hash, o.size});
}

const std::vector<nsAssetsProfiler::AssetParam>& nsAssetsProfiler::ListOf(int32_t kind) const {
  // The method returns a reference, so a kind without an entry needs an empty list that outlives
  // the call.
  static const std::vector<AssetParam> kNone;
  auto it = dict.find(kind);
  return it == dict.end() ? kNone : it->second;
}

std::string nsAssetsProfiler::ToStringSimple() const {
  std::string text = Format("{0:F2}", realtimeSinceStartup);
  for (int32_t kind = 0; kind < kKindCount; ++kind) {
    const std::vector<AssetParam>& list = ListOf(kind);
    int64_t bytes = 0;
    for (const AssetParam& p : list) bytes += p.size;
    text += Format("{0}: Num:{1} Size:{2:F1}\n", static_cast<AssetType>(kind), static_cast<int32_t>(list.size()),
                   nsUtility::ByteToMB(bytes));
  }
  return text;
}

std::vector<nsAssetsProfiler::AssetParam> nsAssetsProfiler::Diff(const nsAssetsProfiler& _diff) const {
  std::vector<AssetParam> out;
  for (int32_t kind = 0; kind < kKindCount; ++kind) {
    // The other snapshot goes in first, so the returned entries, names included, are copies of its
    // own.
    std::vector<AssetParam> part = GetDiff(_diff.ListOf(kind), ListOf(kind));
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

std::vector<nsAssetsProfiler::AssetParam> nsAssetsProfiler::GetDiff(const std::vector<AssetParam>& _r,
                                                                    const std::vector<AssetParam>& _l) {
  std::vector<AssetParam> out;
  for (const AssetParam& r : _r)
    for (const AssetParam& l : _l)
      if (r.hash == l.hash && r.size == l.size) out.push_back(r);
  return out;
}

}  // namespace Korvet
