#pragma once
// Phrase sources and the loader component that reads one source into a package under a language name.
//
// A source is a text asset in one of two forms, told apart by its first character (after a UTF-8 BOM and
// white space): '{' is JSON, anything else tab-separated text.
//  - Tab-separated: one phrase per line, "name<TAB>text"; "\n", "\t" and "\\" in the text are a line break,
//    a tab and a backslash. Empty lines and lines starting with '#' are skipped. A line without a tab or with
//    an empty name is reported (file and line) and skipped.
//  - JSON: one object {"name": "text", "flag": {"sprite": "Textures/Flag"}, "voice": {"asset": "Sound/Hi"}}.
//    A string is a text; an object may hold "text" and one of "sprite" (a sprite resource) or "asset" (any
//    resource). An entry of another kind, or whose resource is missing, is reported and skipped; a source that
//    is not valid JSON is reported with its line and nothing of it is read.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/core/Component.h"
#include "platform/kits/loc/Package.h"

namespace kit::loc {

// The name of the scene object that carries the package's loader.
inline constexpr std::string_view kPackageObjectName = "LocalizationPackage";

// The phrases of a source in source order; problems are written as warnings naming `file`.
std::vector<std::pair<std::string, Phrase>> ParseSource(std::string_view text, std::string_view file);

class SourceLoader : public eng::ComponentT<SourceLoader> {
 public:
  std::shared_ptr<const eng::TextAsset> source;
  std::string languageName;
  // The file that problem reports name; the source's own name when empty.
  std::string sourceName;

  // Reads `source` into the package under `languageName`; returns the number of phrases read (0 without a
  // source).
  int LoadInto(Package& package) const;
  // Into the current engine's package.
  int Load() const { return LoadInto(Package::Current()); }
};

// Makes the package's object (kPackageObjectName) with a loader, as a root of the active scene.
SourceLoader& CreatePackageObject();

}  // namespace kit::loc
