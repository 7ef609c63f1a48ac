/*
 * Handles the bar above a card list and builds its part of the prefab. Finished search edits go
 * out through one event with the text, other presses through a second event with their kind; the
 * bar filters nothing itself. The owner listens to both and calls Setup again after a rebuild,
 * which refreshes the reset button and the filter mark. The first Setup must ask for the input
 * field refresh, since that connects the search text.
 */
#include "features/deck/card/DeckEditCardListFilterViewItem.h"

#include "assets/T.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"

namespace Vantor {

void DeckEditCardListFilterViewItem::Setup(MainFilterType, bool isRefreshInputFieldView, bool isFilterEanble) {
  Korvet::nsInputFieldView* field = m_sarchCardInputFieldView.get();
  // Later calls pass false, so the typed text and the edit action stay as they are.
  if (isRefreshInputFieldView && field) {
    field->Setup(UI::T::_("Common_InputField_KeyWord"), 0, eng::ui::InputField::ContentType::Standard);
    eng::Ref<DeckEditCardListFilterViewItem> self(this);
    field->SetEndEditAction([self](eng::ui::InputField& input) {
      if (self) self->onPressSarchCard.Invoke(input.text());
    });
  }
  // Reset is offered only while the field holds text; without a field it stays hidden.
  if (m_ResetButton) m_ResetButton->sceneObject().SetActive(field && !field->GetInputFieldText().empty());
  if (m_FilterEnableObject) m_FilterEnableObject->SetActive(isFilterEanble);
}

// A missing toggle counts as owned only.
bool DeckEditCardListFilterViewItem::IsDispHaveCard() const { return !m_haveCardToggle || m_haveCardToggle->isOn(); }

// Both toggles of the group call this. A switch also reports the toggle that goes off, and that
// call is dropped, so the owner gets one event. The choice is read from the all-cards toggle, not
// from the caller.
void DeckEditCardListFilterViewItem::OnPressHasCardDisplayFilter(bool isOn) {
  if (!isOn) return;
  onPressDeckEditCardListMenu.Invoke(m_allCardToggle && m_allCardToggle->isOn()
                                         ? DeckEditCardListMenuEvent::AllCardDisplayFilter
                                         : DeckEditCardListMenuEvent::HasCardDisplayFilter);
}

// Stands outside the group, so switching off is reported as well, with its own event.
void DeckEditCardListFilterViewItem::OnPressManaCostDisplayFilter(bool isOn) {
  onPressDeckEditCardListMenu.Invoke(isOn ? DeckEditCardListMenuEvent::OriginalCostDisplayFilter
                                          : DeckEditCardListMenuEvent::OrgCostDisplayFilter);
}

void DeckEditCardListFilterViewItem::OnPressResetSarch() {
  // The field is reset before the event goes out; without a field the event is still sent.
  if (Korvet::nsInputFieldView* field = m_sarchCardInputFieldView.get()) field->ResetEndEdit();
  onPressDeckEditCardListMenu.Invoke(DeckEditCardListMenuEvent::ResetSarch);
}

namespace layouts {

DeckEditCardListFilterViewItem& DeckEditCardListFilterBar(eng::PrefabNode root) {
  using namespace detail_layouts;
  using Bar = DeckEditCardListFilterViewItem;
  // Added first, because the toggles and buttons below bind to its methods.
  auto& bar = root.Add<Bar>();
  auto& group = root.Add<eng::ui::ToggleGroup>();
  auto toggle = [&](const char* name, eng::Vector2 position, bool on, const char* phrase) -> eng::ui::Toggle& {
    eng::PrefabNode node = Area(root, name, eng::Anchor::MiddleLeft, position, {100, 60});
    node.Add<eng::ui::Image>().SetColor(kButtonColor);
    ReadableText(node, "Label", eng::Anchor::StretchAll, {0, 0}, {-8, 0}, 18, eng::ui::TextAnchor::MiddleCenter, phrase);
    auto& t = node.Add<eng::ui::Toggle>();
    // The start value is set silently and before the listener is added, so building the bar
    // reports no press.
    t.SetIsOnWithoutNotify(on);
    t.SetGroup(&group);
    t.onValueChanged.AddPersistentListener(bar, &Bar::OnPressHasCardDisplayFilter);
    return t;
  };
  // Side by side from the left, the filter button at the right end: every part keeps a point of its own to be
  // tapped on a bar as narrow as the card list's (680).
  bar.m_haveCardToggle = &toggle("HaveCardToggle", {60, 0}, true, "DeckEdit_Filter_HaveCard");
  bar.m_allCardToggle = &toggle("AllCardToggle", {165, 0}, false, "DeckEdit_Filter_AllCard");

  eng::PrefabNode cost = Area(root, "ManaCostToggle", eng::Anchor::MiddleLeft, {270, 0}, {100, 60});
  auto& costItem = cost.Add<CommonToggleViewItem>();
  cost.Add<eng::ui::Image>().SetColor(kButtonColor);
  ReadableText(cost, "Label", eng::Anchor::StretchAll, {0, 0}, {-8, 0}, 18, eng::ui::TextAnchor::MiddleCenter,
             "DeckEdit_Filter_ManaCost");
  auto& costToggle = cost.Add<eng::ui::Toggle>();
  costToggle.SetIsOnWithoutNotify(false);
  costToggle.onValueChanged.AddPersistentListener(bar, &Bar::OnPressManaCostDisplayFilter);
  costItem.m_Toggle = &costToggle;
  bar.m_manaCostToggle = &costItem;

  eng::PrefabNode search = Area(root, "SarchCardInputField", eng::Anchor::MiddleLeft, {415, 0}, {160, 60});
  search.Add<eng::ui::Image>().SetColor(eng::Color(0.95f, 0.95f, 0.97f, 1));
  auto& input = search.Add<eng::ui::InputField>();
  // Dark on the light field, the hint greyed.
  input.textComponent = &ReadableText(search, "Text", eng::Anchor::StretchAll, {0, 0}, {-20, 0}, 18,
                                    eng::ui::TextAnchor::MiddleLeft);
  input.textComponent->SetColor(eng::Color(0.05f, 0.05f, 0.08f, 1));
  input.placeholder = &ReadableText(search, "Placeholder", eng::Anchor::StretchAll, {0, 0}, {-20, 0}, 16,
                                  eng::ui::TextAnchor::MiddleLeft);
  input.placeholder->SetColor(eng::Color(0.3f, 0.3f, 0.35f, 1));
  bar.m_sarchCardInputFieldView = &search.Add<Korvet::nsInputFieldView>();
  bar.m_ResetButton = &StyleLabelledButton(
      Button(root, "ResetButton", eng::Anchor::MiddleLeft, {545, 0}, {80, 60}, bar, &Bar::OnPressResetSarch), "Common_Reset");
  if (eng::ui::Text* reset = bar.m_ResetButton->m_Label.get()) reset->SetFontSize(18);
  // Positions are centres. On a bar 680 wide this button covers 595 to 675, while the reset button
  // at 545 ends at 585, so 10 units stay free. A wider part to the left would use up that gap.
  StyleLabelledButton(Button(root, "FilterButton", eng::Anchor::MiddleRight, {-45, 0}, {80, 60}, bar, &Bar::OnPressFilterMenu),
                      "DeckEdit_Filter_Button");
  eng::PrefabNode mark = Area(root, "FilterEnableObject", eng::Anchor::MiddleRight, {-20, 20}, {20, 20});
  mark.Add<eng::ui::Image>().SetColor(eng::Color(1, 0.8f, 0.2f, 1));
  // Hidden until Setup is told that a filter is set.
  mark.Active(false);
  bar.m_FilterEnableObject = &mark.object();
  return bar;
}

}  // namespace layouts

}  // namespace Vantor
