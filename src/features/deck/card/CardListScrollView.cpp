#include "features/deck/card/CardListScrollView.h"

#include <string>
#include <utility>

#include "features/deck/CardDetailViewModel.h"
#include "features/deck/card/CardView.h"
#include "features/deck/card/CardViewModel.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/T.h"
#include "ui/layouts/ScrollListLayouts.h"

namespace Vantor {

namespace {

void ShowCellPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

CardListScrollViewItem::CardListScrollViewItem(const CardListScrollViewItem& other)
    : ComponentT(other),
      m_CardAnchor(other.m_CardAnchor),
      m_NewIcon(other.m_NewIcon),
      m_CardNumObject(other.m_CardNumObject),
      m_CardNumText(other.m_CardNumText),
      m_SleeveAnchor(other.m_SleeveAnchor) {}

ManagedCard& CardListScrollViewItem::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

ManagedPrefab<>& CardListScrollViewItem::headerPrefab() {
  if (!m_HeaderPrefab) m_HeaderPrefab = std::make_unique<ManagedPrefab<>>(this, false, m_CardAnchor.get());
  return *m_HeaderPrefab;
}

ManagedPrefab<>& CardListScrollViewItem::sleevePrefab() {
  if (!m_SleevePrefab) m_SleevePrefab = std::make_unique<ManagedPrefab<>>(this, false, m_SleeveAnchor.get());
  return *m_SleevePrefab;
}

ManagedPrefab<>& CardListScrollViewItem::gotMarkPrefab() {
  if (!m_GotMarkPrefab) m_GotMarkPrefab = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  return *m_GotMarkPrefab;
}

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
    if (!cell || cell->data().type == CardListScrollViewItemDataType::Card) return;
    cell->transform().SetLocalEulerAngles({0, 0, 0});
    ShowCellPart(cell->m_CardNumObject, true);
  });
  if (m_SleevePrefab) m_SleevePrefab->Release();
}

void CardListScrollViewItem::SetupCard(const CardListScrollViewItemData& entry) {
  if (m_CardAnchor) {
    if (m_HeaderPrefab && m_HeaderPrefab->entity()) m_HeaderPrefab->Release();
    eng::Ref<CardListScrollViewItem> self(this);
    if (entry.card)
      cardPrefab().LoadAsync(*this, entry.card, [self] {
        if (CardListScrollViewItem* cell = self.get()) cell->OnCardLoaded();
      });
  }
  if (m_SleeveAnchor) LoadSleeveBack(sleevePrefab(), *this, entry.sleeveId);
}

void CardListScrollViewItem::OnCardLoaded() {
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
  turn_.Turn(*this, transform(), false, [self] {
    CardListScrollViewItem* cell = self.get();
    if (cell && cell->data().isNew) ShowCellPart(cell->m_NewIcon, true);
  });
  if (entry.hasCard && face->m_rootObject) {
    ManagedPrefab<>& mark = gotMarkPrefab();
    mark.SetOverwriteTrans(face->m_rootObject.get());
    mark.LoadAsync(*this, PathUtility::GetUIPrefabPartsPath(kGotMark), nullptr);
  }
}

void CardListScrollView::OnPressUIItem(ScrollItemBase<CardListScrollViewItemData>* item) {
  if (!item) return;
  const CardListScrollViewItemData& entry = item->data();
  if (entry.type != CardListScrollViewItemDataType::Card || !entry.card) return;
  CardDetailViewModel model = CardDetailViewModel::Build(entry.card->id, entry.num, entry.cardDetailDisplayType, false);
  m_OnPressCard.Invoke(model);
}

namespace layouts {

CardListScrollView& CardListScrollViewLayout(eng::PrefabNode root) {
  ScrollListOptions options;
  options.dispNum = 20;
  options.column = 5;
  options.itemSize = {160, 224};
  options.margin = {10, 10};
  options.noItemPanel = true;
  auto made = ScrollListWithItem<CardListScrollView, CardListScrollViewItem>(root, options);
  CardListScrollViewItem& cell = made.item;
  using Base = ScrollItemBase<CardListScrollViewItemData>;
  made.parts.itemTemplate.Add<eng::ui::Button>().onClick.AddPersistentListener<Base>(cell, &Base::OnPressItem);
  eng::PrefabNode sleeve = made.parts.itemTemplate.Child("SleeveAnchor");
  sleeve.Rect(eng::Anchor::StretchAll);
  cell.m_SleeveAnchor = &sleeve.transform();
  eng::PrefabNode card = made.parts.itemTemplate.Child("CardAnchor");
  card.Rect(eng::Anchor::StretchAll);
  cell.m_CardAnchor = &card.transform();
  eng::PrefabNode mark = made.parts.itemTemplate.Child("NewIcon");
  mark.Rect(eng::Anchor::TopRight, {-20, -20}, {40, 40}).Active(false);
  mark.Add<eng::ui::Image>();
  cell.m_NewIcon = &mark.object();
  eng::PrefabNode count = made.parts.itemTemplate.Child("CardNumObject");
  count.Rect(eng::Anchor::BottomCenter, {0, 20}, {140, 36}).Active(false);
  eng::PrefabNode countText = count.Child("CardNumText");
  countText.Rect(eng::Anchor::StretchAll);
  auto& text = countText.Add<eng::ui::Text>();
  text.raycastTarget = false;
  cell.m_CardNumText = &text;
  cell.m_CardNumObject = &count.object();
  return made.list;
}

}  // namespace layouts

void RegisterCardListCellLayouts(eng::PrefabRegistry& registry) {
  auto picture = [](const std::string& name) {
    return [name](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(name);
      root.Rect(eng::Anchor::StretchAll);
      root.Add<eng::ui::Image>().raycastTarget = false;
    };
  };
  const std::string mark = PathUtility::GetUIPrefabPartsPath(CardListScrollViewItem::kGotMark);
  if (!registry.Contains(mark)) registry.Add(mark, picture(CardListScrollViewItem::kGotMark));
  for (auto type : {CardListScrollViewItemDataType::Legend, CardListScrollViewItemDataType::Rare,
                    CardListScrollViewItemDataType::Uncommon, CardListScrollViewItemDataType::Common}) {
    const std::string path = PathUtility::GetUIPrefabRareSleevePath(type);
    if (!registry.Contains(path)) registry.Add(path, picture("RareHeader"));
  }
}

}  // namespace Vantor
