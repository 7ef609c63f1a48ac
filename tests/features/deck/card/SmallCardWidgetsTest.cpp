/*
 * Checks three small card widgets by what they put on screen: the rarity and faction icons, the
 * row with name and count, and the block of power, toughness and cost numbers. The fixture builds
 * them into one prefab and hands each test pointers to the made parts. A test calls Setup with a
 * card or a model and then compares sprite names, atlas paths or texts, with no frames to run in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardWorld.h"
#include "features/deck/card/SmallCardWidgets.h"

namespace Vantor::CardTests {
namespace {

struct SmallWidgetTest : CardWorld {
  SmallWidgetTest() {
    const std::string path = "test/smallcardwidgets";
    // The fixture is constructed anew for each test while the path may already be registered by an
    // earlier one, so the prefab is added just once.
    if (!registry().Contains(path))
      registry().Add(path, [](eng::PrefabBuilder& b) {
        eng::PrefabNode root = b.Root("SmallCardWidgets");
        layouts::BuildCardRarity(root);
        layouts::BuildCardNameRow(root);
        layouts::BuildCardIcons(root);
      });
    eng::SceneObject& made = eng::Instantiate(*registry().Get(path), &holder->transform());
    rarity = made.GetComponentInChildren<CardRarityViewItem>(true);
    name = made.GetComponentInChildren<CommonCardNameViewItem>(true);
    icons = made.GetComponentInChildren<CardIconViewItem>(true);
    // The row's text comes from this format, so "card20" with a count of 3 reads "card20 x3".
    texts->texts["Common_CardNameAndNum"] = "{0} x{1}";
  }
  CardRarityViewItem* rarity = nullptr;
  CommonCardNameViewItem* name = nullptr;
  CardIconViewItem* icons = nullptr;
};

TEST_F(SmallWidgetTest, RarityAndFactionIconsComeFromTheCardPartsAtlas) {
  struct Case {
    int32_t card;
    const char* rare;
  };
  for (const Case& c : {Case{kMinion, "ui_common_icon_card_rare_minion_3"}, Case{kSpell, "ui_common_icon_card_rare_spell_3"},
                        Case{kRelic, "ui_common_icon_card_rare_relic_3"}}) {
    rarity->Setup(owner.get(), *Master(c.card));
    EXPECT_EQ(rarity->m_RareIcon.spriteName(), c.rare);
    EXPECT_EQ(rarity->m_influenceIcon.spriteName(), "ui_common_icon_card_symbol_1");
    EXPECT_EQ(rarity->m_RareIcon.atlasPath(), "atlas/uicardparts/uicardparts");
  }
}

TEST_F(SmallWidgetTest, TheNameRowShowsNameCountTypeAndEmblem) {
  auto model = CommonCardNameViewItemModel::Build(kSpell, 3);
  ASSERT_NE(model->mcard, nullptr);
  EXPECT_EQ(model->GetCardName(), "card20 x3");
  name->Setup(owner.get(), model);
  EXPECT_EQ(name->m_CardName->text(), "card20 x3");
  EXPECT_EQ(name->m_CardType.spriteName(), "ui_common_img_type_spell");
  EXPECT_EQ(name->m_CardType.atlasPath(), "Atlas/UICommon/UICommon");
  EXPECT_EQ(name->m_CardSymbol.spriteName(), "ui_common_icon_card_symbol_1");
  // An unknown card still gives a model, with an empty name in place of the formatted text.
  EXPECT_EQ(CommonCardNameViewItemModel::Build(999, 1)->GetCardName(), "");
  name->Setup(owner.get(), nullptr);  // nothing more
  EXPECT_EQ(name->m_CardName->text(), "card20 x3");
}

// A hidden text becomes "-", so one comparison covers both which of the variants shows and what it
// says.
std::vector<std::string> Shown(std::initializer_list<const eng::Ref<eng::ui::Text>*> texts) {
  std::vector<std::string> out;
  for (const auto* t : texts) out.push_back((*t)->sceneObject().activeSelf() ? (*t)->text() : "-");
  return out;
}

// In the damaged case the third number, 2, lies below the fourth, 4, so toughness moves to the
// decrease text, while cost 3 and power 2 stay in the plain ones. A change uses another text
// object and hides the plain one; the cheaper card shows neither of the two cost texts checked
// here.
TEST_F(SmallWidgetTest, TheNumberBlockUsesTheTextOfEachChange) {
  struct Case {
    const char* name;
    std::shared_ptr<ChangedCard> card;
    std::vector<std::string> power, toughness, cost;
  };
  const std::vector<Case> cases = {
      {"damaged", Changed(3, 2, 2, 4), {"2", "-", "-"}, {"-", "-", "-", "2"}, {"3", "-"}},
      {"buffed and dearer", Changed(5, 4, 6, 6), {"-", "4", "-"}, {"-", "6", "-", "-"}, {"-", "5"}},
      {"weakened and cheaper", Changed(1, 1, 3, 3), {"-", "-", "1"}, {"-", "-", "3", "-"}, {"-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    icons->Setup(*c.card);
    const CardIconViewItem& v = *icons;
    EXPECT_EQ(Shown({&v.m_powerCountText, &v.m_powerCountBuffText, &v.m_powerCountDebuffText}), c.power);
    EXPECT_EQ(Shown({&v.m_toughnessCountText, &v.m_toughnessCountBuffText, &v.m_toughnessCountDebuffText,
                     &v.m_toughnessCountDecreaseText}),
              c.toughness);
    EXPECT_EQ(Shown({&v.m_manaCostText, &v.m_manaCostIncreaseText}), c.cost);
    EXPECT_TRUE(v.m_manaCostObject->activeSelf());
  }
  // A spell has no power or toughness, so both objects are switched off, not just emptied.
  icons->Setup(*Master(kSpell));
  EXPECT_FALSE(icons->m_powerCountObject->activeSelf());
  EXPECT_FALSE(icons->m_toughnessCountObject->activeSelf());
  // The overload with bare numbers has no card to compare with and fills the plain texts. The type
  // still decides what shows: a relic hides toughness although 8 is passed.
  icons->Setup(CardType::MINION, 7, 8, 9);
  EXPECT_TRUE(icons->m_powerCountObject->activeSelf());
  EXPECT_EQ(icons->m_powerCountText->text(), "7");
  EXPECT_EQ(icons->m_toughnessCountText->text(), "8");
  EXPECT_EQ(icons->m_manaCostText->text(), "9");
  icons->Setup(CardType::RELIC, 7, 8, 1);
  EXPECT_FALSE(icons->m_toughnessCountObject->activeSelf());
  EXPECT_EQ(icons->m_manaCostText->text(), "1");
}

}  // namespace
}  // namespace Vantor::CardTests
