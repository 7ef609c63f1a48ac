/*
 * Runs three windows for browsing shared decks, a filter, a sort order and an explanation of arch
 * types, and builds their prefabs. The filter and sort presenters store the caller's search data,
 * load their view, and once it is loaded copy the choices out of that data and listen to the view.
 * Toggles change those copies, and the caller learns of them through the answer given on closing.
 * Buttons leading to another screen raise a flag instead; OnUpdateSelect turns it into a state
 * that opens the screen and waits for its answer. The prefabs must be registered under the paths
 * the presenters load.
 */
#include "features/deck/recipe/DeckRecipeFilterPresenter.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "data/master/CardCatalogue.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

using FilterType = DeckRecipeFilterView::FilterType;

// A linear scan, because the lists are unsorted: a newly ticked value goes to the end.
bool RecipeListHas(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- model ----------------------------------------------------------------------------------------------------

std::shared_ptr<DeckRecipeFilterViewModel> DeckRecipeFilterViewModel::Build(const DeckRecipeSearchData& data) {
  // Copies the chosen values out of the search data. Ticks then change the model's lists, and the
  // caller's data stays as it was even if the window is cancelled.
  auto model = std::make_shared<DeckRecipeFilterViewModel>();
  model->cardPackFilterList = data.expansions;
  model->influenceFilterList = data.orgs;
  model->archTypeFilterList = data.archTypes;
  model->deckBuilderFilterList = data.displayDeckTypes;
  // The order of this list gives a card pack index its meaning: the toggle made for entry i
  // reports i, and the presenter looks i up here again.
  model->expansionList = DeckCardFilterViewModel::SortedExpansions();
  // A separate const copy, which keeps the values the window opened with while the lists above are
  // edited.
  model->searchData = std::make_shared<const DeckRecipeSearchData>(data);
  return model;
}

// Empties the four lists of choices but leaves expansionList, which the card pack toggles and
// their indices still depend on. The widgets do not follow by themselves; the view's Setup has to
// run afterwards.
void DeckRecipeFilterViewModel::Reset() {
  cardPackFilterList.clear();
  influenceFilterList.clear();
  archTypeFilterList.clear();
  deckBuilderFilterList.clear();
}

// ---- filter view ----------------------------------------------------------------------------------------------

DeckRecipeFilterView::DeckRecipeFilterView(const DeckRecipeFilterView&) = default;

// Card packs get the empty list because their toggles are made at run time and kept in
// cardPackToggles_, as another item type. The empty list is static since a reference to it is
// returned.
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

// Switches a whole group without notifying. With notification each toggle would also report
// itself, and the presenter would edit its list once per toggle on top of the single change for
// the group.
void DeckRecipeFilterView::SetGroup(FilterType type, bool on) {
  if (type == FilterType::CardPack) {
    for (const auto& item : *cardPackToggles_)
      if (item && item->m_Toggle) item->m_Toggle->SetIsOnWithoutNotify(on);
    return;
  }
  for (const auto& item : ItemsOf(type))
    if (eng::ui::Toggle* toggle = item ? item->toggle() : nullptr) toggle->SetIsOnWithoutNotify(on);
}

// Shows filterList on the toggles at each call but attaches listeners on the first one. A listener
// reports its position in the group, and empty slots still count, so the position matches the
// lookup in ValueAt. With items valued 1, 2, 3, 9 and a list of {3, 9}, positions 2 and 3 are
// switched on.
void DeckRecipeFilterView::SetupFilter(const Items& targetFilterViewItem, const std::vector<int32_t>& filterList,
                                       std::function<void(int32_t, bool)> onChangedValue) {
  for (size_t i = 0; i < targetFilterViewItem.size(); ++i) {
    DeckRecipeFilterToggleItem* item = targetFilterViewItem[i].get();
    eng::ui::Toggle* toggle = item ? item->toggle() : nullptr;
    if (!toggle) continue;
    toggle->SetIsOnWithoutNotify(RecipeListHas(filterList, item->m_Value));
    // A reset runs Setup again; without this check every reset would attach one more listener and
    // a press would be reported several times.
    if (!*isSetup_ && onChangedValue)
      toggle->onValueChanged.AddListener([onChangedValue, i](bool on) { onChangedValue(static_cast<int32_t>(i), on); });
  }
}

void DeckRecipeFilterView::Setup(const DeckRecipeFilterViewModel& model) {
  // The listeners capture this reference and test it before use, so that a call arriving when the
  // view is gone does nothing.
  eng::Ref<DeckRecipeFilterView> self(this);
  if (!*isSetup_) {
    // The group number is cast straight to FilterType, so the enum, m_AllToggles and the order in
    // which the prefab builds its groups must agree, with card packs at 0.
    for (size_t g = 0; g < kGroupCount; ++g)
      if (eng::ui::Toggle* all = m_AllToggles[g].get()) {
        const auto type = static_cast<FilterType>(g);
        all->onValueChanged.AddListener([self, type](bool on) {
          if (!self) return;
          // The widgets change silently here, so the event that follows is how the presenter
          // learns of the change, once for the whole group.
          self->SetGroup(type, on);
          self->onChangedValueToggleAll.Invoke(type, on);
        });
      }
  }
  // Card packs come from the model, not from the prefab, so the first run creates their toggles
  // under this anchor and later runs just refresh them. Without an anchor the whole group is left
  // out.
  if (eng::Transform* anchor = m_CardPackAnchor.get()) {
    auto& made = *cardPackToggles_;
    for (size_t i = 0; i < model.expansionList.size(); ++i) {
      const auto& pack = model.expansionList[i];
      const bool on = pack && RecipeListHas(model.cardPackFilterList, pack->id);
      if (!*isSetup_) {
        if (!m_CardPackToggleTemplate || !pack) continue;
        eng::SceneObject& copy = eng::Instantiate(m_CardPackToggleTemplate->sceneObject(), anchor, false);
        // Activated explicitly, so the copy shows even if its template is kept inactive.
        copy.SetActive(true);
        auto* item = copy.GetComponent<DeckCardPackIconToggleViewItem>();
        if (!item) continue;
        // The position in expansionList, which is what ValueAt expects for card packs.
        const auto index = static_cast<int32_t>(i);
        item->Setup(this, pack->id, on, [self, index](bool value) {
          if (self) self->onChangedValueToggle.Invoke(FilterType::CardPack, index, value);
        });
        made.emplace_back(item);
      } else if (i < made.size() && made[i] && made[i]->m_Toggle) {
        made[i]->m_Toggle->SetIsOnWithoutNotify(on);
      }
    }
    // Compares counts and not contents: with 12 toggles the box is ticked at 12 chosen ids and
    // clear after a reset, at 0. This relies on the list having no duplicates and no ids that lack
    // a toggle.
    if (eng::ui::Toggle* all = m_AllToggles[0].get())
      all->SetIsOnWithoutNotify(made.size() == model.cardPackFilterList.size());
  }
  // Pointers to the model's lists, so no list is copied; the table is used up before this call
  // returns.
  const std::pair<FilterType, const std::vector<int32_t>*> groups[] = {
      {FilterType::Influence, &model.influenceFilterList},
      {FilterType::ArchType, &model.archTypeFilterList},
      {FilterType::DeckBuilder, &model.deckBuilderFilterList}};
  for (const auto& [type, list] : groups) {
    // Before C++20 a lambda may not capture a structured binding portably, hence the plain copy.
    const FilterType group = type;
    SetupFilter(ItemsOf(group), *list, [self, group](int32_t index, bool on) {
      if (self) self->onChangedValueToggle.Invoke(group, index, on);
    });
    // The same count comparison as for card packs: four faction toggles and a list of {1, 2, 3, 9}
    // tick the box, while {1, 2} leaves it clear.
    if (eng::ui::Toggle* all = m_AllToggles[static_cast<size_t>(group)].get())
      all->SetIsOnWithoutNotify(ItemsOf(group).size() == list->size());
  }
  *isSetup_ = true;
}

// ---- filter presenter -----------------------------------------------------------------------------------------

void DeckRecipeFilterPresenter::Setup(std::shared_ptr<DeckRecipeSearchData> data) {
  // Stored before the load begins, because OnLoaded builds the model from it.
  searchData = std::move(data);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Returns a pointer into the model so that callers edit the list in place. It is null until
// OnLoaded has built the model, and it must not be kept beyond the model's life.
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

// Gathers what "all" means for a group. Card pack ids come from the model, the other values from
// the view's items, because the prefab defines those; for factions that gives {1, 2, 3, 9}.
// Without a model or a view the result is empty.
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

// Translates a toggle's position into the value that is stored. Faction position 3 gives 9, not 3
// or 4, and position 4 is past the end and gives nothing. Negative positions are refused before
// the cast to an unsigned type.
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
  // Without search data the window starts from a default-constructed one instead of failing.
  model = DeckRecipeFilterViewModel::Build(searchData ? *searchData : DeckRecipeSearchData{});
  v.Setup(*model);
  NodeRef<DeckRecipeFilterPresenter> self(this);
  // Replaces the list as a whole. If {2} was chosen and all factions are switched on, clearing
  // first gives {1, 2, 3, 9}; appending would have put 2 in twice. Switching off leaves the list
  // empty.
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
    // A position with no value behind it leaves the list alone.
    const std::optional<int32_t> found = p->ValueAt(type, index);
    if (!found) return;
    const int32_t value = *found;
    const auto at = std::find(list->begin(), list->end(), value);
    // Adding only when absent keeps each value in the list at most once, which the count
    // comparison for the "all" boxes depends on.
    if (on && at == list->end()) list->push_back(value);
    if (!on && at != list->end()) list->erase(at);
  });
  // The window stays open on a reset. The model is emptied first and the view is set up from it
  // again, which on this second run refreshes the toggles without adding listeners.
  v.onPressReset.AddListener([self] {
    DeckRecipeFilterPresenter* p = self.get();
    if (!p || !p->model) return;
    p->model->Reset();
    if (DeckRecipeFilterView* shown = p->view()) shown->Setup(*p->model);
  });
  // Only raises the flag; the help screen is opened by OnUpdateSelect.
  v.onPressHelpArchType.AddListener(eng::WeakRelay(self, &DeckRecipeFilterPresenter::flag, Flag::OnPressHelpArchType));
  // Hands over the edited model itself. With nothing ticked the answer still exists and holds
  // empty lists, which differs from the null answer of a cancel. The IsClosing test ignores a
  // further press while the window closes.
  v.onPressDecide.AddListener([self] {
    DeckRecipeFilterPresenter* p = self.get();
    if (!p || p->IsClosing()) return;
    auto answer = std::make_shared<UIAnswer::DeckRecipeFilter>();
    answer->viewModel = p->model;
    p->Close(answer, false);
  });
  // The null answer tells the caller that nothing was decided, and the edits go no further than
  // this model.
  v.onPressCancel.AddListener([self] {
    if (DeckRecipeFilterPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

// Two states: Wait looks for the help press, and HelpArchType opens the explanation and stays
// until it has answered.
void DeckRecipeFilterPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // The press has to be used up by this read; a flag that stayed set would open the help again
      // right after the return to Wait.
      if (flag.OneTimeFlag(Flag::OnPressHelpArchType)) state.SetState(static_cast<int>(State::HelpArchType), true);
      break;
    case State::HelpArchType:
      // Creation is tied to entering the state, as this case runs again on each update while the
      // help is open.
      if (state.IsOnEnter()) {
        auto* help = dynamic_cast<DeckArchTypeHelpPresenter*>(CreateScreen(vm(), UIType::Deck_ArchTypeHelp));
        // Waiting is arranged before Setup opens the screen, so its answer has a receiver from the
        // start. A failed cast gives null, and Setup is then skipped.
        m_Help.Await(help);
        if (help) help->Setup();
      }
      if (m_Help.Take()) state.SetState(static_cast<int>(State::Wait), true);
      break;
  }
}

// ---- sort -----------------------------------------------------------------------------------------------------

void DeckRecipeSortView::Setup(int32_t sortType) {
  // Can run more than once: each run updates which toggle is on, and listening_ limits the
  // attaching of listeners to the first.
  eng::Ref<DeckRecipeSortView> self(this);
  for (const auto& item : m_SortToggles) {
    DeckRecipeSortToggleItem* sort = item.get();
    eng::ui::Toggle* toggle = sort ? sort->toggle() : nullptr;
    if (!toggle) continue;
    toggle->SetIsOnWithoutNotify(static_cast<int32_t>(sort->m_Value) == sortType);
    if (*listening_) continue;
    const auto value = static_cast<int32_t>(sort->m_Value);
    // Choosing another order switches one toggle on and the former one off. Passing on just the
    // "on" change reports the new order once and ignores the one left behind.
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
  // Works on a copy of the order, so the caller's data is unchanged until it takes the answer.
  // Without search data the newest decks come first.
  sortType = searchData ? searchData->sortType : static_cast<int32_t>(DeckSortType::NEWEST);
  v.Setup(sortType);
  NodeRef<DeckRecipeSortPresenter> self(this);
  v.onChangedValueSort.AddListener([self](int32_t value) {
    if (DeckRecipeSortPresenter* p = self.get()) p->sortType = value;
  });
  v.onPressClose.AddListener(eng::WeakListener(self, &DeckRecipeSortPresenter::CloseWithSort));
}

// Closing is also confirming here, as this window has no cancel: the answer carries the last order
// picked, or the initial one if none was touched.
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

// The explanation has nothing to report, so it closes with a null answer; the filter window waits
// merely for the closing itself.
void DeckArchTypeHelpPresenter::OnLoaded(DeckArchTypeHelpView& v) {
  NodeRef<DeckArchTypeHelpPresenter> self(this);
  v.m_OnPressHelp.AddListener(eng::WeakRelay(self, &DeckArchTypeHelpPresenter::flag, Flag::OnPressHelp));
  v.m_OnPressClose.AddListener([self] {
    if (DeckArchTypeHelpPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

// The same pattern as in the filter: the press becomes a state, the web view is created once on
// entering it, and the state holds until the web view has answered.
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

// Builds a chain of item, common toggle and actual toggle, all under one node, so Item must have
// an m_Toggle that accepts a CommonToggleViewItem. The item's m_Value is not set here; the caller
// has to do it.
template <class Item>
Item& RecipeValueToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position, float width,
                        const std::string& phrase) {
  // The item over the whole of `parent`, its captioned toggle at `position` in it.
  eng::PrefabNode node = Area(parent, name, eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& common = node.Add<CommonToggleViewItem>();
  common.m_Toggle = &layouts::CaptionedFilterToggle(node, "Toggle", position, width, phrase);
  auto& item = node.Add<Item>();
  item.m_Toggle = &common;
  return item;
}

void BuildRecipeFilter(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeFilterPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeFilterView>();
  // The card filter's panel and groups: card packs, factions, arch types (with their help) and who built the deck.
  eng::PrefabNode panel = layouts::TitledPanel(root, "DeckRecipe_Filter_Title", {700, 900});
  // Listed in the order of FilterType, because the loop index also selects the slot in
  // m_AllToggles. Reordering these rows alone would tie the "all" boxes to the wrong groups.
  const std::pair<const char*, const char*> groups[] = {{"CardPackArea", "DeckFilter_CardPack"},
                                                        {"InfluenceArea", "DeckFilter_Faction"},
                                                        {"ArchTypeArea", "DeckRecipe_Filter_ArchType"},
                                                        {"DeckBuilderArea", "DeckRecipe_Filter_DeckBuilder"}};
  const float heights[] = {120, 172, 112, 112};
  std::vector<eng::PrefabNode> areas;
  float top = 100;
  for (size_t g = 0; g < DeckRecipeFilterView::kGroupCount; ++g) {
    layouts::FilterGroupParts group = layouts::FilterGroup(panel, groups[g].first, top, heights[g], groups[g].second);
    // Stacks the groups with a gap of 8: their tops are 100, 228, 408 and 528, and the last one
    // ends at 640.
    top += heights[g] + 8;
    areas.push_back(group.area);
    view.m_AllToggles[g] = group.all;
    // Only card packs need an anchor and a template, since their toggles are created in the view's
    // Setup; the other groups get fixed toggles below.
    if (g == 0) {
      view.m_CardPackAnchor = &layouts::CardPackRow(group.area);
      view.m_CardPackToggleTemplate = &layouts::CardPackToggleTemplate(group.area);
    }
  }
  const auto values = [&](DeckRecipeFilterView::Items& items, eng::PrefabNode area, int perLine, float width,
                          std::initializer_list<std::pair<int32_t, const char*>> list) {
    int i = 0;
    for (const auto& [value, phrase] : list) {
      // Fills lines from left to right. With two per line and a width of 300, the items stand at x
      // 16 and 324, and the third returns to 16 one row lower. With three per line and a width of
      // 200, x is 16, 224 and 432.
      const eng::Vector2 at{16.0f + (width + 8) * static_cast<float>(i % perLine),
                            layouts::kFilterToggleTop - layouts::kFilterToggleRow * static_cast<float>(i / perLine)};
      ++i;
      auto& item = RecipeValueToggle<DeckRecipeFilterToggleItem>(area, "Toggle" + std::to_string(value), at, width, phrase);
      // The value is stored separately from the position, as the two need not match: the neutral
      // faction is fourth but has the value 9. The order of adding decides the position the toggle
      // reports.
      item.m_Value = value;
      items.emplace_back(&item);
    }
  };
  values(view.m_InfluenceItems, areas[1], 2, 300,
         {{1, "Influence_ZuzAda"}, {2, "Influence_RezaZuvav"}, {3, "Influence_Razevur"}, {9, "Influence_Neutral"}});
  values(view.m_ArchTypeItems, areas[2], 3, 200,
         {{1, "DeckArchType_BeatDown"}, {2, "DeckArchType_Combo"}, {3, "DeckArchType_Control"}});
  values(view.m_DeckBuilderItems, areas[3], 3, 200,
         {{1, "DeckRecipe_Builder_Mine"}, {2, "DeckRecipe_Builder_Friend"}, {3, "DeckRecipe_Builder_Other"}});
  // Beside the arch types' heading: what the arch types are.
  layouts::Captioned(Button(areas[2], "HelpArchTypeButton", eng::Anchor::TopLeft, {390, -26}, {100, 44}, view,
                            &DeckRecipeFilterView::OnPressHelpArchType),
                     "Common_Help");
  // The three buttons share a row; steps of 225 with a width of 200 leave 25 between them.
  const auto button = [&](const char* name, float x, void (DeckRecipeFilterView::*press)(), const char* phrase) {
    layouts::CaptionedButton(panel, name, {x, -390}, {200, 80}, view, press, phrase);
  };
  button("ResetButton", -225, &DeckRecipeFilterView::OnPressReset, "Common_Reset");
  button("DecideButton", 0, &DeckRecipeFilterView::OnPressDecide, "Common_Decide");
  button("CancelButton", 225, &DeckRecipeFilterView::OnPressCancel, "Common_Cancel");
}

void BuildRecipeSort(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeSortPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeSortView>();
  // The orders, one a line; one of them is always on.
  eng::PrefabNode panel = layouts::TitledPanel(root, "DeckRecipe_Sort_Title", {560, 560});
  eng::PrefabNode list = Area(panel, "SortToggles", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // One group for all the orders makes them exclude each other, which is why the presenter needs
  // just a single sort type. Each toggle joins it in the loop below.
  eng::ui::ToggleGroup& group = root.Add<eng::ui::ToggleGroup>();
  float top = -120;
  for (const auto& [type, phrase] : std::initializer_list<std::pair<DeckSortType, const char*>>{
           {DeckSortType::NEWEST, "DeckRecipe_Sort_Newest"},
           {DeckSortType::ASSESS, "DeckRecipe_Sort_Assess"},
           {DeckSortType::SHARE, "DeckRecipe_Sort_Share"},
           {DeckSortType::TREND, "DeckRecipe_Sort_Trend"}}) {
    auto& item = RecipeValueToggle<DeckRecipeSortToggleItem>(
        list, "SortToggle" + std::to_string(static_cast<int>(type)), {80, top}, 400, phrase);
    // Rows are 66 apart, so the four orders stand at -120, -186, -252 and -318.
    top -= 66;
    item.m_Value = type;
    if (eng::ui::Toggle* toggle = item.toggle()) toggle->SetGroup(&group);
    view.m_SortToggles.emplace_back(&item);
  }
  layouts::CaptionedButton(panel, "CloseButton", {0, -210}, {240, 80}, view, &DeckRecipeSortView::OnPressClose,
                           "Common_Close");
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
    // Both phrase keys are built from the type's name, such as DeckArchType_Combo and
    // DeckArchTypeHelp_Combo. A further type therefore needs both phrases, and room below the rows
    // at 230, 355 and 480.
    layouts::ExplainedRow(panel, type, top, std::string("DeckArchType_") + type, std::string("DeckArchTypeHelp_") + type);
    top += 125;
  }
  layouts::CaptionedButton(panel, "HelpButton", {-150, -330}, {260, 84}, view, &DeckArchTypeHelpView::OnPressHelp,
                           "DeckArchTypeHelp_HelpButton");
  layouts::CaptionedButton(panel, "CloseButton", {150, -330}, {260, 84}, view, &DeckArchTypeHelpView::OnPressClose,
                           "Common_Close");
}

}  // namespace

// Connects each view asset to its builder. It can be called repeatedly, because a path that is
// already registered is skipped and keeps its builder.
void RegisterDeckRecipeFilterLayouts(eng::PrefabRegistry& registry) {
  const std::pair<const char*, void (*)(eng::PrefabBuilder&)> rows[] = {
      {DeckRecipeFilterPresenter::kViewAsset, BuildRecipeFilter},
      {DeckRecipeSortPresenter::kViewAsset, BuildRecipeSort},
      {DeckArchTypeHelpPresenter::kViewAsset, BuildArchTypeHelp}};
  for (const auto& [name, build] : rows) {
    // Made by the same function the presenters use for loading, so the registered and requested
    // paths cannot drift apart.
    const std::string path = PathUtility::GetUIPrefabPath(name);
    if (!registry.Contains(path)) registry.Add(path, build);
  }
}

}  // namespace Vantor
