/*
 * Turns the build's bundle lists into records and keeps one bound record per name. Generate makes
 * the records, Bind merges them list by list, and CheckUpdateRequired decides whether a later
 * entry wins. The earlier binding wins a tie, so the order of Bind calls matters.
 */
#include "assets/AssetBundleData.h"

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SafePath.h"

namespace Vantor {

std::vector<AssetBundleData> AssetBundleDataUtility::Generate(const nsAssetFileDependencyDataCollection& list) {
  std::vector<AssetBundleData> out;
  out.reserve(list.bundles.size());
  // The braces fill the struct in declaration order, so reordering the fields of AssetBundleData
  // changes what lands where.
  for (const auto& e : list.bundles) out.push_back({e.a, e.t, e.i, e.dl, e.c, e.d});
  return out;
}

bool AssetBundleDataUtility::CheckUpdateRequired(const AssetBundleData& bound, const AssetBundleData& candidate) {
  // A higher build id alone is not enough: with 5 bound, a candidate at 6 with the same file name
  // and checksums changes nothing, and one at 5 is ignored even if they differ.
  if (!(candidate.buildId > bound.buildId)) return false;
  return candidate.tiny != bound.tiny || candidate.download_crc != bound.download_crc || candidate.crc != bound.crc;
}

bool AssetBundleDataUtility::CheckUpdateRequired(const AssetBundleData& bound, const nsAssetFileData& entry) {
  if (!(entry.i > bound.buildId)) return false;
  // The entry's crc is compared with the download checksum, not with the one checked on open.
  return entry.t != bound.tiny || entry.crc != bound.download_crc;
}

bool AssetBundleDataUtility::IsSafeTiny(const std::string& tiny) { return eng::IsSafeRelativePath(tiny); }

void AssetBundleBinder::Bind(const std::vector<AssetBundleData>& data, bool local) {
  const AssetBundleFrom from = local ? AssetBundleFrom::Local : AssetBundleFrom::Remote;
  for (const auto& record : data) {
    std::string why;
    if (!eng::IsSafeRelativePath(record.tiny, &why)) {
      Debug::LogError("AssetBundleBinder: refused the file name of " + eng::Printable(record.name) + ": " + why);
      continue;
    }
    auto it = dataBase.find(record.name);
    if (it == dataBase.end())
      dataBase.emplace(record.name, AssetBundleBindData{from, record});
    else if (AssetBundleDataUtility::CheckUpdateRequired(it->second.data, record))
      it->second = AssetBundleBindData{from, record};
  }
}

const AssetBundleBindData* AssetBundleBinder::Get(const std::string& name) const {
  // The pointer leads into the map: erasing the name or clearing the binder ends it, and a later
  // Bind can change the record behind it.
  auto it = dataBase.find(name);
  return it == dataBase.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetBundleBinder::GetBindAssets() const {
  std::vector<std::string> names;
  names.reserve(dataBase.size());
  for (const auto& [name, _] : dataBase) names.push_back(name);
  return names;
}

bool AssetBundleBinder::CheckUpdateRequired(const nsAssetFileData& entry) const {
  const AssetBundleBindData* bound = Get(entry.n);
  return !bound || AssetBundleDataUtility::CheckUpdateRequired(bound->data, entry);
}

}  // namespace Vantor
