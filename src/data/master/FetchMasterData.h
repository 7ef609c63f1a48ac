#pragma once
// The connection state that downloads the master data of one version: a GET of the URL the server named,
// gzip decompression, the SHA-256 check of the document against the version, decoding, and installation
// of set and version together. Any fault leaves the installed set and version as they were and ends in
// the error dialog, then Failed.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/connection/FetchDataState.h"

namespace Vantor {

class FetchMasterData : public FetchDataState {
 public:
  // A child of `parent`; the download starts on the node's first update.
  FetchMasterData(IBehaviour* parent, std::string version, std::string url, bool dispLoading);

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;

  // The gzip stream's bytes; Korvet::nsGZipUtility::Error for a stream that is not gzip, corrupt, cut short
  // or inflating past the master data bound (Korvet::InflateLimits).
  static std::vector<uint8_t> DecompressGzip(std::span<const uint8_t> bytes);
  // SHA-256 as 64 lower-case hex digits.
  static std::string CalcSHA256(std::span<const uint8_t> bytes);

  std::string version;
  bool hasError = false;
};

}  // namespace Vantor
