/*
 * Builds the on-disk surroundings of a list test: unique folders, host options that point at them,
 * and plain or gzipped bytes to put there. A test would create its TempDir objects first, pass
 * them to Roots for a host, then write list files with WriteBytes and compare them through
 * ReadBytes. BadListContents supplies ready-made inputs for the refusal paths.
 */
#pragma once
// Temporary asset roots and list files for the list fetch, repository and bind tests.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/nsAssetFileDataCollection.h"
#include "assets/nsAssetFileDependencyDataCollection.h"
#include "core/korvet/nsGZipUtility.h"
#include "platform/testing/Host.h"

namespace assetlist_test {

namespace fs = std::filesystem;

// A fresh folder removed with the object.
struct TempDir {
  // The process id separates parallel runs and the serial separates objects within one run, as in
  // "assetlist_data_4242_1". Removing the path first clears leftovers of an earlier process that
  // had the same id.
  explicit TempDir(const std::string& tag) {
    path = fs::temp_directory_path() /
           ("assetlist_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(++serial()));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  // A copy would own the same folder, and the first of the two to be destroyed would delete it
  // under the other.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  static int& serial() {
    static int n = 0;
    return n;
  }
  fs::path path;
};

// A host whose writable data folder and shipped folder are two fresh folders.
inline eng::testing::HostOptions Roots(const TempDir& data, const TempDir& shipped) {
  // The options carry paths only, so both TempDir objects must outlive the host that uses them.
  eng::testing::HostOptions options;
  options.dataDir = data.path;
  options.builtinDir = shipped.path;
  return options;
}

inline void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
inline std::vector<uint8_t> Gzip(const std::string& text) { return Korvet::nsGZipUtility::ComporessGZIP(text); }

inline std::vector<uint8_t> ReadBytes(const fs::path& file) {
  // A file that cannot be opened reads as zero bytes, the same as an empty one; check for
  // existence separately where that matters.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Vantor::nsAssetFileDataCollection FileList(std::vector<Vantor::nsAssetFileData> bundles, uint32_t buildId = 7) {
  return {buildId, std::move(bundles)};
}

inline Vantor::nsAssetFileDependencyDataCollection DependencyList(std::vector<Vantor::nsAssetFileDependencyData> bundles,
                                                                  uint32_t buildId = 7) {
  return {buildId, std::move(bundles)};
}

// Contents that no list reader may accept, each with what is wrong with it.
struct BadContent {
  const char* what;
  std::vector<uint8_t> bytes;
};

inline std::vector<BadContent> BadListContents() {
  // Each entry breaks one layer: the gzip wrapper, the JSON, the field types or the "t" name. In
  // the backslash entry the raw string holds a JSON escape, so the parsed name contains a single
  // backslash.
  return {
      {"plain JSON, no gzip", Bytes(R"({"buildId": 1, "bundles": []})")},
      {"gzip of no JSON", Gzip("not json")},
      {"a truncated gzip stream", [] {
         std::vector<uint8_t> b = Gzip(R"({"buildId": 1, "bundles": []})");
         b.resize(b.size() / 2);
         return b;
       }()},
      {"gzip of JSON of the wrong kind", Gzip(R"({"buildId": "one", "bundles": 3})")},
      {"a name leaving the root", Gzip(R"({"buildId": 1, "bundles": [{"n": "x", "a": "x", "t": "../x"}]})")},
      {"an absolute name", Gzip(R"({"buildId": 1, "bundles": [{"n": "x", "a": "x", "t": "/x"}]})")},
      {"a backslash name", Gzip(R"({"buildId": 1, "bundles": [{"n": "x", "a": "x", "t": "a\\b"}]})")},
      {"empty", {}},
  };
}

}  // namespace assetlist_test
