#pragma once
// The cemetery list (Battle_Cemetery) of one side: a title saying whose it is, the number of cards, and
// the cards as faces in a pooled list, the last to arrive first. A card press opens its detail, a press
// elsewhere closes the detail, the close button closes both.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedCard.h"
#include "battle/flow/HandCardData.h"
#include "cards/CardDetailViewModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleController;
class BattleData;
class CardView;

struct BattleCemeteryViewModel {
  bool isYour = false;
  int32_t cemeteryNum = 0;
  // In the order the cards arrived.
  std::vector<CemeteryCardData> cards;
};

// One cell; the list and the view share it, so a selection survives scrolling.
class BattleCemeteryScrollCellData {
 public:
  explicit BattleCemeteryScrollCellData(CemeteryCardData data) : cardData(data) {}

  CemeteryCardData cardData;
  bool selected = false;
};
using BattleCemeteryCellPtr = std::shared_ptr<BattleCemeteryScrollCellData>;

class BattleCemeteryScrollViewItem
    : public eng::ComponentT<BattleCemeteryScrollViewItem, ScrollItemBase<BattleCemeteryCellPtr>> {
 public:
  BattleCemeteryScrollViewItem() = default;
  BattleCemeteryScrollViewItem(const BattleCemeteryScrollViewItem& other) : ComponentT(other), m_CardAnchor(other.m_CardAnchor) {}

  using ScrollItemBase<BattleCemeteryCellPtr>::Setup;
  void OnSetup(const BattleCemeteryCellPtr& cell) override { Setup(cell); }
  void Setup(const BattleCemeteryCellPtr& cell);
  // Bound to the cell's button.
  void OnPressCard();
  // The cell's selection on its face.
  void OnSelected();

  eng::Transform* cardAnchor() const { return m_CardAnchor.get(); }
  UIEvent::OnPressCemeteryCard& onPressCard() { return m_OnPressCard; }
  CardView* cardView() const { return m_CardView.get(); }
  ManagedCard* cardPrefab() const { return m_CardPrefab.get(); }

  eng::Ref<eng::Transform> m_CardAnchor;

 private:
  UIEvent::OnPressCemeteryCard m_OnPressCard;
  std::unique_ptr<ManagedCard> m_CardPrefab;
  eng::Ref<CardView> m_CardView;
  BattleCemeteryCellPtr m_Cell;
};

class BattleCemeteryScrollView
    : public eng::ComponentT<BattleCemeteryScrollView,
                             ScrollViewBase<BattleCemeteryScrollViewItem, BattleCemeteryCellPtr>> {
 public:
  UIEvent::OnPressCemeteryCard& onPressCard() { return m_OnPressCard; }

 protected:
  void OnCreateUIItem(BattleCemeteryScrollViewItem* item) override;

 private:
  UIEvent::OnPressCemeteryCard m_OnPressCard;
};

class BattleCemeteryView : public eng::ComponentT<BattleCemeteryView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uicemetery";

  void Setup(const BattleCemeteryViewModel& viewModel);
  // Bound to the list's press, the close button and the full-screen press area.
  void OnPressCard(BattleCemeteryScrollCellData& cell, CardDetailViewModel& model) { m_OnPressCard.Invoke(cell, model); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressScreen() { m_OnPressScreen.Invoke(); }

  eng::ui::Text* titleText() const { return m_TitleText.get(); }
  eng::ui::Text* cemeteryNumText() const { return m_CemeteryNumText.get(); }
  BattleCemeteryScrollView* scrollView() const { return m_ScrollView.get(); }
  eng::SceneObject* prevArea() const { return m_PrevArea.get(); }
  eng::SceneObject* nextArea() const { return m_NextArea.get(); }
  UIEvent::OnPressCemeteryCard& onPressCard() { return m_OnPressCard; }
  UIEvent::OnPressClose& onPressClose() { return m_OnPressClose; }
  eng::ui::Event<>& onPressScreen() { return m_OnPressScreen; }

  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<eng::ui::Text> m_CemeteryNumText;
  eng::Ref<BattleCemeteryScrollView> m_ScrollView;
  eng::Ref<eng::SceneObject> m_PrevArea;
  eng::Ref<eng::SceneObject> m_NextArea;
  // The cells as shown, newest first.
  std::vector<BattleCemeteryCellPtr> scrollDatas;

 private:
  UIEvent::OnPressCemeteryCard m_OnPressCard;
  UIEvent::OnPressClose m_OnPressClose;
  eng::ui::Event<> m_OnPressScreen;
};

class BattleCemeteryPresenter : public UIPresenter<BattleCemeteryView> {
 public:
  using UIPresenter::UIPresenter;

  // Keeps both, loads the view and opens without auto-run.
  void Setup(BattleController* battleController, const BattleData* side);
  void OnLoaded(BattleCemeteryView& view) override;

  BattleController* controller = nullptr;
  const BattleData* battleData = nullptr;
  BattleCemeteryViewModel viewModel;

 private:
  void OnPressCard(BattleCemeteryScrollCellData& cell, CardDetailViewModel& model);
  void OnPressClose();
  void OnPressScreen();
  // Clears every cell's selection (and marks `selected` when given), then redraws the visible cells.
  void SelectCell(BattleCemeteryScrollCellData* selected);
};

// The list's view asset and its cell.
void RegisterBattleCemeteryLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
