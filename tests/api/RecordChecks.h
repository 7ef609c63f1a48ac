#pragma once
// Helpers the record tests share: records with params, and a value's written form as JSON text.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "net/Serializer.h"

namespace Vantor::ApiTests {

// A record carrying the given params.
template <class R, class Q>
std::shared_ptr<R> WithRequest(std::shared_ptr<Q> request) {
  auto record = std::make_shared<R>();
  record->Request = std::move(request);
  return record;
}

// Params filled by `fill`.
template <class Q>
std::shared_ptr<Q> Made(const std::function<void(Q&)>& fill) {
  auto request = std::make_shared<Q>();
  fill(*request);
  return request;
}

// The MessagePack form of `value`, as JSON text with its keys in written order.
template <class T>
std::string Written(const T& value) {
  return nlohmann::ordered_json::from_msgpack(Serializer::Serialize(value)).dump();
}

}  // namespace Vantor::ApiTests
