#include "features/deck/card/DeckCardFilterPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "data/master/CardCatalogue.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

size_t Index(CardFilterType type) { return static_cast<size_t>(type); }

void ShowFilterPart(eng::SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

void DeckCardPackIconToggleViewItem::Setup(IBehaviour* parent, int32_t _expansionId, bool isOn,
                                           std::function<void(bool)> onChangedValue) {
  Attach(parent);
  expansionId = _expansionId;
  if (m_Icon.image()) m_Icon.LoadAsync(*this, PathUtility::GetExpansionToggleImagePath(expansionId), false);
  if (eng::ui::Toggle* toggle = m_Toggle.get()) {
    toggle->SetIsOnWithoutNotify(isOn);
    if (onChangedValue) toggle->onValueChanged.AddListener(std::move(onChangedValue));
  }
}

DeckCardFilterView::DeckCardFilterView(const DeckCardFilterView& other)
    : ComponentT(other),
      m_filterAreas(other.m_filterAreas),
      m_cardPackAreaAnchor(other.m_cardPackAreaAnchor),
      m_cardPackToggleViewItem(other.m_cardPackToggleViewItem),
      m_AllToggles(other.m_AllToggles),
      m_ToggleLists(other.m_ToggleLists),
      m_ManaCostOriginToggle(other.m_ManaCostOriginToggle) {}

std::vector<int32_t> DeckCardFilterView::Values(CardFilterType type) const {
  switch (type) {
    case CardFilterType::CardPack: return packValues_;
    case CardFilterType::Influence: return DeckCardFilterViewModel::INFLUENCE_FILTER;
    case CardFilterType::CardType: return {1, 2, 3};
    case CardFilterType::Reality: return {1, 2, 3, 4};
    case CardFilterType::Sign: return DeckCardFilterViewModel::SIGNED_TYPE_FILTER;
    case CardFilterType::ManaCost: break;
  }
  return {0, 1, 2, 3, 4, 5, 6, 7};
}

std::vector<eng::ui::Toggle*> DeckCardFilterView::Toggles(CardFilterType type) const {
  std::vector<eng::ui::Toggle*> toggles;
  if (type == CardFilterType::CardPack) {
    for (const auto& item : packToggles_) toggles.push_back(item ? item->m_Toggle.get() : nullptr);
  } else {
    for (const auto& toggle : m_ToggleLists[Index(type)]) toggles.push_back(toggle.get());
  }
  return toggles;
}

void DeckCardFilterView::SetCategory(CardFilterType type, bool on) {
  for (eng::ui::Toggle* toggle : Toggles(type))
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void DeckCardFilterView::ListenOnce() {
  if (*listening_) return;
  *listening_ = true;
  eng::Ref<DeckCardFilterView> self(this);
  for (CardFilterType type : DeckCardFilterViewModel::kCategories) {
    if (eng::ui::Toggle* all = m_AllToggles[Index(type)].get())
      all->onValueChanged.AddListener([self, type](bool on) {
        if (!self) return;
        self->SetCategory(type, on);
        self->onChangedValueToggleAll.Invoke(type, on);
      });
    if (type == CardFilterType::CardPack) continue;
    const auto& toggles = m_ToggleLists[Index(type)];
    for (size_t i = 0; i < toggles.size(); ++i)
      if (eng::ui::Toggle* toggle = toggles[i].get())
        toggle->onValueChanged.AddListener([self, type, i](bool on) {
          if (self) self->onChangedValueToggle.Invoke(type, static_cast<int32_t>(i), on);
        });
  }
  if (CommonToggleViewItem* origin = m_ManaCostOriginToggle.get())
    if (eng::ui::Toggle* toggle = origin->Toggle())
      toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->onChangedValueManaCostOriginToggle.Invoke(on);
      });
}

void DeckCardFilterView::Setup(std::shared_ptr<DeckCardFilterViewModel> _model) {
  model = std::move(_model);
  if (!model) return;
  const DeckCardFilterViewModel& m = *model;
  ListenOnce();
  for (CardFilterType type : DeckCardFilterViewModel::kCategories)
    if (Index(type) < m_filterAreas.size()) ShowFilterPart(m_filterAreas[Index(type)].get(), m.IsDisp(type));

  if (eng::Transform* anchor = m_cardPackAreaAnchor.get()) {
    for (const auto& item : packToggles_)
      if (item) eng::Destroy(item->sceneObject());
    packToggles_.clear();
    packValues_.clear();
    eng::Ref<DeckCardFilterView> self(this);
    for (const auto& expansion : m.expansionList) {
      if (!expansion || !m_cardPackToggleViewItem) continue;
      const int32_t index = static_cast<int32_t>(packValues_.size());
      packValues_.push_back(expansion->id);
      eng::SceneObject& copy = eng::Instantiate(m_cardPackToggleViewItem->sceneObject(), anchor, false);
      copy.SetActive(true);
      auto* item = copy.GetComponent<DeckCardPackIconToggleViewItem>();
      if (!item) continue;
      const bool on = std::find(m.cardPackFilterList.begin(), m.cardPackFilterList.end(), expansion->id) !=
                      m.cardPackFilterList.end();
      item->Setup(this, expansion->id, on, [self, index](bool value) {
        if (self) self->onChangedValueToggle.Invoke(CardFilterType::CardPack, index, value);
      });
      packToggles_.emplace_back(item);
    }
    if (eng::ui::Toggle* all = m_AllToggles[Index(CardFilterType::CardPack)].get())
      all->SetIsOnWithoutNotify(packToggles_.size() == m.cardPackFilterList.size());
  }

  for (CardFilterType type : {CardFilterType::Influence, CardFilterType::CardType, CardFilterType::Reality,
                              CardFilterType::Sign, CardFilterType::ManaCost}) {
    const std::vector<int32_t> values = Values(type);
    const std::vector<int32_t>& selected = m.FilterList(type);
    const auto& toggles = m_ToggleLists[Index(type)];
    for (size_t i = 0; i < toggles.size(); ++i) {
      eng::ui::Toggle* toggle = toggles[i].get();
      if (!toggle) continue;
      const bool on =
          i < values.size() && std::find(selected.begin(), selected.end(), values[i]) != selected.end();
      toggle->SetIsOnWithoutNotify(on);
    }
    if (eng::ui::Toggle* all = m_AllToggles[Index(type)].get()) all->SetIsOnWithoutNotify(toggles.size() == selected.size());
  }

  if (CommonToggleViewItem* origin = m_ManaCostOriginToggle.get()) {
    origin->sceneObject().SetActive(m.isDispOriginCostToggle);
    origin->SetIsOnWithoutNotify(m.isOriginCost);
  }
}

void DeckCardFilterView::OnPressReset() {
  for (CardFilterType type : DeckCardFilterViewModel::kCategories) {
    if (model && !model->IsDisp(type)) continue;
    if (eng::ui::Toggle* all = m_AllToggles[Index(type)].get()) all->SetIsOnWithoutNotify(false);
    SetCategory(type, false);
    if (type == CardFilterType::ManaCost && m_ManaCostOriginToggle) m_ManaCostOriginToggle->SetIsOnWithoutNotify(false);
  }
  onPressReset.Invoke();
}

void DeckCardFilterView::OnPressDecide() {
  auto decided = std::make_shared<DeckCardFilterViewModel>();
  if (model) decided->filterDispType = model->filterDispType;
  for (CardFilterType type : DeckCardFilterViewModel::kCategories) {
    const std::vector<int32_t> values = Values(type);
    const std::vector<eng::ui::Toggle*> toggles = Toggles(type);
    std::vector<int32_t>& list = decided->FilterList(type);
    for (size_t i = 0; i < toggles.size() && i < values.size(); ++i)
      if (toggles[i] && toggles[i]->isOn()) list.push_back(values[i]);
  }
  decided->isDispOriginCostToggle = model && model->isDispOriginCostToggle;
  if (decided->isDispOriginCostToggle && m_ManaCostOriginToggle && m_ManaCostOriginToggle->Toggle())
    decided->isOriginCost = m_ManaCostOriginToggle->Toggle()->isOn();
  onPressDeckCardFilter.Invoke(decided);
}

void DeckCardFilterPresenter::Setup(std::shared_ptr<DeckCardFilterViewModel> _model) {
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckCardFilterPresenter::OnLoaded(DeckCardFilterView& view) {
  view.Setup(model);
  NodeRef<DeckCardFilterPresenter> self(this);
  view.onPressReset.AddListener([self] {
    if (DeckCardFilterPresenter* presenter = self.get()) presenter->onPressReset.Invoke();
  });
  view.onPressDeckCardFilter.AddListener([self](std::shared_ptr<DeckCardFilterViewModel> decided) {
    DeckCardFilterPresenter* presenter = self.get();
    if (!presenter) return;
    presenter->onPressDeckCardFilter.Invoke(decided);
    presenter->Close(nullptr, false);
  });
  view.onPressCancel.AddListener([self] {
    DeckCardFilterPresenter* presenter = self.get();
    if (!presenter) return;
    presenter->Close(nullptr, false);
    presenter->onPressCancel.Invoke();
  });
}

// ---- template -----------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

void BuildCardFilter(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckCardFilterPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckCardFilterView>();
  const char* names[] = {"CardPackArea", "InfluenceArea", "CardTypeArea", "RealityArea", "ManaCostArea", "SignArea"};
  const size_t counts[] = {0, 4, 3, 4, 8, 3};
  for (size_t c = 0; c < DeckCardFilterView::kCategoryCount; ++c) {
    eng::PrefabNode area = Area(root, names[c], eng::Anchor::TopCenter, {0, -120.0f - 150 * c}, {900, 140});
    view.m_filterAreas.emplace_back(&area.object());
    view.m_AllToggles[c] = &layouts::FilterCheckToggle(area, "AllToggle", {50, -40});
    for (size_t i = 0; i < counts[c]; ++i)
      view.m_ToggleLists[c].emplace_back(&layouts::FilterCheckToggle(area, "Toggle" + std::to_string(i), {150.0f + 90 * i, -40}));
    if (c == static_cast<size_t>(CardFilterType::CardPack)) {
      view.m_cardPackAreaAnchor = &Area(area, "CardPackAnchor", eng::Anchor::TopLeft, {150, -40}, {700, 60}).transform();
      view.m_cardPackToggleViewItem = &layouts::CardPackToggleTemplate(area);
    }
    if (c == static_cast<size_t>(CardFilterType::ManaCost)) {
      eng::PrefabNode origin = Area(area, "ManaCostOriginToggle", eng::Anchor::TopRight, {-60, -100}, {100, 40});
      auto& item = origin.Add<CommonToggleViewItem>();
      auto& toggle = layouts::FilterCheckToggle(origin, "Toggle", {0, 0});
      item.m_Toggle = &toggle;
      view.m_ManaCostOriginToggle = &item;
    }
  }
  Button(root, "ResetButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, view, &DeckCardFilterView::OnPressReset);
  Button(root, "DecideButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view, &DeckCardFilterView::OnPressDecide);
  Button(root, "CancelButton", eng::Anchor::BottomRight, {-160, 60}, {240, 80}, view, &DeckCardFilterView::OnPresssCancel);
}

}  // namespace

namespace layouts {

eng::ui::Toggle& FilterCheckToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position) {
  eng::PrefabNode node = detail_layouts::Area(parent, std::move(name), eng::Anchor::TopLeft, position, {80, 60});
  node.Add<eng::ui::Image>();
  eng::PrefabNode check = detail_layouts::Area(node, "Check", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& mark = check.Add<eng::ui::Image>();
  mark.raycastTarget = false;
  auto& toggle = node.Add<eng::ui::Toggle>();
  toggle.graphic = &mark;
  toggle.SetIsOnWithoutNotify(false);
  return toggle;
}

DeckCardPackIconToggleViewItem& CardPackToggleTemplate(eng::PrefabNode area) {
  eng::PrefabNode pack = detail_layouts::Area(area, "CardPackToggle", eng::Anchor::TopLeft, {0, 0}, {80, 60});
  pack.Active(false);
  auto& item = pack.Add<DeckCardPackIconToggleViewItem>();
  item.m_Icon.m_Image = &pack.Add<eng::ui::Image>();
  auto& toggle = pack.Add<eng::ui::Toggle>();
  toggle.SetIsOnWithoutNotify(false);
  item.m_Toggle = &toggle;
  return item;
}

}  // namespace layouts

void RegisterDeckCardFilterLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckCardFilterPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildCardFilter);
}

}  // namespace Vantor
