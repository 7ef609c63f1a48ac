#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

// What the numbers of the shop and gacha records mean. The records keep them as plain 32-bit integers.
namespace MasterData {

// How often a product may be bought, with the record's limit_amount as the bound.
enum class LimitType : int32_t { NONE = 0, AMOUNT = 1, START_NDAYS = 2, DAILY = 3, WEEKLY = 4, MONTHLY = 5 };
KORVET_ENUM_NAMES(LimitType, {LimitType::NONE, "NONE"}, {LimitType::AMOUNT, "AMOUNT"},
                  {LimitType::START_NDAYS, "START_NDAYS"}, {LimitType::DAILY, "DAILY"},
                  {LimitType::WEEKLY, "WEEKLY"}, {LimitType::MONTHLY, "MONTHLY"})

// The phone store that sells a crystal product; the editor counts as the iOS store.
enum class PurchaseOsType : int32_t { IOS = 1, ANDROID = 2, EDITOR = 1 };
KORVET_ENUM_NAMES(PurchaseOsType, {PurchaseOsType::IOS, "IOS"}, {PurchaseOsType::ANDROID, "ANDROID"})

// PARENT and CHILD passports share one remaining period; INDEPENDENCE passports have their own.
enum class PassportType : int32_t { PARENT = 1, CHILD = 2, INDEPENDENCE = 3 };
KORVET_ENUM_NAMES(PassportType, {PassportType::PARENT, "PARENT"}, {PassportType::CHILD, "CHILD"},
                  {PassportType::INDEPENDENCE, "INDEPENDENCE"})

// The kind of a supply store tab: fixed supplies, or one of the two slot machines.
enum class SupplyShopType : int32_t { Default = 1, Gacha = 2, GachaGold = 3 };
KORVET_ENUM_NAMES(SupplyShopType, {SupplyShopType::Default, "Default"}, {SupplyShopType::Gacha, "Gacha"},
                  {SupplyShopType::GachaGold, "GachaGold"})

class SupplyShopTypeExtension {
 public:
  // The slot machine's asset for a tab kind; every kind but the two slot machines, 0 included, gets the plain one.
  static std::string GetAssetPath(SupplyShopType type);
};

}  // namespace MasterData
