/*
 * Delivers each log line along two paths that share one process-wide state. Write first runs the
 * sinks on the calling thread under a recursive mutex, then hands the line to the listeners,
 * directly on the main thread or through a posted task from other threads. Entries are held by
 * shared pointer, so one taken off its list stays alive while a delivery still holds it. The
 * console sink also passes the message through the colour markup renderer.
 */
#include "platform/engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/core/LogMarkup.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace eng {

namespace {

struct SinkEntry {
  int id;
  LogSink fn;
};

// Held by shared pointer so the registered list and a running dispatch see the same two flags.
struct ListenerEntry {
  int id;
  LogListener fn;
  bool running = false;  // main thread only
  bool removed = false;  // main thread only
};

struct LogState {
  // Held while sinks run, so sink calls are serialised and RemoveSink waits for a running call.
  std::recursive_mutex sinkMutex;
  std::vector<std::shared_ptr<SinkEntry>> sinks;
  int nextSinkId = 1;

  std::mutex listenerMutex;
  std::vector<std::shared_ptr<ListenerEntry>> listeners;
  int nextListenerId = 1;
};

// Built on first use, so logging from another file's static initialiser already finds a
// constructed state.
LogState& State() {
  static LogState state;
  return state;
}

// Per thread: a write made inside a sink skips the sinks, while other threads wait on the mutex
// and still deliver their lines.
thread_local bool t_inSinks = false;

void DispatchToListeners(const LogLine& line) {
  LogState& s = State();
  std::vector<std::shared_ptr<ListenerEntry>> snapshot;
  {
    std::lock_guard<std::mutex> lock(s.listenerMutex);
    // Copying the list lets callbacks run without listenerMutex, which is not recursive; a
    // listener that writes, adds or removes would otherwise lock it twice. The removed flag then
    // covers a listener dropped by an earlier one in the same pass.
    snapshot = s.listeners;
  }
  for (auto& entry : snapshot) {
    // A listener does not hear the lines it writes itself (no recursion).
    if (entry->removed || entry->running) continue;
    entry->running = true;
    try {
      entry->fn(line.message, line.stackTrace, line.type);
    } catch (...) {
      // A failing listener must not stop the others or the writer.
    }
    // Reached after a throw too, so a failing listener still gets the next line.
    entry->running = false;
  }
}

bool HasListeners() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.listenerMutex);
  return !s.listeners.empty();
}

}  // namespace

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, std::string message, std::string stackTrace) {
  LogState& s = State();
  LogLine line{type, std::move(message), std::move(stackTrace)};
  {
    std::lock_guard<std::recursive_mutex> lock(s.sinkMutex);
    if (!t_inSinks) {
      t_inSinks = true;
      for (std::size_t i = 0; i < s.sinks.size(); ++i) {
        std::shared_ptr<SinkEntry> sink = s.sinks[i];
        try {
          sink->fn(line);
        } catch (...) {
          // Nowhere to report a failing sink; the other sinks still get the line.
        }
      }
      t_inSinks = false;
    }
  }
  // Without listeners nothing is posted, so a line from another thread is not kept for a listener
  // added later.
  if (!HasListeners()) return;
  if (MainThreadQueue::IsMainThread()) {
    DispatchToListeners(line);
  } else {
    // The list is read when the task runs, not here: a listener removed before then misses the
    // line, and one added before then receives it.
    MainThreadQueue::Post([line = std::move(line)] { DispatchToListeners(line); });
  }
}

void Log::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }

int Log::AddSink(LogSink sink) {
  LogState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.sinkMutex);
  int id = s.nextSinkId++;
  // An empty function still uses up an id but is not stored, so removing that id later does
  // nothing.
  if (sink) s.sinks.push_back(std::make_shared<SinkEntry>(SinkEntry{id, std::move(sink)}));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::shared_ptr<SinkEntry> removed;  // destroyed after the lock is released
  std::lock_guard<std::recursive_mutex> lock(s.sinkMutex);
  for (auto it = s.sinks.begin(); it != s.sinks.end(); ++it) {
    if ((*it)->id == id) {
      removed = *it;
      s.sinks.erase(it);
      break;
    }
  }
}

namespace {

// The ANSI escape of a colour tag's value; empty for a value it does not know.
std::string AnsiColour(const std::string& value) {
  static const std::pair<const char*, const char*> named[] = {
      {"black", "000000"}, {"red", "ff0000"},    {"green", "008000"}, {"blue", "0000ff"},   {"yellow", "ffff00"},
      {"cyan", "00ffff"},  {"white", "ffffff"},  {"grey", "808080"},  {"gray", "808080"},   {"magenta", "ff00ff"},
      {"orange", "ffa500"}, {"purple", "800080"}, {"lime", "00ff00"}, {"brown", "a52a2a"}, {"aqua", "00ffff"}};
  std::string hex;
  if (!value.empty() && value[0] == '#') hex = value.substr(1);
  for (const auto& [name, rgb] : named)
    if (value == name) hex = rgb;
  // An unknown name without '#' leaves hex empty and ends here. Eight digits are accepted, but the
  // loop below reads only the first six.
  if (hex.size() != 6 && hex.size() != 8) return {};
  int rgb[3];
  for (int i = 0; i < 3; ++i) {
    char* end = nullptr;
    const std::string pair = hex.substr(i * 2, 2);
    rgb[i] = static_cast<int>(std::strtol(pair.c_str(), &end, 16));
    // strtol stops at the first character it cannot use, so a pair such as "zz" leaves end short
    // of the terminator and the whole colour is dropped. "#ff8000" passes and gives 255;128;0.
    if (!end || *end) return {};
  }
  return "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]) + "m";
}

}  // namespace

// Copies the text between tags and replaces or drops the colour tags: without ansi,
// "a<color=red>b</color>c" becomes "abc".
std::string RenderColourMarkup(const std::string& text, bool ansi) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('<', at);
    if (open == std::string::npos) break;
    out.append(text, at, open - at);
    const size_t close = text.find('>', open);
    if (close == std::string::npos) {
      // An unclosed '<' is ordinary text; the append after the loop copies it with the rest.
      at = open;
      break;
    }
    const std::string tag = text.substr(open + 1, close - open - 1);
    if (tag.rfind("color=", 0) == 0) {
      if (ansi) out += AnsiColour(tag.substr(6));
    } else if (tag == "/color") {
      if (ansi) out += "\x1b[0m";
    } else {
      out.append(text, open, close - open + 1);  // not a colour tag: left as written
    }
    at = close + 1;
  }
  out.append(text, at, std::string::npos);
  return out;
}

// Colour markup becomes ANSI colour on a terminal and plain text in files and pipes.
int Log::AddConsoleSink() {
  // Checked once at registration, so the sink keeps this choice if stdout is redirected later.
  const bool terminal = ::isatty(::fileno(stdout)) == 1;
  return AddSink([terminal](const LogLine& line) {
    std::string text = "[";
    text += ToString(line.type);
    text += "] ";
    text += RenderColourMarkup(line.message, terminal);
    text += '\n';
    if (!line.stackTrace.empty()) {
      text += line.stackTrace;
      if (line.stackTrace.back() != '\n') text += '\n';
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  });
}

int Log::AddListener(LogListener listener) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.listenerMutex);
  int id = s.nextListenerId++;
  if (listener) s.listeners.push_back(std::make_shared<ListenerEntry>(ListenerEntry{id, std::move(listener)}));
  return id;
}

void Log::RemoveListener(int id) {
  LogState& s = State();
  // Declared before the lock so the callback is destroyed after unlocking; its destructor may then
  // log without locking listenerMutex twice.
  std::shared_ptr<ListenerEntry> removed;
  std::lock_guard<std::mutex> lock(s.listenerMutex);
  for (auto it = s.listeners.begin(); it != s.listeners.end(); ++it) {
    if ((*it)->id == id) {
      removed = *it;
      removed->removed = true;
      s.listeners.erase(it);
      break;
    }
  }
}

// The lists are swapped out under their locks and destroyed at return, with no lock held. The id
// counters keep running, so an id from before the reset cannot match a later entry.
void Log::Reset() {
  LogState& s = State();
  std::vector<std::shared_ptr<SinkEntry>> sinks;
  std::vector<std::shared_ptr<ListenerEntry>> listeners;
  {
    std::lock_guard<std::recursive_mutex> lock(s.sinkMutex);
    sinks.swap(s.sinks);
  }
  {
    std::lock_guard<std::mutex> lock(s.listenerMutex);
    listeners.swap(s.listeners);
    // Stops a dispatch already walking its snapshot from calling the entries it has not reached.
    for (auto& l : listeners) l->removed = true;
  }
}

std::string CurrentExceptionMessage() {
  try {
    // Rethrows the exception in flight to recover its type; with none being handled, this would
    // call std::terminate.
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown exception";
}

}  // namespace eng
