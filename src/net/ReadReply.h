#pragma once
// The decoded reply of a fetch, or null with an error line when the body cannot be read; the fetch then
// fails through its own check rather than by an exception out of its callback.

#include <exception>
#include <memory>
#include <string>

#include "core/korvet/Debug.h"
#include "net/HKWWW.h"

namespace Vantor {

template <class T>
std::shared_ptr<T> ReadReply(WWWKit::HKWWW& reply, const char* method) {
  try {
    return reply.GetData<T>();
  } catch (const std::exception& error) {
    Debug::LogError(std::string(method) + " reply not readable: " + error.what());
    return nullptr;
  }
}

}  // namespace Vantor
