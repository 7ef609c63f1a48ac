#pragma once
// Header names and values of a library HTTP request, in the order they were added.

#include <string>
#include <utility>
#include <vector>

namespace Korvet::Network::Http {

// A table of string pairs in insertion order; adding a key already present throws std::invalid_argument.
class StringTable {
 public:
  using Entry = std::pair<std::string, std::string>;
  void Add(std::string key, std::string value);
  bool ContainsKey(const std::string& key) const;
  const std::string* Find(const std::string& key) const;
  const std::vector<Entry>& entries() const { return entries_; }
  size_t Count() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

class RequestHeader {
 public:
  static RequestHeader Create() { return {}; }
  // A name already present throws std::invalid_argument.
  void Add(std::string key, std::string value) { parameter.Add(std::move(key), std::move(value)); }
  void Add(const StringTable& dict);
  const StringTable& GetParameter() const { return parameter; }

  StringTable parameter;
};

}  // namespace Korvet::Network::Http
