#pragma once
// What every local peer and packing command needs alike: the loopback rule, the digests and gzip the
// servers send, and a state lock whose readers get copies. None of it is the client's code.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace peer_kit {

// Reads a command line of "--name value" pairs, handing each to `take` (which throws for a name it does not
// know or a value it cannot use). False once one has no value or is refused, the reason written to the error
// stream as "<who>: <reason>".
bool ReadOptions(int argc, char** argv, const std::string& who,
                 const std::function<void(const std::string& name, const std::string& value)>& take);

// "localhost", 127.x.x.x and ::1: the only hosts a peer serves.
bool IsLoopbackHost(const std::string& host);

std::string Lower(std::string text);
std::string Upper(std::string text);

// The lower-case hex SHA-256 of the bytes; std::runtime_error when the digest cannot be made.
std::string Sha256Hex(std::string_view bytes);
std::string Sha256Hex(const std::vector<uint8_t>& bytes);

// A whole gzip stream (header, best deflate, trailer); std::runtime_error when zlib fails.
std::string Gzip(std::string_view bytes);
std::vector<uint8_t> Gzip(const std::vector<uint8_t>& bytes);

// A peer's state behind one lock. A test thread reads a copy taken under it while the server thread
// answers; the peer's own code takes `mutex_` around what it changes.
class Guarded {
 public:
  template <class T>
  T Locked(const T& member) const {
    std::lock_guard lock(mutex_);
    return member;
  }
  template <class T, class V>
  void LockedSet(T& member, V&& value) {
    std::lock_guard lock(mutex_);
    member = std::forward<V>(value);
  }

 protected:
  mutable std::mutex mutex_;
};

}  // namespace peer_kit
