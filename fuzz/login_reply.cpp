// A reply envelope as a status callback reads it: HKWWW::GetData decodes the body into the "player/login"
// reply. The result is a reply, none (a nil body) or the codec's error; a decoded reply writes itself out
// and reads back to the same bytes, and a failed decode leaves nothing cached.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "api/PlayerLogin.h"
#include "net/HKWWW.h"
#include "net/Serializer.h"
#include "net/WWWClientResponse.h"
#include "net/msgpack/SerializationError.h"

namespace {

using Reply = Vantor::PlayerLogin::ResponseData;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "login_reply: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WWWKit::HKWWW reply(std::make_shared<WWWKit::WWWClientResponse>(), nullptr, nullptr);
  reply.DebugResponseBytes = std::vector<uint8_t>(data, data + size);

  std::shared_ptr<Reply> decoded;
  try {
    decoded = reply.GetData<Reply>();
  } catch (const Vantor::MessagePack::SerializationError&) {
    if (reply.AlreadyUnpacked()) Fail("a failed decode was cached");
    return 0;
  }
  if (!decoded) {
    if (reply.AlreadyUnpacked()) Fail("a nil body was cached");
    return 0;
  }
  // The second read is the cached object, as the chained player-data update sees it.
  if (reply.GetData<Reply>() != decoded) Fail("the cached reply is another object");

  const std::vector<uint8_t> written = Vantor::Serializer::Serialize(decoded);
  std::shared_ptr<Reply> again;
  try {
    again = Vantor::Serializer::Deserialize<std::shared_ptr<Reply>>(written);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "login_reply: %s\n", e.what());
    Fail("a decoded reply does not read back");
  }
  if (Vantor::Serializer::Serialize(again) != written) Fail("a decoded reply writes different bytes the second time");
  return 0;
}
