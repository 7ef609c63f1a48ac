#pragma once

namespace net_test {

// The API base the tests' hosts are set to; nothing listens there unless a test starts a peer.
inline constexpr const char* kBase = "http://127.0.0.1:8080/";

}  // namespace net_test
