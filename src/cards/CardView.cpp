/*
 * Draws a card onto the parts of a ready-made face object. Setup() does a full draw: a table row
 * for the display type switches parts on or off, and several later steps ask whether their part is
 * active before filling it, so the layout has to come first. Positions, scales and font sizes come
 * from a shared size entry; when it is missing, the parts keep the values they have. Pictures,
 * frame, sleeve, signature and skill rows are loaded asynchronously, so work on a loaded row waits
 * for its callback. Greying comes last and swaps in material copies which the view keeps.
 * OnPressCard() reads the model stored by Setup().
 */
#include "cards/CardView.h"

#include <array>
#include <set>
#include <utility>

#include "assets/PathUtility.h"
#include "cards/CardSkillViewItem.h"
#include "cards/ICardExtension.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MCardSkill.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/ui/Image.h"
#include "ui/common/StandInFrames.h"

namespace Vantor {

namespace {

using CardSizeEntry = CommonCardSizeDataAsset::CardSizeData;

// The stand-in face's tint: the face's texts are light.
const eng::Color kStandInFaceColor(0.17f, 0.2f, 0.3f, 1);

// -1 leaves a part as it is.
struct FaceLayout {
  // Ints rather than bools, so that a cell can hold the third value. In the table below only the
  // frame column uses it: Type_09 hides the frame, and the other rows leave its flag alone.
  int cardDetail, skillDetail, expansion, skillMap, name, nameDown, iconGroup, count, frame;
};
// Indexed by the number of the display type, so the rows must stay in the order of the enum. Index
// 1, for example, turns the skill detail on, the upper name off and the lower name on, and the
// active skill detail later makes Setup() fill the skill panel.
constexpr std::array<FaceLayout, 12> kFaceLayouts = {{
    {1, 0, 1, 0, 1, 0, 1, 0, -1},  // Type_01
    {1, 1, 1, 0, 0, 1, 1, 0, -1},  // Type_02
    {1, 0, 1, 0, 1, 0, 1, 1, -1},  // Type_03
    {1, 0, 0, 0, 1, 0, 1, 1, -1},  // Type_04
    {1, 0, 0, 0, 1, 0, 1, 1, -1},  // Type_05
    {1, 0, 1, 0, 1, 0, 1, 0, -1},  // Type_06
    {1, 0, 1, 0, 1, 0, 1, 0, -1},  // Type_07
    {1, 0, 0, 0, 0, 0, 0, 1, -1},  // Type_08
    {0, 0, 0, 0, 0, 0, 0, 0, 0},   // Type_09
    {1, 0, 0, 0, 1, 0, 1, 0, -1},  // Type_10
    {1, 0, 1, 0, 1, 0, 1, 0, -1},  // Type_11
    {0, 0, 0, 0, 0, 0, 0, 0, -1},  // Type_12
}};

// The two overloads let the templates below take a reference to a component or to a scene object.
// A component is mapped to the object that carries it, and null stays null.
eng::SceneObject* FaceObjectOf(eng::Component* part) { return part ? &part->sceneObject() : nullptr; }
eng::SceneObject* FaceObjectOf(eng::SceneObject* part) { return part; }

template <class P>
void FaceShow(const P& part, bool on) {
  if (eng::SceneObject* o = FaceObjectOf(part.get())) o->SetActive(on);
}

template <class P>
void FaceApplyLayout(const P& part, int on) {
  if (on >= 0) FaceShow(part, on != 0);
}

// Reads the part's own flag and not that of its parents, so a part inside a hidden group can still
// count as active. An absent part counts as inactive, which is why callers may use the part
// directly after a true result.
template <class P>
bool FaceIsActive(const P& part) {
  eng::SceneObject* o = FaceObjectOf(part.get());
  return o && o->activeSelf();
}

// Managed images need helpers of their own: the handle reaches its Image through image(), which
// can be null.
void FaceShowImage(const ManagedImageBase& handle, bool on) {
  if (eng::ui::Image* image = handle.image()) image->sceneObject().SetActive(on);
}

bool FaceIsActiveImage(const ManagedImageBase& handle) {
  eng::ui::Image* image = handle.image();
  return image && image->sceneObject().activeSelf();
}

void FacePlace(eng::Transform& t, eng::Vector3 position, eng::Vector3 scale) {
  t.SetLocalPosition(position);
  t.SetLocalScale(scale);
}

// The largest size of the range at which the text fits its rect; the lowest when none does.
void FaceFitFontSize(eng::ui::Text& text, int minSize, int maxSize) {
  // An unusable range (a minimum below 1, or a maximum below the minimum) leaves the font size the
  // caller has set.
  if (minSize < 1 || maxSize < minSize) return;
  const eng::Rect rect = text.rectTransform().rect();
  for (int size = maxSize; size >= minSize; --size) {
    // The size has to be set before Layout() is asked, since the measurement depends on it. With a
    // range of 10 to 14 and a text that first fits at 12, the loop sets 14, 13 and 12 and returns
    // with 12 in place; if nothing fits, it ends with 10 set.
    text.SetFontSize(size);
    const eng::ui::TextLayout layout = text.Layout();
    const bool fitsHeight = layout.preferredHeight <= rect.height;
    // Wrapped text breaks at the width of the rect, so only its height decides; without wrapping
    // the preferred width must fit as well.
    const bool fitsWidth = text.horizontalOverflow() == eng::ui::HorizontalWrapMode::Wrap ||
                           layout.preferredWidth <= rect.width;
    if (fitsHeight && fitsWidth) return;
  }
}

// The entry of a display type; a short settings file has none for the later types (logged once a type).
const CardSizeEntry* FaceSizeEntry(ConstDefines::CardDisplayType type) {
  // The VM is asked for only while Core is enabled, so a face can also be drawn without a running
  // app and then simply gets no entry.
  const VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  const auto& settings = vm ? vm->cardSizeData : nullptr;
  const int index = static_cast<int>(type);
  // The bound is the length of the loaded list, not of the enum: with 10 entries, indexes 0 to 9
  // are served and index 10 ends in the warning. The result points into the settings data and is
  // not owned by the caller.
  if (settings && index >= 0 && index < static_cast<int>(settings->value().cardSizeData().size()))
    return &settings->value().cardSizeData()[static_cast<size_t>(index)];
  // Static, so the record is shared by the faces and a list full of cards does not repeat the same
  // warning.
  static std::set<int> logged;
  if (logged.insert(index).second)
    Debug::LogWarningFormat("CardView: no card size entry for display type {0}; the face keeps its sizes", index);
  return nullptr;
}

// Joins without spaces, in the order given: the names A and B become "A,B". An empty list gives an
// empty string.
std::string FaceSkillNames(const std::vector<std::shared_ptr<MasterData::MCardSkill>>& skills) {
  std::string joined;
  for (const auto& s : skills) {
    if (!joined.empty()) joined += ",";
    joined += s->name.value_or("");
  }
  return joined;
}

}  // namespace

bool CardView::IsGrayPlace(ConstDefines::CardDetailPlace place) {
  return place == ConstDefines::CardDetailPlace::CARD_DETAIL_SCALING || place == ConstDefines::CardDetailPlace::DECK_EDIT_CARDLIST || place == ConstDefines::CardDetailPlace::DECK_CARDLIST ||
         place == ConstDefines::CardDetailPlace::DECK_RECIPE_SEARCH || place == ConstDefines::CardDetailPlace::DECK_RECIPE_SEARCHVIEW;
}

// Written out by hand because the view holds unique_ptr members, which cannot be copied. A new
// template part has to be added to this list too, or copies of the view will come up without it.
// The listeners of m_OnPressCard, the model, the loaded prefabs and the material copies are left
// out on purpose, so a copy starts undrawn.
CardView::CardView(const CardView& other)
    : ComponentT(other),
      m_rootObject(other.m_rootObject),
      m_charCard(other.m_charCard),
      m_cardImage(other.m_cardImage),
      m_signAnchor(other.m_signAnchor),
      m_frameImage(other.m_frameImage),
      m_iconGroupObject(other.m_iconGroupObject),
      m_rareImage(other.m_rareImage),
      m_manaImage(other.m_manaImage),
      m_manaText(other.m_manaText),
      m_manaTextOutline(other.m_manaTextOutline),
      m_manaChangeUpText(other.m_manaChangeUpText),
      m_manaChangeUpTextOutline(other.m_manaChangeUpTextOutline),
      m_manaChangeDownText(other.m_manaChangeDownText),
      m_manaChangeDownTextOutline(other.m_manaChangeDownTextOutline),
      m_toughnessImage(other.m_toughnessImage),
      m_toughnessText(other.m_toughnessText),
      m_toughnessTextOutline(other.m_toughnessTextOutline),
      m_toughnessChangeUpText(other.m_toughnessChangeUpText),
      m_toughnessChangeUpTextOutline(other.m_toughnessChangeUpTextOutline),
      m_toughnessChangeDownText(other.m_toughnessChangeDownText),
      m_toughnessChangeDownTextOutline(other.m_toughnessChangeDownTextOutline),
      m_toughnessChangeDamageText(other.m_toughnessChangeDamageText),
      m_toughnessChangeDamageTextOutline(other.m_toughnessChangeDamageTextOutline),
      m_powerImage(other.m_powerImage),
      m_powerText(other.m_powerText),
      m_powerTextOutline(other.m_powerTextOutline),
      m_powerChangeUpText(other.m_powerChangeUpText),
      m_powerChangeUpTextOutline(other.m_powerChangeUpTextOutline),
      m_powerChangeDownText(other.m_powerChangeDownText),
      m_powerChangeDownTextOutline(other.m_powerChangeDownTextOutline),
      m_skillMapAnchor(other.m_skillMapAnchor),
      m_expansionAnchor(other.m_expansionAnchor),
      m_promotionImage(other.m_promotionImage),
      m_cardCountObject(other.m_cardCountObject),
      m_cardNameText(other.m_cardNameText),
      m_cardNameTextDown(other.m_cardNameTextDown),
      m_cardNameTextOutline(other.m_cardNameTextOutline),
      m_cardDetail(other.m_cardDetail),
      m_skillDetail(other.m_skillDetail),
      m_tribeText(other.m_tribeText),
      m_SkillArea(other.m_SkillArea),
      m_cardNumText(other.m_cardNumText),
      m_BackAnchor(other.m_BackAnchor),
      m_imageMaterial(other.m_imageMaterial),
      m_textMaterial(other.m_textMaterial),
      m_OverrideColor(other.m_OverrideColor),
      m_images(other.m_images),
      m_texts(other.m_texts) {}

// The skill rows go first, then the material copies.
CardView::~CardView() {
  skillItemList_.clear();
  Release();
}

// Makes the handle on first use, under the back anchor. Setup() tests m_cardBack itself when it
// only wants to release, so a face that shows no back does not create a handle for it.
ManagedPrefab<>& CardView::cardBack() {
  if (!m_cardBack) m_cardBack = std::make_unique<ManagedPrefab<>>(this, false, m_BackAnchor.get());
  return *m_cardBack;
}

ManagedPrefab<>& CardView::cardSign() {
  if (!m_cardSign) m_cardSign = std::make_unique<ManagedPrefab<>>(this, false, m_signAnchor.get());
  return *m_cardSign;
}

// The order of the steps matters: the layout sets the active flags, the enlarged place then
// overrides them, and the steps after that read them. A null card is allowed; the numbers become
// 0, the name becomes empty, and the card's pictures are not requested.
void CardView::Setup(ConstDefines::CardDetailPlace place, CardViewModel model) {
  // 1. The model, the place and the size entry.
  place_ = place;
  // From here on the parameter is moved from, so the steps below read model_.
  model_ = std::move(model);
  const CardSizeEntry* size = FaceSizeEntry(model_.size);
  const ICard* card = model_.card.get();

  // 2. Numbers and their change kinds.
  const bool origin = model_.dispOrigin;
  // With dispOrigin set, the card's original values are shown and the change kinds below are
  // forced to 0, which selects the plain number texts instead of the changed ones.
  const bool minion = card && ICardExtension::IsMinion(*card);
  const int32_t cost = !card ? 0 : origin ? card->GetCostOrigin() : card->GetCost();
  const int32_t power = !card ? 0 : origin ? card->GetPowerOrigin() : card->GetPower();
  const int32_t toughness = !card ? 0 : origin ? card->GetToughnessOrigin() : card->GetToughness();
  // Takes the comparison as a function pointer, so that the test for a missing card or for
  // original values stands in one place for the three numbers.
  const auto kind = [&](StatusDiffType (*diff)(const ICard&)) {
    return origin || !card ? 0 : static_cast<int32_t>(diff(*card));
  };
  const int32_t costChange = kind(&ICardExtension::GetDiffTypeCost);
  const int32_t powerChange = kind(&ICardExtension::GetDiffTypePower);
  const int32_t toughnessChange = kind(&ICardExtension::GetDiffTypeToughness);

  // 3. The layout of the display type; a type past the table leaves every part as it was.
  const int type = static_cast<int>(model_.size);
  // The cast index is checked at both ends, as the table has 12 rows: 0 to 11 are applied, 12 is
  // not.
  if (type >= 0 && type < static_cast<int>(kFaceLayouts.size())) {
    const FaceLayout& l = kFaceLayouts[static_cast<size_t>(type)];
    FaceApplyLayout(m_cardDetail, l.cardDetail);
    FaceApplyLayout(m_skillDetail, l.skillDetail);
    FaceApplyLayout(m_expansionAnchor, l.expansion);
    FaceApplyLayout(m_skillMapAnchor, l.skillMap);
    FaceApplyLayout(m_cardNameText, l.name);
    FaceApplyLayout(m_cardNameTextDown, l.nameDown);
    FaceApplyLayout(m_iconGroupObject, l.iconGroup);
    FaceApplyLayout(m_cardCountObject, l.count);
    // The frame is a managed image and does not fit FaceApplyLayout(), so the test for -1 is
    // repeated here.
    if (l.frame >= 0) FaceShowImage(m_frameImage, l.frame != 0);
  }

  // 4. Enlarged: the illustration alone (the numbers below are set again under the hidden group).
  if (place_ == ConstDefines::CardDetailPlace::CARD_DETAIL_SCALING) {
    // Has to follow the layout, which may just have switched these parts on. Hiding the frame,
    // names, anchors and count here also makes the later steps skip them, since those steps ask
    // for the active flag.
    FaceShowImage(m_frameImage, false);
    FaceShow(m_iconGroupObject, false);
    FaceShowImage(m_rareImage, false);
    FaceShow(m_manaImage, false);
    FaceShow(m_manaText, false);
    FaceShow(m_toughnessImage, false);
    FaceShow(m_toughnessText, false);
    FaceShow(m_powerImage, false);
    FaceShow(m_powerText, false);
    FaceShow(m_skillMapAnchor, false);
    FaceShow(m_expansionAnchor, false);
    FaceShow(m_promotionImage, false);
    FaceShow(m_cardCountObject, false);
    FaceShow(m_cardNameText, false);
    FaceShow(m_cardNameTextDown, false);
    FaceShow(m_cardDetail, false);
    FaceShow(m_cardNumText, false);
  }

  // 5. The illustration.
  // Hidden until it comes: a card without its picture (the tutorial's, before the download) shows its frame,
  // name and numbers, not a box naming the picture.
  if (card && m_cardImage.image())
    m_cardImage.LoadAsync(*this, PathUtility::GetCharacterCardImagePath(card->GetImageId()), false);

  // 6. Root size and body scale.
  if (size) {
    // Without a size entry the root and the body keep their present size and scale.
    if (m_rootObject) m_rootObject->SetSizeDelta(size->rootSize);
    if (m_charCard) m_charCard->SetLocalScale(size->cardScale);
  }

  // 7. The rarity jewel, from the card parts atlas under its one lower-case path.
  if (card && FaceIsActiveImage(m_rareImage)) {
    // The sprite name ends in the number of the rarity: 3 gives "ui_card_jewel_3".
    m_rareImage.LoadAsync(*this, PathUtility::GeUIAtlasCardPartsPath(),
                          Korvet::Format("ui_card_jewel_{0}", static_cast<int32_t>(card->GetRareType())), true);
    // image() needs no test here, because FaceIsActiveImage() is false when there is none.
    if (size) m_rareImage.image()->transform().SetLocalScale(size->cardRareImageScale);
  }

  // 8-10. Cost, toughness and power.
  SetupNumbers(size, cost, power, toughness, costChange, powerChange, toughnessChange, minion);

  // 11. Skill map and expansion marks.
  if (size && FaceIsActive(m_skillMapAnchor)) FacePlace(*m_skillMapAnchor, size->skillMapPos, size->skillMapScale);
  // The anchors are placed only while shown, so a hidden one keeps its old position until a layout
  // turns it on.
  if (size && FaceIsActive(m_expansionAnchor)) FacePlace(*m_expansionAnchor, size->expantionPos, size->expantionScale);

  // 12. The frame of the faction and card type.
  if (card && FaceIsActiveImage(m_frameImage)) {
    // Until its frame comes (the tutorial's cards come before the download) the face is a plain framed panel,
    // dark so that the face's light name and numbers read on it; the frame's own colour comes back with it.
    eng::ui::Image* standIn = m_frameImage.image();
    // Holds the frame's own colour while the panel is tinted. It must be read before SetColor(),
    // or the tint would be what gets restored.
    eng::Color frameColor;
    if (standIn && !standIn->sprite()) {
      frameColor = standIn->color();
      standIn->SetSprite(BuiltInStandInSprite(kPanelFrameSprite));
      standIn->SetType(eng::ui::Image::Type::Sliced);
      standIn->SetColor(kStandInFaceColor);
    } else {
      // From here standIn also serves as a flag: null means that nothing was tinted and no colour
      // has to be put back.
      standIn = nullptr;
    }
    m_frameImage.LoadAsync(*this,
                           Korvet::Format("Character/Card/Front/{0}_{1}", card->GetOrg(),
                                          static_cast<int32_t>(card->GetCardType())),
                           true);
    if (standIn) {
      // The callback may run long after this call, so it takes copies: a Ref to the image, which
      // is tested again before use, and the colour by value.
      eng::Ref<eng::ui::Image> frame = standIn;
      const auto restore = [frame, frameColor] {
        if (eng::ui::Image* image = frame.get()) image->SetColor(frameColor);
      };
      // The load may already be finished when LoadAsync() returns, so the colour is then restored
      // at once; otherwise it waits for the load callback.
      if (m_frameImage.IsLoadingDone())
        restore();
      else
        m_frameImage.AddOnLoad(restore);
    }
    if (size) {
      // The entry's size is the frame's own: on a stretched rect it would be added to the face's size.
      eng::RectTransform& frame = m_frameImage.image()->rectTransform();
      // With both anchors at the centre, the size delta is the size itself. On a rect stretched
      // over a face 300 wide, a delta of 320 would give 620 instead of 320.
      frame.SetAnchorMin({0.5f, 0.5f});
      frame.SetAnchorMax({0.5f, 0.5f});
      frame.SetSizeDelta(size->frameSize);
      m_frameImage.image()->transform().SetLocalScale(size->frameScale);
    }
  }

  // 13. Names.
  SetupNames(size);

  // 14. The copy number.
  if (FaceIsActive(m_cardNumText)) m_cardNumText->SetText(std::to_string(model_.num));

  // 15. The count badge, only with copies.
  if (FaceIsActive(m_cardCountObject)) {
    // The layout turned the badge on earlier in this call, and the copy number now has the last
    // word: 0 hides it again, 3 keeps it. On the next call the layout row sets the flag afresh, so
    // a badge hidden here can come back.
    if (size) FacePlace(*m_cardCountObject, size->cardCountPos, size->cardCountScale);
    m_cardCountObject->sceneObject().SetActive(model_.num > 0);
  }

  // 16. The card back of the sleeve (0 is sleeve 1).
  if (!model_.ignoreCardBack) {
    // Missing master data and an unknown sleeve id are treated alike: no back is loaded, and one
    // left from an earlier card is released.
    const auto master = MasterDataManager::MasterDataSet();
    const auto sleeve = master ? master->GetSleeve(model_.sleeveId == 0 ? 1 : model_.sleeveId) : nullptr;
    if (sleeve) {
      cardBack().LoadAsync(*this, PathUtility::GetUIPrefabSleevePath(sleeve->asset_id), nullptr);
    } else if (m_cardBack) {
      m_cardBack->Release();
    }
  } else if (m_cardBack) {
    m_cardBack->Release();
  }

  // 17. The skill detail panel.
  if (FaceIsActive(m_skillDetail)) SetupSkills();

  // 18. The signature overlay of a signed premium card; any other card drops an earlier one.
  if (card && ICardExtension::IsPremiumSignCard(*card)) {
    // The overlay is chosen by the card's image id, like the illustration.
    cardSign().LoadAsync(*this, PathUtility::GetUIPrefabSignPath(card->GetImageId()), nullptr);
  } else if (m_cardSign) {
    m_cardSign->Release();
  }

  // 19. Grey.
  const bool gray = IsGrayPlace(place_) ? (model_.num < 1 || model_.isGrayScale) : model_.isGrayScale;
  // In a grey place a copy number of 0 greys the face even when isGrayScale is false; elsewhere
  // only isGrayScale counts. The call is made for normal faces too, so that a view used again
  // after a grey card gets its colours back.
  SetupGrayScale(gray);
}

void CardView::SetupNumbers(const CardSizeEntry* size, int32_t cost, int32_t power, int32_t toughness, int32_t costChange,
                            int32_t powerChange, int32_t toughnessChange, bool minion) {
  // Holds references to the view's own members, so a row can be listed without copying its
  // handles. An instance is used only during the call to apply.
  struct NumberText {
    const eng::Ref<eng::ui::Text>& text;
    const eng::Ref<Korvet::nsCircleOutline>& outline;
    bool shown;
  };
  // Draws one icon with the text variants of its number. The variants share one position, and the
  // change kind picks which is shown; the others are switched off and not updated.
  const auto apply = [&](eng::ui::Image* icon, bool iconShown, eng::Vector3 iconPos, eng::Vector3 iconScale,
                         std::initializer_list<NumberText> texts, eng::Vector3 countPos, int32_t value) {
    if (icon) {
      icon->sceneObject().SetActive(iconShown);
      if (iconShown && size) FacePlace(icon->transform(), iconPos, iconScale);
    }
    for (const NumberText& t : texts) {
      if (!t.text) continue;
      t.text->sceneObject().SetActive(t.shown);
      if (!t.shown) continue;
      if (size) {
        FacePlace(t.text->transform(), countPos, size->iconFontScale);
        t.text->SetFontSize(size->iconFontSize);
      }
      t.text->SetText(std::to_string(value));
      // The outline is an optional part of its text, and its distance and count come from the size
      // entry, so both are tested first.
      if (size && FaceIsActive(t.outline)) t.outline->SetParam(size->iconOutlineDistance, size->iconOutlineNumber);
    }
  };
  // Gives the arguments below something to refer to when there is no size entry. Its zero values
  // are never applied, since apply tests size before it places anything.
  const CardSizeEntry none{};
  const CardSizeEntry& s = size ? *size : none;
  // The mana icon is shown for any card, while toughness and power depend on minion. The numbering
  // differs as well: for the cost, 2 selects the up text and 1 the down text; in the two calls
  // below, 1 is up and 2 is down.
  apply(m_manaImage.get(), true, s.manaImagePos, s.manaTypeImageScale,
        {{m_manaText, m_manaTextOutline, costChange == 0},
         {m_manaChangeUpText, m_manaChangeUpTextOutline, costChange == 2},
         {m_manaChangeDownText, m_manaChangeDownTextOutline, costChange == 1}},
        s.manaCountPos, cost);
  // Toughness has a fourth variant, for kind 3. A card that is not a minion gets neither icon nor
  // number, as each condition includes minion.
  apply(m_toughnessImage.get(), minion, s.toughnessImagePos, s.toughnessImageScale,
        {{m_toughnessText, m_toughnessTextOutline, minion && toughnessChange == 0},
         {m_toughnessChangeUpText, m_toughnessChangeUpTextOutline, minion && toughnessChange == 1},
         {m_toughnessChangeDownText, m_toughnessChangeDownTextOutline, minion && toughnessChange == 2},
         {m_toughnessChangeDamageText, m_toughnessChangeDamageTextOutline, minion && toughnessChange == 3}},
        s.toughnessCountPos, toughness);
  apply(m_powerImage.get(), minion, s.powerImagePos, s.powerImageScale,
        {{m_powerText, m_powerTextOutline, minion && powerChange == 0},
         {m_powerChangeUpText, m_powerChangeUpTextOutline, minion && powerChange == 1},
         {m_powerChangeDownText, m_powerChangeDownTextOutline, minion && powerChange == 2}},
        s.powerCountPos, power);
}

void CardView::SetupNames(const CardSizeEntry* size) {
  const std::string name = model_.card ? model_.card->GetName().value_or("") : std::string();
  // Shared by the upper and the lower name. The lower one passes false for place and so keeps the
  // position it has in the template.
  const auto apply = [&](eng::ui::Text& text, bool place) {
    if (size) {
      text.rectTransform().SetSizeDelta(size->charaNameSize);
      if (place) text.transform().SetLocalPosition(size->charaNamePos);
      text.transform().SetLocalScale(size->charaNameScale);
      // This size stands only if the entry's best-fit range is unusable; otherwise the fitting
      // below replaces it. The fitting must come after the rect's size and the text are set,
      // because it measures both.
      text.SetFontSize(size->charaNameFontSize);
    }
    text.SetText(name);
    if (size) FaceFitFontSize(text, size->charaNameFontBestFitMinSize, size->charaNameFontBestFitMaxSize);
  };
  if (FaceIsActive(m_cardNameText)) apply(*m_cardNameText, true);
  // The lower name is filled even while hidden, unlike the upper one, which is filled only when
  // active.
  if (m_cardNameTextDown) apply(*m_cardNameTextDown, false);
  if (size && FaceIsActive(m_cardNameTextOutline))
    m_cardNameTextOutline->SetParam(size->charaNameOutlineDistance, size->charaNameOutlineNumber);
}

// Fills the tribe line and builds the skill rows anew. Setup() calls it only while the skill
// detail panel is active.
void CardView::SetupSkills() {
  const ICard* card = model_.card.get();
  const auto master = MasterDataManager::MasterDataSet();
  std::vector<std::shared_ptr<MasterData::MCardSkill>> skills;
  // Ids without a master record and skills marked hidden are dropped here, so the rows below do
  // not have to test for them.
  if (card && master) {
    for (int32_t id : ICardExtension::GetSkills(*card))
      if (auto skill = master->GetCardSkill(id); skill && !skill->hidden) skills.push_back(std::move(skill));
  }

  if (m_tribeText) {
    std::string tribes;
    if (card && card->GetTribes() && master) {
      for (int32_t id : *card->GetTribes()) {
        const auto tribe = master->GetTribe(id);
        const std::string tribeName = tribe ? tribe->name.value_or("") : std::string();
        // A tribe without a name is skipped before the comma is added: A, an unnamed one and B
        // give "A,B".
        if (tribeName.empty()) continue;
        if (!tribes.empty()) tribes += ",";
        tribes += tribeName;
      }
    }
    // With no tribe to name, the line is hidden instead of showing the text of an earlier card.
    m_tribeText->sceneObject().SetActive(!tribes.empty());
    if (!tribes.empty()) m_tribeText->SetText(tribes);
  }

  if (!m_SkillArea) return;
  // Cleared before the card is tested, so a view that is given no card also loses the rows of the
  // one before.
  skillItemList_.clear();
  if (!card) return;
  const auto text = [](const std::optional<std::string>& t) { return t.value_or(""); };
  // Picks the skills of one type whose short-description flag matches, keeping the card's order.
  const auto ofType = [&](MasterData::SkillType type, bool shortDescription) {
    std::vector<std::shared_ptr<MasterData::MCardSkill>> found;
    for (const auto& s : skills)
      if (s->IsSkillType(type) && s->enable_short_description == shortDescription) found.push_back(s);
    return found;
  };
  // The order of these blocks is the order in which the rows are requested. A minion with short
  // passives A and B, a full passive C and an active skill D gets three: "A,B", then C, then D.
  // Card types not named here get no rows.
  switch (card->GetCardType()) {
    case CardType::MINION:
    case CardType::RELIC: {
      // The short passives share a single row with their names joined and no description; the
      // range picture is that of the first one.
      const auto shortPassives = ofType(MasterData::SkillType::Passive, true);
      if (!shortPassives.empty())
        AddSkillItem(CardSkillSet::PassiveShort, FaceSkillNames(shortPassives), "", "",
                     CardViewModel::GetRangeAssetId(*shortPassives.front()));
      for (const auto& s : ofType(MasterData::SkillType::Passive, false))
        AddSkillItem(CardSkillSet::Passive, text(s->name), "", text(s->description),
                     CardViewModel::GetRangeAssetId(*s));
      // Active skills are taken whatever their short-description flag says, so they are filtered
      // here and not through ofType.
      for (const auto& s : skills)
        if (s->IsSkillType(MasterData::SkillType::Active))
          AddSkillItem(CardSkillSet::Active, text(s->name), CardSkillViewItem::CostText(*s), text(s->description),
                       CardViewModel::GetRangeAssetId(*s));
      for (const auto& s : ofType(MasterData::SkillType::Counter, false))
        AddSkillItem(CardSkillSet::Unique, text(s->name), CardSkillViewItem::CostText(*s), text(s->description),
                     CardViewModel::GetRangeAssetId(*s));
      break;
    }
    // A spell lists its skills whatever their type, each in a spell row and without a cost.
    case CardType::SPELL:
      for (const auto& s : skills)
        AddSkillItem(CardSkillSet::Spell, text(s->name), "", text(s->description),
                     CardViewModel::GetRangeAssetId(*s));
      break;
    default: break;
  }
}

void CardView::AddSkillItem(std::string_view setName, std::string name, std::string cost, std::string description,
                            int32_t rangeAssetId) {
  auto item = std::make_unique<ManagedPrefab<CardSkillViewItem>>(this, false, m_SkillArea.get());
  ManagedPrefab<CardSkillViewItem>* handle = item.get();
  // The handle joins the list before the load starts, so the list already owns the row if the load
  // finishes at once. The raw pointer stays valid when the vector grows, because only the
  // unique_ptrs move.
  skillItemList_.push_back(std::move(item));
  eng::Ref<CardView> self(this);
  // The category mark by the row's kind, as a row set up from its record shows it (counters, in the unique rows,
  // take the passive one).
  const bool passive = setName == CardSkillSet::PassiveShort || setName == CardSkillSet::Passive ||
                       setName == CardSkillSet::Unique;
  // The texts are moved into the callback since the load can outlast this call. The row's kind
  // goes in as a bool, because setName is a view that does not own its characters.
  handle->LoadAsync(*this, PathUtility::GetUIPrefabPartsPath(std::string(setName)),
                    [self, handle, name = std::move(name), cost = std::move(cost),
                     description = std::move(description), rangeAssetId, passive] {
                      CardView* view = self.get();
                      // The view may be gone by the time the prefab arrives; the Ref then yields
                      // null and nothing is set up.
                      if (!view) return;
                      if (CardSkillViewItem* row = handle->entity()) {
                        row->Setup(view, name, cost, description, rangeAssetId);
                        if (row->m_skillCategoryImage.image())
                          row->m_skillCategoryImage.LoadAsync(
                              *row, PathUtility::uiCommonAtlas,
                              passive ? "ui_common_icon_skill_passive" : "ui_common_icon_skill_active", true);
                      }
                    });
}

// Copies the source so that greying one face does not change a material used elsewhere. Grey sets
// the grayscale rate to 1 and the override rate to 0.1; normal sets both to 0. The copy is stored
// in materials_, as the images and texts receive only raw pointers.
std::shared_ptr<eng::Material> CardView::GrayCopy(const eng::Material& source, bool isEnable) {
  std::shared_ptr<eng::Material> copy = source.Copy();
  copy->SetFloat(std::string(GrayscaleRateId), isEnable ? 1.0f : 0.0f);
  copy->SetColor(std::string(OverrideColorId), m_OverrideColor);
  copy->SetFloat(std::string(OverrideColorRateId), isEnable ? 0.1f : 0.0f);
  materials_.push_back(copy);
  return copy;
}

void CardView::SetupGrayScale(bool isEnable) {
  // The earlier copies go once the new ones are given: an image's premium copy is read for its name first.
  std::vector<std::shared_ptr<eng::Material>> retired = std::move(materials_);
  materials_.clear();
  // Without an image material the call ends here, before the texts are reached.
  if (!m_imageMaterial) return;
  const std::shared_ptr<eng::Material> shared = GrayCopy(*m_imageMaterial, isEnable);
  for (const auto& image : m_images) {
    if (!image) continue;
    const eng::Material* current = image->material.get();
    // A material with "special" in its name keeps its own look: it is copied itself instead of
    // being replaced by the shared copy. On the next call the current material is already such a
    // copy; its rates are simply overwritten, so repeated calls do not add up. Three images, one
    // of them special, and two texts make three copies: shared, special and text.
    if (current && current->name().find("special") != std::string::npos) {
      image->material = GrayCopy(*current, isEnable).get();
    } else {
      image->material = shared.get();
    }
    image->SetMaterialDirty();
  }
  if (!m_textMaterial) return;
  const std::shared_ptr<eng::Material> textCopy = GrayCopy(*m_textMaterial, isEnable);
  for (const auto& text : m_texts) {
    if (!text) continue;
    text->material = textCopy.get();
    text->SetMaterialDirty();
  }
}

// Drops the copies without giving the images and texts another material. A view that stays in use
// needs SetupGrayScale() next, which makes new ones.
void CardView::Release() { materials_.clear(); }

// A face without a card raises nothing. The detail model is built for Type_03 whatever display
// type this face has, and carries the copy number along.
void CardView::OnPressCard() {
  if (!model_.card) return;
  CardDetailViewModel detail =
      CardDetailViewModel::Build(model_.card->GetId(), model_.num, ConstDefines::CardDisplayType::Type_03, false);
  m_OnPressCard.Invoke(detail);
}

// Returns 0 for no range picture: the skill has no positive range id, the master data or the range
// record is missing, or the skill type is not one of the three below.
int32_t CardViewModel::GetRangeAssetId(const MasterData::MCardSkill& skill) {
  if (skill.m_range <= 0) return 0;
  const auto master = MasterDataManager::MasterDataSet();
  const auto range = master ? master->GetRange(skill.m_range) : nullptr;
  if (!range) return 0;
  // One range record holds a separate asset for each kind of skill, so the same range id can give
  // different pictures for an active and a passive skill.
  switch (skill.GetSkillType()) {
    case MasterData::SkillType::Active: return range->active_skill_range_asset;
    case MasterData::SkillType::Passive: return range->passive_skill_asset;
    case MasterData::SkillType::Counter: return range->other_skill_asset;
    default: return 0;
  }
}

}  // namespace Vantor
