/*
 * Sets up card faces and skill rows from master records and compares what they show: visible
 * parts, number texts, sizes, materials and the paths of requested assets. The fixture CardWorld
 * supplies the view, the records and the size table in vm->cardSizeData, so a test that needs
 * another table has to replace it before Setup. Texts and visibility are read straight after
 * Setup, while rows, backs and signatures are loaded pieces, so their tests run host frames first.
 * Several tests set up one face twice to show that nothing of the first card stays. The hand-sized
 * test also renders the screen, and one test without the fixture reads the demo's asset files from
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/CardWorld.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/LogCapture.h"
#include "ui/common/StandInFrames.h"

namespace Vantor::CardTests {
namespace {

using FaceTest = CardWorld;

// Parts of the layout table: card detail, skill detail, expansion, skill map, top name, lower name, icon group,
// count badge, frame.
std::vector<bool> LayoutOf(CardView& v) {
  // The flags are compared by position with the rows of the layout test, so a part added here
  // needs a column at the same index in every row there.
  return {Shown(v.m_cardDetail.get()),     Shown(v.m_skillDetail.get()),     Shown(v.m_expansionAnchor.get()),
          Shown(v.m_skillMapAnchor.get()), Shown(v.m_cardNameText.get()),    Shown(v.m_cardNameTextDown.get()),
          Shown(v.m_iconGroupObject.get()), Shown(v.m_cardCountObject.get()), Shown(v.m_frameImage.image())};
}

// Each case uses a card with two copies, so a hidden count badge can only come from the layout of
// the type and not from a count of zero.
TEST_F(FaceTest, EachDisplayTypeShowsItsLayout) {
  struct Case {
    Display type;
    std::vector<bool> parts;
  };
  // The count badge column: on in the layout and the card has copies.
  const std::vector<Case> cases = {
      {Display::Type_01, {1, 0, 1, 0, 1, 0, 1, 0, 1}}, {Display::Type_02, {1, 1, 1, 0, 0, 1, 1, 0, 1}},
      {Display::Type_03, {1, 0, 1, 0, 1, 0, 1, 1, 1}}, {Display::Type_04, {1, 0, 0, 0, 1, 0, 1, 1, 1}},
      {Display::Type_05, {1, 0, 0, 0, 1, 0, 1, 1, 1}}, {Display::Type_06, {1, 0, 1, 0, 1, 0, 1, 0, 1}},
      {Display::Type_07, {1, 0, 1, 0, 1, 0, 1, 0, 1}}, {Display::Type_08, {1, 0, 0, 0, 0, 0, 0, 1, 1}},
      {Display::Type_09, {0, 0, 0, 0, 0, 0, 0, 0, 0}}, {Display::Type_10, {1, 0, 0, 0, 1, 0, 1, 0, 1}},
      {Display::Type_11, {1, 0, 1, 0, 1, 0, 1, 0, 1}}, {Display::Type_12, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    CardView& face = Face();
    face.Setup(Place::CARD_LIST, Model(Master(kMinion), 2, c.type));
    EXPECT_EQ(LayoutOf(face), c.parts);
    // The fixture's widths are 100 plus the type's number, which ties each type to its own entry:
    // Type_03 has number 2 and must come out 102 wide, so a neighbour's entry would fail.
    EXPECT_EQ(face.m_rootObject->sizeDelta().x, 100.0f + static_cast<float>(c.type));
  }
}

// Display::Num is 12, one past the last entry of the table. The face starts from Type_09, whose
// layout hides every listed part, so a part wrongly switched on by the bad type shows up in the
// comparison.
TEST_F(FaceTest, ATypePastTheTableLeavesThePartsAndSizesAndLogsOnce) {
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1, Display::Type_09));
  const std::vector<bool> before = LayoutOf(face);
  const eng::Vector2 rootBefore = face.m_rootObject->sizeDelta();
  // Capturing starts after the valid Setup, so the count covers just the two calls with the bad
  // type, and the second of them must add no line.
  eng::testing::LogCapture log;
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1, Display::Num));
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1, Display::Num));
  EXPECT_EQ(LayoutOf(face), before);
  EXPECT_EQ(face.m_rootObject->sizeDelta().x, rootBefore.x);
  EXPECT_EQ(log.Count("no card size entry for display type 12"), 1);
  // The numbers are still written.
  EXPECT_EQ(face.m_manaText->text(), "3");
}

// A table of three entries ends at Type_03, so Type_05 has a layout but no sizes. The two are
// separate steps: the name must still appear and be filled in although the sizing is skipped.
TEST_F(FaceTest, AShortSizeFileSkipsTheSizingOfTheMissingTypes) {
  vm->cardSizeData = SizeTable(3);
  CardView& face = Face();
  // A size of 1 is a marker no fixture entry has, since their widths start at 100. Finding it
  // unchanged after Setup proves the root was not resized.
  face.m_rootObject->SetSizeDelta({1, 1});
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1, Display::Type_05));
  EXPECT_EQ(face.m_rootObject->sizeDelta().x, 1.0f);
  EXPECT_TRUE(Shown(face.m_cardNameText.get()));
  EXPECT_EQ(face.m_cardNameText->text(), "card10");
}

// Holds one view's numbers in a fixed order: plain, raised, lowered, and for toughness a fourth
// text for damage. Raised and lowered refer to the value and not to whether it helps the player,
// so a cheaper card uses the lowered mana text.
struct NumberView {
  std::vector<std::string> mana, toughness, power;  // text of each shown text, "-" for a hidden one
};

// A hidden text counts as "-" whatever string it still holds, so leftovers of an earlier Setup in
// a hidden text do not matter.
std::string Of(const eng::Ref<eng::ui::Text>& t) { return Shown(t.get()) ? t->text() : "-"; }

NumberView Numbers(CardView& v) {
  return {{Of(v.m_manaText), Of(v.m_manaChangeUpText), Of(v.m_manaChangeDownText)},
          {Of(v.m_toughnessText), Of(v.m_toughnessChangeUpText), Of(v.m_toughnessChangeDownText),
           Of(v.m_toughnessChangeDamageText)},
          {Of(v.m_powerText), Of(v.m_powerChangeUpText), Of(v.m_powerChangeDownText)}};
}

// Exactly one text of each group may be shown, which is why whole groups are compared: a number
// that appears in the right text but also stays in another one fails.
TEST_F(FaceTest, NumbersGoToTheTextOfTheirChange) {
  struct Case {
    const char* name;
    std::shared_ptr<ChangedCard> card;
    bool origin;
    NumberView expected;
  };
  // Changed takes cost, power, toughness and top toughness, against a printed 3, 2 and 4. In the
  // first row toughness 2 is under its top of 4 and goes to the damage text. In the third, 3 is
  // under the printed 4 but equal to its top of 3, so it counts as lowered and not as damaged.
  const std::vector<Case> cases = {
      {"cheaper, stronger, damaged", Changed(1, 5, 2, 4), false,
       {{"-", "-", "1"}, {"-", "-", "-", "2"}, {"-", "5", "-"}}},
      {"dearer, weaker, tougher", Changed(4, 1, 6, 6), false,
       {{"-", "4", "-"}, {"-", "6", "-", "-"}, {"-", "-", "1"}}},
      {"toughness below the printed at its top", Changed(3, 2, 3, 3), false,
       {{"3", "-", "-"}, {"-", "-", "3", "-"}, {"2", "-", "-"}}},
      {"printed values in the plain texts", Changed(1, 5, 2, 4), true,
       {{"3", "-", "-"}, {"4", "-", "-", "-"}, {"2", "-", "-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardView& face = Face();
    CardViewModel model = Model(c.card, 1);
    // With dispOrigin set the changed values are passed over: the last row has the same card as
    // the first but expects the printed 3, 4 and 2.
    model.dispOrigin = c.origin;
    face.Setup(Place::BATTLE, model);
    const NumberView got = Numbers(face);
    EXPECT_EQ(got.mana, c.expected.mana);
    EXPECT_EQ(got.toughness, c.expected.toughness);
    EXPECT_EQ(got.power, c.expected.power);
    EXPECT_TRUE(Shown(face.m_powerImage.get()));
  }
  // The battle screen toggles the origin and draws again from the view's own model and place.
  CardView& face = Face();
  face.Setup(Place::BATTLE, Model(Changed(1, 5, 2, 4), 1));
  // The copy keeps the changed card, whose power is 5, and flips one flag. Getting "2" back shows
  // that the view's stored model and place are enough for a redraw.
  CardViewModel again = face.model();
  again.dispOrigin = true;
  face.Setup(face.place(), again);
  EXPECT_EQ(Numbers(face).power, (std::vector<std::string>{"2", "-", "-"}));
}

// Texts and background images are hidden separately, so both are checked: an image left on would
// show an empty power or toughness badge.
TEST_F(FaceTest, SpellsAndRelicsShowOnlyTheCost) {
  for (int32_t id : {kSpell, kRelic}) {
    SCOPED_TRACE(id);
    CardView& face = Face();
    face.Setup(Place::CARD_LIST, Model(Master(id), 1));
    const NumberView got = Numbers(face);
    EXPECT_EQ(got.toughness, (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_EQ(got.power, (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_FALSE(Shown(face.m_powerImage.get()));
    EXPECT_FALSE(Shown(face.m_toughnessImage.get()));
    EXPECT_TRUE(Shown(face.m_manaImage.get()));
    EXPECT_EQ(got.mana[0], std::to_string(Master(id)->GetCost()));
  }
}

// The literal sizes and positions belong to the Type_04 entry of the fixture's size table and have
// to change together with it.
TEST_F(FaceTest, SizesFontsAndOutlinesComeFromTheEntry) {
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1, Display::Type_04));
  EXPECT_EQ(face.m_manaText->fontSize(), 23);
  EXPECT_EQ(face.m_manaText->transform().localPosition().y, 70.0f);
  EXPECT_EQ(face.m_powerText->transform().localPosition().y, -70.0f);
  EXPECT_EQ(face.m_manaTextOutline->m_nEffectNumber, 6);
  EXPECT_FLOAT_EQ(face.m_charCard->localScale().x, 1.3f);
  EXPECT_EQ(face.m_cardNameText->transform().localPosition().y, 120.0f);
  EXPECT_EQ(face.m_cardNameText->text(), "card10");
  // The lower name takes the text and size but keeps its place.
  EXPECT_EQ(face.m_cardNameTextDown->text(), "card10");
  EXPECT_EQ(face.m_cardNameTextDown->rectTransform().sizeDelta().x, 180.0f);
  EXPECT_EQ(face.m_cardNameTextDown->rectTransform().anchoredPosition().y, -120.0f);
  EXPECT_EQ(face.m_cardNumText->text(), "1");
  EXPECT_TRUE(Shown(face.m_cardCountObject.get()));
  // Assets: the illustration, the frame of faction 1 and minion, the jewel of rarity 3 from the one atlas.
  ASSERT_TRUE(face.m_cardImage.resource());
  EXPECT_EQ(face.m_cardImage.resource()->name(), "Character/Card/Texture1024/10");
  ASSERT_TRUE(face.m_frameImage.resource());
  EXPECT_EQ(face.m_frameImage.resource()->name(), "Character/Card/Front/1_1");
  EXPECT_EQ(face.m_rareImage.spriteName(), "ui_card_jewel_3");
  EXPECT_EQ(face.m_rareImage.atlasPath(), "atlas/uicardparts/uicardparts");
}

// The tutorial's cards, drawn before the download brings their pictures, showed boxes naming "CardImage" and
// "FrameImage": the illustration stays hidden while its picture has not come, the frame, name and numbers still show.
TEST_F(FaceTest, TheIllustrationIsHiddenWhileItsPictureHasNotCome) {
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1));
  // These frames give a load time to finish, so the missing sprite below is a lasting state and
  // not just a check made too early.
  host.Frames(3);
  ASSERT_NE(face.m_cardImage.image(), nullptr);
  EXPECT_EQ(face.m_cardImage.image()->sprite(), nullptr);
  EXPECT_FALSE(face.m_cardImage.image()->enabled());
  EXPECT_TRUE(Shown(face.m_frameImage.image()));
  // Its frame is no box naming "FrameImage" either: the client's own panel frame stands in until the frame comes.
  ASSERT_NE(face.m_frameImage.image()->sprite(), nullptr);
  EXPECT_EQ(face.m_frameImage.image()->sprite()->name(), kPanelFrameSprite);
  EXPECT_EQ(face.m_cardNameText->text(), "card10");
}

// The shipped table gives each frame its face's size; a frame as wide again would cover whatever lies beside it.
TEST_F(FaceTest, TheFrameTakesTheEntrysSizeWhateverItsAnchors) {
  // A copy of the fixture's table is altered and wrapped in new settings, which must be in place
  // before Setup reads them.
  CommonCardSizeDataAsset table = SizeTable(12)->value();
  auto& entry = table.m_cardSizeData[static_cast<size_t>(Display::Type_02)];
  // A size delta is added to the parent's size when anchors are stretched, so writing the root's
  // width there would give a frame twice as wide. With the scale at 1, the frame's final rect has
  // to equal the root size exactly, and that is why rect() is read below and not the delta.
  entry.frameSize = entry.rootSize;
  entry.frameScale = {1, 1, 1};
  vm->cardSizeData = std::make_shared<eng::Settings<CommonCardSizeDataAsset>>("CardSizeSettings", table);
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1, Display::Type_02));
  ASSERT_NE(face.m_frameImage.image(), nullptr);
  const eng::Rect frame = face.m_frameImage.image()->rectTransform().rect();
  EXPECT_FLOAT_EQ(frame.width, entry.rootSize.x);
  EXPECT_FLOAT_EQ(frame.height, entry.rootSize.y);
}

// Sixty wide letters cannot fit at the normal size of 24, so the font shrinks, but not below 10.
// The second Setup checks that a reused face goes back to 24 for a short name.
TEST_F(FaceTest, ALongNameShrinksWithinItsBestFitRange) {
  auto card = std::make_shared<MasterData::MCard>(MakeCard(98, CardType::MINION, 1, 1, 1));
  card->name = std::string(60, 'W');
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(card, 1));
  EXPECT_LT(face.m_cardNameText->fontSize(), 24);
  EXPECT_GE(face.m_cardNameText->fontSize(), 10);
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1));
  EXPECT_EQ(face.m_cardNameText->fontSize(), 24);
}

// The layout of Type_03 has the badge on, so its visibility here depends on the number of copies
// alone. The number is written even while the badge is hidden.
TEST_F(FaceTest, TheCountBadgeShowsOnlyWithCopies) {
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 0, Display::Type_03));
  EXPECT_FALSE(Shown(face.m_cardCountObject.get()));
  EXPECT_EQ(face.m_cardNumText->text(), "0");
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 3, Display::Type_03));
  EXPECT_TRUE(Shown(face.m_cardCountObject.get()));
  EXPECT_EQ(face.m_cardNumText->text(), "3");
}

TEST_F(FaceTest, TheEnlargedPlaceLeavesTheIllustrationAlone) {
  CardView& face = Face();
  face.Setup(Place::CARD_DETAIL_SCALING, Model(Master(kMinion), 1));
  // The element type is spelled out because the getters return pointers to different component
  // types, from which a braced list could not deduce a common one.
  for (eng::Component* part : std::vector<eng::Component*>{
           face.m_frameImage.image(), face.m_rareImage.image(), face.m_skillMapAnchor.get(),
           face.m_expansionAnchor.get(), face.m_promotionImage.get(), face.m_cardCountObject.get(),
           face.m_cardNameText.get(), face.m_cardNameTextDown.get(), face.m_cardDetail.get(), face.m_cardNumText.get()})
    EXPECT_FALSE(Shown(part)) << part->sceneObject().name();
  EXPECT_FALSE(Shown(face.m_iconGroupObject.get()));
  EXPECT_TRUE(Shown(face.m_cardImage.image()));
  // The numbers are set again under the hidden group.
  EXPECT_TRUE(Shown(face.m_manaText.get()));
  EXPECT_EQ(face.m_manaText->text(), "3");
  // Shown looks at the object's own flag and not at its parents, so the text passes as shown above
  // although the hidden group keeps it off the screen. Tests that need real visibility have to ask
  // activeInHierarchy.
  EXPECT_FALSE(face.m_manaText->sceneObject().activeInHierarchy());
  // Frame and jewel must not merely be hidden: no resource and no sprite name may be requested for
  // them either.
  EXPECT_EQ(face.m_frameImage.resource(), nullptr);
  EXPECT_TRUE(face.m_rareImage.spriteName().empty());
}

// A missing graphic or material gives -1, which no case expects, so it cannot pass for a rate of
// 0.
float Rate(const eng::ui::Graphic* g) {
  return g && g->material ? g->material->GetFloat(std::string(CardView::GrayscaleRateId)) : -1.0f;
}

TEST_F(FaceTest, FacesWithoutCopiesAreGreyOnlyInTheGreyPlaces) {
  struct Case {
    Place place;
    int32_t num;
    bool gray;
    float rate;
  };
  // A count of zero or less greys the face in the deck list, the two recipe search places and the
  // enlarged place, but not in CARD_LIST. The edit list has one copy in its case and stays
  // coloured. The last two rows set isGrayScale, which greys the face whatever its place and
  // count.
  const std::vector<Case> cases = {
      {Place::DECK_CARDLIST, 0, false, 1},        {Place::CARD_LIST, 0, false, 0},
      {Place::DECK_EDIT_CARDLIST, 1, false, 0},   {Place::DECK_RECIPE_SEARCH, 0, false, 1},
      {Place::DECK_RECIPE_SEARCHVIEW, -1, false, 1}, {Place::CARD_DETAIL_SCALING, 0, false, 1},
      {Place::HOME, 5, true, 1},                 {Place::DECK_CARDLIST, 2, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    CardView& face = Face();
    CardViewModel model = Model(Master(kMinion), c.num);
    model.isGrayScale = c.gray;
    face.Setup(c.place, model);
    EXPECT_EQ(Rate(face.m_cardImage.image()), c.rate);
    EXPECT_EQ(Rate(face.m_manaText.get()), c.rate);
    const eng::Material* text = face.m_manaText->material.get();
    ASSERT_NE(text, nullptr);
    // Texts also blend in the override colour, at 0.1 when grey and 0 when not. The colour itself
    // is set in both cases, so the rate alone decides whether it has an effect.
    EXPECT_FLOAT_EQ(text->GetFloat(std::string(CardView::OverrideColorRateId)), c.rate > 0 ? 0.1f : 0.0f);
    EXPECT_EQ(text->GetColor(std::string(CardView::OverrideColorId)), face.overrideColor());
  }
}

// Graphics without a material of their own share one copy, so the frame and the mana image must
// point to the same one, while a graphic with a special material needs a separate copy to keep its
// look.
TEST_F(FaceTest, SetupGrayScaleTwiceKeepsOnlyTheSecondCopies) {
  CardView& face = Face();
  // A premium material on the illustration gets a copy of its own.
  auto special = eng::Material::Create("UI/Special", "card_special_10");
  face.m_cardImage.image()->material = special.get();
  face.SetupGrayScale(true);
  ASSERT_EQ(face.materials().size(), 3u);  // shared image copy, the premium copy, the text copy
  // Weak pointers watch the first copies without owning them. Shared pointers would keep them
  // alive, and expired() below could never become true.
  std::vector<std::weak_ptr<eng::Material>> first(face.materials().begin(), face.materials().end());
  const eng::Material* premiumCopy = face.m_cardImage.image()->material.get();
  ASSERT_NE(premiumCopy, nullptr);
  EXPECT_NE(premiumCopy->name().find("special"), std::string::npos);
  EXPECT_NE(premiumCopy, face.m_frameImage.image()->material.get());
  EXPECT_EQ(face.m_frameImage.image()->material.get(), face.m_manaImage->material.get());

  // Turning grey off still makes three copies, now with rate 0, and does not hand back the
  // original materials. The premium copy must still derive from the special material and not fall
  // back to the shared one.
  face.SetupGrayScale(false);
  ASSERT_EQ(face.materials().size(), 3u);
  for (const auto& old : first) EXPECT_TRUE(old.expired());
  EXPECT_EQ(Rate(face.m_cardImage.image()), 0.0f);
  EXPECT_NE(face.m_cardImage.image()->material->name().find("special"), std::string::npos);

  face.Release();
  EXPECT_TRUE(face.materials().empty());
}

// The number in a prefab's name is not the sleeve's id: sleeve 5 loads 0042, and a model whose
// sleeve id is left as it came loads 0007.
TEST_F(FaceTest, TheBackIsTheSleevesAndSleeveZeroIsSleeveOne) {
  AddPrefab("interface/prefab/itemsleeve0007");
  AddPrefab("interface/prefab/itemsleeve0042");
  CardView& face = Face();
  CardViewModel model = Model(Master(kMinion), 1);
  model.ignoreCardBack = false;
  face.Setup(Place::HOME, model);
  host.Frames(3);
  EXPECT_EQ(face.cardBack().path(), "interface/prefab/itemsleeve0007");
  EXPECT_EQ(face.m_BackAnchor->childCount(), 1);
  model.sleeveId = 5;
  face.Setup(Place::HOME, model);
  host.Frames(3);
  EXPECT_EQ(face.cardBack().path(), "interface/prefab/itemsleeve0042");
  // A count of one after the second sleeve shows that the old back was removed and not covered by
  // the new one.
  EXPECT_EQ(face.m_BackAnchor->childCount(), 1);
  model.ignoreCardBack = true;
  face.Setup(Place::HOME, model);
  host.Frames(2);
  EXPECT_EQ(face.m_BackAnchor->childCount(), 0);
}

// The empty path matters as much as the empty anchor: it shows that the request for the signature
// was dropped together with its object.
TEST_F(FaceTest, ASignedCardThenAPlainOneDropsTheSignature) {
  AddPrefab("character/sign/prefab/char_sign_000010");
  CardView& face = Face();
  face.Setup(Place::HOME, Model(Master(kSigned), 1));
  host.Frames(3);
  EXPECT_EQ(face.cardSign().path(), "character/sign/prefab/char_sign_000010");
  EXPECT_EQ(face.m_signAnchor->childCount(), 1);
  face.Setup(Place::HOME, Model(Master(kMinion), 1));
  host.Frames(2);
  EXPECT_EQ(face.m_signAnchor->childCount(), 0);
  EXPECT_TRUE(face.cardSign().path().empty());
}

// Name, cost and description of each row, in order.
std::vector<std::vector<std::string>> Rows(CardView& face) {
  // A fourth cell holds the path of the row's prefab, which tells the kind of row it is. A row
  // whose prefab has not arrived becomes a single "(not loaded)" cell, so a comparison fails with
  // a readable message and the null entity is not used.
  std::vector<std::vector<std::string>> rows;
  for (const auto& item : face.skillItemList()) {
    CardSkillViewItem* row = item->entity();
    if (!row) {
      rows.push_back({"(not loaded)"});
      continue;
    }
    rows.push_back({row->m_skillNameText->text(), row->m_manaCostText->text(), row->m_skillDescriptionText->text(),
                    item->path()});
  }
  return rows;
}

// The rows of the skilled card, with the costs its active and its counter skill show.
std::vector<std::vector<std::string>> SkilledRows(const std::string& activeCost, const std::string& counterCost) {
  // Short passives are merged into one row, with their names joined by a comma and no description,
  // and come first. The passive, the active and the counter follow, and the counter uses the
  // "unique" prefab. Passive rows show no cost.
  const std::string parts = "appinterface/prefabparts/";
  return {
      {"Swift,Ward", "", "", parts + "basecardskillpassiveshortset"},
      {"Aura", "", "about 53", parts + "basecardskillpassiveset"},
      {"Slash", activeCost, "about 54", parts + "basecardskillactiveset"},
      {"Riposte", counterCost, "about 55", parts + "basecardskilluniqueset"},
  };
}

TEST_F(FaceTest, TheSkillPanelListsTheVisibleSkillsByKind) {
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(Master(kSkilled), 1, Display::Type_02));
  host.Frames(3);
  const std::string parts = "appinterface/prefabparts/";
  EXPECT_EQ(Rows(face), SkilledRows("4", "5"));
  EXPECT_EQ(face.m_SkillArea->childCount(), 4);
  // Each row's category mark is asked for by its kind (it stood as a box naming "SkillCategoryImage").
  std::vector<std::string> marks;
  for (const auto& item : face.skillItemList()) marks.push_back(item->entity()->m_skillCategoryImage.spriteName());
  EXPECT_EQ(marks, (std::vector<std::string>{"ui_common_icon_skill_passive", "ui_common_icon_skill_passive",
                                             "ui_common_icon_skill_active", "ui_common_icon_skill_passive"}));
  // The merged row takes the first short passive's range (passive picture of range 7).
  CardSkillViewItem* merged = face.skillItemList()[0]->entity();
  EXPECT_TRUE(Shown(&merged->m_SkillRangeIconAnchor->sceneObject()));
  EXPECT_EQ(merged->skillRange().path(), "skillMap/prefabs/skillmap102");
  // A row without range hides the anchor.
  EXPECT_FALSE(Shown(&face.skillItemList()[1]->entity()->m_SkillRangeIconAnchor->sceneObject()));
  EXPECT_FALSE(Shown(face.m_tribeText.get()));

  // A spell: every skill in a spell row; a new setup replaces the rows.
  face.Setup(Place::CARD_LIST, Model(Master(kSpell), 1, Display::Type_02));
  // The frames serve both sides of the swap: the spell's two rows load, and the four earlier rows
  // leave the area, which the child count below confirms.
  host.Frames(3);
  EXPECT_EQ(Rows(face), (std::vector<std::vector<std::string>>{
                            {"Bolt", "", "about 31", parts + "basecardskillspellset"},
                            {"Echo", "", "about 33", parts + "basecardskillspellset"},
                        }));
  EXPECT_EQ(face.m_SkillArea->childCount(), 2);
}

// A keyword the demo's data keeps as an active skill of cost 0 (Guard, Flying) showed "0" beside its name; a
// skill that asks for no mana shows no cost, on the face as in the record form of the row.
TEST_F(FaceTest, ASkillThatAsksForNoManaShowsNoCostBesideItsName) {
  const auto master = MasterDataManager::MasterDataSet();
  // The cost is changed in the shared master record, so this has to happen before the face and the
  // rows below are set up from it.
  for (int32_t id : {54, 55}) master->GetCardSkill(id)->cost = 0;
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(Master(kSkilled), 1, Display::Type_02));
  host.Frames(3);
  EXPECT_EQ(Rows(face), SkilledRows("", ""));
  auto row = registry().Get(PathUtility::GetUIPrefabPartsPath("basecardskillactiveset"));
  ASSERT_NE(row, nullptr);
  // Skill 51 still costs 1 and must show it, which proves that the blank for 54 comes from its
  // cost of 0 and not from the cost text being left unwritten.
  for (const auto& [id, cost] : std::vector<std::pair<int32_t, std::string>>{{54, ""}, {51, "1"}}) {
    auto& item = *eng::Instantiate(*row, &holder->transform()).GetComponent<CardSkillViewItem>();
    item.Setup(owner.get(), *master->GetCardSkill(id));
    EXPECT_EQ(item.m_manaCostText->text(), cost) << id;
  }
}

// The last Setup uses Type_01, whose layout has no skill panel. The frames after it give rows a
// chance to load, so the empty list means that none were requested.
TEST_F(FaceTest, TheTribeLineJoinsTheNamesOrHides) {
  CardView& face = Face();
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 1, Display::Type_02));
  EXPECT_TRUE(Shown(face.m_tribeText.get()));
  EXPECT_EQ(face.m_tribeText->text(), "Beast,Knight");
  EXPECT_TRUE(face.skillItemList().empty());
  face.Setup(Place::CARD_LIST, Model(Master(kNoTribe), 1, Display::Type_02));
  EXPECT_FALSE(Shown(face.m_tribeText.get()));
  // Without the skill panel nothing of it is touched.
  face.Setup(Place::CARD_LIST, Model(Master(kSkilled), 1, Display::Type_01));
  host.Frames(2);
  EXPECT_TRUE(face.skillItemList().empty());
}

// Before the first Setup there is no card to show, so a press raises nothing. Afterwards the event
// carries the face's card and count, but its own display type: the face is Type_04 and the detail
// asks for Type_03.
TEST_F(FaceTest, APressRaisesTheDetailOfTheCard) {
  CardView& face = Face();
  std::vector<CardDetailViewModel> raised;
  face.onPressCard().AddListener([&](CardDetailViewModel& m) { raised.push_back(m); });
  face.OnPressCard();
  EXPECT_TRUE(raised.empty());
  face.Setup(Place::CARD_LIST, Model(Master(kMinion), 2, Display::Type_04));
  face.OnPressCard();
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].cardId, kMinion);
  EXPECT_EQ(raised[0].num, 2);
  EXPECT_EQ(raised[0].cardDisplayType, Display::Type_03);
  EXPECT_FALSE(raised[0].isGrayScale);
}

// The size table the client ships (res/Settings/CardSizeSettings.json).
std::shared_ptr<eng::Settings<CommonCardSizeDataAsset>> ShippedSizeTable() {
  // The path starts from this source file's compiled-in location, so the source tree must still be
  // there when the test runs.
  const auto file = std::filesystem::path(__FILE__).parent_path() / "../../res/Settings/CardSizeSettings.json";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return std::make_shared<eng::Settings<CommonCardSizeDataAsset>>(
      "CardSizeSettings", eng::ReadSettings<CommonCardSizeDataAsset>(text.str(), file.string()));
}

// A card in the battle's own hand: the first display type at about 0.6 screen pixels a face unit (about 150 pixels
// wide on the demo's 648-pixel screen).
constexpr float kHandScale = 0.6f;
// The smallest type that reads by eye on the screen, in pixels.
constexpr float kReadablePixels = 14.0f;

TEST_F(FaceTest, AHandSizedFaceDrawsItsNameAndNumbersLargeEnoughToRead) {
  vm->cardSizeData = ShippedSizeTable();
  ASSERT_GE(vm->cardSizeData->value().m_cardSizeData.size(), 1u);
  eng::SceneObject& canvas = eng::CreateObject("HandCanvas", nullptr, true);
  canvas.AddComponent<eng::ui::Canvas>();
  std::shared_ptr<eng::Prefab> prefab = registry().Get(CardLoadAsyncJob::cardTemplatePath);
  // The face is built by hand under its own canvas, because it has to be drawn on the screen and
  // its scale must be under the test's control.
  CardView& face = *eng::Instantiate(*prefab, &canvas.transform()).GetComponent<CardView>();
  face.transform().SetLocalScale({kHandScale, kHandScale, 1});
  face.Setup(Place::BATTLE, Model(Master(kMinion), 1, Display::Type_01));
  host.Frame();

  // The scene graph: the name and the cost, power and toughness are shown, each in type that reads on screen.
  struct Expected {
    const char* part;
    eng::ui::Text* text;
    std::string value;
  };
  const std::vector<Expected> parts = {{"name", face.m_cardNameText.get(), "card10"},
                                       {"cost", face.m_manaText.get(), "3"},
                                       {"power", face.m_powerText.get(), "2"},
                                       {"toughness", face.m_toughnessText.get(), "4"}};
  for (const Expected& p : parts) {
    SCOPED_TRACE(p.part);
    ASSERT_NE(p.text, nullptr);
    EXPECT_TRUE(p.text->sceneObject().activeInHierarchy());
    EXPECT_EQ(p.text->text(), p.value);
    // The size on screen is the font size times the scale of all parents. With only the hand scale
    // of 0.6 in effect, a size of 24 gives 14.4 pixels and passes, while 23 gives 13.8 and fails.
    EXPECT_GE(static_cast<float>(p.text->fontSize()) * p.text->transform().lossyScale().y, kReadablePixels);
  }

  // The picture: the face's box holds more than one colour, and the name's and numbers' characters were drawn.
  eng::ui::Canvas::ForceUpdateCanvases();
  eng::render::RenderSystem& renderer = eng::render::Install(host.engine());
  const eng::render::Framebuffer& fb = renderer.RenderScreen();
  // Half the face is 125 by 175 units, so at 0.6 the sampled box reaches 75 pixels to each side of
  // the screen's centre and 105 up and down, 150 by 210 in all.
  const int cx = fb.width / 2, cy = fb.height / 2, hw = static_cast<int>(125 * kHandScale),
            hh = static_cast<int>(175 * kHandScale);
  std::set<uint32_t> colours;
  for (int y = cy - hh; y < cy + hh; ++y)
    for (int x = cx - hw; x < cx + hw; ++x) {
      const eng::Color32 c = fb.At(x, y);
      colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
    }
  // A blank screen would give one colour and a flat panel on a plain background two, so more than
  // two means that something was drawn on the face.
  EXPECT_GT(colours.size(), 2u);
  // The count covers the whole screen, so it is a lower bound: six characters of the name and one
  // digit for each of the cost, power and toughness.
  EXPECT_GE(renderer.stats().textGlyphs, 6 + 3);  // "card10" and the three numbers
}

using SkillRowTest = CardWorld;

// One prefab, the one for active skills, serves all cases, so the icon must come from the skill's
// type and not from the prefab. A counter shares the passive icon but has a range picture of its
// own.
TEST_F(SkillRowTest, TheRecordFormSetsTextsIconsAndRange) {
  auto row = registry().Get(PathUtility::GetUIPrefabPartsPath("basecardskillactiveset"));
  ASSERT_NE(row, nullptr);
  struct Case {
    int32_t skill;
    const char* sprite;
    std::string range;  // empty: the range anchor hidden
  };
  const std::vector<Case> cases = {
      {54, "ui_common_icon_skill_active", "skillMap/prefabs/skillmap101"},
      {51, "ui_common_icon_skill_passive", "skillMap/prefabs/skillmap102"},
      {55, "ui_common_icon_skill_passive", "skillMap/prefabs/skillmap103"},
      {53, "ui_common_icon_skill_passive", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    auto& item = *eng::Instantiate(*row, &holder->transform()).GetComponent<CardSkillViewItem>();
    const auto skill = MasterDataManager::MasterDataSet()->GetCardSkill(c.skill);
    item.Setup(owner.get(), *skill);
    EXPECT_EQ(item.m_skillNameText->text(), skill->name.value_or(""));
    // This form writes the cost of passives too, unlike the face's panel: 53 shows its cost here
    // and an empty text there.
    EXPECT_EQ(item.m_manaCostText->text(), std::to_string(skill->cost));
    EXPECT_EQ(item.m_skillDescriptionText->text(), "about " + std::to_string(c.skill));
    EXPECT_EQ(item.m_skillCategoryImage.spriteName(), c.sprite);
    EXPECT_EQ(item.m_skillCategoryImage.atlasPath(), "Atlas/UICommon/UICommon");
    EXPECT_EQ(Shown(&item.m_SkillRangeIconAnchor->sceneObject()), !c.range.empty());
    if (!c.range.empty()) EXPECT_EQ(item.skillRange().path(), c.range);
    // The literal 0 pads the two-digit ids used here to three digits, so 54 gives
    // itemiconskill054.
    EXPECT_EQ(item.skillIcon().path(), "interface/prefab/itemiconskill0" + std::to_string(c.skill));
  }
}

// The category icon stood as a box naming "SkillCategoryImage" (cut to "Ski"): the demo's asset set serves the atlas
// the rows ask for, with both icons, drawn by the art list into the picture the atlas names.
TEST(SkillRowDemoArt, TheDemoAssetsServeBothCategoryIconsFromTheAtlasTheRowsAsk) {
  const std::filesystem::path assets = std::filesystem::path(__FILE__).parent_path() / "../../tools/demo/assets";
  std::ifstream manifestFile(assets / "manifest.json"), artFile(assets / "art.json");
  // Stops here when either file cannot be opened, since parsing an unopened stream would throw
  // instead of failing with a clear message.
  ASSERT_TRUE(manifestFile && artFile);
  const nlohmann::json manifest = nlohmann::json::parse(manifestFile), art = nlohmann::json::parse(artFile);
  // The bundle names are compared in lower case, while the path the rows use has capitals.
  const std::string atlas = eng::ToLowerAscii(PathUtility::uiCommonAtlas);
  std::string folder;
  for (const auto& bundle : manifest.at("bundles"))
    if (bundle.at("name") == atlas) folder = bundle.at("folder").get<std::string>();
  ASSERT_FALSE(folder.empty()) << atlas << " is not in the demo's manifest";
  std::ifstream atlasFile(assets / folder / (folder + ".atlas.json"));
  ASSERT_TRUE(atlasFile);
  const nlohmann::json sheet = nlohmann::json::parse(atlasFile);
  std::set<std::string> sprites;
  for (const auto& sprite : sheet.at("sprites")) sprites.insert(sprite.at("name").get<std::string>());
  for (const char* icon : {"ui_common_icon_skill_passive", "ui_common_icon_skill_active"}) EXPECT_EQ(sprites.count(icon), 1u) << icon;
  // Folder, file and icons must all match within a single picture. The icon array is compared in
  // order, so listing the active icon first would not count.
  bool drawn = false;
  for (const auto& picture : art.at("pictures"))
    drawn = drawn || (picture.at("folder") == folder && picture.at("file") == sheet.at("texture") &&
                      picture.at("icons") == nlohmann::json::array({"skill_passive", "skill_active"}));
  EXPECT_TRUE(drawn) << "no picture of the art list draws " << sheet.at("texture");
}

TEST_F(SkillRowTest, RangePicturesByType) {
  using MasterData::SkillType;
  struct Case {
    SkillType type;
    int32_t range;
    int32_t id;
  };
  // The same range 7 gives 101, 102 or 103 depending on the skill's type, and 0 means no picture.
  // That is the result for a skill without a type, for ranges 0 and -1, and for range 8 even with
  // an active skill.
  for (const Case& c : {Case{SkillType::Active, 7, 101}, Case{SkillType::Passive, 7, 102},
                        Case{SkillType::Counter, 7, 103}, Case{SkillType::None, 7, 0},
                        Case{SkillType::Active, 0, 0}, Case{SkillType::Active, -1, 0},
                        Case{SkillType::Active, 8, 0}}) {
    const auto skill = MakeSkill(1, c.type, "x", false, c.range);
    EXPECT_EQ(CardViewModel::GetRangeAssetId(skill), c.id) << static_cast<int>(c.type) << " " << c.range;
  }
}

}  // namespace
}  // namespace Vantor::CardTests
