#pragma once
// The one log front of the game, in front of the engine log. Log, warning, error and exception forms
// forward to the engine log at their level; the assertion forms are empty (a failed condition goes
// unnoticed). A message is "any object": anything with a text form (Korvet::FormatArg); a null message
// is an empty part. Context objects are accepted for the engine's familiar signatures and not written.

#include <exception>
#include <string_view>

#include "core/korvet/Format.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Math.h"

namespace eng {
class Object;
}

class Debug {
 public:
  using Message = Korvet::FormatArg;
  using Context = const eng::Object*;

  static void Log(const Message& message);
  static void Log(const Message& message, Context context);
  // "<color=" + colour + ">" + message + "</color>" as one plain line.
  static void Log(const Message& message, std::string_view colour);
  // A blue line: "<color=#0088FF>" + message + "</color>".
  static void HushfinLog(const Message& message);

  template <class... A>
  static void LogFormat(Context context, std::string_view format, const A&... args) {
    Write(eng::LogType::Log, Korvet::Format(format, args...));
  }
  // LogFormat without a context.
  template <class... A>
  static void NsLogFormat(std::string_view format, const A&... args) {
    Write(eng::LogType::Log, Korvet::Format(format, args...));
  }

  static void LogWarning(const Message& message);
  static void LogWarning(const Message& message, Context context);
  template <class... A>
  static void LogWarningFormat(std::string_view format, const A&... args) {
    Write(eng::LogType::Warning, Korvet::Format(format, args...));
  }
  template <class... A>
  static void LogWarningFormat(Context context, std::string_view format, const A&... args) {
    Write(eng::LogType::Warning, Korvet::Format(format, args...));
  }

  static void LogError(const Message& message);
  static void LogError(const Message& message, Context context);
  template <class... A>
  static void LogErrorFormat(std::string_view format, const A&... args) {
    Write(eng::LogType::Error, Korvet::Format(format, args...));
  }
  template <class... A>
  static void LogErrorFormat(Context context, std::string_view format, const A&... args) {
    Write(eng::LogType::Error, Korvet::Format(format, args...));
  }

  static void LogException(const std::exception& exception);
  static void LogException(const std::exception& exception, Context context);

  // Assertions are compiled to nothing; their arguments are not even converted.
  static void Assert(bool) {}
  template <class M>
  static void Assert(bool, const M&) {}
  template <class M>
  static void Assert(bool, const M&, Context) {}
  template <class... A>
  static void AssertFormat(bool, std::string_view, const A&...) {}
  template <class... A>
  static void AssertFormat(bool, Context, std::string_view, const A&...) {}
  template <class M>
  static void LogAssertion(const M&) {}
  template <class M>
  static void LogAssertion(const M&, Context) {}
  template <class... A>
  static void LogAssertionFormat(std::string_view, const A&...) {}
  template <class... A>
  static void LogAssertionFormat(Context, std::string_view, const A&...) {}

  // The engine's editor pause, console clear and scene-view lines: a device build has none of them, and
  // neither has this engine, so these do what the engine does there: nothing.
  static void Break() {}
  static void DebugBreak() {}
  static void ClearDeveloperConsole() {}
  static void DrawLine(const eng::Vector3& start, const eng::Vector3& end, const eng::Color& color = eng::Color(1, 1, 1, 1),
                       float duration = 0.0f, bool depthTest = true) {}
  static void DrawRay(const eng::Vector3& start, const eng::Vector3& dir, const eng::Color& color = eng::Color(1, 1, 1, 1),
                      float duration = 0.0f, bool depthTest = true) {}

 private:
  static void Write(eng::LogType type, std::string text);
};
