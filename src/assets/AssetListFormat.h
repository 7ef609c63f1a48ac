#pragma once
// The shared reading rules of the two asset list files (gzip of UTF-8 JSON).

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor {

// A list file that is no gzip stream, no JSON, or holds a value of the wrong kind or range. The list being
// read is dropped whole.
class AssetListFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace AssetListFormat {

// The JSON text of a gzip list file, inflated up to the asset list bound (Korvet::InflateLimits);
// AssetListFormatError for anything else.
std::string Inflate(std::span<const uint8_t> bytes);
std::vector<uint8_t> Deflate(std::string_view json);
// The top-level object; AssetListFormatError for malformed text or another kind of value.
nlohmann::json ParseObject(std::string_view json);

// A missing key keeps `fallback`; a present one must be of the member's kind and range.
uint32_t UInt32(const nlohmann::json& object, std::string_view key, uint32_t fallback = 0);
int32_t Int32(const nlohmann::json& object, std::string_view key, int32_t fallback = 0);
int64_t Int64(const nlohmann::json& object, std::string_view key, int64_t fallback = 0);
std::string String(const nlohmann::json& object, std::string_view key);
std::vector<std::string> Strings(const nlohmann::json& object, std::string_view key);
// The array under key (empty when missing), each element an object.
const nlohmann::json& Objects(const nlohmann::json& object, std::string_view key);

// The text of a list file: {"buildId": ..., "bundles": [...]} with keys in that order. Names are bundle
// paths; bytes that are no UTF-8 are replaced rather than failing the whole list.
std::string DumpList(uint32_t buildId, nlohmann::ordered_json bundles);

}  // namespace AssetListFormat

}  // namespace Vantor
