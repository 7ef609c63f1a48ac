/*
 * Two plain records, each with a Fields() table that pairs a text key with a member pointer, so a
 * codec can work from the table; the collection holds the single records in a list.
 */
#pragma once
// Asset build information records.

#include <optional>
#include <string>
#include <vector>

#include "core/korvet/FieldTable.h"

namespace Korvet {

struct nsBuildInfoData {
  // An empty optional means no value and differs from an empty string, also in operator==.
  std::optional<std::string> path;
  std::optional<std::string> hash;
  std::optional<std::string> assetBundleName;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<nsBuildInfoData>(Field("path", &nsBuildInfoData::path), Field("hash", &nsBuildInfoData::hash),
                                       Field("assetBundleName", &nsBuildInfoData::assetBundleName));
  }
  bool operator==(const nsBuildInfoData&) const = default;
};

// The list, an element and a field inside it can each be absent, so test each level before reading
// it.
struct nsBuildInfoDataCollection {
  // Elements are nullable as the codec's record elements are.
  std::optional<std::vector<std::optional<nsBuildInfoData>>> infos;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<nsBuildInfoDataCollection>(Field("infos", &nsBuildInfoDataCollection::infos));
  }
  bool operator==(const nsBuildInfoDataCollection&) const = default;
};

}  // namespace Korvet
