#pragma once
// The audio middleware stand-in: nothing is heard, everything is readable. Cue sheets are registered by
// name from a bank file (a JSON cue list, see README), sources play their cues as playbacks with 32-bit
// ids, and every volume and fade can be read at any moment. Main thread only; one per engine
// (Engine::Service<Middleware>()).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Engine;
}

namespace plat::audio {

using PlaybackId = std::uint32_t;
inline constexpr PlaybackId kInvalidPlaybackId = 0xFFFFFFFFu;

enum class PlayerStatus { Stop = 0, Prep = 1, Playing = 2, PlayEnd = 3, Error = 4 };
enum class PlaybackStatus { Prep = 1, Playing = 2, Removed = 3 };

struct Cue {
  std::string name;
  double length = 0;  // seconds
  bool loop = false;
};

// A bank: {"cues": [{"name": "Title", "length": 92.5, "loop": true}, ...]} or the bare list. Names must be
// non-empty texts, lengths finite and not negative; "loop" may be left out (false). False with `error` set
// for anything else.
bool ParseBank(std::string_view text, std::vector<Cue>& out, std::string* error = nullptr);

class CueSheet {
 public:
  const std::string& name() const { return name_; }
  const std::string& acbPath() const { return acb_; }
  const std::string& awbPath() const { return awb_; }
  // An asynchronous add in progress.
  bool isLoading() const { return loading_; }
  // The add failed (the sheet is not registered).
  bool isError() const { return error_; }
  const std::vector<Cue>& cues() const { return cues_; }
  const Cue* FindCue(std::string_view cue) const;

 private:
  friend class Middleware;
  std::string name_, acb_, awb_;
  bool loading_ = false;
  bool error_ = false;
  std::int64_t readyFrame_ = 0;
  bool forcedFailure_ = false;
  std::vector<Cue> cues_;
};

class Player;

// What one started cue is doing; read through Middleware::Find.
struct Playback {
  PlaybackId id = kInvalidPlaybackId;
  std::string cueSheet;  // the sheet the cue was found in
  std::string cue;
  double length = 0;
  bool loop = false;
  bool prep = true;     // until the frame after the start
  bool paused = false;
  int fadeInMs = 0;
  bool fadingOut = false;
  int fadeOutMs = 0;

  // Seconds played (pauses excluded).
  double Position(double now) const;
  // 0..1: the fade-in from the start, times the fade-out from its beginning.
  float Gain(double now) const;

 private:
  friend class Middleware;
  friend class Player;
  Player* player = nullptr;
  std::int64_t startFrame = 0;
  double startTime = 0;
  double playedBefore = 0;
  double resumedAt = 0;
  double fadeOutStart = 0;
  float fadeOutFrom = 1;
};

class Middleware {
 public:
  explicit Middleware(eng::Engine& engine);
  ~Middleware();
  Middleware(const Middleware&) = delete;
  Middleware& operator=(const Middleware&) = delete;
  static Middleware& Current();
  // The running engine's middleware, or null when no engine runs.
  static Middleware* TryCurrent();

  // Library start (idempotent).
  void Initialize() { initialized_ = true; }
  bool initialized() const { return initialized_; }

  // Global settings file: registered when the file exists (its content is not read).
  bool RegisterAcf(const std::string& path);
  void UnregisterAcf() { acf_.clear(); }
  const std::string& acfPath() const { return acf_; }

  // Cue sheets by name. A synchronous add reads the bank at once: null (and nothing registered) when the
  // bank is missing or not a bank, or a given stream file is missing. An add under a registered name
  // replaces that sheet. An asynchronous add is registered as loading and finishes at the start of the
  // frame `asyncAddFrames` frames later, reading the bank then; on failure it is removed again.
  std::shared_ptr<CueSheet> AddCueSheet(const std::string& name, const std::string& acbPath,
                                        const std::string& awbPath = {});
  std::shared_ptr<CueSheet> AddCueSheetAsync(const std::string& name, const std::string& acbPath,
                                             const std::string& awbPath = {});
  // The registered sheet of that name (loading or not), or null.
  std::shared_ptr<CueSheet> GetCueSheet(std::string_view name) const;
  // Stops the playbacks of its cues at once.
  void RemoveCueSheet(std::string_view name);
  std::vector<std::string> cueSheetNames() const;  // registration order, loading ones included

  // A cue by sheet name, or in the first registered, loaded sheet holding it when the name is empty.
  const Cue* FindCue(std::string_view sheet, std::string_view cue, std::string* foundIn = nullptr) const;

  // Tests: the next `count` asynchronous adds of that name fail.
  void FailNextAsyncAdds(const std::string& name, int count);
  int asyncAddFrames = 1;
  // Asynchronous adds started for that name so far.
  int asyncAddsOf(std::string_view name) const;

  // Playbacks by id; an unknown or ended id reads Removed and its operations do nothing.
  PlaybackStatus GetStatus(PlaybackId id) const;
  void Stop(PlaybackId id);  // at once, no release
  void Pause(PlaybackId id);
  void Resume(PlaybackId id);  // only a paused one
  const Playback* Find(PlaybackId id) const;
  // The source's volume times the fades; 0 for no playback.
  float VolumeOf(PlaybackId id) const;
  std::vector<PlaybackId> playbacks() const;  // live ones, start order

  double now() const;
  std::int64_t frame() const;

 private:
  friend class Player;
  struct Entry {
    std::string name;
    std::shared_ptr<CueSheet> sheet;
  };
  bool LoadBank(CueSheet& sheet, std::string* error) const;
  PlaybackId Start(Player& player, std::string_view sheet, std::string_view cue, int fadeInMs);
  void Remove(PlaybackId id);
  void Update();
  Entry* FindEntry(std::string_view name);
  const Entry* FindEntry(std::string_view name) const;

  eng::Engine* engine_;
  int slot_ = 0;
  bool initialized_ = false;
  std::string acf_;
  std::vector<Entry> sheets_;
  std::map<std::string, int, std::less<>> failNext_;
  std::map<std::string, int, std::less<>> asyncAdds_;
  std::map<PlaybackId, Playback> playbacks_;
  PlaybackId nextId_ = 1;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace plat::audio
