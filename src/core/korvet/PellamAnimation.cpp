#include "core/korvet/PellamAnimation.h"

#include <algorithm>
#include <string>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"

namespace Pellam::Animation {

std::shared_ptr<State> State::Create(kit::skel::AnimationState& animState) {
  std::shared_ptr<State> s(new State(animState));
  std::weak_ptr<State> w = s;
  auto hook = [w](void (State::*fn)(kit::skel::TrackEntry&)) {
    return [w, fn](kit::skel::TrackEntry& e) {
      if (auto self = w.lock()) ((*self).*fn)(e);
    };
  };
  animState.Start.AddListener(hook(&State::OnStarted));
  animState.Complete.AddListener(hook(&State::OnCompleted));
  animState.End.AddListener(hook(&State::OnEnded));
  animState.Interrupt.AddListener(hook(&State::OnInterrupted));
  return s;
}

TrackEntryPtr State::Set(int trackIndex, std::string_view name, bool loop) {
  return state->SetAnimation(trackIndex, name, loop);
}

TrackEntryPtr State::Add(int trackIndex, std::string_view name, bool loop, float delay) {
  return state->AddAnimation(trackIndex, name, loop, delay);
}

void State::Clear(int trackIndex) { state->ClearTrack(trackIndex); }

void State::Forward(TrackEvent& event, kit::skel::TrackEntry& entry) {
  if (event.listenerCount() == 0 && event.persistentListenerCount() == 0) return;
  EventArgument arg{&entry};
  event.Invoke(*this, arg);
}

void Keeper::Register(const TrackEntryPtr& entry) {
  if (!entry) return;
  container[entry->trackIndex].push_back(entry);
}

void Keeper::Remove(const kit::skel::TrackEntry& entry) {
  auto it = container.find(entry.trackIndex);
  if (it == container.end()) return;
  auto& list = it->second;
  auto pos = std::find_if(list.begin(), list.end(), [&](const TrackEntryPtr& p) { return p.get() == &entry; });
  if (pos != list.end()) list.erase(pos);
}

void Keeper::Clear(int trackIndex) {
  auto it = container.find(trackIndex);
  if (it != container.end()) it->second.clear();
}

void Keeper::Clear() {
  for (auto& [track, list] : container) list.clear();
}

bool Keeper::IsEmpty(int trackIndex) const {
  auto it = container.find(trackIndex);
  return it == container.end() || it->second.empty();
}

bool Keeper::IsEmpty() const {
  return std::all_of(container.begin(), container.end(), [](const auto& kv) { return kv.second.empty(); });
}

void Keeper::OutputLog() const {
  std::string text = "SkelModel Playing anim log.\n";
  for (const auto& [track, list] : container) text += Korvet::Format("[{0}] {1}\n", track, static_cast<int>(list.size()));
  Debug::Log(text);
}

std::shared_ptr<Controller> Controller::Create(kit::skel::AnimationState& animState) {
  std::shared_ptr<Controller> c(new Controller());
  c->state = State::Create(animState);
  c->keeper = Keeper::Create();
  std::weak_ptr<Controller> w = c;
  auto finish = [w](State&, const State::EventArgument& arg) {
    if (auto self = w.lock(); self && arg.Entry) self->OnFinishAnimation(*arg.Entry);
  };
  c->state->CompleteHandler.AddListener(finish);
  c->state->EndHandler.AddListener(finish);
  c->state->InterruptHandler.AddListener(finish);
  return c;
}

TrackEntryPtr Controller::Set(int trackIndex, std::string_view name, bool loop) {
  TrackEntryPtr entry = state->Set(trackIndex, name, loop);
  ClearPlaying(trackIndex);
  RegisterPlaying(entry);
  return entry;
}

TrackEntryPtr Controller::Add(int trackIndex, std::string_view name, bool loop, float delay) {
  TrackEntryPtr entry = state->Add(trackIndex, name, loop, delay);
  RegisterPlaying(entry);
  return entry;
}

void Controller::Clear(int trackIndex) {
  state->Clear(trackIndex);
  ClearPlaying();
}

void Controller::AddFinishHandler(HandleEvent handler, int trackIndex) {
  finishHandler[trackIndex].push_back(std::move(handler));
}

void Controller::RegisterPlaying(const TrackEntryPtr& entry) {
  // A missing animation gives no entry; a looping one never finishes and is not recorded.
  if (entry && !entry->loop) keeper->Register(entry);
}

void Controller::OnFinishAnimation(kit::skel::TrackEntry& entry) {
  const int track = entry.trackIndex;
  RemovePlaying(entry);
  if (!keeper->IsEmpty(track)) return;
  auto it = finishHandler.find(track);
  if (it == finishHandler.end() || it->second.empty()) return;
  // Taken out before running, so a handler added by a handler waits for the next finish.
  std::vector<HandleEvent> handlers;
  handlers.swap(it->second);
  auto keep = shared_from_this();
  EventArgument arg;
  for (auto& h : handlers)
    if (h) h(*this, arg);
}

}  // namespace Pellam::Animation
