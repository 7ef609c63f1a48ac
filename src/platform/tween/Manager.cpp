/*
 * Steps running tweens once per pass and carries out what the Tween and Sequence handles ask for.
 * Step walks the manager's list, Advance turns elapsed time into a loop and position, and SetState
 * renders that state and fires callbacks. A sequence is itself a tween: its Render moves a
 * timeline of items and seeks the children through SeekLocal, which ends in SetState again. The
 * list and a sequence's items own the tweens, while handles only watch them. Killing just marks a
 * tween; Compact removes it once no pass is walking the list.
 */
#include "platform/tween/Manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/tween/Core.h"

namespace tw {

using detail::Core;
using detail::SequenceCore;

// ---- stepping

namespace detail {

// A silent start, as from Goto, reads the start values but leaves onStart for a later step. The
// flag is raised before the call so that a callback that re-enters cannot fire it twice.
void Begin(Core& c, bool callbacks) {
  if (!c.startedUp) {
    c.Startup();
    c.startedUp = true;
  }
  if (callbacks && !c.startFired) {
    c.startFired = true;
    c.Fire(&Core::Callbacks::onStart);
  }
}

// A forward move with callbacks stops at each loop boundary; a silent or backward one jumps
// straight there. Going from loop 0 to loop 2 renders the ends of loops 0 and 1, with
// onStepComplete after each. The root's killed flag is read again after user code, since a setter
// or callback may kill the tween or its sequence.
void SetState(Core& c, int loop, float pos, bool callbacks) {
  const bool forward = loop > c.loop || (loop == c.loop && pos >= c.pos);
  const bool fire = callbacks && forward;
  if (fire) {
    while (c.loop < loop) {
      c.Render(c.loop, c.duration, true);
      c.pos = c.duration;
      if (c.RootKilled()) return;
      if (c.Has(&Core::Callbacks::onStepComplete)) {
        c.Fire(&Core::Callbacks::onStepComplete);
        if (c.RootKilled()) return;
      }
      ++c.loop;
      c.pos = 0;
      c.OnLoopStart();
    }
  }
  c.loop = loop;
  c.Render(loop, pos, fire);
  c.pos = pos;
  if (c.RootKilled()) return;
  if (callbacks && c.hasOnUpdate) {
    auto fn = c.onUpdate();
    fn();
    if (c.RootKilled()) return;
  }
  // Leaving the end clears complete, so the tween can finish again; staying there does not repeat
  // onComplete. The last loop's onStepComplete fires below, since the walk above stops before it.
  const bool atEnd = !c.Endless() && loop >= c.LoopCount() - 1 && pos >= c.duration;
  if (!atEnd) {
    c.complete = false;
    return;
  }
  if (c.complete) return;
  c.complete = true;
  if (!fire) return;
  if (c.Has(&Core::Callbacks::onStepComplete)) {
    c.Fire(&Core::Callbacks::onStepComplete);
    if (c.RootKilled()) return;
  }
  c.Fire(&Core::Callbacks::onComplete);
}

// L counts the delay and all loops. With delay 0.5, duration 1 and two loops, L = 1.75 leaves u =
// 1.25, which is loop 1 at 0.25; from L = 2.5 on it is loop 1 at 1.
void SeekLocal(Core& c, float L, bool callbacks) {
  if (c.TargetGone()) return;
  if (L < c.delay) {
    // Back before its start: it shows its start values again; before it ever started it is left alone.
    if (c.startedUp) SetState(c, 0, 0, false);
    c.delayDone = false;
    return;
  }
  c.delayDone = true;
  Begin(c, callbacks);
  if (c.RootKilled()) return;
  const float u = L - c.delay;
  const int n = c.LoopCount();
  int loop = n - 1;
  float pos = 0;
  if (L >= c.Span()) {
    pos = c.duration;
  } else if (c.duration > 0) {
    loop = static_cast<int>(std::floor(u / c.duration));
    // The division may round up to the loop count although L is still below the span.
    if (loop >= n) {
      loop = n - 1;
      pos = c.duration;
    } else {
      pos = std::clamp(u - static_cast<float>(loop) * c.duration, 0.0f, c.duration);
    }
  }
  SetState(c, loop, pos, callbacks);
}

void PathCore::Startup() {
  if (startedUp) return;
  start = get ? get() : eng::Vector3{};
  startedUp = true;
}

void PathCore::Render(int loopIndex, float position, bool) {
  if (!set || !eval) return;
  float t = duration > 0 ? position / duration : 1.0f;
  if (loopType == LoopType::Yoyo && (loopIndex & 1)) t = 1.0f - t;
  const eng::Vector3 value = eval(start, Evaluate(ease, t, overshoot));
  set(snapping ? Snap(value) : value);
}

// Maps the loop position to the item timeline: with duration 4 and a linear ease, position 1 of an
// odd Yoyo loop is timeline 3. An overshooting ease can leave the range of the timeline;
// MoveTimeline clamps each child to its span.
void SequenceCore::Render(int loopIndex, float position, bool callbacks) {
  float t = position;
  if (loopType == LoopType::Yoyo && (loopIndex & 1)) t = duration - t;
  if (ease != Ease::Linear && duration > 0) t = duration * Evaluate(ease, t / duration, overshoot);
  const float from = timeline;
  timeline = t;
  MoveTimeline(from, t, callbacks);
}

// A Yoyo loop begins where the last one ended, so nothing rewinds. Otherwise the children go back
// silently to their start values.
void SequenceCore::OnLoopStart() {
  if (loopType == LoopType::Yoyo) return;
  const float from = timeline;
  timeline = 0;
  MoveTimeline(from, 0, false);
  // Needed even after the move: from 0 to 0 counts as forward and would mark callbacks at 0 as
  // fired.
  for (auto& item : items) item.fired = false;
}

void SequenceCore::MoveTimeline(float from, float to, bool callbacks) {
  const bool forward = to >= from;
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Items may be added out of time order; the stable sort keeps insertion order for equal starts.
  // Backwards the order is reversed, so where tweens share a target the earliest one writes last.
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) { return items[a].start < items[b].start; });
  if (!forward) std::reverse(order.begin(), order.end());
  for (size_t idx : order) {
    // Items are re-read by index: a callback may append to this sequence.
    const float start = items[idx].start;
    if (!items[idx].tween) {
      if (forward) {
        // Both ends are included, so the fired flag stops a repeat: with a callback at 1, the move
        // from 0.5 to 1 fires it and 1 to 1.5 does not. Silent moves set the flag too, so a jump
        // uses the callback up.
        if (!items[idx].fired && start >= from && start <= to) {
          items[idx].fired = true;
          if (callbacks) {
            auto fn = items[idx].callback;
            if (fn) fn();
            if (RootKilled()) return;
          }
        }
      } else if (start >= to) {
        items[idx].fired = false;
      }
      continue;
    }
    std::shared_ptr<Core> child = items[idx].tween;
    // A child is first touched when a forward move reaches its start, so unless From was used it
    // reads its start values only then and picks up what earlier tweens left.
    if (!child->touched && (to < start || !forward)) continue;
    // Compared with the sums themselves so that float rounding never leaves a child short of its end when
    // the sequence has reached its own.
    const float span = child->Span();
    const float L = (to >= duration || to >= start + span) ? span : std::clamp(to - start, 0.0f, span);
    // A finished child is not rendered again, which would overwrite a later tween on the same
    // target.
    if (child->touched && L == child->local) continue;
    child->touched = true;
    child->local = L;
    SeekLocal(*child, L, callbacks && forward);
    if (RootKilled()) return;
  }
}

// Hands the tween over: with a parent set, Step no longer advances it directly, and items keeps it
// alive after Compact drops it from the manager's list.
void SequenceCore::Add(float at, std::shared_ptr<Core> tween) {
  tween->parent = this;
  tween->playing = false;
  manager->NoteLeft();
  // An endless child would give the sequence no end, so it runs once.
  if (tween->loops < 0) tween->loops = 1;
  duration = std::max(duration, at + tween->Span());
  lastAt = at;
  items.push_back(Item{at, std::move(tween), {}, false});
}

void SequenceCore::AddCallback(float at, std::function<void()> fn) {
  duration = std::max(duration, at);
  lastAt = at;
  items.push_back(Item{at, nullptr, std::move(fn), false});
}

void SequenceCore::Shift(float by) {
  for (auto& item : items) item.start += by;
  duration += by;
}

// A child's own children fire onKill before it does. The index loop and the copied pointer allow
// for onKill adding items.
void SequenceCore::KillChildren() {
  for (size_t i = 0; i < items.size(); ++i) {
    auto child = items[i].tween;
    if (!child || child->killed) continue;
    child->killed = true;
    child->playing = false;
    child->KillChildren();
    child->Fire(&Core::Callbacks::onKill);
  }
}

}  // namespace detail

// ---- manager

Manager::Manager() = default;

// The slot's lambda holds this, so the manager must stay at its address and the destructor has to
// take the slot out again.
Manager::Manager(eng::Engine& engine) : engine_(&engine) {
  slot_ = engine.AddSlot(eng::FrameSlot::Tweens, [this] {
    const auto& time = engine_->time();
    Step(time.deltaTime, time.unscaledDeltaTime);
  });
}

Manager::~Manager() {
  if (engine_ && slot_) engine_->RemoveSlot(slot_);
}

Manager& Manager::Current() { return eng::Engine::Current().Service<Manager>(); }

// Step gives no time to a tween whose stamp matches the pass. Without an engine, a tween made
// after pass 4 is stamped 4 and gets time in pass 5; one made inside pass 5 waits until pass 6.
int64_t Manager::FrameStamp() const { return engine_ ? engine_->time().frameCount : passes_; }

// Settings are copied now, so later changes leave existing tweens alone. Sequences start Linear so
// that their children's timing is not bent.
void Manager::Register(const std::shared_ptr<Core>& core) {
  core->autoKill = settings_.autoKill;
  core->ease = core->isSequence() ? Ease::Linear : settings_.defaultEase;
  core->playing = settings_.autoPlay;
  core->playFrame = FrameStamp();
  tweens_.push_back(core);
}

template <class V>
std::shared_ptr<detail::ValueCore<V>> Manager::MakeValue() {
  auto core = std::make_shared<detail::ValueCore<V>>(*this);
  Register(core);
  return core;
}

// The template body lives in this file, so other files can use only the value types instantiated
// here.
template std::shared_ptr<detail::ValueCore<float>> Manager::MakeValue<float>();
template std::shared_ptr<detail::ValueCore<eng::Vector2>> Manager::MakeValue<eng::Vector2>();
template std::shared_ptr<detail::ValueCore<eng::Vector3>> Manager::MakeValue<eng::Vector3>();
template std::shared_ptr<detail::ValueCore<eng::Vector4>> Manager::MakeValue<eng::Vector4>();
template std::shared_ptr<detail::ValueCore<eng::Color>> Manager::MakeValue<eng::Color>();

std::shared_ptr<detail::PathCore> Manager::MakePath() {
  auto core = std::make_shared<detail::PathCore>(*this);
  Register(core);
  return core;
}

Sequence Manager::MakeSequence() {
  auto core = std::make_shared<SequenceCore>(*this);
  Register(core);
  return Sequence(core);
}

namespace {
constexpr size_t kPrefetchAhead = 8;
}  // namespace

// inPass_ counts nesting, since a callback may call Step again. While it is above zero nothing is
// erased, so the index and the raw pointer stay valid when a tween dies.
void Manager::Step(float deltaTime, float unscaledDeltaTime) {
  passFrame_ = engine_ ? engine_->time().frameCount : ++passes_;
  ++inPass_;
  // Tweens made during the pass are stepped in it too (with no time in the frame they were made).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Core* c = tweens_[i].get();
    // A pass walks far more tweens than the first-level cache holds: the lines of a tween a few places on
    // (its fields, and a value tween's setter and values just past them) are asked for ahead of use.
    if (i + kPrefetchAhead < tweens_.size()) {
      const char* ahead = reinterpret_cast<const char*>(tweens_[i + kPrefetchAhead].get());
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + sizeof(Core));
    }
    if (c->killed || c->parent || !c->playing || c->complete) continue;
    // An exception ends only the tween that threw; one escaping the loop would leave inPass_
    // raised and Compact blocked for good. The inner try is there because onKill may throw too.
    try {
      if (c->TargetGone()) {
        Kill(*c);
        continue;
      }
      float dt = c->unscaled ? unscaledDeltaTime : deltaTime;
      // A tween played in this very frame still begins and shows its start state, but gains no
      // time.
      if (c->playFrame == passFrame_) dt = 0;
      // The common case, a single-loop tween in mid-run, without the general walk.
      const float pos = c->pos + dt;
      // Reaching the duration is left to Advance, which handles completion; delays, first starts,
      // several loops and sequences go there too.
      if (c->startFired && c->delayDone && c->loops == 1 && !c->sequence && pos < c->duration) {
        c->pos = pos;
        c->RenderRunning(pos);
        if (c->hasOnUpdate && !c->killed) {
          auto fn = c->onUpdate();
          fn();
        }
        continue;
      }
      Advance(*c, dt);
    } catch (const std::exception& e) {
      eng::Log::Write(eng::LogType::Exception, std::string("Exception in a tween callback: ") + e.what());
      try {
        Kill(*c);
      } catch (...) {
      }
    } catch (...) {
      eng::Log::Write(eng::LogType::Exception, "Exception in a tween callback: unknown exception");
      try {
        Kill(*c);
      } catch (...) {
      }
    }
  }
  --inPass_;
  if (inPass_ == 0) Compact();
}

void Manager::Advance(Core& c, float dt) {
  c.advanced = true;
  if (!c.delayDone) {
    c.delayElapsed += dt;
    if (c.delayElapsed < c.delay) return;
    dt = c.delayElapsed - c.delay;
    c.delayElapsed = c.delay;
    c.delayDone = true;
  }
  detail::Begin(c, true);
  if (c.killed) return;
  int loop = c.loop;
  float pos = c.pos + dt;
  if (c.duration <= 0) {
    // A zero-length endless tween completes one loop per pass.
    loop = c.Endless() ? c.loop + 1 : c.LoopCount() - 1;
    pos = 0;
  } else {
    const int last = c.Endless() ? INT_MAX : c.LoopCount() - 1;
    // With duration 1, position 3.2 becomes loop 3 at 0.2 for an endless tween; with three loops
    // it stops in loop 2 at 1.2 and is cut to 1.
    while (pos >= c.duration && loop < last) {
      pos -= c.duration;
      ++loop;
    }
    if (pos > c.duration) pos = c.duration;
  }
  detail::SetState(c, loop, pos, true);
  // Read after the callbacks have run: an onComplete that calls Restart clears complete and so
  // keeps the tween alive.
  if (!c.killed && c.complete) {
    c.playing = false;
    if (c.autoKill) Kill(c);
  }
}

// Marked first, so an onKill that kills again returns at once. Children fire theirs before the
// parent.
void Manager::Kill(Core& c) {
  if (c.killed) return;
  c.killed = true;
  c.playing = false;
  compactDue_ = true;
  c.KillChildren();
  c.Fire(&Core::Callbacks::onKill);
}

// Skips any remaining delay and fires the callbacks still due, onStart included. Endless tweens
// have no end to go to.
void Manager::Complete(Core& c) {
  if (c.killed || c.parent || c.Endless()) return;
  c.delayDone = true;
  c.delayElapsed = c.delay;
  detail::Begin(c, true);
  if (c.killed) return;
  detail::SetState(c, c.LoopCount() - 1, c.duration, true);
  if (!c.killed && c.complete) {
    c.playing = false;
    if (c.autoKill) Kill(c);
  }
}

void Manager::KillAll(bool complete) {
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
    auto c = tweens_[i];
    if (c->killed || c->parent) continue;
    if (complete) Complete(*c);
    // Still needed after Complete, which leaves endless tweens and those without autoKill alive.
    Kill(*c);
  }
  if (inPass_ == 0) Compact();
}

int Manager::count() const {
  int n = 0;
  for (const auto& c : tweens_)
    if (!c->killed && !c->parent) ++n;
  return n;
}

void Manager::Compact() {
  // Most passes kill nothing: the list is walked again only when a tween has left it.
  if (!compactDue_) return;
  compactDue_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<Core>& c) { return c->killed || c->parent; });
}

// ---- handles

std::shared_ptr<Core> Tween::live() const {
  // A killed tween still waiting for Compact counts as gone, so setters and controls called
  // through its handle do nothing.
  auto c = core_.lock();
  return c && !c->killed ? c : nullptr;
}

bool Tween::IsActive() const { return static_cast<bool>(live()); }

bool Tween::IsPlaying() const {
  auto c = live();
  if (!c) return false;
  Core& root = c->Root();
  return root.playing && !root.complete && !c->complete;
}

float Tween::Duration(bool withLoops) const {
  auto c = live();
  if (!c) return 0;
  if (!withLoops) return c->duration;
  if (c->Endless()) return std::numeric_limits<float>::infinity();
  return c->duration * static_cast<float>(c->LoopCount());
}

float Tween::Elapsed() const {
  auto c = live();
  if (!c || !c->startedUp) return 0;
  return static_cast<float>(c->loop) * c->duration + c->pos;
}

Tween& Tween::Play() {
  auto c = live();
  if (!c || c->parent || c->playing || c->complete) return *this;
  c->playing = true;
  c->playFrame = c->manager->FrameStamp();
  return *this;
}

Tween& Tween::Pause() {
  if (auto c = live(); c && !c->parent) c->playing = false;
  return *this;
}

// Puts the start state back without callbacks. The recorded start values and startFired remain, so
// an onStart that has fired does not fire again.
Tween& Tween::Restart() {
  auto c = live();
  if (!c || c->parent) return *this;
  if (c->startedUp) detail::SetState(*c, 0, 0, false);
  c->loop = 0;
  c->pos = 0;
  c->delayDone = false;
  c->delayElapsed = 0;
  // Must follow SetState, which marks a zero-length single-loop tween complete at once.
  c->complete = false;
  c->playing = true;
  c->playFrame = c->manager->FrameStamp();
  return *this;
}

void Tween::Kill(bool complete) {
  auto c = live();
  if (!c || c->parent) return;
  Manager& m = *c->manager;
  if (complete) m.Complete(*c);
  m.Kill(*c);
}

void Tween::Complete() {
  if (auto c = live()) c->manager->Complete(*c);
}

// time leaves out the delay: with duration 2 and three loops, 5 is loop 2 at 1, and 6 is loop 2 at
// 2. A jump to the end leaves the tween alive and stopped, even with autoKill.
void Tween::Goto(float time, bool andPlay) {
  auto c = live();
  if (!c || c->parent) return;
  // Written this way round, the test turns NaN into 0 as well.
  if (!(time > 0)) time = 0;
  c->delayDone = true;
  c->delayElapsed = c->delay;
  detail::Begin(*c, false);
  int loop = c->Endless() ? c->loop : c->LoopCount() - 1;
  float pos = 0;
  if (c->duration > 0) {
    const float q = std::floor(time / c->duration);
    // Converting a float beyond the range of int is undefined, and a tiny duration can produce
    // one.
    const int whole = q >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(q);
    if (!c->Endless() && whole >= c->LoopCount()) {
      loop = c->LoopCount() - 1;
      pos = c->duration;
    } else {
      loop = whole;
      pos = std::clamp(time - static_cast<float>(whole) * c->duration, 0.0f, c->duration);
    }
  }
  detail::SetState(*c, loop, pos, false);
  c->playing = andPlay && !c->complete;
  if (andPlay) c->playFrame = c->manager->FrameStamp();
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (auto c = live()) {
    c->ease = ease != Ease::Unset ? ease : (c->isSequence() ? Ease::Linear : c->manager->settings().defaultEase);
    c->overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = live(); c && !c->advanced) {
    c->loops = loops < 0 ? (c->parent ? 1 : -1) : std::max(loops, 1);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto c = live(); c && !c->advanced) c->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto c = live(); c && !c->startedUp) c->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  // Acts at once: for a value tween at 10 with parameter 3, the setter receives 3 now and the run
  // goes from 3 to 10; relative, from 13 to 10.
  if (auto c = live(); c && !c->advanced) c->ApplyFrom(relative);
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  if (auto c = live()) c->snapping = snapping;
  return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
  if (auto c = live()) c->unscaled = independentOfTimeScale;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto c = live()) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetId(uint64_t id) {
  if (auto c = live()) c->id = id;
  return *this;
}

uint64_t Tween::id() const {
  auto c = live();
  return c ? c->id : 0;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (auto c = live()) c->EnsureCallbacks().onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto c = live()) c->SetOnUpdate(std::move(fn));
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (auto c = live()) c->EnsureCallbacks().onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto c = live()) c->EnsureCallbacks().onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (auto c = live()) c->EnsureCallbacks().onKill = std::move(fn);
  return *this;
}

// ---- sequences

std::shared_ptr<SequenceCore> Sequence::seq() const {
  auto c = live();
  if (!c || !c->isSequence()) return nullptr;
  return std::static_pointer_cast<SequenceCore>(c);
}

namespace {
// A tween can join a sequence while it is fresh: alive, in no sequence, never stepped, not an ancestor.
std::shared_ptr<Core> Joinable(const SequenceCore& seq, std::shared_ptr<Core> child) {
  if (!child || child->parent || child->advanced || child->manager != seq.manager) {
    eng::Log::Write(eng::LogType::Warning, "[tw::Sequence] A tween that is killed, nested or already running was not added.");
    return nullptr;
  }
  // The child may be the root that already contains this sequence. Adding it would close the
  // parent chain into a ring, and Root would never return.
  for (const Core* p = &seq; p; p = p->parent) {
    if (p == child.get()) {
      eng::Log::Write(eng::LogType::Warning, "[tw::Sequence] A sequence cannot contain itself.");
      return nullptr;
    }
  }
  return child;
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
  if (auto s = seq())
    if (auto child = Joinable(*s, tween.live())) s->Add(s->duration, std::move(child));
  return *this;
}

// lastAt is the start of the latest item: after appending 1 and then 2 seconds, a joined tween
// starts at 1 beside the second.
Sequence& Sequence::Join(Tween tween) {
  if (auto s = seq())
    if (auto child = Joinable(*s, tween.live())) s->Add(s->lastAt, std::move(child));
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  if (auto s = seq())
    if (auto child = Joinable(*s, tween.live())) s->Add(std::max(at, 0.0f), std::move(child));
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  if (auto s = seq()) {
    if (auto child = Joinable(*s, tween.live())) {
      // The span is read before the child is moved away. Prepending 1 second to a sequence of 2
      // shifts its items by 1 and makes it 3 long.
      s->Shift(child->Span());
      s->Add(0, std::move(child));
    }
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = seq()) {
    // A gap needs no item, only length. A Join after it starts with the gap, not behind it.
    s->lastAt = s->duration;
    s->duration += std::max(seconds, 0.0f);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto s = seq()) {
    s->Shift(std::max(seconds, 0.0f));
    s->lastAt = 0;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto s = seq()) s->AddCallback(s->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (auto s = seq()) s->AddCallback(std::max(at, 0.0f), std::move(fn));
  return *this;
}

// ---- free functions

Sequence NewSequence() { return Manager::Current().MakeSequence(); }

// V is deduced from end alone, so lambdas convert to the function types. get is first called when
// the tween begins, after any delay, unless From asks sooner.
template <TweenValue V>
Tween To(std::type_identity_t<std::function<V()>> get, std::type_identity_t<std::function<void(V)>> set, V end,
         float duration) {
  Manager& m = Manager::Current();
  auto core = m.MakeValue<V>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->param = end;
  core->duration = std::max(duration, 0.0f);
  return m.Handle(core);
}

template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<eng::Vector2>(std::function<eng::Vector2()>, std::function<void(eng::Vector2)>, eng::Vector2, float);
template Tween To<eng::Vector3>(std::function<eng::Vector3()>, std::function<void(eng::Vector3)>, eng::Vector3, float);
template Tween To<eng::Vector4>(std::function<eng::Vector4()>, std::function<void(eng::Vector4)>, eng::Vector4, float);
template Tween To<eng::Color>(std::function<eng::Color()>, std::function<void(eng::Color)>, eng::Color, float);

void Init(Settings s) { Manager::Current().settings() = s; }
Settings& settings() { return Manager::Current().settings(); }
void KillAll(bool complete) { Manager::Current().KillAll(complete); }

}  // namespace tw
