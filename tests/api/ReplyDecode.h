#pragma once
// A reply body read as a status callback reads it, and the bodies the API peer sends from its fixtures.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "ApiPeer.h"
#include "api/MsgPackBytes.h"
#include "net/HKWWW.h"
#include "net/Serializer.h"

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

// Each type has its formatter in the registry.
template <class... T>
void ExpectRegistered() {
  (
      [] {
        SCOPED_TRACE(typeid(T).name());
        EXPECT_NO_THROW((void)MessagePack::CompositeResolver::Registered<T>());
      }(),
      ...);
}

// The bytes of a fixture result written as {"msgpack_hex": ...}, the whole body; a missing one fails the test.
inline Bytes FixtureHexBody(const std::string& method, const std::string& name) {
  const auto bytes = api_peer::ApiPeer::FixtureBytes(method, name);
  if (!bytes) {
    ADD_FAILURE() << "no hex fixture " << method << " / " << name;
    return {};
  }
  return Bytes(bytes->begin(), bytes->end());
}

}  // namespace Vantor::ApiTests
