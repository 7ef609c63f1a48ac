#pragma once
// Checked reads of the tutorial's data: members of JSON objects and fields of comma-cut lines. A missing or
// mistyped value is a std::invalid_argument naming it, so one broken command or file fails on its own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor::TutorialDataReader {

int32_t Int(const nlohmann::json& object, std::string_view key);
bool Bool(const nlohmann::json& object, std::string_view key);
std::string String(const nlohmann::json& object, std::string_view key);
// Absent or null: none; present with another type: an error.
std::optional<int32_t> OptInt(const nlohmann::json& object, std::string_view key);
std::optional<bool> OptBool(const nlohmann::json& object, std::string_view key);
std::optional<std::string> OptString(const nlohmann::json& object, std::string_view key);

// The compact JSON text; a byte that is not UTF-8 in a string (from a file or a peer) becomes U+FFFD instead
// of failing the write.
inline std::string JsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Cuts at every occurrence of `separator`; an empty text gives one empty piece, a trailing separator an
// empty last piece.
std::vector<std::string> Split(std::string_view text, char separator);
// Without leading and trailing white space.
std::string Trim(std::string_view text);
// Field `index` of a cut line, trimmed; an error when the line has no such field.
std::string TextField(const std::vector<std::string>& fields, size_t index);
// Field `index` as a decimal 32-bit integer (white space around it allowed).
int32_t IntField(const std::vector<std::string>& fields, size_t index);
// A whole text as a decimal 32-bit integer (white space around it allowed); none otherwise.
std::optional<int32_t> ParseInt(std::string_view text);

}  // namespace Vantor::TutorialDataReader
