/*
 * Stores disposables under string keys in a small vector searched in order, and disposes them with
 * exceptions logged rather than passed on.
 */
#include "core/tree/KeyedDisposables.h"

#include <exception>
#include <stdexcept>

#include "core/korvet/Debug.h"

namespace Vantor {

KeyedDisposables::Holder* KeyedDisposables::Find(std::string_view key) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return v.get();
  return nullptr;
}

std::unique_ptr<KeyedDisposables::Holder> KeyedDisposables::Take(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first != key) continue;
    // Moved out before the erase, so the holder reaches the caller undisposed. Put accepts
    // duplicate keys: with "a" stored twice, the first Take returns the older value and the next
    // one the newer.
    std::unique_ptr<Holder> taken = std::move(it->second);
    entries_.erase(it);
    return taken;
  }
  return nullptr;
}

void KeyedDisposables::DisposeLogged(Holder& holder) {
  try {
    holder.Dispose();
  } catch (const std::exception& ex) {
    Debug::LogException(ex);
  } catch (...) {
    Debug::LogException(std::runtime_error("unknown exception in a disposal"));
  }
}

void KeyedDisposables::DisposeAll(std::unique_ptr<KeyedDisposables>& slot) {
  if (!slot || slot->empty()) return;
  // Taken out first: a disposal may add to or clear the node's map again.
  std::unique_ptr<KeyedDisposables> taken = std::move(slot);
  for (auto& [key, value] : taken->entries_) DisposeLogged(*value);
}

}  // namespace Vantor
