// The whole master data document as the client takes a download: gzip, then the tables, then Setup. The
// result is a set, or the gzip, codec or duplicate-id error. A decoded set must also write itself out and
// read back to the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/korvet/nsGZipUtility.h"
#include "data/master/MasterDataSet.h"
#include "net/Serializer.h"
#include "core/korvet/SerializationError.h"

namespace {

using Set = std::shared_ptr<MasterData::MasterDataSet>;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "master_data: %s\n", what);
  std::abort();
}

std::span<const uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  return 0;
}

// Input: one mode byte, then the body. Mode bit 0 clear: the body is the download as it arrives (gzip);
// set: the body is the document itself and the harness gzips it, so the search works on the tables.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::span<const uint8_t> body(data + 1, size - 1);
  std::vector<uint8_t> download;
  if (data[0] & 1) {
    download = fuzz::StoredGzip(body);
  } else {
    download.assign(body.begin(), body.end());
  }

  std::string document;
  try {
    // A bound well under the fuzzer's memory limit.
    document = Korvet::nsGZipUtility::DeComporessGZIP(download, 64u << 20);
  } catch (const Korvet::nsGZipUtility::Error&) {
    return 0;
  }

  Set set;
  try {
    set = Vantor::Serializer::Deserialize<Set>(AsBytes(document));
  } catch (const Vantor::MessagePack::SerializationError&) {
    return 0;
  }
  if (!set) return 0;

  // What was read writes out the same way every time.
  const std::vector<uint8_t> written = Vantor::Serializer::Serialize(set);
  Set again;
  try {
    again = Vantor::Serializer::Deserialize<Set>(written);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "master_data: %s\n", e.what());
    Fail("a decoded set does not read back");
  }
  if (Vantor::Serializer::Serialize(again) != written) Fail("a decoded set writes different bytes the second time");

  try {
    set->Setup();
  } catch (const MasterData::DuplicateIdError&) {
    return 0;
  }
  return 0;
}
