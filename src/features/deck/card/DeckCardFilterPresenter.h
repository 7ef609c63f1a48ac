#pragma once
// The full-screen card filter (Deck_CardFilter): the player ticks card packs, factions, types, rarities,
// signed types and mana costs (and, in the deck editor, the printed-cost choice) of a filter model. Decide
// hands a new model to the opener through `onPressDeckCardFilter`; the opened model is never changed.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedImage.h"
#include "core/tree/UIBaseBehaviour.h"
#include "features/deck/card/DeckCardFilterViewModel.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace Vantor {

// One card pack toggle with the pack's icon.
class DeckCardPackIconToggleViewItem : public eng::ComponentT<DeckCardPackIconToggleViewItem, UIBaseBehaviour> {
 public:
  DeckCardPackIconToggleViewItem() = default;
  DeckCardPackIconToggleViewItem(const DeckCardPackIconToggleViewItem& other)
      : ComponentT(other), m_Icon(other.m_Icon), m_Toggle(other.m_Toggle), m_Name(other.m_Name) {}

  void Setup(IBehaviour* parent, int32_t expansionId, bool isOn, std::function<void(bool)> onChangedValue);

  int32_t expansionId = 0;
  ManagedImage m_Icon;
  eng::Ref<eng::ui::Toggle> m_Toggle;
  // Optional: the pack's name beside its icon, so that the toggle reads without the pack's art.
  eng::Ref<eng::ui::Text> m_Name;
};

class DeckCardFilterView : public eng::ComponentT<DeckCardFilterView, ViewBase> {
 public:
  static constexpr size_t kCategoryCount = 6;

  DeckCardFilterView() = default;
  DeckCardFilterView(const DeckCardFilterView& other);

  void Setup(std::shared_ptr<DeckCardFilterViewModel> model);
  // The values of a category's toggles, in toggle order.
  std::vector<int32_t> Values(CardFilterType type) const;
  std::vector<eng::ui::Toggle*> Toggles(CardFilterType type) const;

  // Bound to the buttons.
  void OnPressReset();
  void OnPressDecide();
  void OnPresssCancel() { onPressCancel.Invoke(); }

  eng::Fresh<std::shared_ptr<DeckCardFilterViewModel>> model;
  std::vector<eng::Ref<eng::SceneObject>> m_filterAreas;  // by CardFilterType
  eng::Ref<eng::Transform> m_cardPackAreaAnchor;
  eng::Ref<DeckCardPackIconToggleViewItem> m_cardPackToggleViewItem;
  // Per category: the all-toggle and the toggles (for packs only the all-toggle; its toggles are made).
  std::array<eng::Ref<eng::ui::Toggle>, kCategoryCount> m_AllToggles;
  std::array<std::vector<eng::Ref<eng::ui::Toggle>>, kCategoryCount> m_ToggleLists;
  eng::Ref<CommonToggleViewItem> m_ManaCostOriginToggle;

  eng::Fresh<eng::ui::Event<CardFilterType, bool>> onChangedValueToggleAll;
  eng::Fresh<eng::ui::Event<CardFilterType, int32_t, bool>> onChangedValueToggle;
  eng::Fresh<eng::ui::Event<bool>> onChangedValueManaCostOriginToggle;
  eng::Fresh<eng::ui::Event<>> onPressReset;
  eng::Fresh<eng::ui::Event<std::shared_ptr<DeckCardFilterViewModel>>> onPressDeckCardFilter;
  eng::Fresh<eng::ui::Event<>> onPressCancel;

 private:
  void ListenOnce();
  void SetCategory(CardFilterType type, bool on);

  eng::Fresh<std::vector<int32_t>> packValues_;
  eng::Fresh<std::vector<eng::Ref<DeckCardPackIconToggleViewItem>>> packToggles_;
  eng::Transient<bool> listening_;
};

class DeckCardFilterPresenter : public UIPresenter<DeckCardFilterView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckFilter_FullScreen";

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<DeckCardFilterViewModel> model);
  void OnLoaded(DeckCardFilterView& view) override;

  std::shared_ptr<DeckCardFilterViewModel> model;
  eng::ui::Event<> onPressReset;
  eng::ui::Event<std::shared_ptr<DeckCardFilterViewModel>> onPressDeckCardFilter;
  eng::ui::Event<> onPressCancel;
};

namespace layouts {
// A filter toggle with its check mark, off.
eng::ui::Toggle& FilterCheckToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position);
// A filter toggle `width` wide at `position` (top left) of `parent`: a check box on its left, its caption beside
// it (the phrase `phrase` in the current language, or else the text `text`), off.
eng::ui::Toggle& CaptionedFilterToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position, float width,
                                       const std::string& phrase, const std::string& text = {});
// A group of a filter panel: a band `top` below the panel's top and `height` tall, its heading (the phrase
// `headingPhrase`) on the left of its first line and its all toggle, captioned "All", on the right.
struct FilterGroupParts {
  eng::PrefabNode area;
  eng::ui::Toggle* all = nullptr;
};
FilterGroupParts FilterGroup(eng::PrefabNode panel, std::string name, float top, float height,
                             const std::string& headingPhrase);
// Where the group's toggles start: below its heading line.
inline constexpr float kFilterToggleTop = -52;
inline constexpr float kFilterToggleRow = 58;
// The inactive card pack toggle the filters copy once per pack.
DeckCardPackIconToggleViewItem& CardPackToggleTemplate(eng::PrefabNode area);
// The anchor the pack toggles are copied under, in a row below the group's heading.
eng::Transform& CardPackRow(eng::PrefabNode area);
}  // namespace layouts

// "UIDeck_DeckFilter_FullScreen" under the UI asset path: 4 faction, 3 type, 4 rarity, 3 signed type and 8 mana
// cost toggles.
void RegisterDeckCardFilterLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
