#include "features/deck/card/CardListScrollView.h"

#include <string>
#include <utility>

#include "assets/T.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

void ShowCellPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

// Defaulting this copy works because the unique_ptr members are wrapped in eng::Fresh; a bare
// unique_ptr member would make it ill-formed.
CardListScrollViewItem::CardListScrollViewItem(const CardListScrollViewItem&) = default;

ManagedCard& CardListScrollViewItem::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

ManagedPrefab<>& CardListScrollViewItem::headerPrefab() {
  // Uses the same anchor as the card face, which is why SetupHeader and SetupCard each release the
  // other's loaded prefab.
  if (!m_HeaderPrefab) m_HeaderPrefab = std::make_unique<ManagedPrefab<>>(this, false, m_CardAnchor.get());
  return *m_HeaderPrefab;
}

ManagedPrefab<>& CardListScrollViewItem::sleevePrefab() {
  if (!m_SleevePrefab) m_SleevePrefab = std::make_unique<ManagedPrefab<>>(this, false, m_SleeveAnchor.get());
  return *m_SleevePrefab;
}

ManagedPrefab<>& CardListScrollViewItem::gotMarkPrefab() {
  // Made without an anchor, since the mark belongs on a face that is not loaded yet; OnCardLoaded
  // supplies the place.
  if (!m_GotMarkPrefab) m_GotMarkPrefab = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  return *m_GotMarkPrefab;
}

// Cells are reused, so everything the previous entry could have left visible is reset first: the
// turn, the new mark, the count and the got-mark. The load callbacks bring back what the new entry
// needs.
void CardListScrollViewItem::OnSetup(const CardListScrollViewItemData& entry) {
  turn_.Stop();
  CardCellTurn::ShowBack(transform());
  ShowCellPart(m_NewIcon, false);
  ShowCellPart(m_CardNumObject, false);
  if (m_GotMarkPrefab) m_GotMarkPrefab->Release();
  if (entry.type != CardListScrollViewItemDataType::Card)
    SetupHeader(entry);
  else
    SetupCard(entry);
}

void CardListScrollViewItem::SetupHeader(const CardListScrollViewItemData& entry) {
  if (m_CardNumText) m_CardNumText->SetText(UI::T::_("CardList_CardNum", {entry.num}));
  if (m_CardPrefab && m_CardPrefab->entity()) m_CardPrefab->Release();
  eng::Ref<CardListScrollViewItem> self(this);
  headerPrefab().LoadAsync(*this, PathUtility::GetUIPrefabRareSleevePath(entry.type), [self] {
    CardListScrollViewItem* cell = self.get();
    // The cell may be gone, or may have been given a card while the heading was loading. A late
    // callback must then not face the cell forward or show the count over the card.
    if (!cell || cell->data().type == CardListScrollViewItemDataType::Card) return;
    cell->transform().SetLocalEulerAngles({0, 0, 0});
    ShowCellPart(cell->m_CardNumObject, true);
  });
  // The heading brings its own picture, so the sleeve of an earlier card is dropped.
  if (m_SleevePrefab) m_SleevePrefab->Release();
}

void CardListScrollViewItem::SetupCard(const CardListScrollViewItemData& entry) {
  if (m_CardAnchor) {
    if (m_HeaderPrefab && m_HeaderPrefab->entity()) m_HeaderPrefab->Release();
    eng::Ref<CardListScrollViewItem> self(this);
    if (entry.card)
      cardPrefab().LoadAsync(*this, entry.card, eng::WeakListener(self, &CardListScrollViewItem::OnCardLoaded));
  }
  if (m_SleeveAnchor) LoadSleeveBack(sleevePrefab(), *this, entry.sleeveId);
}

void CardListScrollViewItem::OnCardLoaded() {
  // Read when the load ends and not captured when it began, so the face is drawn from the entry
  // the cell holds now; an entry that has become a heading ends the callback.
  const CardListScrollViewItemData& entry = data();
  CardView* face = m_CardPrefab ? m_CardPrefab->entity() : nullptr;
  if (entry.type != CardListScrollViewItemDataType::Card || !entry.card) return;
  CardCellTurn::ShowBack(transform());
  if (!face) return;
  CardViewModel model;
  model.card = entry.card;
  model.num = entry.num;
  model.ignoreCardBack = true;
  model.size = entry.cardListDisplayType;
  face->Setup(ConstDefines::CardDetailPlace::CARD_LIST, model);
  eng::Ref<CardListScrollViewItem> self(this);
  // The face's own button lies over the cell and takes its taps: they are the cell's press.
  face->onPressCard().RemoveAllListeners();
  face->onPressCard().AddListener(eng::WeakListener(self, &CardListScrollViewItem::OnPressItem));
  // Turns at once, with no frame of waiting as in CardFaceCell. The new mark is left to the
  // completion callback, so it stays hidden while the card is still turning.
  turn_.Turn(*this, transform(), false, [self] {
    CardListScrollViewItem* cell = self.get();
    if (cell && cell->data().isNew) ShowCellPart(cell->m_NewIcon, true);
  });
  if (entry.hasCard && face->m_rootObject) {
    ManagedPrefab<>& mark = gotMarkPrefab();
    // The face's root becomes the mark's place, so this has to follow the face's load and precede
    // the mark's.
    mark.SetOverwriteTrans(face->m_rootObject.get());
    mark.LoadAsync(*this, PathUtility::GetUIPrefabPartsPath(kGotMark), nullptr);
  }
}

void CardListScrollView::OnPressUIItem(ScrollItemBase<CardListScrollViewItemData>* item) {
  if (!item) return;
  const CardListScrollViewItemData& entry = item->data();
  if (entry.type != CardListScrollViewItemDataType::Card || !entry.card) return;
  // The detail takes the entry's cardDetailDisplayType (Type_03 by default), not the
  // cardListDisplayType its cell is drawn with.
  CardDetailViewModel model = CardDetailViewModel::Build(entry.card->id, entry.num, entry.cardDetailDisplayType, false);
  m_OnPressCard.Invoke(model);
}

namespace layouts {

CardListScrollView& CardListScrollViewLayout(eng::PrefabNode root, const CardListGrid& grid) {
  ScrollListOptions options;
  // Four rows of cells: 20 with the default 5 columns, 16 with the 4 of kPortraitCardGrid.
  options.dispNum = grid.column * 4;
  options.column = grid.column;
  options.itemSize = grid.itemSize;
  options.margin = grid.margin;
  options.noItemPanel = true;
  auto made = ScrollListWithItem<CardListScrollView, CardListScrollViewItem>(root, options);
  CardListScrollViewItem& cell = made.item;
  using Base = ScrollItemBase<CardListScrollViewItemData>;
  // The cell's own image is its tap area: the face and the heading are what show.
  if (auto* hit = made.parts.itemTemplate.object().GetComponent<eng::ui::Image>()) hit->SetColor(eng::Color(1, 1, 1, 0));
  // Catches taps where no face lies. A loaded face's own button is routed to the same OnPressItem,
  // so both give the same press.
  made.parts.itemTemplate.Add<eng::ui::Button>().onClick.AddPersistentListener<Base>(cell, &Base::OnPressItem);
  eng::PrefabNode sleeve = made.parts.itemTemplate.Child("SleeveAnchor");
  sleeve.Rect(eng::Anchor::StretchAll);
  cell.m_SleeveAnchor = &sleeve.transform();
  eng::PrefabNode card = made.parts.itemTemplate.Child("CardAnchor");
  card.Rect(eng::Anchor::StretchAll);
  cell.m_CardAnchor = &card.transform();
  eng::PrefabNode mark = made.parts.itemTemplate.Child("NewIcon");
  mark.Rect(eng::Anchor::TopRight, {-30, -16}, {60, 32}).Active(false);
  // A red band under the word: an image named "...Icon" would wait for art of its own.
  eng::PrefabNode band = mark.Child("NewBand");
  band.Rect(eng::Anchor::StretchAll);
  auto& bandImage = band.Add<eng::ui::Image>();
  bandImage.SetColor(eng::Color(0.8f, 0.1f, 0.1f, 1));
  // The band, the word and the count all refuse raycasts, so a tap on them still reaches the cell.
  bandImage.raycastTarget = false;
  eng::PrefabNode markText = mark.Child("Text");
  markText.Rect(eng::Anchor::StretchAll);
  eng::ui::Text& markLabel = OutlinedLabel(markText);
  markLabel.SetFontSize(18);
  Phrased(markLabel, "Common_NewMark", "NEW");
  markLabel.raycastTarget = false;
  cell.m_NewIcon = &mark.object();
  eng::PrefabNode count = made.parts.itemTemplate.Child("CardNumObject");
  // Starts inactive, as the new mark does; a heading's load callback turns it on.
  count.Rect(eng::Anchor::MiddleCenter, {0, 0}, {140, 36}).Active(false);
  eng::PrefabNode countText = count.Child("CardNumText");
  countText.Rect(eng::Anchor::StretchAll);
  eng::ui::Text& text = OutlinedLabel(countText);
  text.raycastTarget = false;
  cell.m_CardNumText = &text;
  cell.m_CardNumObject = &count.object();
  return made.list;
}

}  // namespace layouts

void RegisterCardListCellLayouts(eng::PrefabRegistry& registry) {
  auto picture = [](const std::string& name, eng::Color color) {
    // Captures by value because the registry keeps the builder beyond this call, when the loop's
    // `h` no longer exists.
    return [name, color](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(name);
      root.Rect(eng::Anchor::StretchAll);
      auto& image = root.Add<eng::ui::Image>();
      image.raycastTarget = false;
      image.SetColor(color);
    };
  };
  const std::string mark = PathUtility::GetUIPrefabPartsPath(CardListScrollViewItem::kGotMark);
  if (!registry.Contains(mark)) registry.Add(mark, picture(CardListScrollViewItem::kGotMark, eng::Color::white));
  // Until the headings have art, each stands in by its rarity's name on a dark ground its count reads on.
  struct Heading {
    CardListScrollViewItemDataType type;
    const char* name;
    eng::Color color;
  };
  for (const Heading& h : {Heading{CardListScrollViewItemDataType::Legend, "Legendary", {0.45f, 0.32f, 0.05f, 1}},
                           Heading{CardListScrollViewItemDataType::Rare, "Rare", {0.3f, 0.12f, 0.42f, 1}},
                           Heading{CardListScrollViewItemDataType::Uncommon, "Uncommon", {0.1f, 0.3f, 0.42f, 1}},
                           Heading{CardListScrollViewItemDataType::Common, "Common", {0.25f, 0.25f, 0.28f, 1}}}) {
    const std::string path = PathUtility::GetUIPrefabRareSleevePath(h.type);
    if (!registry.Contains(path)) registry.Add(path, picture(h.name, h.color));
  }
}

}  // namespace Vantor
