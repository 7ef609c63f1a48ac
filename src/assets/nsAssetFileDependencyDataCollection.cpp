/*
 * Converts the dependency list between structs and JSON text, and wraps that text in gzip for the
 * stored form. FromGzip and ToGzip add only the compression step, so the field mapping lives in
 * FromJson and ToJson, and a new field has to be added to both.
 */
#include "assets/nsAssetFileDependencyDataCollection.h"

#include <nlohmann/json.hpp>

#include "assets/AssetListFormat.h"

namespace Vantor {

nsAssetFileDependencyDataCollection nsAssetFileDependencyDataCollection::FromJson(std::string_view json) {
  namespace F = AssetListFormat;
  const nlohmann::json root = F::ParseObject(json);
  nsAssetFileDependencyDataCollection out;
  out.buildId = F::UInt32(root, "buildId");
  for (const nlohmann::json& item : F::Objects(root, "bundles")) {
    nsAssetFileDependencyData e;
    e.a = F::String(item, "a");
    e.t = F::String(item, "t");
    e.i = F::UInt32(item, "i");
    e.dl = F::UInt32(item, "dl");
    // Not the "c" of the bundle list: here it is an unsigned content CRC, there a signed number
    // with a default.
    e.c = F::UInt32(item, "c");
    e.d = F::Strings(item, "d");
    out.bundles.push_back(std::move(e));
  }
  return out;
}

nsAssetFileDependencyDataCollection nsAssetFileDependencyDataCollection::FromGzip(std::span<const uint8_t> bytes) {
  return FromJson(AssetListFormat::Inflate(bytes));
}

std::string nsAssetFileDependencyDataCollection::ToJson() const {
  // The ordered type writes the keys in the sequence assigned below, not alphabetically.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const nsAssetFileDependencyData& e : bundles) {
    nlohmann::ordered_json item;
    item["a"] = e.a;
    item["t"] = e.t;
    item["i"] = e.i;
    item["dl"] = e.dl;
    item["c"] = e.c;
    item["d"] = e.d;
    list.push_back(std::move(item));
  }
  return AssetListFormat::DumpList(buildId, std::move(list));
}

std::vector<uint8_t> nsAssetFileDependencyDataCollection::ToGzip() const {
  return AssetListFormat::Deflate(ToJson());
}

}  // namespace Vantor
