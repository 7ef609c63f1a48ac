/*
 * Implements header lookup without regard to case and the three builders of multipart sections.
 * Set and Find both compare names through EqualsIgnoreCase, so they agree on what counts as the
 * same header.
 */
#include "platform/services/web/WebTypes.h"

#include <cctype>

namespace plat::web {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: std::tolower is undefined for a negative char, which bytes above 127 can be.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

void Headers::Set(std::string name, std::string value) {
  // Replaces the first match only; further entries of that name appended by Add stay.
  for (Pair& p : items_) {
    if (EqualsIgnoreCase(p.first, name)) {
      p.second = std::move(value);
      return;
    }
  }
  items_.emplace_back(std::move(name), std::move(value));
}

// The pointer refers into items_, so a later Set, Add or Clear may invalidate it.
const std::string* Headers::Find(std::string_view name) const {
  for (const Pair& p : items_)
    if (EqualsIgnoreCase(p.first, name)) return &p.second;
  return nullptr;
}

MultipartSection MultipartSection::Text(std::string name, std::string_view value) {
  MultipartSection s;
  s.kind = Kind::Text;
  s.name = std::move(name);
  s.data.assign(value.begin(), value.end());
  return s;
}

MultipartSection MultipartSection::Data(std::string name, Bytes data) {
  MultipartSection s;
  s.kind = Kind::Data;
  s.name = std::move(name);
  s.data = std::move(data);
  return s;
}

MultipartSection MultipartSection::File(std::string name, Bytes data, std::string fileName, std::string contentType) {
  MultipartSection s;
  s.kind = Kind::File;
  s.name = std::move(name);
  s.data = std::move(data);
  s.fileName = std::move(fileName);
  s.contentType = std::move(contentType);
  return s;
}

}  // namespace plat::web
