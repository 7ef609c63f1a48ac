#pragma once
// A settings asset read once and shared by threads: the override a test installed, else the asset read on
// first use under an engine (the defaults with an error line when it cannot be read). Without an engine the
// defaults serve and the asset is read later.
//
//   struct S { static constexpr std::string_view resourcePath = "Settings/S"; ... ENG_SETTINGS_FIELDS(...) };
//   S s = Korvet::SettingsCache<S>::Current("S");

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Engine.h"

namespace Korvet {

template <class T>
class SettingsCache {
 public:
  // `who` starts the error lines.
  static T Current(const char* who) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.override) return *s.override;
    if (s.loaded) return *s.loaded;
    if (!eng::Engine::HasCurrent()) return T{};
    std::shared_ptr<eng::Settings<T>> asset;
    try {
      asset = eng::Resources::Load<eng::Settings<T>>(T::resourcePath);
    } catch (const std::exception& e) {
      Debug::LogError(std::string(who) + ": " + e.what());
    }
    if (asset) {
      s.loaded = asset->value();
    } else {
      Debug::LogError(std::string(who) + ": " + std::string(T::resourcePath) + " could not be read");
      s.loaded = T{};
    }
    return *s.loaded;
  }
  static void Override(T value) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.override = std::move(value);
  }
  static void ResetOverride() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.override.reset();
  }

 private:
  struct State {
    std::mutex mutex;
    std::optional<T> loaded;
    std::optional<T> override;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace Korvet
