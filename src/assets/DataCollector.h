#pragma once

#include <map>
#include <string>

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

struct AssetLoadData {
  std::string name;
};

// A record store of asset loads, created at start-up; nothing fills or reads it yet.
class DataCollector : public NUIBehaviour {
 public:
  explicit DataCollector(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}

  const std::map<std::string, AssetLoadData>& assetLoadDataDict() const { return m_AssetLoadDataDict; }

 private:
  std::map<std::string, AssetLoadData> m_AssetLoadDataDict;
};

}  // namespace Vantor
