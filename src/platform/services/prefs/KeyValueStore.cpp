/*
 * Works on a map in memory: the constructor fills values_ from the rows of the database, and Save
 * turns the whole map back into rows and hands them to WriteAll. The destructor does not save, so
 * a change made after the last Save is lost when the store goes.
 */
#include "platform/services/prefs/KeyValueStore.h"

#include <filesystem>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/prefs/Database.h"
#include "platform/services/prefs/PrefsService.h"

namespace plat::prefs {

using detail::Kind;
using detail::Row;

// Three bytes form 24 bits, cut into four indexes of 6 bits; a short last group is filled up with
// '='. The single byte 77 gives n = 77 << 16, indexes 19 and 16, and so "TQ==".
std::string Base64Encode(const std::vector<std::uint8_t>& data) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < data.size(); i += 3) {
    std::uint32_t n = static_cast<std::uint32_t>(data[i]) << 16;
    if (i + 1 < data.size()) n |= static_cast<std::uint32_t>(data[i + 1]) << 8;
    if (i + 2 < data.size()) n |= data[i + 2];
    out += table[(n >> 18) & 63];
    out += table[(n >> 12) & 63];
    out += i + 1 < data.size() ? table[(n >> 6) & 63] : '=';
    out += i + 2 < data.size() ? table[n & 63] : '=';
  }
  return out;
}

// "TQ==" gives 19, 16, 0, 0 with pad 2, so n >> 16 is 77 and the other two bytes are not added.
// Empty text gives an empty vector, not null; spaces and line breaks are refused.
std::unique_ptr<std::vector<std::uint8_t>> Base64Decode(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (text.size() % 4 != 0) return nullptr;
  auto out = std::make_unique<std::vector<std::uint8_t>>();
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      // Only '=' may follow '=': "TQ=A" is refused.
      if (pad) return nullptr;
      v[k] = value(c);
      if (v[k] < 0) return nullptr;
    }
    std::uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out->push_back(static_cast<std::uint8_t>(n >> 16));
    if (pad < 2) out->push_back(static_cast<std::uint8_t>(n >> 8));
    if (pad < 1) out->push_back(static_cast<std::uint8_t>(n));
  }
  return out;
}

KeyValueStore::KeyValueStore(std::filesystem::path file)
    : file_(std::move(file)), db_(std::make_unique<detail::Database>(file_)) {
  for (Row& r : db_->ReadAll()) {
    // Save widens int32 to int64 and float to double, so narrowing here gives its values back
    // unchanged.
    switch (r.kind) {
      case Kind::Int: values_[r.key] = static_cast<std::int32_t>(r.i); break;
      case Kind::Float: values_[r.key] = static_cast<float>(r.f); break;
      case Kind::String: values_[r.key] = std::string(r.blob.begin(), r.blob.end()); break;
      case Kind::Sealed: break;
    }
  }
}

// Defined here, where Database is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
KeyValueStore::~KeyValueStore() = default;

KeyValueStore& KeyValueStore::Default() { return eng::Engine::Current().Service<PrefsService>().store(); }

bool KeyValueStore::Save() {
  std::vector<Row> rows;
  rows.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    Row r;
    r.key = key;
    if (auto* i = std::get_if<std::int32_t>(&value)) {
      r.kind = Kind::Int;
      r.i = *i;
    } else if (auto* f = std::get_if<float>(&value)) {
      r.kind = Kind::Float;
      r.f = *f;
    } else {
      const std::string& s = std::get<std::string>(value);
      r.kind = Kind::String;
      r.blob.assign(s.begin(), s.end());
    }
    rows.push_back(std::move(r));
  }
  if (db_->WriteAll(rows)) return true;
  // Said once while the saves keep failing: the file keeps its last saved state.
  if (db_->FirstFailure())
    eng::Log::Warning("Store could not be saved: " + file_.filename().string() + " (" + db_->error() + ")");
  return false;
}

}  // namespace plat::prefs
