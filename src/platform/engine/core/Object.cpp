/*
 * Gives every constructed Object, copies included, a fresh life token and the next id from one
 * atomic counter, and clears the token on destruction so its remaining holders can tell.
 */
#include "platform/engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "platform/engine/core/Ref.h"

namespace eng {

namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : life_(std::make_shared<LifeToken>()), id_(nextId.fetch_add(1)) {}
Object::Object(std::string name) : life_(std::make_shared<LifeToken>()), name_(std::move(name)), id_(nextId.fetch_add(1)) {}
Object::Object(const Object& other)
    : life_(std::make_shared<LifeToken>()), name_(other.name_), id_(nextId.fetch_add(1)) {}
// Only the name is taken; the target keeps its id and token, so Refs to it still hold.
Object& Object::operator=(const Object& other) {
  name_ = other.name_;
  return *this;
}
Object::~Object() { life_->alive = false; }

std::string TypeName(const Object& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates with malloc; freeing null is harmless.
  std::free(demangled);
  return out;
}

namespace detail {
CloneRecorder*& CurrentCloneRecorder() {
  thread_local CloneRecorder* recorder = nullptr;
  return recorder;
}
}  // namespace detail

}  // namespace eng
