/*
 * Steps tasks frame by frame from a list of shared entries. Start and Run add an entry,
 * OnFrameUpdate walks the list, and Step resumes a task and handles its end for both. Ended
 * entries are first only marked over and are erased when no walk is in progress, so a task may add
 * or stop others in the middle of one. Walks hold their own pointer to the state, which lets it
 * outlive the component.
 */
#include "platform/rx/MainThreadRunner.h"

#include <utility>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace rx {

namespace detail {

bool StepIgnoringWaits(eng::Task& task) { return task.Tick(eng::TaskPhase::AnyWait); }

}  // namespace detail

struct MainThreadRunner::State {
  struct Entry {
    eng::Task task;
    int64_t lastFrame = 0;  // frame of the last step (or of the hand-over)
    // Set while Step is inside the task. It blocks a nested step and tells the stopping code not
    // to destroy a task that is still executing.
    bool running = false;
    bool over = false;
    bool logErrors = false;
    std::function<void(std::exception_ptr)> onEnd;
  };
  std::vector<std::shared_ptr<Entry>> entries;
  // Number of walks in progress. A task that calls Run during OnFrameUpdate makes it 2, and only
  // the outermost walk prunes.
  int ticking = 0;

  static int64_t Frame() { return eng::Engine::HasCurrent() ? eng::Engine::Current().time().frameCount : 0; }

  void Step(const std::shared_ptr<Entry>& e) {
    if (e->over || e->running) return;
    e->running = true;
    // Recorded before the task runs, so a task first stepped by Run in frame 10 is not stepped
    // again by that frame's update.
    e->lastFrame = Frame();
    std::exception_ptr error;
    bool alive = false;
    try {
      alive = detail::StepIgnoringWaits(e->task);
    } catch (...) {
      error = std::current_exception();
    }
    e->running = false;
    if (alive && !e->over) return;
    const bool stopped = e->over;  // disposed while it ran: no end notice
    // Marked over and its task dropped before the end notice, so a callback that disposes or
    // counts finds it already ended.
    e->over = true;
    e->task = eng::Task();
    if (stopped) return;
    auto onEnd = std::move(e->onEnd);
    if (error && e->logErrors) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& ex) {
        eng::Log::Write(eng::LogType::Exception, std::string("Exception in MainThreadRunner.task: ") + ex.what());
      } catch (...) {
        eng::Log::Write(eng::LogType::Exception, "Exception in MainThreadRunner.task: unknown exception");
      }
      error = nullptr;
    }
    if (onEnd) onEnd(error);
  }

  // Keeps the entry list in place while it is walked, also when an end notice throws.
  struct Walk {
    State& state;
    explicit Walk(State& s) : state(s) { ++state.ticking; }
    ~Walk() {
      --state.ticking;
      state.Prune();
    }
  };

  void Prune() {
    if (ticking == 0) std::erase_if(entries, [](const auto& e) { return e->over && !e->running; });
  }

  static Disposable Stopper(const std::shared_ptr<Entry>& e) {
    // Weak, so a Disposable that is kept for long doesn't hold the ended entry in memory.
    std::weak_ptr<Entry> weak = e;
    return Disposable([weak] {
      auto entry = weak.lock();
      if (!entry || entry->over) return;
      // Set before the task is dropped: destroying it can run code that disposes again, which then
      // returns early. The entry stays in the list until the next prune.
      entry->over = true;
      entry->onEnd = nullptr;
      if (!entry->running) entry->task = eng::Task();  // a running frame is dropped when its step returns
    });
  }
};

MainThreadRunner::MainThreadRunner() { state_ = std::make_shared<State>(); }

MainThreadRunner::MainThreadRunner(const MainThreadRunner& other)
    : eng::ComponentT<MainThreadRunner, eng::Behaviour>(other) {
  state_ = std::make_shared<State>();
}

MainThreadRunner::~MainThreadRunner() = default;

namespace {
struct RunnerHome {
  eng::Ref<MainThreadRunner> runner;
};
}  // namespace

MainThreadRunner& MainThreadRunner::Instance() {
  auto& home = eng::Engine::Current().Service<RunnerHome>();
  // A runner waiting to be destroyed counts as absent, since its OnDestroyed would stop whatever
  // was handed to it.
  if (auto* r = home.runner.get(); r && !r->destroyPending()) return *r;
  eng::SceneObject& object = eng::CreateObject("MainThreadDispatcher");
  eng::DontDestroyOnLoad(object);
  auto& runner = object.AddComponent<MainThreadRunner>();
  home.runner = eng::Ref<MainThreadRunner>(runner);
  return runner;
}

Disposable MainThreadRunner::Start(eng::Task task) {
  // Nothing to step, so no entry is made; the empty Disposable already reports itself disposed.
  if (!task.valid() || task.Done()) return Disposable();
  auto e = std::make_shared<State::Entry>();
  e->task = std::move(task);
  e->lastFrame = State::Frame();
  e->logErrors = true;
  (*state_)->entries.push_back(e);
  return State::Stopper(e);
}

Disposable MainThreadRunner::Run(eng::Task task, std::function<void(std::exception_ptr)> onEnd) {
  auto e = std::make_shared<State::Entry>();
  e->task = std::move(task);
  e->onEnd = std::move(onEnd);
  // A copy of the pointer, because the first step may destroy this runner.
  auto state = *state_;
  state->entries.push_back(e);
  Disposable stopper = State::Stopper(e);
  // Covers a task that ends in its first step: its entry is pruned on return, or by the outer walk
  // when there is one.
  State::Walk walk(*state);
  state->Step(e);
  return stopper;
}

int MainThreadRunner::count() const {
  int n = 0;
  for (const auto& e : (*state_)->entries)
    if (!e->over) ++n;
  return n;
}

void MainThreadRunner::OnFrameUpdate() {
  auto state = *state_;  // kept: a task may destroy this runner
  const int64_t frame = State::Frame();
  State::Walk walk(*state);
  const size_t n = state->entries.size();  // tasks added during this walk wait for the next frame
  for (size_t i = 0; i < n && i < state->entries.size(); ++i) {
    // Copied, since a step may add entries and reallocate the vector.
    auto e = state->entries[i];
    // A task started in frame 10 has lastFrame 10 and is first stepped in frame 11.
    if (e->lastFrame < frame) state->Step(e);
  }
}

void MainThreadRunner::OnDestroyed() {
  auto state = *state_;
  for (auto& e : state->entries) {
    // Ends everything without notices. A task that is running now, perhaps the one destroying the
    // runner, is dropped by Step once it returns.
    e->over = true;
    e->onEnd = nullptr;
    if (!e->running) e->task = eng::Task();
  }
  state->Prune();
}

}  // namespace rx
