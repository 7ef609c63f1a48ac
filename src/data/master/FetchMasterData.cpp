/*
 * Turns a downloaded gzip body into the installed master data set. OnSuccess inflates the body,
 * compares its hash with version, decodes it and hands the set to MasterDataManager. A failure on
 * that path is recorded in hasError, which HasErrorOnSuccess reports afterwards, so OnSuccess has
 * to run first.
 */
#include "data/master/FetchMasterData.h"

#include <openssl/evp.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/InflateLimits.h"
#include "core/korvet/nsGZipUtility.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/MasterDataSetDownloader.h"
#include "net/Serializer.h"

namespace Vantor {

FetchMasterData::FetchMasterData(IBehaviour* parent, std::string version_, std::string url, bool dispLoading)
    : FetchDataState(parent, std::make_shared<MasterDataSetDownloader>(std::move(url)), dispLoading, true,
                     SystemDialogType::SubmitOK),
      version(std::move(version_)) {}

std::vector<uint8_t> FetchMasterData::DecompressGzip(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> out;
  // The size limit is read from InflateLimits at each call and bounds the inflated output, not the
  // compressed input.
  Korvet::nsGZipUtility::Inflate(bytes, static_cast<size_t>(Korvet::InflateLimits::Current().MasterDataMaxBytes), out);
  return out;
}

std::string FetchMasterData::CalcSHA256(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // EVP_Digest returns 1 on success and sets size to the digest's length, 32 bytes for SHA-256.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    // High nibble first, with leading zeros kept: byte 0x05 becomes "05" and 0xAF becomes "af".
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 15];
  }
  return text;
}

void FetchMasterData::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // Everything is checked on a local set; the manager changes only once all steps passed, so a bad
  // download leaves the installed set and version in place.
  try {
    const std::vector<uint8_t> document = DecompressGzip(reply.GetResponseData());
    // The version string doubles as the expected hash of the inflated document, not of the gzip
    // bytes. The comparison is exact, so upper-case hex would not match.
    if (CalcSHA256(document) != version) {
      hasError = true;
      Debug::LogError("versionが一致しない");
      return;
    }
    auto set = Serializer::Deserialize<std::shared_ptr<MasterData::MasterDataSet>>(document);
    if (!set) throw std::runtime_error("the document is nil");
    // Setup runs before the set is stored; a repeated id throws with nothing installed.
    MasterDataManager::SetMasterDataSet(std::move(set));
    // Stored last: if installing the set throws, this line is skipped and the version does not
    // move ahead of the data.
    MasterDataManager::SetVersion(version);
  } catch (const std::exception& error) {
    hasError = true;
    Debug::LogError(std::string("master data not installed: ") + error.what());
  }
}

bool FetchMasterData::HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) {
  // A recorded installation failure short-circuits the base class check.
  return hasError || FetchDataState::HasErrorOnSuccess(reply, status);
}

std::string FetchMasterData::GetErrorText(ResponseStatus status) {
  return UI::T::_(status == ResponseStatus::ERROR_TIMEOUT ? "Download_GetMasterDataFailedTimeout"
                                                          : "Download_GetMasterDataFailed");
}

}  // namespace Vantor
