/*
 * Compares the bundle lists of two versions and writes a text report of what version B adds or
 * changes against version A, with the total download size. OnStart starts Run, which has RunSteps
 * fetch list A, then list B, build the report and write it where ReportPath says. A failed fetch
 * or a refused path logs an error and ends the steps early, and Run marks the work finished in
 * those cases too, so finished_ alone does not mean success.
 */
#include "debug/tools/AssetBundleDiff.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "assets/AssetListFormat.h"
#include "assets/download/IDownloadRepository.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsUtility.h"
#include "platform/engine/core/Application.h"
#include "platform/services/web/WebEncoding.h"
#include "platform/services/web/WebRequest.h"

#ifndef VANTOR_ASSET_DIFF_HOST
#define VANTOR_ASSET_DIFF_HOST ""
#endif

namespace Vantor {

std::string AssetBundleDiff::DefaultConnection() { return VANTOR_ASSET_DIFF_HOST; }

std::string AssetBundleDiff::MakeReport(const nsAssetFileDataCollection& a, const nsAssetFileDataCollection& b) {
  // Keys and pointers look into `a`, which must stay unchanged until the report is made; for a
  // name listed twice the first entry counts.
  std::map<std::string_view, const nsAssetFileData*> before;
  for (const nsAssetFileData& bundle : a.bundles) before.emplace(bundle.n, &bundle);
  int64_t total = 0;
  std::string lines;
  for (const nsAssetFileData& bundle : b.bundles) {
    const auto it = before.find(bundle.n);
    if (it == before.end()) {
      // Both must hold: a greater `i` with the same crc is passed over, and so is a new crc
      // without a greater `i`. Bundles found only in `a` are not reported.
      lines += "\n" + Korvet::Format("新規追加 {0}:size{1}", bundle.n, bundle.s);
    } else if (it->second->i < bundle.i && it->second->crc != bundle.crc) {
      lines += "\n" + Korvet::Format("更新 {0}:size{1}", bundle.n, bundle.s);
    } else {
      continue;
    }
    total += bundle.s;
  }
  return Korvet::Format("ダウンロードサイズ:{0}MB", Korvet::nsUtility::ByteToMB(total)) + lines;
}

std::optional<std::filesystem::path> AssetBundleDiff::ReportPath() const {
  // Normalised first, so "x/../r.txt" becomes "r.txt" and passes, while "x/../../r.txt" becomes
  // "../r.txt" and is refused. An absolute path would replace the folder in the join at the end.
  const std::filesystem::path relative = std::filesystem::path(m_OutputPath).lexically_normal();
  if (m_OutputPath.empty() || relative.is_absolute() || relative.has_root_name() || relative.empty()) return {};
  for (const auto& part : relative)
    if (part == "..") return {};
  const std::filesystem::path folder = m_OutputFolder.empty()
                                           ? std::filesystem::path(eng::Application::persistentDataPath()) / "asset_diff"
                                           : m_OutputFolder;
  return folder / relative;
}

std::string AssetBundleDiff::ListUrl(const std::string& version) const {
  return m_Connection + "/" + m_Platform + "/" + version + "/" + IDownloadRepository::kAssetBundleListFileName;
}

void AssetBundleDiff::OnStart() { StartCoroutine(Run()); }

// `into` is left as it was when the fetch fails, which is how RunSteps can tell; it is a
// reference, so its target must outlive the task.
eng::Task AssetBundleDiff::Fetch(std::string url, std::optional<nsAssetFileDataCollection>& into) {
  const std::string refused = plat::web::CheckUrl(url, "https", allowPlainLoopback ? "http" : "");
  if (!refused.empty()) {
    Debug::LogError("AssetBundleDiff: " + refused);
    co_return;
  }
  std::shared_ptr<plat::web::WebRequest> request = plat::web::WebRequest::Get(url);
  std::shared_ptr<eng::AsyncOperation> operation = request->SendWebRequest();
  co_await operation;
  if (request->result() != plat::web::WebResult::Success || request->responseCode() != 200) {
    Debug::LogError(Korvet::Format("AssetBundleDiff: the list of {0} was not fetched ({1})", url,
                                   request->responseCode()));
    co_return;
  }
  const auto& body = request->downloadHandler().data();
  try {
    into = nsAssetFileDataCollection::FromGzip(std::span<const uint8_t>(body.data(), body.size()));
  } catch (const AssetListFormatError& error) {
    Debug::LogError(std::string("AssetBundleDiff: not a bundle list: ") + error.what());
  }
}

eng::Task AssetBundleDiff::Run() {
  co_await RunSteps();
  // Not reached when the component goes first: the task ends with it.
  finished_ = true;
}

eng::Task AssetBundleDiff::RunSteps() {
  co_await Fetch(ListUrl(m_VersionA), listA);
  if (!listA) co_return;
  co_await Fetch(ListUrl(m_VersionB), listB);
  if (!listB) co_return;
  // Set before the path is checked, so `result` holds the report even when no file is written.
  result = MakeReport(*listA, *listB);
  const auto path = ReportPath();
  if (!path) {
    Debug::LogError("AssetBundleDiff: the report path must stay inside the output folder");
    co_return;
  }
  // The error code keeps create_directories from throwing; it is not read, because a missing
  // folder makes the open fail and the check of the stream reports that.
  std::error_code error;
  std::filesystem::create_directories(path->parent_path(), error);
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  out << result;
  if (!out) Debug::LogError("AssetBundleDiff: the report was not written");
}

}  // namespace Vantor
