/*
 * Covers reward items from master data to screen. CommonRewardViewItemModel::Build picks the
 * record by kind and id, and CommonRewardViewItem::Setup then shows the one slot belonging to that
 * kind and loads its sprite or prefab. Loads finish over later frames, so tests run the host
 * between Setup and reading a picture. Atlas path checks, card presses and the release of loads
 * are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "cards/CardView.h"
#include "data/master/MItem.h"
#include "platform/engine/core/World.h"
#include "platform/testing/LogCapture.h"
#include "ui/items/ItemWorld.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace items_test {
namespace {

using namespace Vantor;
using Place = ConstDefines::CardDetailPlace;
using Size = ConstDefines::CardDisplayType;

// Shortens the calls where size, place and description do not matter. The result is null for an
// unknown kind, so it must be checked before it is dereferenced.
std::shared_ptr<CommonRewardViewItemModel> Build(int kind, int id, int num = 1) {
  return CommonRewardViewItemModel::Build(kind, id, num, "desc", Size::Type_01, Place::HOME);
}

TEST(CommonRewardViewItemModelTest, BuildKeepsTheRecordOfItsKind) {
  ItemWorld w;
  struct Case {
    int kind, id;
    std::string name;
  };
  // One row per known kind, 1 to 7; the differing names show that each kind looks in its own kind
  // of record.
  const std::vector<Case> cases = {
      {1, 2001, "Gold"}, {2, 7, "Scout"}, {3, 30, "Fox"}, {4, 40, "Blue"},
      {5, 50, "Burst"},  {6, 60, "Hero"}, {7, 70, "Kai"},
  };
  for (const Case& c : cases) {
    auto model = Build(c.kind, c.id, 3);
    ASSERT_NE(model, nullptr) << c.kind;
    EXPECT_TRUE(model->HasRecord()) << c.kind;
    EXPECT_EQ(model->GetRewardName(), c.name) << c.kind;
    EXPECT_EQ(model->numStr(), "×3");
    EXPECT_EQ(model->description, "desc");
  }
}

TEST(CommonRewardViewItemModelTest, UnknownKindIsNoModelAndOneLine) {
  ItemWorld w;
  // 8 lies just above the highest known kind, 0 and -1 lie below the lowest.
  for (int kind : {8, 0, -1}) {
    // A new capture per kind, so the count of exactly one line is not blurred by the previous
    // round.
    eng::testing::LogCapture log;
    EXPECT_EQ(Build(kind, 1), nullptr) << kind;
    ASSERT_EQ(log.lines().size(), 1u) << kind;
    EXPECT_TRUE(log.Contains("存在しないリワードタイプ " + std::to_string(kind)));
  }
}

TEST(CommonRewardViewItemModelTest, AnIdMissingFromTheMasterDataShowsNothing) {
  ItemWorld w;
  eng::testing::LogCapture log;
  // A known kind with an unknown id differs from an unknown kind: there is a model, but it has no
  // record and its name is empty.
  auto model = Build(2, 9999);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(log.lines().size(), 1u);  // the lookup's not-found line
  EXPECT_FALSE(model->HasRecord());
  EXPECT_EQ(model->GetRewardName(), "");

  CommonRewardViewItem& item = layouts::CreateRewardItem(&w.holder->transform(), false);
  item.Setup(w.owner.get(), model);
  w.host.Frames(2);
  // Without a record the card slot is hidden and stays empty, while the count is still written;
  // Build's default of 1 gives "×1".
  EXPECT_FALSE(item.m_CardAnchor->sceneObject().activeSelf());
  EXPECT_EQ(item.m_CardAnchor->childCount(), 0);
  EXPECT_EQ(item.m_ItemName->text(), "");
  EXPECT_EQ(item.m_Num->text(), "×1");
}

TEST(MItemTest, AtlasPathStaysInsideTheCatalogue) {
  struct Case {
    std::optional<std::string> path;
    std::string atlas;
  };
  const std::string common = "atlas/uipartsitem/uipartsitem";
  // Rows that fall back are empty or blank, contain "..", start with a slash, or hold a double
  // slash, a backslash or a drive colon. The last two rows come back unchanged, which shows that
  // upper case, underscore, hyphen, digits and a single dot are accepted.
  const std::vector<Case> cases = {
      {"", common},          {"  ", common},         {"../x", common},           {"atlas/../../etc", common},
      {"/etc/passwd", common}, {"a//b", common},     {"a\\b", common},           {"C:/x", common},
      {"atlas/uishop/uishop", "atlas/uishop/uishop"}, {"Atlas/UI_Parts-2.v1", "Atlas/UI_Parts-2.v1"},
  };
  for (const Case& c : cases) {
    MasterData::MItem item;
    item.atlas_path = c.path;
    // The path is optional, but each row sets one, so dereferencing it for the message is valid.
    EXPECT_EQ(item.GetAtlasPath(), c.atlas) << *c.path;
  }
}

// Registers the sprites and prefabs before any item is set up. Their names follow the ids in the
// records: item 2001 looks for the sprite item_icon_2001, so renaming an asset here leaves the
// matching slot without its picture.
struct RewardSetupTest : ::testing::Test {
  ItemWorld w;
  void SetUp() override {
    w.AddAtlas("atlas/uipartsitem/uipartsitem", {"item_icon_2001", "item_icon_6999", "item_icon_1999001"});
    w.AddAtlas("atlas/uishop/uishop", {"Item_Icon_1001"});
    w.AddPrefab("character/icon/prefab/usericon12");
    w.AddPrefab("interface/prefab/itemsleeve0005");
    w.AddPrefab("interface/prefab/itemiconsp0008");
    w.AddPrefab("character/stand/prefab/charstand4");
  }
};

// Which slots a kind shows: item image, card, icon, sleeve image, sleeve anchor, special, title image, avatar.
TEST_F(RewardSetupTest, OneSlotPerKind) {
  struct Case {
    int kind, id;
    bool sleeveAnchor;
    // Compared as a whole, so a second slot left visible fails just like a missing one.
    std::vector<bool> shown;
  };
  // Kind 4 appears twice because its slot depends on the layout: with a sleeve anchor a prefab is
  // placed under the anchor, without one a sprite goes into the sleeve image.
  const std::vector<Case> cases = {
      {1, 2001, false, {1, 0, 0, 0, 0, 0, 0, 0}}, {2, 7, false, {0, 1, 0, 0, 0, 0, 0, 0}},
      {3, 30, false, {0, 0, 1, 0, 0, 0, 0, 0}},   {4, 40, false, {0, 0, 0, 1, 0, 0, 0, 0}},
      {4, 40, true, {0, 0, 0, 0, 1, 0, 0, 0}},    {5, 50, false, {0, 0, 0, 0, 0, 1, 0, 0}},
      {6, 60, false, {0, 0, 0, 0, 0, 0, 1, 0}},   {7, 70, false, {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.sleeveAnchor ? " with sleeve anchor" : ""));
    CommonRewardViewItem& item = layouts::CreateRewardItem(&w.holder->transform(), c.sleeveAnchor);
    item.Setup(w.owner.get(), Build(c.kind, c.id, 2));
    // Gives the loads time to finish; child counts and sprites are not ready right after Setup.
    w.host.Frames(3);
    auto shownImage = [](ManagedAtlasSprite& s) { return s.m_Image->sceneObject().activeSelf(); };
    // The reference itself may be empty, as for a layout created without a sleeve anchor; that
    // counts as not shown.
    auto shownAnchor = [](const eng::Ref<eng::Transform>& t) { return t && t->sceneObject().activeSelf(); };
    const std::vector<bool> got = {shownImage(item.m_ItemImage), shownAnchor(item.m_CardAnchor),
                                   shownAnchor(item.m_IconAnchor), shownImage(item.m_SleeveImage),
                                   shownAnchor(item.m_SleeveAnchor), shownAnchor(item.m_SpecialAnchor),
                                   shownImage(item.m_TitleImage), shownAnchor(item.m_AvatarAnchor)};
    EXPECT_EQ(got, c.shown);
    EXPECT_EQ(item.m_Num->text(), "×2");
    EXPECT_EQ(item.m_Description->text(), "desc");
    EXPECT_FALSE(item.m_ItemName->text().empty());
    // The shown slot has its picture.
    if (c.kind == 1) { EXPECT_EQ(item.m_ItemImage.m_Image->sprite()->name(), "item_icon_2001"); }
    // For the slots filled by a prefab, exactly one child means it was loaded and placed once.
    if (c.kind == 2) { EXPECT_EQ(item.m_CardAnchor->childCount(), 1); }
    if (c.kind == 3) { EXPECT_EQ(item.m_IconAnchor->childCount(), 1); }
    if (c.kind == 4 && !c.sleeveAnchor) { EXPECT_EQ(item.m_SleeveImage.m_Image->sprite()->name(), "item_icon_6999"); }
    if (c.kind == 4 && c.sleeveAnchor) { EXPECT_EQ(item.m_SleeveAnchor->childCount(), 1); }
    if (c.kind == 5) { EXPECT_EQ(item.m_SpecialAnchor->childCount(), 1); }
    if (c.kind == 6) { EXPECT_EQ(item.m_TitleImage.m_Image->sprite()->name(), "item_icon_1999001"); }
    if (c.kind == 7) { EXPECT_EQ(item.m_AvatarAnchor->childCount(), 1); }
  }
}

TEST_F(RewardSetupTest, ItemAtlasFromTheRecordOrTheCommonOne) {
  struct Case {
    int id;
    std::string atlas;
  };
  // 1001 names its own atlas (sprite names compared lower-cased); 3001's "../x" falls back.
  const std::vector<Case> cases = {{1001, "atlas/uishop/uishop"}, {3001, "atlas/uipartsitem/uipartsitem"}};
  for (const Case& c : cases) {
    CommonRewardViewItem& item = layouts::CreateRewardItem(&w.holder->transform(), false);
    // Kind 1 is fixed here; only the id, and with it the record's atlas path, varies.
    item.Setup(w.owner.get(), Build(1, c.id));
    w.host.Frames(3);
    EXPECT_EQ(item.m_ItemImage.atlasPath(), c.atlas) << c.id;
  }
}

TEST_F(RewardSetupTest, CardFaceIsSetUpAndSubscribedOnce) {
  CommonRewardViewItem& item = layouts::CreateRewardItem(&w.holder->transform(), false);
  std::vector<int> pressed;
  item.m_OnPressCard.AddListener([&](CardDetailViewModel& m) { pressed.push_back(m.cardId); });
  // Count, size and place all differ from what the Build helper passes, so a default slipping
  // through would be noticed on the card face.
  auto model = CommonRewardViewItemModel::Build(2, 7, 3, "", Size::Type_05, Place::CARD_LIST);
  item.Setup(w.owner.get(), model);
  // Setting up the same item again must not subscribe to the face a second time; if it did, the
  // single press below would arrive as {7, 7}.
  item.Setup(w.owner.get(), model);
  w.host.Frames(2);
  // The card face is itself loaded, so it is asserted before its model is read.
  CardView* face = item.CardPrefab().entity();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->model().num, 3);
  EXPECT_EQ(face->model().size, Size::Type_05);
  EXPECT_TRUE(face->model().ignoreCardBack);
  EXPECT_EQ(face->place(), Place::CARD_LIST);
  EXPECT_EQ(item.m_ItemName->text(), "Scout");
  EXPECT_EQ(item.m_Num->text(), "×3");
  face->OnPressCard();
  EXPECT_EQ(pressed, std::vector<int>{7});
  item.OnPressCard();  // the button form builds its own detail model
  EXPECT_EQ(pressed, (std::vector<int>{7, 7}));
}

TEST_F(RewardSetupTest, TheButtonPressDoesNothingForOtherKindsOrBeforeSetup) {
  CommonRewardViewItem& item = layouts::CreateRewardItem(&w.holder->transform(), false);
  int pressed = 0;
  item.m_OnPressCard.AddListener([&](CardDetailViewModel&) { ++pressed; });
  // No model has been set yet, so the press has nothing to build a detail from and must be
  // ignored.
  item.OnPressCard();
  // Kind 6 is a title and not a card, so the button still stays silent.
  item.Setup(w.owner.get(), Build(6, 60));
  item.OnPressCard();
  EXPECT_EQ(pressed, 0);
}

TEST_F(RewardSetupTest, DestroyingTheItemReleasesItsLoads) {
  CommonRewardViewItem& item = layouts::CreateRewardItem(&w.holder->transform(), false);
  item.Setup(w.owner.get(), Build(3, 30));
  w.host.Frames(3);
  ASSERT_EQ(item.m_IconAnchor->childCount(), 1);
  // Follows the loaded object without keeping it alive; it turns false when that object is
  // destroyed. The assert above makes child 0 valid.
  eng::Ref<eng::Transform> icon(item.m_IconAnchor->GetChild(0));
  item.Kill();
  // The release is not expected to be immediate, so two frames run before the reference is
  // checked.
  w.host.Frames(2);
  EXPECT_FALSE(icon);
}

}  // namespace
}  // namespace items_test
