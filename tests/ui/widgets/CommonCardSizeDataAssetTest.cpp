/*
 * Loads the shipped card size asset and checks that its rows can be drawn: a load that logs
 * nothing, one row per card display type, no zero among the scales and sizes, and widths that fall
 * from row to row.
 */
#include <gtest/gtest.h>

#include "core/app/ConstDefines.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace {

using Vantor::CommonCardSizeDataAsset;

// One zero component is enough to fail, since it flattens the card along that axis.
bool NonZero(const eng::Vector3& v) { return v.x != 0 && v.y != 0 && v.z != 0; }
bool NonZero(const eng::Vector2& v) { return v.x != 0 && v.y != 0; }

// A card face scaled or sized to nothing would vanish: the shipped asset sets every such value.
TEST(CommonCardSizeDataAsset, ShippedAssetHasAUsableRecordPerDisplayType) {
  eng::testing::Host host;
  eng::testing::LogCapture log;
  auto asset = CommonCardSizeDataAsset::Load();
  ASSERT_TRUE(asset);
  EXPECT_TRUE(log.lines().empty());
  const auto& rows = asset->value().cardSizeData();
  ASSERT_EQ(rows.size(), static_cast<size_t>(Vantor::ConstDefines::CardDisplayType::Num));
  // Starts far above a real width so that row 0 passes. After that it holds the row before, and
  // two equal widths fail.
  float previousWidth = 1e9f;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    for (const eng::Vector3* scale :
         {&r.cardScale, &r.cardRareImageScale, &r.manaTypeImageScale, &r.toughnessImageScale, &r.powerImageScale,
          &r.skillMapScale, &r.expantionScale, &r.frameScale, &r.frameSetScale, &r.symbolScale, &r.charaNameScale,
          &r.iconFontScale, &r.cardCountScale})
      EXPECT_TRUE(NonZero(*scale)) << i;
    for (const eng::Vector2* size : {&r.rootSize, &r.frameSize, &r.charaNameSize}) EXPECT_TRUE(NonZero(*size)) << i;
    EXPECT_GT(r.charaNameFontSize, 0) << i;
    EXPECT_GT(r.iconFontSize, 0) << i;
    EXPECT_LE(r.charaNameFontBestFitMinSize, r.charaNameFontBestFitMaxSize) << i;
    // Type_01 is the largest face, each later type smaller.
    EXPECT_LT(r.rootSize.x, previousWidth) << i;
    previousWidth = r.rootSize.x;
  }
}

}  // namespace
