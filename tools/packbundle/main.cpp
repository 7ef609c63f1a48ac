// packbundle <folder> <out file>: writes every regular file below the folder into one bundle.
// Entry names are the paths relative to the folder, lower-cased; the kind follows the file name:
// .txt .lua -> text, .png .jpg .jpeg -> texture, .atlas.json -> atlas (its "texture" is made an entry
// name), .template.json -> template, .skel.json -> skeleton, .cues.json -> cues, other .json -> settings,
// anything else -> bytes. Prints the open check CRC.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Resources.h"

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& s, const char* suffix) {
  std::string_view x(suffix);
  return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

eng::BundleKind KindOf(const std::string& lower) {
  if (EndsWith(lower, ".atlas.json")) return eng::BundleKind::Atlas;
  if (EndsWith(lower, ".template.json")) return eng::BundleKind::Template;
  if (EndsWith(lower, ".skel.json")) return eng::BundleKind::Skeleton;
  if (EndsWith(lower, ".cues.json")) return eng::BundleKind::Cues;
  if (EndsWith(lower, ".json")) return eng::BundleKind::Settings;
  if (EndsWith(lower, ".txt") || EndsWith(lower, ".lua")) return eng::BundleKind::Text;
  if (EndsWith(lower, ".png") || EndsWith(lower, ".jpg") || EndsWith(lower, ".jpeg")) return eng::BundleKind::Texture;
  return eng::BundleKind::Bytes;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "packbundle: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: packbundle <folder> <out file>\n");
    return 2;
  }
  fs::path folder = argv[1], out = argv[2];
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Fail(folder.string() + " is not a folder");

  std::vector<std::pair<std::string, fs::path>> files;  // entry name, file
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file() || it->is_symlink()) continue;  // links are not followed
    std::string rel = fs::relative(it->path(), folder).generic_string();
    files.emplace_back(eng::ToLowerAscii(rel), it->path());
  }
  if (ec) return Fail("cannot walk " + folder.string() + ": " + ec.message());
  std::sort(files.begin(), files.end());

  eng::BundleWriter writer;
  for (const auto& [name, file] : files) {
    std::string bytes, error;
    if (!eng::ReadWholeFile(file, bytes, eng::BundleLimits::kMaxFileBytes, &error)) return Fail(error);
    eng::BundleKind kind = KindOf(name);
    if (kind == eng::BundleKind::Atlas || kind == eng::BundleKind::Template || kind == eng::BundleKind::Settings) {
      nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
      if (j.is_discarded() || !j.is_object()) return Fail(file.string() + " is not a JSON object");
      if (kind == eng::BundleKind::Atlas) {
        if (!j.contains("texture") || !j["texture"].is_string()) return Fail(file.string() + " names no texture");
        // The texture is named relative to the atlas's folder; in the bundle it is an entry name.
        std::string dir = fs::path(name).parent_path().generic_string();
        std::string tex = (dir.empty() ? "" : dir + "/") + j["texture"].get<std::string>();
        j["texture"] = eng::ToLowerAscii(fs::path(tex).lexically_normal().generic_string());
        bytes = j.dump();
      }
      if (kind == eng::BundleKind::Template && (!j.contains("builder") || !j["builder"].is_string()))
        return Fail(file.string() + " names no builder");
    }
    if (!writer.Add(name, kind, std::move(bytes), &error)) return Fail(file.string() + ": " + error);
  }
  uint32_t crc = 0;
  std::string error;
  if (!writer.WriteFile(out, &crc, &error)) return Fail(error);
  std::printf("%s: %zu assets, crc %u (0x%08X)\n", out.string().c_str(), writer.size(), crc, crc);
  return 0;
}
