#include "data/master/FetchMasterData.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/korvet/Debug.h"
#include "core/korvet/nsGZipUtility.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSetDownloader.h"
#include "net/Serializer.h"
#include "ui/T.h"

namespace Vantor {

FetchMasterData::FetchMasterData(IBehaviour* parent, std::string version_, std::string url, bool dispLoading)
    : FetchDataState(parent, std::make_shared<MasterDataSetDownloader>(std::move(url)), dispLoading, true,
                     SystemDialogType::SubmitOK),
      version(std::move(version_)) {}

std::vector<uint8_t> FetchMasterData::DecompressGzip(std::span<const uint8_t> bytes) {
  using Error = Korvet::nsGZipUtility::Error;
  z_stream zs{};
  // 15 window bits + 16: gzip framing only, no raw deflate or zlib streams.
  if (inflateInit2(&zs, 15 + 16) != Z_OK) throw Error("gzip: cannot start the decompression");
  // Closes the stream on every way out.
  std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&zs, &inflateEnd);
  zs.next_in = const_cast<Bytef*>(bytes.data());
  zs.avail_in = static_cast<uInt>(bytes.size());
  std::vector<uint8_t> out;
  // The trailer names the size (mod 2^32); trusted only up to a bound, so that a forged trailer cannot
  // make a huge allocation.
  if (bytes.size() >= 18) {
    const uint8_t* t = bytes.data() + bytes.size() - 4;
    const size_t named = t[0] | (t[1] << 8) | (t[2] << 16) | (static_cast<size_t>(t[3]) << 24);
    out.reserve(std::min(named, bytes.size() * 64));
  }
  uint8_t buffer[4096];
  bool ended = false;
  for (;;) {
    zs.next_out = buffer;
    zs.avail_out = sizeof buffer;
    const int rc = inflate(&zs, Z_NO_FLUSH);
    const size_t got = sizeof buffer - zs.avail_out;
    if (got > 0) out.insert(out.end(), buffer, buffer + got);
    if (rc == Z_STREAM_END) {
      ended = true;
      // Concatenated members are one stream; anything else after a member is not gzip.
      if (zs.avail_in == 0) break;
      if (inflateReset(&zs) != Z_OK) throw Error("gzip: cannot read the next member");
      ended = false;
      continue;
    }
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // input used up before the end of the stream
    if (rc != Z_OK) throw Error(std::string("gzip: ") + (zs.msg ? zs.msg : "corrupt data"));
  }
  if (!ended) throw Error("gzip: the data ends before the stream does");
  return out;
}

std::string FetchMasterData::CalcSHA256(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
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
    if (CalcSHA256(document) != version) {
      hasError = true;
      Debug::LogError("versionが一致しない");
      return;
    }
    auto set = Serializer::Deserialize<std::shared_ptr<MasterData::MasterDataSet>>(document);
    if (!set) throw std::runtime_error("the document is nil");
    // Setup runs before the set is stored; a repeated id throws with nothing installed.
    MasterDataManager::SetMasterDataSet(std::move(set));
    MasterDataManager::SetVersion(version);
  } catch (const std::exception& error) {
    hasError = true;
    Debug::LogError(std::string("master data not installed: ") + error.what());
  }
}

bool FetchMasterData::HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) {
  return hasError || FetchDataState::HasErrorOnSuccess(reply, status);
}

std::string FetchMasterData::GetErrorText(ResponseStatus status) {
  return UI::T::_(status == ResponseStatus::ERROR_TIMEOUT ? "Download_GetMasterDataFailedTimeout"
                                                          : "Download_GetMasterDataFailed");
}

}  // namespace Vantor
