#include "features/deck/recipe/DeckRecipeFilterPresenter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "data/master/CardCatalogue.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

using FilterType = DeckRecipeFilterView::FilterType;

bool RecipeListHas(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- model ----------------------------------------------------------------------------------------------------

std::shared_ptr<DeckRecipeFilterViewModel> DeckRecipeFilterViewModel::Build(const DeckRecipeSearchData& data) {
  auto model = std::make_shared<DeckRecipeFilterViewModel>();
  model->cardPackFilterList = data.expansions;
  model->influenceFilterList = data.orgs;
  model->archTypeFilterList = data.archTypes;
  model->deckBuilderFilterList = data.displayDeckTypes;
  model->expansionList = DeckCardFilterViewModel::SortedExpansions();
  model->searchData = std::make_shared<const DeckRecipeSearchData>(data);
  return model;
}

void DeckRecipeFilterViewModel::Reset() {
  cardPackFilterList.clear();
  influenceFilterList.clear();
  archTypeFilterList.clear();
  deckBuilderFilterList.clear();
}

// ---- filter view ----------------------------------------------------------------------------------------------

DeckRecipeFilterView::DeckRecipeFilterView(const DeckRecipeFilterView& other)
    : ComponentT(other),
      m_CardPackAnchor(other.m_CardPackAnchor),
      m_CardPackToggleTemplate(other.m_CardPackToggleTemplate),
      m_AllToggles(other.m_AllToggles),
      m_InfluenceItems(other.m_InfluenceItems),
      m_ArchTypeItems(other.m_ArchTypeItems),
      m_DeckBuilderItems(other.m_DeckBuilderItems) {}

const DeckRecipeFilterView::Items& DeckRecipeFilterView::ItemsOf(FilterType type) const {
  static const Items none;
  switch (type) {
    case FilterType::Influence: return m_InfluenceItems;
    case FilterType::ArchType: return m_ArchTypeItems;
    case FilterType::DeckBuilder: return m_DeckBuilderItems;
    case FilterType::CardPack: break;
  }
  return none;
}

void DeckRecipeFilterView::SetGroup(FilterType type, bool on) {
  if (type == FilterType::CardPack) {
    for (const auto& item : *cardPackToggles_)
      if (item && item->m_Toggle) item->m_Toggle->SetIsOnWithoutNotify(on);
    return;
  }
  for (const auto& item : ItemsOf(type))
    if (eng::ui::Toggle* toggle = item ? item->toggle() : nullptr) toggle->SetIsOnWithoutNotify(on);
}

void DeckRecipeFilterView::SetupFilter(const Items& targetFilterViewItem, const std::vector<int32_t>& filterList,
                                       std::function<void(int32_t, bool)> onChangedValue) {
  for (size_t i = 0; i < targetFilterViewItem.size(); ++i) {
    DeckRecipeFilterToggleItem* item = targetFilterViewItem[i].get();
    eng::ui::Toggle* toggle = item ? item->toggle() : nullptr;
    if (!toggle) continue;
    toggle->SetIsOnWithoutNotify(RecipeListHas(filterList, item->m_Value));
    if (!*isSetup_ && onChangedValue)
      toggle->onValueChanged.AddListener([onChangedValue, i](bool on) { onChangedValue(static_cast<int32_t>(i), on); });
  }
}

void DeckRecipeFilterView::Setup(const DeckRecipeFilterViewModel& model) {
  eng::Ref<DeckRecipeFilterView> self(this);
  if (!*isSetup_) {
    for (size_t g = 0; g < kGroupCount; ++g)
      if (eng::ui::Toggle* all = m_AllToggles[g].get()) {
        const auto type = static_cast<FilterType>(g);
        all->onValueChanged.AddListener([self, type](bool on) {
          if (!self) return;
          self->SetGroup(type, on);
          self->onChangedValueToggleAll.Invoke(type, on);
        });
      }
  }
  if (eng::Transform* anchor = m_CardPackAnchor.get()) {
    auto& made = *cardPackToggles_;
    for (size_t i = 0; i < model.expansionList.size(); ++i) {
      const auto& pack = model.expansionList[i];
      const bool on = pack && RecipeListHas(model.cardPackFilterList, pack->id);
      if (!*isSetup_) {
        if (!m_CardPackToggleTemplate || !pack) continue;
        eng::SceneObject& copy = eng::Instantiate(m_CardPackToggleTemplate->sceneObject(), anchor, false);
        copy.SetActive(true);
        auto* item = copy.GetComponent<DeckCardPackIconToggleViewItem>();
        if (!item) continue;
        const auto index = static_cast<int32_t>(i);
        item->Setup(this, pack->id, on, [self, index](bool value) {
          if (self) self->onChangedValueToggle.Invoke(FilterType::CardPack, index, value);
        });
        made.emplace_back(item);
      } else if (i < made.size() && made[i] && made[i]->m_Toggle) {
        made[i]->m_Toggle->SetIsOnWithoutNotify(on);
      }
    }
    if (eng::ui::Toggle* all = m_AllToggles[0].get())
      all->SetIsOnWithoutNotify(made.size() == model.cardPackFilterList.size());
  }
  const std::pair<FilterType, const std::vector<int32_t>*> groups[] = {
      {FilterType::Influence, &model.influenceFilterList},
      {FilterType::ArchType, &model.archTypeFilterList},
      {FilterType::DeckBuilder, &model.deckBuilderFilterList}};
  for (const auto& [type, list] : groups) {
    const FilterType group = type;
    SetupFilter(ItemsOf(group), *list, [self, group](int32_t index, bool on) {
      if (self) self->onChangedValueToggle.Invoke(group, index, on);
    });
    if (eng::ui::Toggle* all = m_AllToggles[static_cast<size_t>(group)].get())
      all->SetIsOnWithoutNotify(ItemsOf(group).size() == list->size());
  }
  *isSetup_ = true;
}

// ---- filter presenter -----------------------------------------------------------------------------------------

void DeckRecipeFilterPresenter::Setup(std::shared_ptr<DeckRecipeSearchData> data) {
  searchData = std::move(data);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

std::vector<int32_t>* DeckRecipeFilterPresenter::ListOf(FilterType type) {
  if (!model) return nullptr;
  switch (type) {
    case FilterType::CardPack: return &model->cardPackFilterList;
    case FilterType::Influence: return &model->influenceFilterList;
    case FilterType::ArchType: return &model->archTypeFilterList;
    case FilterType::DeckBuilder: return &model->deckBuilderFilterList;
  }
  return nullptr;
}

std::vector<int32_t> DeckRecipeFilterPresenter::ValuesOf(FilterType type) const {
  std::vector<int32_t> values;
  if (type == FilterType::CardPack) {
    if (model)
      for (const auto& pack : model->expansionList)
        if (pack) values.push_back(pack->id);
    return values;
  }
  if (const DeckRecipeFilterView* v = view())
    for (const auto& item : v->ItemsOf(type))
      if (item) values.push_back(item->m_Value);
  return values;
}

std::optional<int32_t> DeckRecipeFilterPresenter::ValueAt(FilterType type, int32_t index) const {
  if (index < 0) return std::nullopt;
  const auto i = static_cast<size_t>(index);
  if (type == FilterType::CardPack) {
    if (!model || i >= model->expansionList.size() || !model->expansionList[i]) return std::nullopt;
    return model->expansionList[i]->id;
  }
  const DeckRecipeFilterView* v = view();
  if (!v || i >= v->ItemsOf(type).size() || !v->ItemsOf(type)[i]) return std::nullopt;
  return v->ItemsOf(type)[i]->m_Value;
}

void DeckRecipeFilterPresenter::OnLoaded(DeckRecipeFilterView& v) {
  model = DeckRecipeFilterViewModel::Build(searchData ? *searchData : DeckRecipeSearchData{});
  v.Setup(*model);
  NodeRef<DeckRecipeFilterPresenter> self(this);
  v.onChangedValueToggleAll.AddListener([self](FilterType type, bool on) {
    DeckRecipeFilterPresenter* p = self.get();
    std::vector<int32_t>* list = p ? p->ListOf(type) : nullptr;
    if (!list) return;
    list->clear();
    if (on) *list = p->ValuesOf(type);
  });
  v.onChangedValueToggle.AddListener([self](FilterType type, int32_t index, bool on) {
    DeckRecipeFilterPresenter* p = self.get();
    std::vector<int32_t>* list = p ? p->ListOf(type) : nullptr;
    if (!list) return;
    const std::optional<int32_t> found = p->ValueAt(type, index);
    if (!found) return;
    const int32_t value = *found;
    const auto at = std::find(list->begin(), list->end(), value);
    if (on && at == list->end()) list->push_back(value);
    if (!on && at != list->end()) list->erase(at);
  });
  v.onPressReset.AddListener([self] {
    DeckRecipeFilterPresenter* p = self.get();
    if (!p || !p->model) return;
    p->model->Reset();
    if (DeckRecipeFilterView* shown = p->view()) shown->Setup(*p->model);
  });
  v.onPressHelpArchType.AddListener([self] {
    if (DeckRecipeFilterPresenter* p = self.get()) p->flag.AddFlag(Flag::OnPressHelpArchType);
  });
  v.onPressDecide.AddListener([self] {
    DeckRecipeFilterPresenter* p = self.get();
    if (!p || p->IsClosing()) return;
    auto answer = std::make_shared<UIAnswer::DeckRecipeFilter>();
    answer->viewModel = p->model;
    p->Close(answer, false);
  });
  v.onPressCancel.AddListener([self] {
    if (DeckRecipeFilterPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

void DeckRecipeFilterPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (flag.OneTimeFlag(Flag::OnPressHelpArchType)) state.SetState(static_cast<int>(State::HelpArchType), true);
      break;
    case State::HelpArchType:
      if (state.IsOnEnter()) {
        auto* help = dynamic_cast<DeckArchTypeHelpPresenter*>(CreateScreen(vm(), UIType::Deck_ArchTypeHelp));
        m_Help.Await(help);
        if (help) help->Setup();
      }
      if (m_Help.Take()) state.SetState(static_cast<int>(State::Wait), true);
      break;
  }
}

// ---- sort -----------------------------------------------------------------------------------------------------

void DeckRecipeSortView::Setup(int32_t sortType) {
  eng::Ref<DeckRecipeSortView> self(this);
  for (const auto& item : m_SortToggles) {
    DeckRecipeSortToggleItem* sort = item.get();
    eng::ui::Toggle* toggle = sort ? sort->toggle() : nullptr;
    if (!toggle) continue;
    toggle->SetIsOnWithoutNotify(static_cast<int32_t>(sort->m_Value) == sortType);
    if (*listening_) continue;
    const auto value = static_cast<int32_t>(sort->m_Value);
    toggle->onValueChanged.AddListener([self, value](bool on) {
      if (self && on) self->onChangedValueSort.Invoke(value);
    });
  }
  *listening_ = true;
}

void DeckRecipeSortPresenter::Setup(std::shared_ptr<DeckRecipeSearchData> data) {
  searchData = std::move(data);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckRecipeSortPresenter::OnLoaded(DeckRecipeSortView& v) {
  sortType = searchData ? searchData->sortType : static_cast<int32_t>(DeckSortType::NEWEST);
  v.Setup(sortType);
  NodeRef<DeckRecipeSortPresenter> self(this);
  v.onChangedValueSort.AddListener([self](int32_t value) {
    if (DeckRecipeSortPresenter* p = self.get()) p->sortType = value;
  });
  v.onPressClose.AddListener([self] {
    if (DeckRecipeSortPresenter* p = self.get()) p->CloseWithSort();
  });
}

void DeckRecipeSortPresenter::CloseWithSort() {
  if (IsClosing()) return;
  auto answer = std::make_shared<UIAnswer::DeckRecipeSort>();
  answer->sortType = sortType;
  Close(answer, false);
}

// ---- arch type help -------------------------------------------------------------------------------------------

void DeckArchTypeHelpPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckArchTypeHelpPresenter::OnLoaded(DeckArchTypeHelpView& v) {
  NodeRef<DeckArchTypeHelpPresenter> self(this);
  v.m_OnPressHelp.AddListener([self] {
    if (DeckArchTypeHelpPresenter* p = self.get()) p->flag.AddFlag(Flag::OnPressHelp);
  });
  v.m_OnPressClose.AddListener([self] {
    if (DeckArchTypeHelpPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

void DeckArchTypeHelpPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (flag.OneTimeFlag(Flag::OnPressHelp)) state.SetState(static_cast<int>(State::Help), true);
      break;
    case State::Help:
      if (state.IsOnEnter()) {
        auto* web = dynamic_cast<WebViewPresenter*>(CreateScreen(vm(), UIType::WebView));
        m_WebView.Await(web);
        if (web) web->Setup(WebViewUtility::GetURL(WebViewType::Help), WebViewUtility::GetUIPath(WebViewUIType::Help));
      }
      if (m_WebView.Take()) state.SetState(static_cast<int>(State::Wait), true);
      break;
  }
}

// ---- templates ------------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

template <class Item>
Item& RecipeValueToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::TopLeft, position, {90, 60});
  auto& common = node.Add<CommonToggleViewItem>();
  common.m_Toggle = &layouts::FilterCheckToggle(node, "Toggle", {0, 0});
  auto& item = node.Add<Item>();
  item.m_Toggle = &common;
  return item;
}

void BuildRecipeFilter(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeFilterPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeFilterView>();
  const char* names[] = {"CardPackArea", "InfluenceArea", "ArchTypeArea", "DeckBuilderArea"};
  std::vector<eng::PrefabNode> areas;
  for (size_t g = 0; g < DeckRecipeFilterView::kGroupCount; ++g) {
    eng::PrefabNode area = Area(root, names[g], eng::Anchor::TopCenter, {0, -120.0f - 150 * g}, {900, 140});
    areas.push_back(area);
    view.m_AllToggles[g] = &layouts::FilterCheckToggle(area, "AllToggle", {50, -40});
    if (g == 0) {
      view.m_CardPackAnchor = &Area(area, "CardPackAnchor", eng::Anchor::TopLeft, {150, -40}, {700, 60}).transform();
      view.m_CardPackToggleTemplate = &layouts::CardPackToggleTemplate(area);
    }
  }
  const auto values = [&](DeckRecipeFilterView::Items& items, eng::PrefabNode area, std::initializer_list<int32_t> list) {
    int32_t i = 0;
    for (int32_t value : list) {
      auto& item = RecipeValueToggle<DeckRecipeFilterToggleItem>(area, "Toggle" + std::to_string(value),
                                                                 {150.0f + 100 * i++, -40});
      item.m_Value = value;
      items.emplace_back(&item);
    }
  };
  values(view.m_InfluenceItems, areas[1], {1, 2, 3, 9});
  values(view.m_ArchTypeItems, areas[2], {1, 2, 3});
  values(view.m_DeckBuilderItems, areas[3], {1, 2, 3});
  Button(areas[2], "HelpArchTypeButton", eng::Anchor::TopRight, {-60, -40}, {80, 60}, view,
         &DeckRecipeFilterView::OnPressHelpArchType);
  Button(root, "ResetButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, view, &DeckRecipeFilterView::OnPressReset);
  Button(root, "DecideButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view, &DeckRecipeFilterView::OnPressDecide);
  Button(root, "CancelButton", eng::Anchor::BottomRight, {-160, 60}, {240, 80}, view, &DeckRecipeFilterView::OnPressCancel);
}

void BuildRecipeSort(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeSortPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeSortView>();
  eng::ui::ToggleGroup& group = root.Add<eng::ui::ToggleGroup>();
  int32_t i = 0;
  for (DeckSortType type : {DeckSortType::NEWEST, DeckSortType::ASSESS, DeckSortType::SHARE, DeckSortType::TREND}) {
    auto& item = RecipeValueToggle<DeckRecipeSortToggleItem>(root, "SortToggle" + std::to_string(static_cast<int>(type)),
                                                              {100, -100.0f - 90 * i++});
    item.m_Value = type;
    if (eng::ui::Toggle* toggle = item.toggle()) toggle->SetGroup(&group);
    view.m_SortToggles.emplace_back(&item);
  }
  Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view, &DeckRecipeSortView::OnPressClose);
}

void BuildArchTypeHelp(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckArchTypeHelpPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckArchTypeHelpView>();
  // What each arch type means, one row each, then the way to the whole help and the close.
  eng::PrefabNode panel = layouts::TitledPanel(root, "DeckArchTypeHelp_Title", {660, 820});
  layouts::Explanation(panel, "Explanation", 110, 100, "DeckArchTypeHelp_Text");
  float top = 230;
  for (const char* type : {"BeatDown", "Combo", "Control"}) {
    layouts::ExplainedRow(panel, type, top, std::string("DeckArchType_") + type, std::string("DeckArchTypeHelp_") + type);
    top += 125;
  }
  layouts::CaptionedButton(panel, "HelpButton", {-150, -330}, {260, 84}, view, &DeckArchTypeHelpView::OnPressHelp,
                           "DeckArchTypeHelp_HelpButton");
  layouts::CaptionedButton(panel, "CloseButton", {150, -330}, {260, 84}, view, &DeckArchTypeHelpView::OnPressClose,
                           "Common_Close");
}

}  // namespace

void RegisterDeckRecipeFilterLayouts(eng::PrefabRegistry& registry) {
  const std::pair<const char*, void (*)(eng::PrefabBuilder&)> rows[] = {
      {DeckRecipeFilterPresenter::kViewAsset, BuildRecipeFilter},
      {DeckRecipeSortPresenter::kViewAsset, BuildRecipeSort},
      {DeckArchTypeHelpPresenter::kViewAsset, BuildArchTypeHelp}};
  for (const auto& [name, build] : rows) {
    const std::string path = PathUtility::GetUIPrefabPath(name);
    if (!registry.Contains(path)) registry.Add(path, build);
  }
}

}  // namespace Vantor
