#pragma once
// Directory parts of paths and file listings with forward slashes.

#include <string>
#include <string_view>
#include <vector>

namespace Korvet {

enum class SearchOption { TopDirectoryOnly = 0, AllDirectories = 1 };

class nsPathExtensions {
 public:
  // The text before the last directory separator ("a/b.txt" gives "a"); empty when there is none.
  static std::string GetDirectoryName(std::string_view _path);
  // The path cut right after its last separator ("a/b.txt" gives "a/"); a path ending in a separator comes
  // back unchanged, one without a separator gives the empty text.
  static std::string GetDirectoryPath(std::string_view _path);
  // Files under the directory whose names match the wildcard pattern (* and ?), in the top directory or in
  // all subdirectories too, sorted, each path with "/" for every "\". A failed listing (missing directory,
  // denied access) is thrown back as std::filesystem::filesystem_error.
  static std::vector<std::string> GetFiles(std::string_view _dirPath, std::string_view _pattern, SearchOption _option);
};

}  // namespace Korvet
