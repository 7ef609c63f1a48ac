/*
 * Lets the player edit a card filter in a window and hands the result back as a new model. The
 * presenter stores the opened model, loads the view and, once loaded, gives it that model and
 * listens to its buttons. The view copies the model's choices onto its toggles, which then hold
 * the state being edited; deciding reads them back by position, so toggle order and value order
 * must agree in each category. The layout half builds the prefab that the presenter loads, and
 * must be registered under the same path first.
 */
#include "features/deck/card/DeckCardFilterPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "data/master/CardCatalogue.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// Used as an unchecked subscript into the per-category arrays, so the enum's values must stay
// within 0 to kCategoryCount - 1.
size_t Index(CardFilterType type) { return static_cast<size_t>(type); }

void ShowFilterPart(eng::SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

// Meant to run once on a fresh copy of the template: it adds a listener and never removes one, so
// a second call would report each change twice. Icon, name and toggle are each optional and
// skipped when unbound.
void DeckCardPackIconToggleViewItem::Setup(IBehaviour* parent, int32_t _expansionId, bool isOn,
                                           std::function<void(bool)> onChangedValue) {
  Attach(parent);
  expansionId = _expansionId;
  if (m_Icon.image()) m_Icon.LoadAsync(*this, PathUtility::GetExpansionToggleImagePath(expansionId), false);
  if (eng::ui::Text* name = m_Name.get()) {
    const auto master = MasterDataManager::MasterDataSet();
    const auto expansion = master ? master->GetExpansion(expansionId) : nullptr;
    // Without master data, or for an unknown expansion or one with no name, the caption is cleared
    // rather than left with the template's text.
    name->SetText(expansion ? expansion->name.value_or("") : std::string());
  }
  if (eng::ui::Toggle* toggle = m_Toggle.get()) {
    // The starting state is set silently and before the listener is added, so filling the view is
    // not reported as a choice by the player.
    toggle->SetIsOnWithoutNotify(isOn);
    if (onChangedValue) toggle->onValueChanged.AddListener(std::move(onChangedValue));
  }
}

DeckCardFilterView::DeckCardFilterView(const DeckCardFilterView&) = default;

// Position i here belongs to toggle i of Toggles(type); OnPressDecide pairs the two by index.
// Reordering one side without the other, or without CategoryCaptions, would make a toggle select a
// different value than its caption says.
std::vector<int32_t> DeckCardFilterView::Values(CardFilterType type) const {
  switch (type) {
    // Filled by Setup in the order in which the pack toggles are made; empty before that.
    case CardFilterType::CardPack: return packValues_;
    case CardFilterType::Influence: return DeckCardFilterViewModel::INFLUENCE_FILTER;
    case CardFilterType::CardType: return {1, 2, 3};
    case CardFilterType::Reality: return {1, 2, 3, 4};
    case CardFilterType::Sign: return DeckCardFilterViewModel::SIGNED_TYPE_FILTER;
    case CardFilterType::ManaCost: break;
  }
  // Mana costs, the one category that breaks out of the switch. The value 7 is the toggle
  // captioned "7+".
  return {0, 1, 2, 3, 4, 5, 6, 7};
}

// Unbound toggles stay in the result as null, so that positions still line up with Values; callers
// must test each entry.
std::vector<eng::ui::Toggle*> DeckCardFilterView::Toggles(CardFilterType type) const {
  std::vector<eng::ui::Toggle*> toggles;
  if (type == CardFilterType::CardPack) {
    for (const auto& item : packToggles_) toggles.push_back(item ? item->m_Toggle.get() : nullptr);
  } else {
    for (const auto& toggle : m_ToggleLists[Index(type)]) toggles.push_back(toggle.get());
  }
  return toggles;
}

// Silent on purpose: the single toggles do not raise onChangedValueToggle, so a press on an all
// toggle reaches listeners as one onChangedValueToggleAll and not as one event per toggle.
void DeckCardFilterView::SetCategory(CardFilterType type, bool on) {
  for (eng::ui::Toggle* toggle : Toggles(type))
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

// Setup may run again with another model, while the toggles built into the prefab stay the same
// objects. The flag keeps their listeners from being added a second time. The callbacks hold a Ref
// to the view and do nothing once it no longer resolves.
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
    // Pack toggles do not exist yet at this point; Setup gives each its listener when it makes it.
    if (type == CardFilterType::CardPack) continue;
    const auto& toggles = m_ToggleLists[Index(type)];
    for (size_t i = 0; i < toggles.size(); ++i)
      if (eng::ui::Toggle* toggle = toggles[i].get())
        toggle->onValueChanged.AddListener([self, type, i](bool on) {
          // Reports the toggle's position within its category, not its filter value;
          // Values(type)[i] gives the value.
          if (self) self->onChangedValueToggle.Invoke(type, static_cast<int32_t>(i), on);
        });
  }
  if (CommonToggleViewItem* origin = m_ManaCostOriginToggle.get())
    if (eng::ui::Toggle* toggle = origin->Toggle())
      toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->onChangedValueManaCostOriginToggle.Invoke(on);
      });
}

// Shows a model's choices without writing to it. A null model is stored but leaves the toggles
// untouched and adds no listeners. It can be called again: the listeners are kept, the pack
// toggles are remade and the other toggles are overwritten.
void DeckCardFilterView::Setup(std::shared_ptr<DeckCardFilterViewModel> _model) {
  model = std::move(_model);
  if (!model) return;
  const DeckCardFilterViewModel& m = *model;
  ListenOnce();
  for (CardFilterType type : DeckCardFilterViewModel::kCategories)
    if (Index(type) < m_filterAreas.size()) ShowFilterPart(m_filterAreas[Index(type)].get(), m.IsDisp(type));

  // The packs come from the model, so their toggles are made here and not in the prefab. Those of
  // an earlier call are destroyed first, or they would stay in the row beside the new ones.
  // Without an anchor this whole step is skipped.
  if (eng::Transform* anchor = m_cardPackAreaAnchor.get()) {
    for (const auto& item : packToggles_)
      if (item) eng::Destroy(item->sceneObject());
    packToggles_.clear();
    packValues_.clear();
    eng::Ref<DeckCardFilterView> self(this);
    for (const auto& expansion : m.expansionList) {
      if (!expansion || !m_cardPackToggleViewItem) continue;
      // Taken before the push, so it is the position this pack's id gets in packValues_. Skipped
      // entries use up no index: with a null entry between two packs, the packs still get 0 and 1.
      const int32_t index = static_cast<int32_t>(packValues_.size());
      packValues_.push_back(expansion->id);
      eng::SceneObject& copy = eng::Instantiate(m_cardPackToggleViewItem->sceneObject(), anchor, false);
      // The template is inactive, and so would its copy be.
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
    // Compares counts, not contents: with five pack toggles the all toggle is on for five chosen
    // ids and off for four.
    if (eng::ui::Toggle* all = m_AllToggles[Index(CardFilterType::CardPack)].get())
      all->SetIsOnWithoutNotify(packToggles_.size() == m.cardPackFilterList.size());
  }

  // The categories whose toggles are fixed in the prefab. Hidden ones are filled too, because
  // OnPressDecide reads their toggles as well and would otherwise drop their choices.
  for (CardFilterType type : {CardFilterType::Influence, CardFilterType::CardType, CardFilterType::Reality,
                              CardFilterType::Sign, CardFilterType::ManaCost}) {
    const std::vector<int32_t> values = Values(type);
    const std::vector<int32_t>& selected = m.FilterList(type);
    const auto& toggles = m_ToggleLists[Index(type)];
    for (size_t i = 0; i < toggles.size(); ++i) {
      eng::ui::Toggle* toggle = toggles[i].get();
      if (!toggle) continue;
      // A toggle beyond the end of the value list has no value to look up and is shown off.
      const bool on =
          i < values.size() && std::find(selected.begin(), selected.end(), values[i]) != selected.end();
      toggle->SetIsOnWithoutNotify(on);
    }
    if (eng::ui::Toggle* all = m_AllToggles[Index(type)].get()) all->SetIsOnWithoutNotify(toggles.size() == selected.size());
  }

  if (CommonToggleViewItem* origin = m_ManaCostOriginToggle.get()) {
    // The printed-cost choice is shown only where the model offers it; its state is set either
    // way.
    origin->sceneObject().SetActive(m.isDispOriginCostToggle);
    origin->SetIsOnWithoutNotify(m.isOriginCost);
  }
}

// Clears the toggles only; the model keeps its choices, and the cleared state reaches the opener
// when the player decides. Hidden categories are passed over, so the player does not lose choices
// that are not on screen. Without a model, no category counts as hidden.
void DeckCardFilterView::OnPressReset() {
  for (CardFilterType type : DeckCardFilterViewModel::kCategories) {
    if (model && !model->IsDisp(type)) continue;
    if (eng::ui::Toggle* all = m_AllToggles[Index(type)].get()) all->SetIsOnWithoutNotify(false);
    SetCategory(type, false);
    if (type == CardFilterType::ManaCost && m_ManaCostOriginToggle) m_ManaCostOriginToggle->SetIsOnWithoutNotify(false);
  }
  onPressReset.Invoke();
}

// Builds the result from the toggles alone, in value order. For card types, with the first and
// third toggles on, the values {1, 2, 3} give the list {1, 3}. A chosen value that has no toggle
// is therefore not carried over.
void DeckCardFilterView::OnPressDecide() {
  auto decided = std::make_shared<DeckCardFilterViewModel>();
  // The constructor marks each category as shown, so the opened model's flags are copied over to
  // keep hidden categories hidden in the result.
  if (model) decided->filterDispType = model->filterDispType;
  for (CardFilterType type : DeckCardFilterViewModel::kCategories) {
    const std::vector<int32_t> values = Values(type);
    const std::vector<eng::ui::Toggle*> toggles = Toggles(type);
    std::vector<int32_t>& list = decided->FilterList(type);
    for (size_t i = 0; i < toggles.size() && i < values.size(); ++i)
      if (toggles[i] && toggles[i]->isOn()) list.push_back(values[i]);
  }
  decided->isDispOriginCostToggle = model && model->isDispOriginCostToggle;
  // The printed-cost state is read only where the choice is offered; elsewhere the new model keeps
  // its initial value.
  if (decided->isDispOriginCostToggle && m_ManaCostOriginToggle && m_ManaCostOriginToggle->Toggle())
    decided->isOriginCost = m_ManaCostOriginToggle->Toggle()->isOn();
  onPressDeckCardFilter.Invoke(decided);
}

// The model has to be stored before loading starts, because OnLoaded passes it on to the view.
void DeckCardFilterPresenter::Setup(std::shared_ptr<DeckCardFilterViewModel> _model) {
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Fills the view first and then connects its buttons to the presenter's own events. The callbacks
// hold a NodeRef instead of a plain pointer, so a press that comes after the presenter is gone
// does nothing.
void DeckCardFilterPresenter::OnLoaded(DeckCardFilterView& view) {
  view.Setup(model);
  NodeRef<DeckCardFilterPresenter> self(this);
  // Reset is only passed on; unlike decide and cancel it leaves the window open.
  view.onPressReset.AddListener(eng::WeakRelay(self, &DeckCardFilterPresenter::onPressReset));
  view.onPressDeckCardFilter.AddListener([self](std::shared_ptr<DeckCardFilterViewModel> decided) {
    DeckCardFilterPresenter* presenter = self.get();
    if (!presenter) return;
    // The opener receives the new model before the window starts to close.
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

// Each category's toggles, as captions in the order of their values (DeckCardFilterView::Values).
struct FilterCaption {
  // Exactly one of the two is filled: a phrase key, or a fixed text for the mana costs, whose
  // digits need no translation.
  const char* phrase;
  const char* text;
};
// The number of entries decides how many toggles BuildCardFilter makes, so an entry added here
// needs a value at the same position in Values. Packs have none, since their toggles are copied at
// run time.
const std::vector<FilterCaption>& CategoryCaptions(CardFilterType type) {
  static const std::vector<FilterCaption> influence = {
      {"Influence_ZuzAda", ""}, {"Influence_RezaZuvav", ""}, {"Influence_Razevur", ""}, {"Influence_Neutral", ""}};
  static const std::vector<FilterCaption> cardType = {
      {"Card_Type_Minion", ""}, {"Card_Type_Spell", ""}, {"Card_Type_Relic", ""}};
  static const std::vector<FilterCaption> rarity = {{"Card_Reality_Common", ""},
                                                    {"Card_Reality_Uncommon", ""},
                                                    {"Card_Reality_Rare", ""},
                                                    {"Card_Reality_Legend", ""}};
  static const std::vector<FilterCaption> manaCost = {{"", "0"}, {"", "1"}, {"", "2"}, {"", "3"},
                                                      {"", "4"}, {"", "5"}, {"", "6"}, {"", "7+"}};
  static const std::vector<FilterCaption> sign = {
      {"DeckFilter_Sign_Normal", ""}, {"DeckFilter_Sign_Premium", ""}, {"DeckFilter_Sign_Signed", ""}};
  static const std::vector<FilterCaption> none;
  switch (type) {
    case CardFilterType::Influence: return influence;
    case CardFilterType::CardType: return cardType;
    case CardFilterType::Reality: return rarity;
    case CardFilterType::ManaCost: return manaCost;
    case CardFilterType::Sign: return sign;
    case CardFilterType::CardPack: break;
  }
  return none;
}

// Builds the window and binds the view's fields as it goes; Setup and the button handlers rely on
// those bindings.
void BuildCardFilter(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckCardFilterPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckCardFilterView>();
  // One titled panel over the dimmed screen: a band a category, its heading and "All" on the first line and its
  // captioned toggles below, then reset, decide and cancel.
  eng::PrefabNode panel = layouts::TitledPanel(root, "DeckFilter_Title", {700, 1180});
  struct Group {
    const char* name;
    const char* heading;
    float height;
    int perLine;  // toggles a line
    float width;  // of a toggle
  };
  // The rows follow the order of CardFilterType, as the loop below casts the row number to the
  // type. Heights allow for the toggle lines: a second line ends 52 + 58 + 50 = 160 below the
  // band's top, within 172. Packs have no captions, so their toggle width is never used.
  const Group groups[DeckCardFilterView::kCategoryCount] = {
      {"CardPackArea", "DeckFilter_CardPack", 120, 1, 0},   {"InfluenceArea", "DeckFilter_Faction", 172, 2, 300},
      {"CardTypeArea", "DeckFilter_CardType", 112, 3, 200}, {"RealityArea", "DeckFilter_Rarity", 172, 2, 300},
      {"ManaCostArea", "DeckFilter_ManaCost", 172, 8, 70},  {"SignArea", "DeckFilter_Sign", 112, 3, 200}};
  float top = 100;
  for (size_t c = 0; c < DeckCardFilterView::kCategoryCount; ++c) {
    const Group& g = groups[c];
    const auto type = static_cast<CardFilterType>(c);
    layouts::FilterGroupParts group = layouts::FilterGroup(panel, g.name, top, g.height, g.heading);
    // Bands are stacked with a gap of 8: the packs take 100 to 220, the next band starts at 228,
    // and the last ends at 1000 of the panel's 1180.
    top += g.height + 8;
    // Appended once per category in order, which is what lets Setup look the areas up by category
    // index.
    view.m_filterAreas.emplace_back(&group.area.object());
    view.m_AllToggles[c] = group.all;
    const std::vector<FilterCaption>& captions = CategoryCaptions(type);
    for (size_t i = 0; i < captions.size(); ++i) {
      const auto column = static_cast<float>(i % static_cast<size_t>(g.perLine));
      const auto line = static_cast<float>(i / static_cast<size_t>(g.perLine));
      const eng::Vector2 at{16.0f + (g.width + 8) * column, layouts::kFilterToggleTop - layouts::kFilterToggleRow * line};
      view.m_ToggleLists[c].emplace_back(&layouts::CaptionedFilterToggle(group.area, "Toggle" + std::to_string(i), at,
                                                                         g.width, captions[i].phrase, captions[i].text));
    }
    if (type == CardFilterType::CardPack) {
      view.m_cardPackAreaAnchor = &layouts::CardPackRow(group.area);
      view.m_cardPackToggleViewItem = &layouts::CardPackToggleTemplate(group.area);
    }
    if (type == CardFilterType::ManaCost) {
      // Under the costs: count each card at its printed cost (the deck editor offers it).
      eng::PrefabNode origin = Area(group.area, "ManaCostOriginToggle", eng::Anchor::StretchAll, {0, 0}, {0, 0});
      auto& item = origin.Add<CommonToggleViewItem>();
      // The eight costs fill the first line, so this one goes on the second. It sits under its own
      // node, which Setup can switch off without touching the costs.
      item.m_Toggle = &layouts::CaptionedFilterToggle(
          origin, "Toggle", {16, layouts::kFilterToggleTop - layouts::kFilterToggleRow}, 300, "DeckEdit_Filter_ManaCost");
      view.m_ManaCostOriginToggle = &item;
    }
  }
  const auto button = [&](const char* name, float x, void (DeckCardFilterView::*press)(), const char* phrase) {
    layouts::CaptionedButton(panel, name, {x, -530}, {200, 80}, view, press, phrase);
  };
  button("ResetButton", -225, &DeckCardFilterView::OnPressReset, "Common_Reset");
  button("DecideButton", 0, &DeckCardFilterView::OnPressDecide, "Common_Decide");
  button("CancelButton", 225, &DeckCardFilterView::OnPresssCancel, "Common_Cancel");
}

}  // namespace

namespace layouts {

// The mark ignores raycasts, so that a press lands on the image of the node that carries the
// toggle.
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

namespace {

// The caption is handed back along with the toggle because callers still need it: one writes a
// fixed text into it, the other binds it as the pack's name.
struct CaptionedToggleParts {
  eng::ui::Toggle& toggle;
  eng::ui::Text& caption;
};

// Area places a rect by its centre, so the top left corner is shifted by half the size: {16, -52}
// with width 300 becomes the centre {166, -77}.
CaptionedToggleParts CaptionedToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position, float width,
                                     const std::string& phrase) {
  constexpr float kHeight = 50, kBox = 34;
  // Its rect's top left at `position`.
  eng::PrefabNode node = detail_layouts::Area(parent, std::move(name), eng::Anchor::TopLeft,
                                              {position.x + width / 2, position.y - kHeight / 2}, {width, kHeight});
  node.Add<eng::ui::Image>().SetColor(kButtonColor);
  // Leaves 6 free on the left, so the box spans 6 to 40.
  eng::PrefabNode box = detail_layouts::Area(node, "BoxGround", eng::Anchor::MiddleLeft, {6 + kBox / 2, 0}, {kBox, kBox});
  auto& boxImage = box.Add<eng::ui::Image>();
  boxImage.SetColor(kWindowColor);
  boxImage.raycastTarget = false;
  eng::PrefabNode check = detail_layouts::Area(box, "CheckGround", eng::Anchor::StretchAll, {0, 0}, {-10, -10});
  auto& mark = check.Add<eng::ui::Image>();
  mark.SetColor(eng::Color(1, 0.8f, 0.25f, 1));
  mark.raycastTarget = false;
  // The label covers the rest of the toggle: at width 300 it is 252 wide and moved 22 to the
  // right, which spans 46 to 298 and clears the box.
  eng::ui::Text& caption = ReadableText(node, "Label", eng::Anchor::StretchAll, {(kBox + 10) / 2, 0},
                                        {-(kBox + 14), 0}, 18, eng::ui::TextAnchor::MiddleLeft, phrase);
  auto& toggle = node.Add<eng::ui::Toggle>();
  toggle.graphic = &mark;
  toggle.SetIsOnWithoutNotify(false);
  return {toggle, caption};
}

}  // namespace

eng::ui::Toggle& CaptionedFilterToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position, float width,
                                       const std::string& phrase, const std::string& text) {
  CaptionedToggleParts parts = CaptionedToggle(parent, std::move(name), position, width, phrase);
  // A phrase wins; a text passed along with one is ignored.
  if (phrase.empty()) parts.caption.SetText(text);
  return parts.toggle;
}

// The band is placed by its centre, measured down from the panel's top: top 228 and height 172
// give y = -314. It is 40 narrower than the panel, 20 on each side.
FilterGroupParts FilterGroup(eng::PrefabNode panel, std::string name, float top, float height,
                             const std::string& headingPhrase) {
  eng::PrefabNode area = panel.Child(std::move(name));
  area.Rect(eng::Anchor::StretchTop, {0, -top - height / 2}, {-40, height});
  area.Add<eng::ui::Image>().SetColor(kRowColor);
  ReadableText(area, "Heading", eng::Anchor::TopLeft, {171, -26}, {310, 40}, 24, eng::ui::TextAnchor::MiddleLeft,
               headingPhrase);
  FilterGroupParts parts{area, nullptr};
  parts.all = &CaptionedFilterToggle(area, "AllToggle", {510, -4}, 130, "DeckFilter_All");
  return parts;
}

// The row starts at x = 16, level with the toggles of the other groups, and is 620 wide: three
// pack toggles of 200 with two gaps of 10 fill it exactly.
eng::Transform& CardPackRow(eng::PrefabNode area) {
  eng::PrefabNode row =
      detail_layouts::Area(area, "CardPackAnchor", eng::Anchor::TopLeft, {16 + 310, kFilterToggleTop - 30}, {620, 60});
  auto& layout = row.Add<eng::ui::HorizontalLayoutGroup>();
  layout.spacing = 10;
  // The layout only positions the copies; they keep the size they have in the template.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  return row.transform();
}

// Setup on the view copies this object, so the item component has to sit on the same object as the
// toggle, where GetComponent looks for it. Its own position does not matter, as the row arranges
// the copies. The caption stays empty until the copy's Setup writes the pack's name.
DeckCardPackIconToggleViewItem& CardPackToggleTemplate(eng::PrefabNode area) {
  // A captioned toggle like the others, its caption the pack's name, the pack's icon at its right end.
  CaptionedToggleParts parts = CaptionedToggle(area, "CardPackToggle", {0, 0}, 200, {});
  eng::PrefabNode pack(parts.toggle.sceneObject());
  pack.Active(false);
  auto& item = pack.Add<DeckCardPackIconToggleViewItem>();
  eng::PrefabNode icon = detail_layouts::Area(pack, "PackIcon", eng::Anchor::MiddleRight, {-24, 0}, {40, 40});
  item.m_Icon.m_Image = &icon.Add<eng::ui::Image>();
  item.m_Icon.m_Image->raycastTarget = false;
  item.m_Toggle = &parts.toggle;
  item.m_Name = &parts.caption;
  return item;
}

}  // namespace layouts

// Uses the same path that the presenter loads from. Calling it again is harmless, and a prefab
// already registered under that path is kept.
void RegisterDeckCardFilterLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckCardFilterPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildCardFilter);
}

}  // namespace Vantor
