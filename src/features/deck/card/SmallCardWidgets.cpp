/*
 * Fills and builds three small widgets that show card facts outside the card face. Each Setup
 * turns card data into atlas icons and texts, and each function in layouts creates the nodes and
 * points the widget's fields at them, so a layout has to run before Setup has anything to fill.
 * The name row goes through a model that pairs a master card with a count and tolerates a missing
 * card. The number block keeps several texts on one spot and turns them on by how the value
 * differs from its base.
 */
#include "features/deck/card/SmallCardWidgets.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/ICardExtension.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"

namespace Vantor {

namespace {

// Does nothing when the part is not bound, so a layout may leave parts out and Setup needs no
// checks of its own.
void ShowWidgetPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (eng::SceneObject* o = part.get()) o->SetActive(on);
}

// Shows the text when `on`, with the number.
void ShowWidgetNumber(const eng::Ref<eng::ui::Text>& text, bool on, int32_t value) {
  if (!text) return;
  text->sceneObject().SetActive(on);
  // The number is written even when the text is hidden, so a text switched off here does not keep
  // the number of an earlier card.
  text->SetText(std::to_string(value));
}

}  // namespace

// The item attaches to its parent before it starts loading, because it passes itself to LoadAsync
// as the user of the sprites.
void CardRarityViewItem::Setup(IBehaviour* parent, const ICard& card) {
  Attach(parent);
  const std::string& atlas = PathUtility::UIAtlasCardPartsPath;
  // Each icon is checked on its own, so a layout that binds only one of the two images still gets
  // that one filled.
  if (m_influenceIcon.image())
    m_influenceIcon.LoadAsync(*this, atlas, PathUtility::GetUICommonCardNationalEmblemImageName(card.GetOrg()), true);
  if (m_RareIcon.image())
    m_RareIcon.LoadAsync(*this, atlas, PathUtility::GeUIRareIconName(card.GetCardType(), card.GetRareType()), true);
}

// With no master data loaded, or no card for the id, the model is still made, with a null card.
// Callers get a usable pointer and the gap shows up only in GetCardName and in the icons.
std::shared_ptr<CommonCardNameViewItemModel> CommonCardNameViewItemModel::Build(int32_t mcardId, int32_t num) {
  const auto master = MasterDataManager::MasterDataSet();
  return Build(master ? master->GetCard(mcardId) : nullptr, num);
}

std::shared_ptr<CommonCardNameViewItemModel> CommonCardNameViewItemModel::Build(
    std::shared_ptr<MasterData::MCard> mcard, int32_t num) {
  auto model = std::make_shared<CommonCardNameViewItemModel>();
  model->mcard = std::move(mcard);
  model->num = num;
  return model;
}

std::string CommonCardNameViewItemModel::GetCardName() const {
  if (!mcard) return {};
  // A card whose name is null still yields the phrase, with an empty name beside the count. Only a
  // missing card gives an empty string.
  return UI::T::_("Common_CardNameAndNum", {mcard->name.value_or(""), num});
}

// A null model leaves the row attached but otherwise as it was. A model without a card still goes
// through every step: the icons are requested for type UNKNOWN and org 0 and the name becomes
// empty, so nothing of an earlier card is kept on purpose.
void CommonCardNameViewItem::Setup(IBehaviour* parent, const std::shared_ptr<CommonCardNameViewItemModel>& model) {
  Attach(parent);
  if (!model) return;
  const MasterData::MCard* card = model->mcard.get();
  const CardType type = card ? card->GetCardType() : CardType::UNKNOWN;
  m_CardType.LoadAsync(*this, PathUtility::uiCommonAtlas, PathUtility::GeUICardIconName(type), true);
  m_CardSymbol.LoadAsync(*this, PathUtility::UIAtlasCardPartsPath,
                         PathUtility::GetUICommonCardNationalEmblemImageName(card ? card->GetOrg() : 0), true);
  if (m_CardName) m_CardName->SetText(model->GetCardName());
}

// For a MINION with 3, 2 and 4 the power text shows 3, the toughness text 2 and the cost text 4.
// For another card type both stat blocks are hidden and only the cost is set, since a cost is not
// tied to the type.
void CardIconViewItem::Setup(CardType cardType, int32_t powerCount, int32_t toughnessCount, int32_t manaCost) {
  const bool minion = cardType == CardType::MINION;
  ShowWidgetPart(m_powerCountObject, minion);
  ShowWidgetPart(m_toughnessCountObject, minion);
  ShowWidgetNumber(m_powerCountText, minion, powerCount);
  ShowWidgetNumber(m_toughnessCountText, minion, toughnessCount);
  if (m_manaCostText) m_manaCostText->SetText(std::to_string(manaCost));
}

// Each stat is compared with one StatusDiffType per text, so at most one text of a stat is on. A
// minion with a buffed power of 5 shows 5 in the buff text while the plain and debuff texts go
// off. A difference without a text of its own shows no number. A card that is not a minion has all
// power and toughness texts off, whatever their difference.
void CardIconViewItem::Setup(const ICard& card) {
  const bool minion = ICardExtension::IsMinion(card);
  const auto power = ICardExtension::GetDiffTypePower(card);
  const auto toughness = ICardExtension::GetDiffTypeToughness(card);
  const auto cost = ICardExtension::GetDiffTypeCost(card);
  ShowWidgetPart(m_powerCountObject, minion);
  ShowWidgetPart(m_toughnessCountObject, minion);
  ShowWidgetNumber(m_powerCountText, minion && power == StatusDiffType::NONE, card.GetPower());
  ShowWidgetNumber(m_powerCountBuffText, minion && power == StatusDiffType::BUFF, card.GetPower());
  ShowWidgetNumber(m_powerCountDebuffText, minion && power == StatusDiffType::DEBUFF, card.GetPower());
  ShowWidgetNumber(m_toughnessCountText, minion && toughness == StatusDiffType::NONE, card.GetToughness());
  ShowWidgetNumber(m_toughnessCountBuffText, minion && toughness == StatusDiffType::BUFF, card.GetToughness());
  ShowWidgetNumber(m_toughnessCountDebuffText, minion && toughness == StatusDiffType::DEBUFF, card.GetToughness());
  // Toughness has one more text than power, because damage is told apart from a debuff.
  ShowWidgetNumber(m_toughnessCountDecreaseText, minion && toughness == StatusDiffType::DAMAGE, card.GetToughness());
  ShowWidgetPart(m_manaCostObject, true);
  // A lowered cost shows in neither text.
  ShowWidgetNumber(m_manaCostText, cost == StatusDiffType::NONE, card.GetCost());
  // For a cost, DEBUFF selects the increase text: a dearer card is the bad change for its holder.
  ShowWidgetNumber(m_manaCostIncreaseText, cost == StatusDiffType::DEBUFF, card.GetCost());
}

namespace layouts {

namespace {

// Positions count from the middle of the parent's left edge, so the x values of icons in a row
// grow to the right.
eng::ui::Image& WidgetImage(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleLeft, position, size);
  return node.Add<eng::ui::Image>();
}

// Positions count from the parent's centre, unlike those of WidgetImage. In the name row, x 60
// therefore puts the text right of the middle, clear of the two icons on the left.
eng::ui::Text& WidgetText(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size,
                          eng::Color color = eng::Color::white) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  auto& text = node.Add<eng::ui::Text>();
  text.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  text.SetColor(color);
  return text;
}

}  // namespace

CardRarityViewItem& BuildCardRarity(eng::PrefabNode parent) {
  eng::PrefabNode root = parent.Child("CardRarityViewItem");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {120, 56});
  auto& item = root.Add<CardRarityViewItem>();
  item.m_influenceIcon.m_Image = &WidgetImage(root, "InfluenceIcon", {28, 0}, {52, 52});
  item.m_RareIcon.m_Image = &WidgetImage(root, "RareIcon", {88, 0}, {52, 52});
  return item;
}

CommonCardNameViewItem& BuildCardNameRow(eng::PrefabNode parent) {
  eng::PrefabNode root = parent.Child("CommonCardNameViewItem");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {420, 56});
  auto& item = root.Add<CommonCardNameViewItem>();
  item.m_CardType.m_Image = &WidgetImage(root, "CardType", {28, 0}, {48, 48});
  item.m_CardSymbol.m_Image = &WidgetImage(root, "CardSymbol", {84, 0}, {48, 48});
  item.m_CardName = &WidgetText(root, "CardName", {60, 0}, {280, 48});
  return item;
}

// The texts of one stat share position and size and differ in colour, so they would overprint if
// two were on at once. Setup with a card prevents that by its exclusive conditions; a new variant
// needs a condition that excludes the others too.
CardIconViewItem& BuildCardIcons(eng::PrefabNode parent) {
  eng::PrefabNode root = parent.Child("CardIconViewItem");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {240, 80});
  auto& item = root.Add<CardIconViewItem>();
  const eng::Color buff{0.4f, 1, 0.4f, 1}, debuff{1, 0.4f, 0.4f, 1}, decrease{1, 0.6f, 0.2f, 1};
  eng::PrefabNode mana = root.Child("ManaCost");
  mana.Rect(eng::Anchor::MiddleLeft, {40, 0}, {70, 70});
  // The block objects are kept besides their texts, so that Setup can hide a whole stat, with
  // whatever else sits under its node, in one call.
  item.m_manaCostObject = &mana.object();
  item.m_manaCostText = &WidgetText(mana, "ManaCostText", {0, 0}, {70, 40});
  item.m_manaCostIncreaseText = &WidgetText(mana, "ManaCostIncreaseText", {0, 0}, {70, 40}, debuff);
  eng::PrefabNode power = root.Child("PowerCount");
  power.Rect(eng::Anchor::MiddleCenter, {0, 0}, {70, 70});
  item.m_powerCountObject = &power.object();
  item.m_powerCountText = &WidgetText(power, "PowerCountText", {0, 0}, {70, 40});
  item.m_powerCountBuffText = &WidgetText(power, "PowerCountBuffText", {0, 0}, {70, 40}, buff);
  item.m_powerCountDebuffText = &WidgetText(power, "PowerCountDebuffText", {0, 0}, {70, 40}, debuff);
  eng::PrefabNode toughness = root.Child("ToughnessCount");
  toughness.Rect(eng::Anchor::MiddleRight, {-40, 0}, {70, 70});
  item.m_toughnessCountObject = &toughness.object();
  item.m_toughnessCountText = &WidgetText(toughness, "ToughnessCountText", {0, 0}, {70, 40});
  item.m_toughnessCountBuffText = &WidgetText(toughness, "ToughnessCountBuffText", {0, 0}, {70, 40}, buff);
  item.m_toughnessCountDebuffText = &WidgetText(toughness, "ToughnessCountDebuffText", {0, 0}, {70, 40}, debuff);
  item.m_toughnessCountDecreaseText =
      &WidgetText(toughness, "ToughnessCountDecreaseText", {0, 0}, {70, 40}, decrease);
  return item;
}

}  // namespace layouts

}  // namespace Vantor
