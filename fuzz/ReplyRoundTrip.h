#pragma once
// The check the API reply targets share: HKWWW::GetData decodes the body as a status callback reads it.
// The result is a reply, none (a nil body) or the codec's error; a decoded reply writes itself out and
// reads back to the same bytes, and a failed decode leaves nothing cached.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "net/HKWWW.h"
#include "net/Serializer.h"
#include "net/WWWClientResponse.h"
#include "core/korvet/SerializationError.h"

namespace fuzz {

[[noreturn]] inline void FailReply(const char* target, const char* what) {
  std::fprintf(stderr, "%s: %s\n", target, what);
  std::abort();
}

template <class Reply>
void CheckReplyRoundTrip(const char* target, const uint8_t* data, size_t size) {
  WWWKit::HKWWW reply(std::make_shared<WWWKit::WWWClientResponse>(), nullptr, nullptr);
  reply.DebugResponseBytes = std::vector<uint8_t>(data, data + size);

  std::shared_ptr<Reply> decoded;
  try {
    decoded = reply.GetData<Reply>();
  } catch (const Vantor::MessagePack::SerializationError&) {
    if (reply.AlreadyUnpacked()) FailReply(target, "a failed decode was cached");
    return;
  }
  if (!decoded) {
    if (reply.AlreadyUnpacked()) FailReply(target, "a nil body was cached");
    return;
  }
  // The second read is the cached object, as a chained player-data update sees it.
  if (reply.GetData<Reply>() != decoded) FailReply(target, "the cached reply is another object");

  const std::vector<uint8_t> written = Vantor::Serializer::Serialize(decoded);
  std::shared_ptr<Reply> again;
  try {
    again = Vantor::Serializer::Deserialize<std::shared_ptr<Reply>>(written);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", target, e.what());
    FailReply(target, "a decoded reply does not read back");
  }
  if (Vantor::Serializer::Serialize(again) != written)
    FailReply(target, "a decoded reply writes different bytes the second time");
}

// One reply decoder per first byte: the targets over many reply records list them as CheckReplyAs<...>
// and hand the input to CheckPickedReply.
using ReplyCheck = void (*)(const char* target, const uint8_t* data, size_t size);

template <class Reply>
void CheckReplyAs(const char* target, const uint8_t* data, size_t size) {
  CheckReplyRoundTrip<Reply>(target, data, size);
}

// The first byte picks the check (modulo the count), the rest is the body.
template <size_t N>
void CheckPickedReply(const char* target, const ReplyCheck (&checks)[N], const uint8_t* data, size_t size) {
  if (size == 0) return;
  checks[data[0] % N](target, data + 1, size - 1);
}

}  // namespace fuzz
