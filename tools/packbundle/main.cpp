// packbundle <folder> <out file>: writes every regular file below the folder into one bundle.
// Entry names are the paths relative to the folder, lower-cased; the kind follows the file name:
// .txt .lua -> text, .png .jpg .jpeg -> texture, .atlas.json -> atlas (its "texture" is made an entry
// name), .template.json -> template, .skel.json -> skeleton, .cues.json -> cues, other .json -> settings,
// anything else -> bytes. Prints the open check CRC.
//
// packbundle --lists <manifest.json> <out root>: packs every bundle the manifest names into the out root
// and writes the bundle list and the dependency list beside them (a00/w_eqowu, a00/w_wiqoe), with the
// CRC-32 and size of each file as downloaded. Manifest:
//   {"buildId": 1, "bundles": [{"name": "ui/title", "folder": "title", "file": "b/title.ab",
//                               "chunk": 1, "buildId": 1, "deps": ["ui/common"]}]}
// "folder" is relative to the manifest; "chunk" and "buildId" are optional (no chunk: chunk 4; the
// list's build id). Prints the list hash (SHA-256 of the bundle list file) for the asset master.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssetListWriter.h"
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

// Packs the folder into one bundle file; the open check CRC in `crc`. 0 on success.
int Pack(const fs::path& folder, const fs::path& out, uint32_t* openCrc, size_t* count) {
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
  std::string error;
  if (!out.parent_path().empty()) fs::create_directories(out.parent_path(), ec);
  if (!writer.WriteFile(out, openCrc, &error)) return Fail(error);
  if (count) *count = writer.size();
  return 0;
}

std::string ReadText(const fs::path& file, bool* ok) {
  std::ifstream in(file, std::ios::binary);
  *ok = in.is_open();
  if (!*ok) return {};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Lists(const fs::path& manifestPath, const fs::path& root) {
  bool ok = false;
  const std::string text = ReadText(manifestPath, &ok);
  if (!ok) return Fail("cannot read " + manifestPath.string());
  nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("bundles") ||
      !manifest["bundles"].is_array())
    return Fail(manifestPath.string() + " has no \"bundles\" array");
  const uint32_t buildId = manifest.value("buildId", 1u);
  const fs::path base = manifestPath.parent_path();
  std::vector<asset_lists::Entry> entries;
  for (const auto& b : manifest["bundles"]) {
    if (!b.is_object() || !b.contains("name") || !b.contains("folder") || !b.contains("file"))
      return Fail("every bundle needs \"name\", \"folder\" and \"file\"");
    asset_lists::Entry e;
    e.name = b["name"].get<std::string>();
    e.file = b["file"].get<std::string>();
    e.buildId = b.value("buildId", buildId);
    if (b.contains("chunk")) e.chunk = b["chunk"].get<int32_t>();
    if (b.contains("deps")) e.deps = b["deps"].get<std::vector<std::string>>();
    const fs::path out = root / e.file;
    // Checked before anything is written under the root.
    try {
      asset_lists::Write(buildId, {asset_lists::Entry{e.name, e.file, "", 1, {}, {}, 0}});
    } catch (const std::exception& error) {
      return Fail(error.what());
    }
    size_t count = 0;
    if (int rc = Pack(base / b["folder"].get<std::string>(), out, &e.contentCrc, &count); rc != 0) return rc;
    e.bytes = ReadText(out, &ok);
    if (!ok) return Fail("cannot read back " + out.string());
    entries.push_back(std::move(e));
  }
  asset_lists::Lists lists;
  try {
    lists = asset_lists::Write(buildId, entries);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  std::error_code ec;
  fs::create_directories(root / "a00", ec);
  for (const auto& [name, bytes] : {std::pair<const char*, const std::string*>{asset_lists::kBundleListName, &lists.bundleList},
                                    {asset_lists::kDependencyListName, &lists.dependencyList}}) {
    std::ofstream file(root / name, std::ios::binary | std::ios::trunc);
    file.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!file) return Fail("cannot write " + (root / name).string());
  }
  std::printf("%s: %zu bundles, build %u, hash %s\n", root.string().c_str(), entries.size(), buildId,
              asset_lists::Sha256Hex(lists.bundleList).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--lists") {
    try {
      return Lists(argv[2], argv[3]);
    } catch (const std::exception& error) {  // a manifest value of the wrong kind
      return Fail(error.what());
    }
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: packbundle <folder> <out file> | packbundle --lists <manifest.json> <out root>\n");
    return 2;
  }
  uint32_t crc = 0;
  size_t count = 0;
  const fs::path out = argv[2];
  if (int rc = Pack(argv[1], out, &crc, &count); rc != 0) return rc;
  std::printf("%s: %zu assets, crc %u (0x%08X)\n", out.string().c_str(), count, crc, crc);
  return 0;
}
