#pragma once
// A scroll list of card faces with optional rarity header rows (the banned card list, the pack contents and
// the gacha results): each cell turns in showing a card through the card pool or a rarity header with its
// count; a tap on a card asks for its card detail.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "assets/PathUtility.h"
#include "core/app/ConstDefines.h"
#include "data/master/MCard.h"
#include "features/deck/card/CardCellTurn.h"
#include "features/deck/card/CardListScrollViewItemData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class CardListScrollViewItem : public eng::ComponentT<CardListScrollViewItem, ScrollItemBase<CardListScrollViewItemData>> {
 public:
  static constexpr const char* kGotMark = "UICardGetImage";

  CardListScrollViewItem() = default;
  CardListScrollViewItem(const CardListScrollViewItem& other);

  void OnSetup(const CardListScrollViewItemData& entry) override;

  // Made on first use, owned by the cell.
  ManagedCard& cardPrefab();
  ManagedPrefab<>& headerPrefab();
  ManagedPrefab<>& sleevePrefab();
  ManagedPrefab<>& gotMarkPrefab();
  const CardCellTurn& turn() const { return turn_; }

  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::SceneObject> m_NewIcon;
  eng::Ref<eng::SceneObject> m_CardNumObject;
  eng::Ref<eng::ui::Text> m_CardNumText;
  eng::Ref<eng::Transform> m_SleeveAnchor;

 private:
  void SetupHeader(const CardListScrollViewItemData& entry);
  void SetupCard(const CardListScrollViewItemData& entry);
  void OnCardLoaded();

  eng::Fresh<CardCellTurn> turn_;
  eng::Fresh<std::unique_ptr<ManagedCard>> m_CardPrefab;
  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_HeaderPrefab;
  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_SleevePrefab;
  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_GotMarkPrefab;
};

class CardListScrollView
    : public eng::ComponentT<CardListScrollView, ScrollViewBase<CardListScrollViewItem, CardListScrollViewItemData>> {
 public:
  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }

 protected:
  // A card cell asks for its detail; a header does nothing.
  void OnPressUIItem(ScrollItemBase<CardListScrollViewItemData>* item) override;

 private:
  UIEvent::OnPressCard m_OnPressCard;
};

namespace layouts {
// The grid of a card list's cells.
struct CardListGrid {
  int32_t column = 5;
  eng::Vector2 itemSize{160, 224};
  eng::Vector2 margin{10, 10};
};
// Four cells to a row across the 720-wide portrait canvas (4 x 164 + 3 x 8 = 680), each holding a face of
// `kPortraitCardFace`: the draw results' lists.
inline const CardListGrid kPortraitCardGrid{4, {164, 228}, {8, 8}};
// 160 x 224, with its name and numbers in type large enough to read.
constexpr ConstDefines::CardDisplayType kPortraitCardFace = ConstDefines::CardDisplayType::Type_07;
// A card list with its cell template on `root`: a grid of card cells, 5 to a row unless `grid` says otherwise.
CardListScrollView& CardListScrollViewLayout(eng::PrefabNode root, const CardListGrid& grid = {});
}  // namespace layouts

// The got-mark "UICardGetImage" and the rarity header objects.
void RegisterCardListCellLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
