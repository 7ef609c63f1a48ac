#pragma once

#include <memory>

#include "assets/ManagedPrefab.h"

namespace Vantor {

class IManagedResourceUser;

// A place on the field that can show a premium card's frame: a board tile or a relic slot.
class ITile {
 public:
  virtual ~ITile() = default;
  // The frame's handle, made on first use with the place as its owner.
  virtual ManagedPrefab<>& premiumTileAsset() = 0;
  // A new handle (or none) gives the earlier one's frame back first.
  virtual void SetPremiumTileAsset(std::unique_ptr<ManagedPrefab<>> handle) = 0;
  virtual bool isRericTile() const = 0;
  // Who holds the frame's resource.
  virtual IManagedResourceUser& premiumTileOwner() = 0;
};

}  // namespace Vantor
