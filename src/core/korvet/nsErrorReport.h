#pragma once
// The record a report handler of the assertion window fills.

#include <string>

namespace Korvet {

struct nsErrorReport {
  std::string userName;
  std::string log;
};

}  // namespace Korvet
