#include "platform/services/web/InFlight.h"

namespace plat::web {

namespace {

std::atomic<int>& HeldInFlight() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace

void InFlight::Hold() {
  if (!held_.exchange(true)) HeldInFlight().fetch_add(1);
}

void InFlight::End() {
  if (held_.exchange(false)) HeldInFlight().fetch_sub(1);
}

int InFlight::Count() { return HeldInFlight().load(); }

}  // namespace plat::web
