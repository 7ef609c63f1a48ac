/*
 * Gives request records their defaults: empty params in JSON and MessagePack, and transport
 * getters that throw std::logic_error until a derived record overrides them.
 */
#include "net/Parameter.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace Vantor::ConnectionDatas {

namespace {

[[noreturn]] void NotGiven(const char* operation) {
  throw std::logic_error(std::string(operation) + " is not given by this record");
}

}  // namespace

// WriteJson is virtual, so a kind of params that overrides it gets this form too.
Korvet::JsonData Parameter::RequestData::ToJson() const {
  Korvet::JsonData node;
  Korvet::JsonWriter writer(node);
  WriteJson(writer);
  return node;
}

void Parameter::RequestData::WriteJson(Korvet::JsonWriter& out) const {
  out.BeginObject();
  out.EndObject();
}

// Matches the empty object of WriteJson; a kind with members must override both.
MessagePack::RawValue Parameter::RequestData::ToMessagePack() const {
  return MessagePack::RawValue{{0x80}};  // no members: an empty map
}

// A record that only names its method (the first form) has no transport of its own yet.
WWWKit::WWWClient::HttpMethod Parameter::HttpMethod() const { NotGiven("HttpMethod"); }
// Parameter::Fields() reads these getters, so writing a record that lacks them to MessagePack
// throws as well.
std::string Parameter::Uri() const { NotGiven("Uri"); }
std::string Parameter::Jsonrpc() const { NotGiven("Jsonrpc"); }
std::string Parameter::Id() const { NotGiven("Id"); }
bool Parameter::BatchType() const { NotGiven("BatchType"); }

void Parameter::SetCallbackResult(ResponseStatus status, Callback callback) {
  // Earlier callbacks of this status are dropped, not appended to.
  Callbacks[status] = CallbackList{std::move(callback)};
}

void UntypedRequestData::WriteJson(Korvet::JsonWriter& out) const {
  // Byte 0x80 becomes {}. RequestRow::Set turns empty bytes into a null Request instead of this
  // type.
  out.Node(Korvet::JsonData::from_msgpack(value.bytes.begin(), value.bytes.end()));
}

}  // namespace Vantor::ConnectionDatas
