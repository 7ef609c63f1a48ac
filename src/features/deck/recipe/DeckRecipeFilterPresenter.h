#pragma once
// The shared deck browser's two popups over its search, and the arch type help. The filter (Deck_RecipeFilter)
// has four toggle groups, card packs, factions, arch types and deck builder kinds, each with an all toggle,
// and answers its own lists on decide; the sort popup (Deck_RecipeSort) answers the chosen order whenever it
// closes. Neither writes the search: the browser applies the answer and decides whether to fetch again.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/korvet/MaskFlag.h"
#include "features/deck/card/DeckCardFilterViewModel.h"
#include "features/deck/card/DeckCardFilterPresenter.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class DeckRecipeFilterViewModel {
 public:
  static std::shared_ptr<DeckRecipeFilterViewModel> Build(const DeckRecipeSearchData& data);
  void Reset();

  // The selected values of each group, in the order they were selected.
  std::vector<int32_t> cardPackFilterList;
  std::vector<int32_t> influenceFilterList;
  std::vector<int32_t> archTypeFilterList;
  std::vector<int32_t> deckBuilderFilterList;
  std::vector<std::shared_ptr<MasterData::MExpansion>> expansionList;
  std::shared_ptr<const DeckRecipeSearchData> searchData;
};

// One toggle of the faction, arch type or deck builder group: the value it stands for.
class DeckRecipeFilterToggleItem : public eng::ComponentT<DeckRecipeFilterToggleItem, eng::Behaviour> {
 public:
  DeckRecipeFilterToggleItem() = default;
  DeckRecipeFilterToggleItem(const DeckRecipeFilterToggleItem& other)
      : ComponentT(other), m_Value(other.m_Value), m_Toggle(other.m_Toggle) {}
  eng::ui::Toggle* toggle() const { return m_Toggle ? m_Toggle->Toggle() : nullptr; }

  int32_t m_Value = 0;
  eng::Ref<CommonToggleViewItem> m_Toggle;
};

class DeckRecipeFilterView : public eng::ComponentT<DeckRecipeFilterView, ViewBase> {
 public:
  enum class FilterType : int32_t { CardPack = 0, Influence = 1, ArchType = 2, DeckBuilder = 3 };
  static constexpr size_t kGroupCount = 4;
  using Items = std::vector<eng::Ref<DeckRecipeFilterToggleItem>>;

  DeckRecipeFilterView() = default;
  DeckRecipeFilterView(const DeckRecipeFilterView& other);

  void Setup(const DeckRecipeFilterViewModel& model);
  // The group's toggles set to the list, the change handler subscribed on the first set-up only.
  void SetupFilter(const Items& targetFilterViewItem, const std::vector<int32_t>& filterList,
                   std::function<void(int32_t, bool)> onChangedValue);
  const Items& ItemsOf(FilterType type) const;
  // The made card pack toggles, in pack order.
  const std::vector<eng::Ref<DeckCardPackIconToggleViewItem>>& cardPackToggles() const { return *cardPackToggles_; }

  void OnPressReset() { onPressReset.Invoke(); }
  void OnPressDecide() { onPressDecide.Invoke(); }
  void OnPressCancel() { onPressCancel.Invoke(); }
  void OnPressHelpArchType() { onPressHelpArchType.Invoke(); }

  eng::Ref<eng::Transform> m_CardPackAnchor;
  eng::Ref<DeckCardPackIconToggleViewItem> m_CardPackToggleTemplate;
  std::array<eng::Ref<eng::ui::Toggle>, kGroupCount> m_AllToggles;
  Items m_InfluenceItems;
  Items m_ArchTypeItems;
  Items m_DeckBuilderItems;

  eng::Fresh<eng::ui::Event<FilterType, bool>> onChangedValueToggleAll;
  eng::Fresh<eng::ui::Event<FilterType, int32_t, bool>> onChangedValueToggle;
  eng::Fresh<eng::ui::Event<>> onPressReset;
  eng::Fresh<eng::ui::Event<>> onPressDecide;
  eng::Fresh<eng::ui::Event<>> onPressCancel;
  eng::Fresh<eng::ui::Event<>> onPressHelpArchType;
  bool isSetup() const { return *isSetup_; }

 private:
  void SetGroup(FilterType type, bool on);
  eng::Transient<std::vector<eng::Ref<DeckCardPackIconToggleViewItem>>> cardPackToggles_;
  eng::Transient<bool> isSetup_;
};

class DeckRecipeFilterPresenter : public UIPresenter<DeckRecipeFilterView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeFilter_Popup";
  enum class Flag : uint32_t { None = 0, OnPressHelpArchType = 1 };
  enum class State : int32_t { Wait = 0, HelpArchType = 1 };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<DeckRecipeSearchData> data);
  void OnLoaded(DeckRecipeFilterView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<DeckRecipeFilterViewModel> model;
  std::shared_ptr<DeckRecipeSearchData> searchData;
  Korvet::MaskFlag<Flag> flag;

 private:
  std::vector<int32_t>* ListOf(DeckRecipeFilterView::FilterType type);
  // Every value of the group, for its all toggle.
  std::vector<int32_t> ValuesOf(DeckRecipeFilterView::FilterType type) const;
  // The value of the group's toggle at `index` (the made pack toggles follow the packs' order).
  std::optional<int32_t> ValueAt(DeckRecipeFilterView::FilterType type, int32_t index) const;
  ScreenAnswer m_Help;
};

class DeckRecipeSortToggleItem : public eng::ComponentT<DeckRecipeSortToggleItem, eng::Behaviour> {
 public:
  DeckRecipeSortToggleItem() = default;
  DeckRecipeSortToggleItem(const DeckRecipeSortToggleItem& other)
      : ComponentT(other), m_Value(other.m_Value), m_Toggle(other.m_Toggle) {}
  eng::ui::Toggle* toggle() const { return m_Toggle ? m_Toggle->Toggle() : nullptr; }

  DeckSortType m_Value = DeckSortType::NEWEST;
  eng::Ref<CommonToggleViewItem> m_Toggle;
  eng::ui::Event<int32_t, bool> onChangedValue;
};

class DeckRecipeSortView : public eng::ComponentT<DeckRecipeSortView, ViewBase> {
 public:
  DeckRecipeSortView() = default;
  DeckRecipeSortView(const DeckRecipeSortView& other) : ComponentT(other), m_SortToggles(other.m_SortToggles) {}

  void Setup(int32_t sortType);
  void OnPressClose() { onPressClose.Invoke(); }

  std::vector<eng::Ref<DeckRecipeSortToggleItem>> m_SortToggles;
  eng::ui::Event<int32_t> onChangedValueSort;
  eng::ui::Event<> onPressClose;

 private:
  eng::Transient<bool> listening_;
};

class DeckRecipeSortPresenter : public UIPresenter<DeckRecipeSortView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeSort_ScreenModal";
  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<DeckRecipeSearchData> data);
  void OnLoaded(DeckRecipeSortView& view) override;
  // Answers DeckRecipeSort with the choice so far, whichever way the popup closes.
  void CloseWithSort();

  std::shared_ptr<DeckRecipeSearchData> searchData;
  int32_t sortType = static_cast<int32_t>(DeckSortType::NEWEST);
};

class DeckArchTypeHelpView : public eng::ComponentT<DeckArchTypeHelpView, ViewBase> {
 public:
  void OnPressHelp() { m_OnPressHelp.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<> m_OnPressHelp;
  eng::ui::Event<> m_OnPressClose;
};

// Deck_ArchTypeHelp: explains the arch types and opens the help page in the web view; answers nothing.
class DeckArchTypeHelpPresenter : public UIPresenter<DeckArchTypeHelpView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeFilterHelp_TopModal";
  enum class Flag : uint32_t { None = 0, OnPressHelp = 1 };
  enum class State : int32_t { Wait = 0, Help = 1 };

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(DeckArchTypeHelpView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::MaskFlag<Flag> flag;

 private:
  ScreenAnswer m_WebView;
};

// The templates of the filter (4 faction, 3 arch type and 3 deck builder toggles), the sort popup (one toggle
// per order) and the arch type help, under the UI view path.
void RegisterDeckRecipeFilterLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
