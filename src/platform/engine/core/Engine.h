#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace eng {

// Extension points of the frame for the layers above the engine core (called in registration order).
enum class FrameSlot { Input, FixedStepEnd /*physics*/, Tweens, Animation, Canvas, Render, Gui, EndOfFrame };

struct EngineOptions {
  Clock* clock = nullptr;  // not owned; null: the engine keeps its own SteadyClock
  float fixedStep = 0.02f;
  Vector2Int screen{720, 1280};
  uint32_t seed = 1;
  std::filesystem::path dataDir;     // persistentDataPath, made with mode 0700; empty: none
  std::filesystem::path builtinDir;  // shippedAssetsPath; empty: the repository's res/
  std::string startScene = "Main";
  std::string version = "1.0.0";
  RuntimePlatform platform = RuntimePlatform::Android;
  SystemLanguage language = SystemLanguage::Japanese;
};

// The frame driver. One per process at a time, reachable through Current(); every facade forwards to it.
class Engine {
 public:
  enum class Phase { Idle, Clock, Queue, Input, Start, FixedStep, Update, Tasks, Tweens, Animation, LatePass, Flush,
                     Canvas, Render, EndOfFrame };

  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Destroys every object (no quit notice), then the services in reverse order of creation.
  ~Engine();

  static Engine& Current();  // throws std::logic_error without an engine
  static bool HasCurrent();

  // One frame (see README for the order).
  void Frame(double realDeltaSeconds);
  // Fixed steps only (no frame walk): each advances real and game time by one step.
  void FixedSteps(int count);
  // OnAppPause(paused) on every active, enabled component.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // OnAppFocus(focused) on every active, enabled component: the app gained or lost the input focus.
  void SetFocused(bool focused);
  bool focused() const { return focused_; }
  // OnAppQuit on every active, enabled component, then destroys every object. Later frames do nothing.
  void Quit();
  bool hasQuit() const { return quit_; }
  // The low-memory notice.
  void NotifyLowMemory();
  int AddLowMemoryListener(std::function<void()> listener);
  void RemoveLowMemoryListener(int id);

  World& world() { return *world_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  ApplicationState& application() { return app_; }
  ScreenState& screen() { return screen_; }
  RenderSettingsState& renderSettings() { return renderSettings_; }
  Clock& clock() const { return *clock_; }
  RandomState& random() { return random_; }
  double realtimeSinceStartup() const;
  Phase phase() const { return phase_; }

  int AddSlot(FrameSlot slot, std::function<void()> fn);
  void RemoveSlot(int id);

  // Per-engine singleton of any layer, made on first use with T(Engine&) if that constructor exists, else T();
  // destroyed with the engine after every object, in reverse order of creation.
  template <class T>
  T& Service() {
    if (void* found = FindServiceRaw(typeid(T))) return *static_cast<T*>(found);
    T* made;
    if constexpr (std::is_constructible_v<T, Engine&>)
      made = new T(*this);
    else
      made = new T();
    AddServiceRaw(typeid(T), made, [](void* p) { delete static_cast<T*>(p); });
    return *made;
  }
  template <class T>
  T* FindService() const {
    return static_cast<T*>(FindServiceRaw(typeid(T)));
  }

  // Keeps an operation and calls its Pump() once per frame in the main-thread queue step until it is done.
  void Pump(std::shared_ptr<AsyncOperation> op);
  // The immediate-mode GUI pass: OnGui on every active, enabled, started component. The GUI layer calls it from
  // its Gui slot.
  void RunGuiPass();

  // Internal: task runners register here to be ticked each frame.
  void RegisterRunner(const std::shared_ptr<TaskRunner::State>& state);
  detail::TaskClock taskClock() const;
  // Internal: a warning for an engine message that reached nobody, once per (object, method).
  void WarnUndelivered(const std::string& objectName, const std::string& method);

 private:
  struct Slot {
    int id;
    FrameSlot slot;
    std::function<void()> fn;
  };
  struct ServiceEntry {
    std::type_index type;
    void* ptr;
    void (*destroy)(void*);
  };
  void RunSlots(FrameSlot slot);
  void TickRunners(TaskPhase phase);
  void RunOneFixedStep();
  void* FindServiceRaw(const std::type_info& type) const;
  void AddServiceRaw(const std::type_info& type, void* ptr, void (*destroy)(void*));

  EngineOptions options_;
  std::unique_ptr<Clock> ownClock_;
  Clock* clock_;
  double clockStart_ = 0;
  RandomState random_;
  TimeState time_;
  ApplicationState app_;
  ScreenState screen_;
  RenderSettingsState renderSettings_;
  std::unique_ptr<World> world_;
  std::vector<Slot> slots_;
  int nextSlotId_ = 1;
  std::vector<std::shared_ptr<TaskRunner::State>> runners_;
  std::vector<std::shared_ptr<AsyncOperation>> pumped_;
  std::vector<ServiceEntry> services_;
  std::vector<std::pair<int, std::function<void()>>> lowMemoryListeners_;
  int nextListenerId_ = 1;
  std::set<std::pair<std::string, std::string>> undeliveredWarned_;
  Phase phase_ = Phase::Idle;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_ = false;
  bool inFrame_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace eng
