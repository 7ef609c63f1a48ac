/*
 * Converts the bundle list between structs and JSON text, with gzip as an outer layer. Reading
 * inflates, parses the root object and pulls each field through a typed AssetListFormat reader;
 * writing runs the other way through DumpList and Deflate.
 */
#include "assets/nsAssetFileDataCollection.h"

#include <nlohmann/json.hpp>

#include "assets/AssetListFormat.h"

namespace Vantor {

nsAssetFileDataCollection nsAssetFileDataCollection::FromJson(std::string_view json) {
  namespace F = AssetListFormat;
  const nlohmann::json root = F::ParseObject(json);
  // Filled locally, so an exception from a field reader leaves the caller with no half-read list.
  nsAssetFileDataCollection out;
  out.buildId = F::UInt32(root, "buildId");
  for (const nlohmann::json& item : F::Objects(root, "bundles")) {
    nsAssetFileData d;
    d.n = F::String(item, "n");
    d.t = F::String(item, "t");
    d.i = F::UInt32(item, "i");
    d.crc = F::UInt32(item, "crc");
    d.s = F::Int64(item, "s");
    d.c = F::Int32(item, "c", nsAssetFileData::chunkDefault);
    out.bundles.push_back(std::move(d));
  }
  return out;
}

nsAssetFileDataCollection nsAssetFileDataCollection::FromGzip(std::span<const uint8_t> bytes) {
  return FromJson(AssetListFormat::Inflate(bytes));
}

std::string nsAssetFileDataCollection::ToJson() const {
  // ordered_json keeps insertion order, where plain json would sort the keys, so the assignments
  // below fix the order within an entry.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const nsAssetFileData& d : bundles) {
    nlohmann::ordered_json item;
    item["n"] = d.n;
    item["t"] = d.t;
    item["i"] = d.i;
    item["crc"] = d.crc;
    item["s"] = d.s;
    item["c"] = d.c;
    list.push_back(std::move(item));
  }
  return AssetListFormat::DumpList(buildId, std::move(list));
}

std::vector<uint8_t> nsAssetFileDataCollection::ToGzip() const { return AssetListFormat::Deflate(ToJson()); }

}  // namespace Vantor
