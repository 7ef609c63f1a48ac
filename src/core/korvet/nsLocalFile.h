#pragma once
// One record kept in a gzip JSON file, with a backup copy beside it (filePath + tempExt).
//
// Save writes the new bytes to a side file in the same folder (filePath + ".saving") and renames it over
// the main file, so an interrupted save leaves the previous main file whole. Load reads the main file, or
// the backup only when the main file is missing; a file inflating past the local file bound
// (InflateLimits) reads as corrupt. Failures never escape: one error line and false.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/korvet/InflateLimits.h"
#include "core/korvet/JsonMapper.h"
#include "core/korvet/nsGZipUtility.h"

namespace Korvet {

namespace local_file_detail {

// Whole-file reads and writes; every failure throws std::runtime_error with a message naming the file.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path);
// Writes the bytes to a side file (flushed to disk) and renames it over the target.
void ReplaceFile(const std::filesystem::path& target, const std::filesystem::path& side, const std::vector<uint8_t>& bytes);
// The backup step: the main file copied over the backup through ReplaceFile (backup + ".saving"), so a
// failed copy throws and leaves the previous backup as it was.
void MakeBackup(const std::filesystem::path& main, const std::filesystem::path& backup);
void LogError(const std::string& message);

}  // namespace local_file_detail

template <class T>
class nsLocalFile {
 public:
  static constexpr const char* kSideExt = ".saving";

  nsLocalFile(std::string filePath, std::string tempExt) : filePath_(std::move(filePath)), tempExt_(std::move(tempExt)) {}

  const std::string& filePath() const { return filePath_; }
  const std::string& tempExt() const { return tempExt_; }

  // The record in memory; unset until Load or the caller sets it.
  std::optional<T> data;

  bool Save() {
    namespace fs = std::filesystem;
    try {
      const fs::path main(filePath_);
      if (fs::exists(main)) local_file_detail::MakeBackup(main, fs::path(filePath_ + tempExt_));
      const std::string json = data ? JsonMapper::ToJson(*data) : std::string();
      if (json.empty()) throw std::runtime_error("データが存在しません");
      const std::vector<uint8_t> bytes = nsGZipUtility::ComporessGZIP(json);
      if (main.has_parent_path()) fs::create_directories(main.parent_path());
      local_file_detail::ReplaceFile(main, fs::path(filePath_ + kSideExt), bytes);
      return true;
    } catch (const std::exception& e) {
      local_file_detail::LogError(e.what());
      return false;
    }
  }

  bool Load() {
    namespace fs = std::filesystem;
    try {
      fs::path source(filePath_);
      if (!fs::exists(source)) {
        source = fs::path(filePath_ + tempExt_);
        if (!fs::exists(source)) throw std::runtime_error("ファイルが見つかりません");
      }
      const std::vector<uint8_t> bytes = local_file_detail::ReadAll(source);
      if (!nsGZipUtility::isGZIP(bytes)) throw std::runtime_error("gzip圧縮されていません");
      data = JsonMapper::ToObject<T>(
          nsGZipUtility::DeComporessGZIP(bytes, static_cast<size_t>(InflateLimits::Current().LocalFileMaxBytes)));
      return true;
    } catch (const std::exception& e) {
      local_file_detail::LogError(e.what());
      data = T();
      return false;
    }
  }

 private:
  std::string filePath_;
  std::string tempExt_;
};

}  // namespace Korvet
