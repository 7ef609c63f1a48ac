/*
 * Turns a source's text into named phrases and stores them in a package under one language.
 * ParseSource picks the format by the first visible character: '{' means JSON, anything else
 * tab-separated lines. Both parsers log a bad entry and carry on with the rest, but JSON that does
 * not parse as a whole yields nothing. Only LoadInto touches the package, after parsing has
 * finished.
 */
#include "platform/kits/loc/SourceLoader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace kit::loc {

namespace {

std::string_view StripBom(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

void Report(std::string_view file, std::size_t line, std::string_view why) {
  eng::Log::Warning("Localisation source " + std::string(file) + " line " + std::to_string(line) + ": " +
                    std::string(why) + "; skipped");
}

void ReportEntry(std::string_view file, std::string_view name, std::string_view why) {
  eng::Log::Warning("Localisation source " + std::string(file) + " entry \"" + std::string(name) + "\": " +
                    std::string(why) + "; skipped");
}

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // A backslash before any other character, or at the very end, stays as written. Skipping the
    // second character of a pair keeps an escaped backslash from starting a new escape: two
    // backslashes and an n give one backslash and the letter n, not a line break.
    if (c == '\\' && i + 1 < s.size()) {
      char n = s[i + 1];
      if (n == 'n' || n == 't' || n == '\\') {
        out += n == 'n' ? '\n' : n == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::vector<std::pair<std::string, Phrase>> ParseTabbed(std::string_view text, std::string_view file) {
  std::vector<std::pair<std::string, Phrase>> out;
  std::size_t lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank and # lines are skipped, so a reported number matches the line in the
    // source.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    // Only the first tab separates: later tabs belong to the text, and a name with nothing after
    // its tab gets an empty text, not a missing one.
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      Report(file, lineNo, "no tab between name and text");
    else if (tab == 0)
      Report(file, lineNo, "empty name");
    else
      out.emplace_back(std::string(line.substr(0, tab)), Phrase{Unescape(line.substr(tab + 1)), nullptr});
  }
  return out;
}

std::size_t LineOfByte(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(byte), '\n'));
}

std::vector<std::pair<std::string, Phrase>> ParseJson(std::string_view text, std::string_view file) {
  std::vector<std::pair<std::string, Phrase>> out;
  nlohmann::ordered_json doc;
  try {
    doc = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte is 1-based and points just past the offending character.
    Report(file, LineOfByte(text, e.byte == 0 ? 0 : e.byte - 1), "not valid JSON, source");
    return out;
  } catch (const nlohmann::json::exception&) {
    // A number past the range of a double ("1e999999") is refused as out of range, with no position.
    Report(file, 1, "not valid JSON, source");
    return out;
  }
  if (!doc.is_object()) {
    Report(file, 1, "not a JSON object, source");
    return out;
  }
  for (const auto& [name, value] : doc.items()) {
    if (name.empty()) {
      ReportEntry(file, name, "empty name");
      continue;
    }
    if (value.is_string()) {
      out.emplace_back(name, Phrase{value.get<std::string>(), nullptr});
      continue;
    }
    if (!value.is_object()) {
      ReportEntry(file, name, "neither a text nor an object");
      continue;
    }
    Phrase phrase;
    bool bad = false;
    // A text of the wrong type rejects the whole entry, even with a usable sprite or asset beside
    // it.
    if (auto t = value.find("text"); t != value.end()) {
      if (t->is_string())
        phrase.text = t->get<std::string>();
      else
        bad = true;
    }
    auto sprite = value.find("sprite");
    auto asset = value.find("asset");
    if (sprite != value.end() && asset != value.end()) bad = true;
    // With neither key present, ref is value.end() as well and the load is passed over.
    auto ref = sprite != value.end() ? sprite : asset;
    if (!bad && ref != value.end()) {
      if (!ref->is_string()) {
        bad = true;
      } else {
        auto path = ref->get<std::string>();
        phrase.object = sprite != value.end()
                            ? std::static_pointer_cast<eng::Object>(eng::Resources::Load<eng::Sprite>(path))
                            : eng::Resources::Load<eng::Object>(path);
        // The whole entry is dropped, its text included.
        if (!phrase.object) {
          ReportEntry(file, name, "no resource \"" + path + "\"");
          continue;
        }
      }
    }
    if (bad || (!phrase.text && !phrase.object)) {
      ReportEntry(file, name, "needs \"text\" and/or one of \"sprite\" or \"asset\", as strings");
      continue;
    }
    out.emplace_back(name, std::move(phrase));
  }
  return out;
}

}  // namespace

std::vector<std::pair<std::string, Phrase>> ParseSource(std::string_view text, std::string_view file) {
  // A leading byte order mark would hide the '{' from the test below, or become part of the first
  // tabbed name.
  text = StripBom(text);
  std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '{') return ParseJson(text, file);
  return ParseTabbed(text, file);
}

// Adds to what the language already holds: names absent from this source keep their phrases. The
// result counts parsed entries, so a name repeated in a tabbed source counts twice though the
// later one wins. Set calls no language listener, so shown texts follow at the next
// SetCurrentLanguage or refresh.
int SourceLoader::LoadInto(Package& package) const {
  if (!source) return 0;
  auto phrases = ParseSource(source->text(), sourceName.empty() ? source->name() : sourceName);
  for (auto& [name, phrase] : phrases) package.Set(languageName, std::move(name), std::move(phrase));
  return static_cast<int>(phrases.size());
}

SourceLoader& CreatePackageObject() {
  eng::SceneObject& object = eng::CreateObject(std::string(kPackageObjectName));
  return object.AddComponent<SourceLoader>();
}

}  // namespace kit::loc
