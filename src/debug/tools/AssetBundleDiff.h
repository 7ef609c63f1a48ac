#pragma once
// A development tool: compares the downloadable bundle lists of two app versions on the download server
// and reports what a player updating from the first to the second would download, with the total size.
// It runs once when its component starts. The host, the output folder and the report's file name are
// settings; the report is written only inside the output folder, and the lists are fetched over https
// (plain http only to a loopback host, and only while allowPlainLoopback is on).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assets/nsAssetFileDataCollection.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Task.h"

namespace Vantor {

class AssetBundleDiff : public eng::ComponentT<AssetBundleDiff, eng::Behaviour> {
 public:
  // The build's content delivery host (empty when the build names none: the tool then stops at once).
  static std::string DefaultConnection();
  // The local peers serve plain http on loopback; off, only https is fetched.
  static inline bool allowPlainLoopback = false;

  std::string m_Connection = DefaultConnection();
  std::string m_Platform = "android";
  std::string m_VersionA = "01.00.00";
  std::string m_VersionB = "01.00.01";
  // A file name (or relative path) inside m_OutputFolder.
  std::string m_OutputPath = "diff.txt";
  // Empty: "asset_diff" under the persistent data folder.
  std::filesystem::path m_OutputFolder;

  std::optional<nsAssetFileDataCollection> listA;
  std::optional<nsAssetFileDataCollection> listB;

  const std::string& GetResult() const { return result; }
  // True once the task has ended, with or without a report.
  bool IsFinished() const { return finished_; }

  // The report of updating from `a` to `b`.
  static std::string MakeReport(const nsAssetFileDataCollection& a, const nsAssetFileDataCollection& b);
  // The report file: m_OutputPath inside the output folder, or none when the path would leave it.
  std::optional<std::filesystem::path> ReportPath() const;

 protected:
  void OnStart() override;

 private:
  std::string ListUrl(const std::string& version) const;
  eng::Task Run();
  eng::Task RunSteps();
  eng::Task Fetch(std::string url, std::optional<nsAssetFileDataCollection>& into);

  std::string result;
  bool finished_ = false;
};

}  // namespace Vantor
