/*
 * Drives one engine: the constructor makes it current and creates its world, Frame advances time
 * and runs the phases in a fixed order, and the destructor takes everything down again. Slots,
 * task runners, pumped operations and services are lists owned by the engine and are walked so
 * that callbacks may add to them. The static Time, Screen, RenderSettings and Application
 * functions are thin views of the current engine's state and fall back to fixed values, or do
 * nothing, when there is none. Quitting inside a frame is put off until that frame has ended.
 */
#include "platform/engine/core/Engine.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace eng {

namespace {
// The engine that the static functions act on. The constructor sets it and the destructor restores
// the engine that was current before.
Engine* g_current = nullptr;

void LogSlotException(FrameSlot slot) {
  // Indexed by the numeric value of FrameSlot, so the order here has to follow the enumeration.
  static const char* names[] = {"Input", "FixedStepEnd", "Tweens", "Animation", "Canvas", "Render", "Gui", "EndOfFrame"};
  // Reads the exception being handled, so this function is to be called from inside a catch block.
  std::string what = CurrentExceptionMessage();
  Log::Write(LogType::Exception, std::string("Exception in the ") + names[static_cast<int>(slot)] + " step: " + what);
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
  if (options_.clock) {
    // A clock passed in the options is borrowed: the engine does not delete it, and it has to stay
    // valid for as long as the engine reads it.
    clock_ = options_.clock;
  } else {
    ownClock_ = std::make_unique<SteadyClock>();
    clock_ = ownClock_.get();
  }
  // Real time is counted from here even if the clock was already running: a clock at 12.5 now and
  // 14.0 later gives 1.5.
  clockStart_ = clock_->RealtimeSinceStartup();
  time_.fixedDeltaTime = options_.fixedStep;
  screen_.SetSize(options_.screen.x, options_.screen.y);
  app_.version = options_.version;
  app_.platform = options_.platform;
  app_.systemLanguage = options_.language;
  if (!options_.dataDir.empty()) {
    // The error_code overloads report failure without throwing, so the engine still starts when
    // the folder cannot be made.
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
      Log::Write(LogType::Error, "Cannot make the data folder " + options_.dataDir.string() + ": " + ec.message());
    } else if (::access(options_.dataDir.c_str(), W_OK) != 0) {
      // Read-only (a read-only mount, or another owner's folder): what is stored is still read.
      Log::Write(LogType::Error, "The data folder " + options_.dataDir.string() + " cannot be written (" +
                                     std::strerror(errno) +
                                     "): settings, the login and downloads of this run will not be kept");
    } else {
      // The data folder holds stores, credentials and logs: owner only.
      std::filesystem::permissions(options_.dataDir, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::replace, ec);
      if (ec) Log::Warning("The data folder " + options_.dataDir.string() + " cannot be made owner-only: " + ec.message());
    }
    // Set even after a failure above, so readers and writers still have a path to try.
    app_.persistentDataPath = options_.dataDir.string();
  }
  // A folder from the options wins over the one compiled in. With neither, the path stays empty.
  if (!options_.builtinDir.empty()) {
    app_.shippedAssetsPath = options_.builtinDir.string();
  } else {
#ifdef VANTOR_RES_DIR
    app_.shippedAssetsPath = VANTOR_RES_DIR;
#endif
  }
  // The engine becomes current before its world is created, so code reached from the world's
  // constructor can already use Engine::Current(). The earlier engine is kept to be restored on
  // destruction.
  previous_ = g_current;
  g_current = this;
  Random::SetCurrent(&random_);
  MainThreadQueue::SetMainThread();
  world_ = std::make_unique<World>(*this, options_.startScene);
}

Engine::~Engine() {
  // Objects go first, while the services, the runners and the current-engine pointer are still
  // there for their OnDestroyed hooks.
  world_->DestroyAll();
  // Runner states are shared, so one may outlive this list; each is detached from the engine
  // before the list is dropped.
  for (auto& r : runners_) detail::ForgetEngine(*r);
  runners_.clear();
  pumped_.clear();
  while (!services_.empty()) {
    // Services end in the reverse order of their adding, so a later one may still use an earlier
    // one while it is destroyed. The entry is removed first, which keeps lookups from finding a
    // service that is on its way out.
    ServiceEntry e = services_.back();
    services_.pop_back();
    e.destroy(e.ptr);
  }
  world_.reset();
  // An engine that is no longer current leaves the pointer and the random source alone.
  if (g_current == this) {
    g_current = previous_;
    Random::SetCurrent(previous_ ? &previous_->random_ : nullptr);
  }
}

// Throws when there is no engine; callers that can do without one ask HasCurrent() first.
Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("No engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

double Engine::realtimeSinceStartup() const { return clock_->RealtimeSinceStartup() - clockStart_; }

detail::TaskClock Engine::taskClock() const {
  detail::TaskClock c;
  c.frame = time_.frameCount;
  c.fixedSteps = time_.fixedStepCount;
  c.endOfFrames = time_.endOfFrameCount;
  c.time = time_.time;
  c.realtime = realtimeSinceStartup();
  c.hasEngine = true;
  return c;
}

namespace detail {
// Outside an engine the caller gets a default TaskClock instead of the exception that
// Engine::Current() would throw.
TaskClock CurrentTaskClock() { return Engine::HasCurrent() ? Engine::Current().taskClock() : TaskClock{}; }
}  // namespace detail

void Engine::Frame(double realDeltaSeconds) {
  // A call from inside a frame, for example from a component hook, is ignored, since the phases
  // cannot be nested.
  if (quit_ || inFrame_) return;
  inFrame_ = true;
  // The negated test also turns NaN into 0. A frame of length zero still runs the phases.
  if (!(realDeltaSeconds > 0)) realDeltaSeconds = 0;

  // 1. clock
  phase_ = Phase::Clock;
  // The cap limits scaled time only, which also bounds the fixed steps after a long stall. With a
  // maximum of 0.25 and a timeScale of 0.5, a 2 second stall adds 0.125 to time and 2 to
  // unscaledTime.
  double capped = std::min(realDeltaSeconds, static_cast<double>(time_.maximumDeltaTime));
  double scaled = capped * time_.timeScale;
  time_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
  time_.deltaTime = static_cast<float>(scaled);
  time_.time += scaled;
  time_.unscaledTime += realDeltaSeconds;
  ++time_.frameCount;

  // 2. main-thread queue, engine messages, pumped operations
  phase_ = Phase::Queue;
  MainThreadQueue::Drain();
  if (!pumped_.empty()) {
    // Walks a copy because an operation may register another one through Engine::Pump and so
    // reallocate the list. The newcomer is pumped from the next frame on.
    auto ops = pumped_;
    for (auto& op : ops) {
      // An operation can have been completed since the last frame, or by one pumped just before
      // it.
      if (op->isDone()) continue;
      try {
        op->Pump();
      } catch (const std::exception& e) {
        // An operation that threw but is not done stays registered and is pumped again next frame.
        Log::Write(LogType::Exception, std::string("Exception in an asynchronous operation: ") + e.what());
      }
    }
    std::erase_if(pumped_, [](const auto& op) { return op->isDone(); });
  }

  // 3. input
  phase_ = Phase::Input;
  RunSlots(FrameSlot::Input);

  // 4. start pass
  phase_ = Phase::Start;
  world_->RunStartPass();

  // 5. fixed steps
  phase_ = Phase::FixedStep;
  const double step = static_cast<double>(time_.fixedDeltaTime);
  // Catches fixed time up with scaled time and carries the rest over. With a step of 0.02,
  // fixedTime 0.10 and time 0.15, two steps run, to 0.12 and 0.14, and 0.01 is left for later
  // frames. A step of zero would never catch up, hence the test.
  if (step > 0)
    while (time_.fixedTime + step <= time_.time) RunOneFixedStep();

  // 6. frame update
  phase_ = Phase::Update;
  world_->RunUpdate();

  // 7. tasks
  phase_ = Phase::Tasks;
  // Comes after the frame update, so tasks resumed here see what the components did in this frame.
  TickRunners(TaskPhase::Frame);

  // 8, 9. tweens, animation
  phase_ = Phase::Tweens;
  RunSlots(FrameSlot::Tweens);
  phase_ = Phase::Animation;
  RunSlots(FrameSlot::Animation);

  // 10. late pass
  phase_ = Phase::LatePass;
  world_->RunLatePass();

  // 11. destroy flush
  phase_ = Phase::Flush;
  // Runs before the drawing phases, so objects destroyed during the updates are gone by the time
  // the canvas and render slots run.
  world_->Flush();

  // 12, 13. canvas, render, GUI
  phase_ = Phase::Canvas;
  RunSlots(FrameSlot::Canvas);
  phase_ = Phase::Render;
  RunSlots(FrameSlot::Render);
  RunSlots(FrameSlot::Gui);

  // 14. end-of-frame tasks, then a second flush
  phase_ = Phase::EndOfFrame;
  // Raised before the tick, so a task clock taken during this step already counts this end of
  // frame.
  ++time_.endOfFrameCount;
  TickRunners(TaskPhase::EndOfFrame);
  RunSlots(FrameSlot::EndOfFrame);
  world_->Flush();

  phase_ = Phase::Idle;
  inFrame_ = false;
  // inFrame_ has to be cleared by now, or Quit() would only record the request again and return.
  if (app_.quitRequested) Quit();
}

void Engine::RunOneFixedStep() {
  time_.fixedTime += static_cast<double>(time_.fixedDeltaTime);
  ++time_.fixedStepCount;
  // While this is set, Time::deltaTime() and Time::time() report fixed-step values, for the
  // components, the slots and the tasks alike.
  time_.inFixedStep = true;
  world_->RunFixedStep();
  RunSlots(FrameSlot::FixedStepEnd);
  TickRunners(TaskPhase::FixedStep);
  time_.inFixedStep = false;
  // Lets components that appeared during the step start before the next step, with the frame's own
  // time values visible again.
  world_->RunStartPass();
}

// Runs fixed steps alone, without the other phases of a frame, for a host that advances the
// simulation by hand.
void Engine::FixedSteps(int count) {
  if (quit_ || inFrame_) return;
  inFrame_ = true;
  for (int i = 0; i < count; ++i) {
    double step = static_cast<double>(time_.fixedDeltaTime);
    // Scaled time is pulled along so that the next Frame does not repeat these steps. From time
    // 0.05 and fixedTime 0.04, a step of 0.02 brings both to 0.06.
    time_.time = std::max(time_.time, time_.fixedTime + step);
    time_.unscaledTime += step;
    phase_ = Phase::FixedStep;
    RunOneFixedStep();
  }
  phase_ = Phase::Idle;
  inFrame_ = false;
}

void Engine::RunSlots(FrameSlot slot) {
  if (slots_.empty()) return;
  // The count is taken up front, so slots added by a callback wait for the next pass; the second
  // bound in the loop covers callbacks that remove slots.
  size_t n = slots_.size();
  for (size_t i = 0; i < n && i < slots_.size(); ++i) {
    if (slots_[i].slot != slot || !slots_[i].fn) continue;
    auto fn = slots_[i].fn;  // the slot may remove itself
    try {
      fn();
    } catch (...) {
      // A failing slot is logged and the others still run.
      LogSlotException(slot);
    }
  }
}

int Engine::AddSlot(FrameSlot slot, std::function<void()> fn) {
  // Ids come from a counter and do not depend on the position in the list, so removing one slot
  // leaves the other ids valid.
  int id = nextSlotId_++;
  slots_.push_back({id, slot, std::move(fn)});
  return id;
}

void Engine::RemoveSlot(int id) {
  std::erase_if(slots_, [&](const Slot& s) { return s.id == id; });
}

void Engine::TickRunners(TaskPhase phase) {
  // Runners registered during the walk are first ticked in a later pass, since only the first n
  // are visited.
  size_t n = runners_.size();
  bool anyDead = false;
  for (size_t i = 0; i < n && i < runners_.size(); ++i) {
    // The copied pointer keeps the state alive if a task destroys its owner or makes the list
    // reallocate.
    auto st = runners_[i];
    if (detail::RunnerDead(*st)) {
      anyDead = true;
      continue;
    }
    detail::TickRunner(st, phase);
  }
  // Dead runners are erased after the walk, because erasing inside it would shift the indexes.
  if (anyDead) std::erase_if(runners_, [](const auto& st) { return detail::RunnerDead(*st); });
}

void Engine::RegisterRunner(const std::shared_ptr<TaskRunner::State>& state) { runners_.push_back(state); }

// Records the flag and tells the components. Frame does not look at it, so a host that wants time
// to stand still stops calling Frame.
void Engine::SetPaused(bool paused) {
  paused_ = paused;
  if (!quit_) world_->SendPause(paused);
}

void Engine::SetFocused(bool focused) {
  focused_ = focused;
  if (!quit_) world_->SendFocus(focused);
}

void Engine::Quit() {
  if (quit_) return;
  app_.quitRequested = true;
  if (inFrame_) return;  // at the end of this frame
  // Set before the hooks run, so a Quit() made from OnAppQuit returns at once. Services stay until
  // the destructor.
  quit_ = true;
  world_->SendQuit();
  world_->DestroyAll();
}

void Engine::NotifyLowMemory() {
  // The copy lets a listener add or remove listeners. One removed during the notice is still
  // called this time.
  auto listeners = lowMemoryListeners_;
  for (auto& [id, fn] : listeners) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Write(LogType::Exception, std::string("Exception in a low-memory listener: ") + e.what());
    }
  }
}

int Engine::AddLowMemoryListener(std::function<void()> listener) {
  int id = nextListenerId_++;
  lowMemoryListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::RemoveLowMemoryListener(int id) {
  std::erase_if(lowMemoryListeners_, [&](const auto& l) { return l.first == id; });
}

// Null and finished operations are ignored. The engine shares ownership until the operation is
// done; the list is not checked for duplicates, so registering twice means two pumps a frame.
void Engine::Pump(std::shared_ptr<AsyncOperation> op) {
  if (op && !op->isDone()) pumped_.push_back(std::move(op));
}

void Engine::RunGuiPass() { world_->RunGuiPass(); }

void Engine::WarnUndelivered(const std::string& objectName, const std::string& method) {
  // emplace reports whether the pair is new, so each object and method pair is logged once per
  // engine, even if the message is sent every frame.
  if (!undeliveredWarned_.emplace(objectName, method).second) return;
  Log::Write(LogType::Warning,
             "The engine message \"" + method + "\" to \"" + objectName + "\" found no receiver.");
}

void* Engine::FindServiceRaw(const std::type_info& type) const {
  // Comparing two different types compares their names character by character, once per service passed
  // over; the same type's name is one string, so a pass over the name addresses finds it without that.
  for (const auto& s : services_)
    if (s.type.name() == type.name()) return s.ptr;
  // One type can have its name stored at different addresses, for instance across shared
  // libraries, so a miss above is settled by a full comparison. In both passes the service added
  // first wins.
  for (const auto& s : services_)
    if (s.type == std::type_index(type)) return s.ptr;
  return nullptr;
}

// The engine takes over `ptr` and calls `destroy` on it in its destructor, so `destroy` must not
// be null.
void Engine::AddServiceRaw(const std::type_info& type, void* ptr, void (*destroy)(void*)) {
  services_.push_back({std::type_index(type), ptr, destroy});
}

// ---- engine messages

void PostMessage(std::string objectName, std::string method, std::string arg) {
  // The strings move into the closure because delivery happens later, when Frame drains the queue.
  // Engine and target are looked up then, so the target may be created after the post.
  MainThreadQueue::Post([objectName = std::move(objectName), method = std::move(method), arg = std::move(arg)] {
    if (!Engine::HasCurrent()) return;
    Engine& e = Engine::Current();
    SceneObject* target = e.world().FindObject(objectName);
    if (!target || !target->SendMessage(method, MessageArg(arg))) e.WarnUndelivered(objectName, method);
  });
}

// ---- Time

namespace {
// The non-throwing counterpart of Engine::Current() for the static functions below.
Engine* Cur() { return Engine::HasCurrent() ? &Engine::Current() : nullptr; }
}  // namespace

float Time::deltaTime() {
  Engine* e = Cur();
  if (!e) return 0;
  const TimeState& t = e->time();
  // The same call suits both hooks: with steps of 0.02 and frames of 0.016 it gives 0.02 in
  // OnFixedStep and 0.016 in OnFrameUpdate.
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
  Engine* e = Cur();
  if (!e) return 0;
  const TimeState& t = e->time();
  return t.inFixedStep ? t.fixedDeltaTime : t.unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  Engine* e = Cur();
  return e ? e->time().fixedDeltaTime : 0.02f;
}
void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN values are ignored, because the catch-up loop in Frame needs a positive
  // step.
  if (Engine* e = Cur(); e && seconds > 0) e->time().fixedDeltaTime = seconds;
}
double Time::timeAsDouble() {
  Engine* e = Cur();
  if (!e) return 0;
  const TimeState& t = e->time();
  // Inside a step this is the step's own time, such as 0.12 while the frame already stands at
  // 0.15.
  return t.inFixedStep ? t.fixedTime : t.time;
}
// A float grows coarse over long runs: past 131072 seconds, about 36 hours, neighbouring values
// are 1/64 second apart. Use timeAsDouble() for small differences.
float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::fixedTime() {
  Engine* e = Cur();
  return e ? static_cast<float>(e->time().fixedTime) : 0.0f;
}
float Time::unscaledTime() {
  Engine* e = Cur();
  return e ? static_cast<float>(e->time().unscaledTime) : 0.0f;
}
double Time::realtimeSinceStartupAsDouble() {
  Engine* e = Cur();
  return e ? e->realtimeSinceStartup() : 0.0;
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
int Time::frameCount() {
  Engine* e = Cur();
  return e ? static_cast<int>(e->time().frameCount) : 0;
}
float Time::timeScale() {
  Engine* e = Cur();
  return e ? e->time().timeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
  // Negative values and NaN become 0, which halts scaled time and with it the fixed steps Frame
  // runs; unscaled time goes on.
  if (Engine* e = Cur()) e->time().timeScale = scale > 0 ? scale : 0.0f;
}
float Time::maximumDeltaTime() {
  Engine* e = Cur();
  return e ? e->time().maximumDeltaTime : 1.0f / 3.0f;
}
void Time::SetMaximumDeltaTime(float seconds) {
  if (Engine* e = Cur(); e && seconds > 0) e->time().maximumDeltaTime = seconds;
}
bool Time::inFixedStep() {
  Engine* e = Cur();
  return e && e->time().inFixedStep;
}

// ---- Screen and render settings

void ScreenState::SetSize(int w, int h) {
  width = w;
  height = h;
  // The safe area follows the full screen until SetSafeArea is called. From then on a resize
  // leaves the given rectangle as it is.
  if (!safeAreaSet) safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
}
void ScreenState::SetSafeArea(Rect area) {
  safeArea = area;
  safeAreaSet = true;
}

int Screen::width() {
  Engine* e = Cur();
  return e ? e->screen().width : 0;
}
int Screen::height() {
  Engine* e = Cur();
  return e ? e->screen().height : 0;
}
bool Screen::fullScreen() {
  Engine* e = Cur();
  return e && e->screen().fullScreen;
}
float Screen::dpi() {
  Engine* e = Cur();
  return e ? e->screen().dpi : 0.0f;
}
Rect Screen::safeArea() {
  Engine* e = Cur();
  return e ? e->screen().safeArea : Rect();
}
ScreenOrientation Screen::orientation() {
  Engine* e = Cur();
  return e ? e->screen().orientation : ScreenOrientation::Unknown;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
  if (Engine* e = Cur()) e->screen().orientation = orientation;
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
  Engine* e = Cur();
  // Sizes that are not positive are refused as a whole, so the fullScreen flag does not change
  // either.
  if (!e || width <= 0 || height <= 0) return;
  e->screen().SetSize(width, height);
  e->screen().fullScreen = fullScreen;
}

Color RenderSettings::ambientLight() {
  Engine* e = Cur();
  return e ? e->renderSettings().ambientLight : Color();
}
void RenderSettings::SetAmbientLight(Color c) {
  if (Engine* e = Cur()) e->renderSettings().ambientLight = c;
}
float RenderSettings::ambientIntensity() {
  Engine* e = Cur();
  return e ? e->renderSettings().ambientIntensity : 1.0f;
}
void RenderSettings::SetAmbientIntensity(float v) {
  if (Engine* e = Cur()) e->renderSettings().ambientIntensity = v;
}

// ---- Application

const char* ToString(RuntimePlatform p) {
  // Without a default case compilers can warn when a new enumerator is not handled; the return
  // below serves values outside the enumeration.
  switch (p) {
    case RuntimePlatform::OSXEditor: return "OSXEditor";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
  }
  return "Unknown";
}

const char* ToString(SystemLanguage l) {
  switch (l) {
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::English: return "English";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Unknown: return "Unknown";
  }
  return "Unknown";
}

namespace {
// Null without an engine, in which case the getters below give fixed answers and the setters do
// nothing.
ApplicationState* App() { return Engine::HasCurrent() ? &Engine::Current().application() : nullptr; }
}  // namespace

int Application::targetFrameRate() {
  auto* a = App();
  return a ? a->targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
  if (auto* a = App()) a->targetFrameRate = fps;
}
int Application::vSyncCount() {
  auto* a = App();
  return a ? a->vSyncCount : 0;
}
void Application::SetVSyncCount(int count) {
  if (auto* a = App()) a->vSyncCount = count;
}
ThreadPriority Application::backgroundLoadingPriority() {
  auto* a = App();
  return a ? a->backgroundLoadingPriority : ThreadPriority::BelowNormal;
}
void Application::SetBackgroundLoadingPriority(ThreadPriority p) {
  if (auto* a = App()) a->backgroundLoadingPriority = p;
}
int Application::asyncUploadTimeSlice() {
  auto* a = App();
  return a ? a->asyncUploadTimeSlice : 2;
}
void Application::SetAsyncUploadTimeSlice(int ms) {
  if (auto* a = App()) a->asyncUploadTimeSlice = ms;
}
std::string Application::persistentDataPath() {
  auto* a = App();
  return a ? a->persistentDataPath : std::string();
}
std::string Application::shippedAssetsPath() {
  auto* a = App();
  return a ? a->shippedAssetsPath : std::string();
}
std::string Application::version() {
  auto* a = App();
  return a ? a->version : std::string();
}
RuntimePlatform Application::platform() {
  auto* a = App();
  return a ? a->platform : RuntimePlatform::Android;
}
std::string Application::platformName() { return ToString(platform()); }
SystemLanguage Application::systemLanguage() {
  auto* a = App();
  return a ? a->systemLanguage : SystemLanguage::Unknown;
}
void Application::Quit() {
  if (Engine::HasCurrent()) Engine::Current().Quit();
}
bool Application::isQuitting() {
  auto* a = App();
  // True from the request on, so it already holds for the rest of the frame in which Quit() was
  // called, before objects are destroyed.
  return a && a->quitRequested;
}
void Application::OpenURL(const std::string& url) {
  auto* a = App();
  if (!a) return;
  // Recorded before the handler runs and also when none is installed.
  a->openedUrls.push_back(url);
  if (a->openUrlHandler) a->openUrlHandler(url);
}
int Application::AddLowMemoryListener(std::function<void()> listener) {
  // Without an engine the listener is dropped and 0 is returned.
  return Engine::HasCurrent() ? Engine::Current().AddLowMemoryListener(std::move(listener)) : 0;
}
void Application::RemoveLowMemoryListener(int id) {
  if (Engine::HasCurrent()) Engine::Current().RemoveLowMemoryListener(id);
}

}  // namespace eng
