// A reply envelope as a status callback reads it: HKWWW::GetData decodes the body into the "player/login"
// reply. The result is a reply, none (a nil body) or the codec's error; a decoded reply writes itself out
// and reads back to the same bytes, and a failed decode leaves nothing cached.

#include <cstddef>
#include <cstdint>

#include "ReplyRoundTrip.h"
#include "api/PlayerLogin.h"
#include "net/Serializer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CheckReplyRoundTrip<Vantor::PlayerLogin::ResponseData>("login_reply", data, size);
  return 0;
}
