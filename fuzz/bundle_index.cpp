// Our bundle file, opened from memory as a download is: either a bundle whose every entry lies inside the
// payload area under a lower-case name it can be found by, or null with a reason.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetBundle.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& name) {
  std::fprintf(stderr, "bundle_index: %s: %s\n", what, name.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::vector<uint8_t> bytes(data, data + size);
  const auto bundle = eng::AssetBundle::LoadFromMemory(std::move(bytes), 0, "fuzz", &error);
  if (!bundle) {
    if (error.empty()) Fail("refused without a reason", "");
    return 0;
  }
  for (const std::string& name : bundle->GetAllAssetNames()) {
    for (const char c : name)
      if (std::isupper(static_cast<unsigned char>(c))) Fail("name not lower case", name);
    const eng::BundleEntry* e = bundle->Find(name);
    if (!e) Fail("listed name not found", name);
    if (e->offset > bundle->payloadBytes() || e->length > bundle->payloadBytes() - e->offset)
      Fail("entry past the payload area", name);
  }
  bundle->Unload(true);
  return 0;
}
