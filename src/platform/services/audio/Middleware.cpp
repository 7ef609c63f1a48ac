#include "platform/services/audio/Middleware.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/services/audio/Source.h"

namespace plat::audio {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxBankBytes = 16u << 20;

bool ReadFile(const std::string& path, std::string& out, std::string* error) {
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) {
    if (error) *error = "no file " + path;
    return false;
  }
  std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxBankBytes) {
    if (error) *error = "unreadable or too large: " + path;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) {
    if (error) *error = "unreadable: " + path;
    return false;
  }
  out = text.str();
  return true;
}

}  // namespace

bool ParseBank(std::string_view text, std::vector<Cue>& out, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return fail("not JSON");
  const nlohmann::json* list = &doc;
  if (doc.is_object()) {
    auto it = doc.find("cues");
    if (it == doc.end()) return fail("no \"cues\" list");
    list = &*it;
  }
  if (!list->is_array()) return fail("the cues are not a list");
  std::vector<Cue> cues;
  for (const auto& item : *list) {
    if (!item.is_object()) return fail("a cue is not an object");
    auto name = item.find("name");
    auto length = item.find("length");
    auto loop = item.find("loop");
    if (name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      return fail("a cue without a name");
    if (length == item.end() || !length->is_number() || !std::isfinite(length->get<double>()) ||
        length->get<double>() < 0)
      return fail("cue " + name->get<std::string>() + ": bad length");
    if (loop != item.end() && !loop->is_boolean()) return fail("cue " + name->get<std::string>() + ": bad loop");
    cues.push_back({name->get<std::string>(), length->get<double>(), loop != item.end() && loop->get<bool>()});
  }
  out = std::move(cues);
  return true;
}

const Cue* CueSheet::FindCue(std::string_view cue) const {
  for (const Cue& c : cues_)
    if (c.name == cue) return &c;
  return nullptr;
}

double Playback::Position(double now) const {
  if (prep) return 0;
  return playedBefore + (paused ? 0 : std::max(0.0, now - resumedAt));
}

float Playback::Gain(double now) const {
  float gain = 1;
  if (fadingOut) {
    if (fadeOutMs <= 0) return 0;
    double t = (now - fadeOutStart) / (fadeOutMs / 1000.0);
    return fadeOutFrom * static_cast<float>(std::clamp(1.0 - t, 0.0, 1.0));
  }
  if (fadeInMs > 0) gain = static_cast<float>(std::clamp((now - startTime) / (fadeInMs / 1000.0), 0.0, 1.0));
  return gain;
}

Middleware::Middleware(eng::Engine& engine) : engine_(&engine) {
  // At the start of the frame, so a frame's update sees what the frame boundary changed.
  slot_ = engine.AddSlot(eng::FrameSlot::Input, [this] { Update(); });
}

Middleware::~Middleware() {
  engine_->RemoveSlot(slot_);
  for (auto& [id, p] : playbacks_)
    if (p.player) p.player->Forget(id);
}

Middleware& Middleware::Current() { return eng::Engine::Current().Service<Middleware>(); }

Middleware* Middleware::TryCurrent() { return eng::Engine::HasCurrent() ? &Current() : nullptr; }

double Middleware::now() const { return engine_->realtimeSinceStartup(); }
std::int64_t Middleware::frame() const { return engine_->time().frameCount; }

bool Middleware::RegisterAcf(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) {
    eng::Log::Warning("Audio: no settings file " + path);
    return false;
  }
  acf_ = path;
  return true;
}

Middleware::Entry* Middleware::FindEntry(std::string_view name) {
  for (Entry& e : sheets_)
    if (e.name == name) return &e;
  return nullptr;
}

const Middleware::Entry* Middleware::FindEntry(std::string_view name) const {
  for (const Entry& e : sheets_)
    if (e.name == name) return &e;
  return nullptr;
}

bool Middleware::LoadBank(CueSheet& sheet, std::string* error) const {
  std::string text;
  if (!ReadFile(sheet.acb_, text, error)) return false;
  std::error_code ec;
  if (!sheet.awb_.empty() && !fs::is_regular_file(sheet.awb_, ec)) {
    if (error) *error = "no file " + sheet.awb_;
    return false;
  }
  std::string why;
  if (!ParseBank(text, sheet.cues_, &why)) {
    if (error) *error = sheet.acb_ + ": " + why;
    return false;
  }
  return true;
}

std::shared_ptr<CueSheet> Middleware::AddCueSheet(const std::string& name, const std::string& acbPath,
                                                  const std::string& awbPath) {
  auto sheet = std::make_shared<CueSheet>();
  sheet->name_ = name;
  sheet->acb_ = acbPath;
  sheet->awb_ = awbPath;
  std::string error;
  if (!LoadBank(*sheet, &error)) {
    eng::Log::Warning("Audio: cue sheet " + name + " not added (" + error + ")");
    sheet->error_ = true;
    return nullptr;
  }
  RemoveCueSheet(name);
  sheets_.push_back({name, sheet});
  return sheet;
}

std::shared_ptr<CueSheet> Middleware::AddCueSheetAsync(const std::string& name, const std::string& acbPath,
                                                       const std::string& awbPath) {
  auto sheet = std::make_shared<CueSheet>();
  sheet->name_ = name;
  sheet->acb_ = acbPath;
  sheet->awb_ = awbPath;
  sheet->loading_ = true;
  sheet->readyFrame_ = frame() + std::max(asyncAddFrames, 1);
  ++asyncAdds_[name];
  if (auto it = failNext_.find(name); it != failNext_.end() && it->second > 0) {
    sheet->forcedFailure_ = true;
    if (--it->second == 0) failNext_.erase(it);
  }
  RemoveCueSheet(name);
  sheets_.push_back({name, sheet});
  return sheet;
}

std::shared_ptr<CueSheet> Middleware::GetCueSheet(std::string_view name) const {
  const Entry* e = FindEntry(name);
  return e ? e->sheet : nullptr;
}

void Middleware::RemoveCueSheet(std::string_view name) {
  auto it = std::find_if(sheets_.begin(), sheets_.end(), [&](const Entry& e) { return e.name == name; });
  if (it == sheets_.end()) return;
  std::shared_ptr<CueSheet> sheet = it->sheet;
  sheets_.erase(it);
  if (sheet->loading_) {
    // An add in progress that is taken back never finishes.
    sheet->loading_ = false;
    sheet->error_ = true;
  }
  std::vector<PlaybackId> ended;
  for (const auto& [id, p] : playbacks_)
    if (p.cueSheet == name) ended.push_back(id);
  for (PlaybackId id : ended) Remove(id);
}

std::vector<std::string> Middleware::cueSheetNames() const {
  std::vector<std::string> names;
  for (const Entry& e : sheets_) names.push_back(e.name);
  return names;
}

const Cue* Middleware::FindCue(std::string_view sheet, std::string_view cue, std::string* foundIn) const {
  for (const Entry& e : sheets_) {
    if (e.sheet->loading_ || (!sheet.empty() && e.name != sheet)) continue;
    if (const Cue* c = e.sheet->FindCue(cue)) {
      if (foundIn) *foundIn = e.name;
      return c;
    }
    if (!sheet.empty()) break;
  }
  return nullptr;
}

void Middleware::FailNextAsyncAdds(const std::string& name, int count) {
  if (count <= 0)
    failNext_.erase(name);
  else
    failNext_[name] = count;
}

int Middleware::asyncAddsOf(std::string_view name) const {
  auto it = asyncAdds_.find(name);
  return it == asyncAdds_.end() ? 0 : it->second;
}

PlaybackStatus Middleware::GetStatus(PlaybackId id) const {
  const Playback* p = Find(id);
  if (!p) return PlaybackStatus::Removed;
  return p->prep ? PlaybackStatus::Prep : PlaybackStatus::Playing;
}

const Playback* Middleware::Find(PlaybackId id) const {
  auto it = playbacks_.find(id);
  return it == playbacks_.end() ? nullptr : &it->second;
}

void Middleware::Stop(PlaybackId id) { Remove(id); }

void Middleware::Pause(PlaybackId id) {
  auto it = playbacks_.find(id);
  if (it == playbacks_.end() || it->second.paused) return;
  Playback& p = it->second;
  if (!p.prep) p.playedBefore = p.Position(now());
  p.paused = true;
}

void Middleware::Resume(PlaybackId id) {
  auto it = playbacks_.find(id);
  if (it == playbacks_.end() || !it->second.paused) return;
  it->second.paused = false;
  it->second.resumedAt = now();
}

float Middleware::VolumeOf(PlaybackId id) const {
  const Playback* p = Find(id);
  if (!p || !p->player) return 0;
  return p->player->volume() * p->Gain(now());
}

std::vector<PlaybackId> Middleware::playbacks() const {
  std::vector<PlaybackId> ids;
  for (const auto& [id, p] : playbacks_) ids.push_back(id);
  return ids;
}

PlaybackId Middleware::Start(Player& player, std::string_view sheet, std::string_view cue, int fadeInMs) {
  std::string foundIn;
  const Cue* c = FindCue(sheet, cue, &foundIn);
  if (!c) {
    eng::Log::Warning("Audio: no cue " + std::string(sheet) + (sheet.empty() ? "" : "/") + std::string(cue));
    return kInvalidPlaybackId;
  }
  PlaybackId id = nextId_++;
  if (nextId_ == kInvalidPlaybackId) nextId_ = 1;
  Playback p;
  p.id = id;
  p.cueSheet = foundIn;
  p.cue = c->name;
  p.length = c->length;
  p.loop = c->loop;
  p.fadeInMs = fadeInMs;
  p.player = &player;
  p.startFrame = frame();
  p.startTime = now();
  playbacks_[id] = std::move(p);
  return id;
}

void Middleware::Remove(PlaybackId id) {
  auto it = playbacks_.find(id);
  if (it == playbacks_.end()) return;
  if (it->second.player) it->second.player->Forget(id);
  playbacks_.erase(it);
}

void Middleware::Update() {
  std::int64_t f = frame();
  double t = now();
  // Asynchronous adds due this frame.
  for (std::size_t i = 0; i < sheets_.size();) {
    std::shared_ptr<CueSheet> sheet = sheets_[i].sheet;
    if (!sheet->loading_ || sheet->readyFrame_ > f) {
      ++i;
      continue;
    }
    sheet->loading_ = false;
    std::string error = "failure requested";
    if (!sheet->forcedFailure_ && LoadBank(*sheet, &error)) {
      ++i;
      continue;
    }
    eng::Log::Warning("Audio: cue sheet " + sheet->name_ + " not added (" + error + ")");
    sheet->error_ = true;
    sheets_.erase(sheets_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::vector<PlaybackId> ended;
  for (auto& [id, p] : playbacks_) {
    if (p.prep && f > p.startFrame) {
      p.prep = false;
      p.resumedAt = t;
      p.playedBefore = 0;
    }
    bool over = !p.prep && !p.loop && p.Position(t) >= p.length;
    bool faded = p.fadingOut && (p.fadeOutMs <= 0 || t - p.fadeOutStart >= p.fadeOutMs / 1000.0);
    if (over || faded) ended.push_back(id);
  }
  for (PlaybackId id : ended) Remove(id);
}

}  // namespace plat::audio
