/*
 * Reads asset lists strictly and writes them back. Bytes pass through Inflate, the text through
 * ParseObject, and the field readers then take one key at a time from the result. They share Find,
 * which separates a missing key from a present one, and Fail, which throws with the key's name.
 * Writing runs from DumpList to Deflate.
 */
#include "assets/AssetListFormat.h"

#include <limits>
#include <string>
#include <utility>

#include "core/korvet/InflateLimits.h"
#include "core/korvet/nsGZipUtility.h"

namespace Vantor::AssetListFormat {

namespace {

[[noreturn]] void Fail(std::string_view key, const char* what) {
  throw AssetListFormatError("asset list: \"" + std::string(key) + "\" " + what);
}

// Null means only that the key is missing. A key holding a JSON null gives a pointer, so it fails
// the caller's kind check instead of taking the fallback.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// The parser stores non-negative whole numbers as unsigned, hence the first branch. It compares
// before narrowing, so 2147483648 read as Int32 fails rather than turning negative, and it can
// skip min because the callers pass 0 or less. A value such as 1.0 is stored as a float and
// rejected.
int64_t Integer(const nlohmann::json& v, std::string_view key, int64_t min, int64_t max) {
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(max)) Fail(key, "is out of range");
    return static_cast<int64_t>(u);
  }
  if (!v.is_number_integer()) Fail(key, "is not an integer");
  const int64_t i = v.get<int64_t>();
  if (i < min || i > max) Fail(key, "is out of range");
  return i;
}

}  // namespace

std::string Inflate(std::span<const uint8_t> bytes) {
  if (!Korvet::nsGZipUtility::isGZIP(bytes)) throw AssetListFormatError("asset list: not a gzip stream");
  try {
    return Korvet::nsGZipUtility::DeComporessGZIP(
        bytes, static_cast<size_t>(Korvet::InflateLimits::Current().AssetListMaxBytes));
  } catch (const Korvet::nsGZipUtility::Error& e) {
    // Rethrown as the list's own error type, so a caller needs one handler for bad gzip, bad JSON
    // and bad values.
    throw AssetListFormatError(std::string("asset list: ") + e.what());
  }
}

std::vector<uint8_t> Deflate(std::string_view json) { return Korvet::nsGZipUtility::ComporessGZIP(json); }

nlohmann::json ParseObject(std::string_view json) {
  nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded()) throw AssetListFormatError("asset list: malformed JSON");
  if (!root.is_object()) throw AssetListFormatError("asset list: the top level is no object");
  return root;
}

uint32_t UInt32(const nlohmann::json& object, std::string_view key, uint32_t fallback) {
  const nlohmann::json* v = Find(object, key);
  if (!v) return fallback;
  return static_cast<uint32_t>(Integer(*v, key, 0, std::numeric_limits<uint32_t>::max()));
}

int32_t Int32(const nlohmann::json& object, std::string_view key, int32_t fallback) {
  const nlohmann::json* v = Find(object, key);
  if (!v) return fallback;
  return static_cast<int32_t>(
      Integer(*v, key, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t Int64(const nlohmann::json& object, std::string_view key, int64_t fallback) {
  const nlohmann::json* v = Find(object, key);
  if (!v) return fallback;
  return Integer(*v, key, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

std::string String(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* v = Find(object, key);
  if (!v) return {};
  if (!v->is_string()) Fail(key, "is not a string");
  return v->get<std::string>();
}

std::vector<std::string> Strings(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* v = Find(object, key);
  if (!v) return {};
  if (!v->is_array()) Fail(key, "is not an array");
  std::vector<std::string> out;
  out.reserve(v->size());
  for (const nlohmann::json& item : *v) {
    if (!item.is_string()) Fail(key, "holds a value that is not a string");
    out.push_back(item.get<std::string>());
  }
  return out;
}

// The result refers into `object`, which must outlive it; a missing key gives the shared static
// array.
const nlohmann::json& Objects(const nlohmann::json& object, std::string_view key) {
  static const nlohmann::json empty = nlohmann::json::array();
  const nlohmann::json* v = Find(object, key);
  if (!v) return empty;
  if (!v->is_array()) Fail(key, "is not an array");
  for (const nlohmann::json& item : *v)
    if (!item.is_object()) Fail(key, "holds a value that is not an object");
  return *v;
}

std::string DumpList(uint32_t buildId, nlohmann::ordered_json bundles) {
  nlohmann::ordered_json root;
  root["buildId"] = buildId;
  root["bundles"] = std::move(bundles);
  // -1 puts all on one line and false keeps non-ASCII characters unescaped. The default strict
  // handler would throw on invalid UTF-8.
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Vantor::AssetListFormat
