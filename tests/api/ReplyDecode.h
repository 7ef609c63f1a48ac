#pragma once
// A reply body read as a status callback reads it, and the bodies the API peer sends from its fixtures.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ApiPeer.h"
#include "api/MsgPackBytes.h"
#include "net/HKWWW.h"

namespace Vantor::ApiTests {

template <class T>
std::shared_ptr<T> Decode(const Bytes& body) {
  WWWKit::HKWWW reply = WWWKit::HKWWW::CreateDebugData(std::string());
  reply.DebugResponseBytes = body;
  return reply.GetData<T>();
}

// The body the peer answers with the named result of a method's fixture file; a missing one fails the test.
inline Bytes FixtureBody(const std::string& method, const std::string& name = "default") {
  const auto result = api_peer::ApiPeer::Fixture(method, name);
  if (!result) {
    ADD_FAILURE() << "no fixture " << method << " / " << name;
    return {};
  }
  const std::string body = api_peer::ApiPeer::Envelope("1", *result);
  return Bytes(body.begin(), body.end());
}

}  // namespace Vantor::ApiTests
