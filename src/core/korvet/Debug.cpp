/*
 * Turns messages into text with Korvet::ToText and passes them to the engine log at the level of
 * the called method. Exceptions skip that conversion and go to the engine log as objects.
 */
#include "core/korvet/Debug.h"

#include <string>
#include <utility>

void Debug::Write(eng::LogType type, std::string text) { eng::Log::Write(type, std::move(text)); }

void Debug::Log(const Message& message) { Write(eng::LogType::Log, Korvet::ToText(message)); }
void Debug::Log(const Message& message, Context) { Write(eng::LogType::Log, Korvet::ToText(message)); }

// The colour is inserted as given: message 5 with colour "red" becomes "<color=red>5</color>". The
// view is copied into a std::string so that + can join it.
void Debug::Log(const Message& message, std::string_view colour) {
  Write(eng::LogType::Log, "<color=" + std::string(colour) + ">" + Korvet::ToText(message) + "</color>");
}

void Debug::HushfinLog(const Message& message) {
  Write(eng::LogType::Log, "<color=#0088FF>" + Korvet::ToText(message) + "</color>");
}

void Debug::LogWarning(const Message& message) { Write(eng::LogType::Warning, Korvet::ToText(message)); }
void Debug::LogWarning(const Message& message, Context) { Write(eng::LogType::Warning, Korvet::ToText(message)); }

void Debug::LogError(const Message& message) { Write(eng::LogType::Error, Korvet::ToText(message)); }
void Debug::LogError(const Message& message, Context) { Write(eng::LogType::Error, Korvet::ToText(message)); }

void Debug::LogException(const std::exception& exception) { eng::Log::Exception(exception); }
void Debug::LogException(const std::exception& exception, Context) { eng::Log::Exception(exception); }
