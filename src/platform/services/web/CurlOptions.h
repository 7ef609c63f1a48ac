#pragma once
// The options every transfer of the curl transport takes (protocols, redirects, proxy bypass for loopback,
// certificate checks, agent, connect time-out, encodings, receive buffer), set on a curl easy handle: a bare
// handle given them is set up as the transport's own (the benchmarks' baselines). A curl easy handle is a
// `CURL*`, which curl declares as `void`.
#include "platform/services/web/CurlTransport.h"

namespace plat::web {

void SetTransportOptions(void* easy, const CurlSettings& settings);

}  // namespace plat::web
