#include "core/korvet/RequestHeader.h"

#include <stdexcept>

namespace Korvet::Network::Http {

void StringTable::Add(std::string key, std::string value) {
  if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  entries_.emplace_back(std::move(key), std::move(value));
}

bool StringTable::ContainsKey(const std::string& key) const { return Find(key) != nullptr; }

const std::string* StringTable::Find(const std::string& key) const {
  for (const Entry& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

void RequestHeader::Add(const StringTable& dict) {
  for (const auto& [key, value] : dict) Add(key, value);
}

}  // namespace Korvet::Network::Http
