/*
 * Lets the player pick a language and applies it only after the decide button. The view can offer
 * languages in a scroll list built from OfferedLanguages, in rows placed in the layout, or in
 * both, and keeps one marked entry for each kind. A press travels through m_OnPressLanguage to the
 * presenter, which just remembers it in selectLanguageType. The decide press sets a flag that
 * OnUpdateSelect picks up, changing the language if it differs and then closing; the close button
 * leaves without applying the choice.
 */
#include "features/home/menu/MenuLanguagePresenter.h"

#include "assets/LocalizeManager.h"
#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

using Korvet::nsLanguageType;

void MenuLanguageScrollViewItem::OnSetup(const MenuLanguageCell& cell) {
  if (!cell) return;
  // A placed row already has its own language and copies it into the cell, while a list row takes
  // its language from the cell. After either branch the two agree.
  if (cell->useInspector)
    cell->languageType = m_LanguageType;
  else
    m_LanguageType = cell->languageType;
  if (m_LanguageName) m_LanguageName->SetText(LanguageTypeExtension::GetLanguageName(m_LanguageType));
  if (m_SelectObject) m_SelectObject->SetActive(cell->selected);
}

const std::vector<nsLanguageType>& MenuLanguageView::OfferedLanguages() {
  static const std::vector<nsLanguageType> languages = {nsLanguageType::JAPANESE, nsLanguageType::ENGLISH};
  return languages;
}

void MenuLanguageView::Setup(nsLanguageType current) {
  *m_MarkedCell = nullptr;
  *m_MarkedItem = nullptr;
  // Setup can run again with another language, but the rows must be listened to only once; a
  // second listener would report each press twice.
  const bool subscribe = !*m_Listening;
  *m_Listening = true;
  eng::Ref<MenuLanguageView> self(this);
  if (MenuLanguageScrollView* list = m_ScrollView.get()) {
    std::vector<MenuLanguageCell> cells;
    for (nsLanguageType language : OfferedLanguages()) {
      auto cell = std::make_shared<MenuLanguageScrollCellData>();
      cell->languageType = language;
      // A current language that is not offered, such as NONE, leaves every list row unmarked.
      cell->selected = language == current;
      if (cell->selected) *m_MarkedCell = cell;
      cells.push_back(cell);
    }
    list->Setup(this, cells);
    if (subscribe)
      list->onPressItem().AddListener([self](const MenuLanguageCell& cell) {
        if (self) self->OnPressListRow(cell);
      });
  }
  for (const auto& placed : m_Items) {
    MenuLanguageScrollViewItem* row = placed.get();
    if (!row) continue;
    auto cell = std::make_shared<MenuLanguageScrollCellData>();
    cell->useInspector = true;
    cell->selected = row->m_LanguageType == current;
    if (cell->selected) *m_MarkedItem = row;
    row->Setup(this, cell);
    if (subscribe) {
      eng::Ref<MenuLanguageScrollViewItem> item(row);
      row->onPressItem().AddListener([self, item](ScrollItemBase<MenuLanguageCell>*) {
        if (self && item) self->OnPressPlacedRow(*item);
      });
    }
  }
}

// The press is reported before the mark is checked, so pressing the marked row again still reaches
// the listeners. With JAPANESE marked, pressing ENGLISH clears the old cell's flag, sets the new
// one and then notifies the list once for both.
void MenuLanguageView::OnPressListRow(const MenuLanguageCell& cell) {
  if (!cell) return;
  m_OnPressLanguage.Invoke(cell->languageType);
  if (cell == *m_MarkedCell) return;
  if (*m_MarkedCell) (*m_MarkedCell)->selected = false;
  cell->selected = true;
  *m_MarkedCell = cell;
  if (MenuLanguageScrollView* list = m_ScrollView.get())
    if (PoolScrollContent* content = list->scrollContent()) content->OnChangedAll();
}

// Placed rows have no list to refresh them, so the old and the new row are each set up again from
// their own cell after its flag changes.
void MenuLanguageView::OnPressPlacedRow(MenuLanguageScrollViewItem& row) {
  m_OnPressLanguage.Invoke(row.m_LanguageType);
  MenuLanguageScrollViewItem* marked = m_MarkedItem->get();
  if (marked == &row) return;
  if (marked && marked->data()) {
    marked->data()->selected = false;
    marked->Setup(this, marked->data());
  }
  if (row.data()) {
    row.data()->selected = true;
    row.Setup(this, row.data());
  }
  *m_MarkedItem = &row;
}

nsLanguageType MenuLanguagePresenter::CurrentLanguage() const {
  VM* owner = vm();
  LocalizeManager* localize = owner ? owner->localizeManager.get() : nullptr;
  return localize ? localize->currentLanguage : nsLanguageType::NONE;
}

void MenuLanguagePresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuLanguagePresenter::OnLoaded(MenuLanguageView& v) {
  // Starting from the current language means that deciding without a choice changes nothing and
  // just closes.
  selectLanguageType = CurrentLanguage();
  v.Setup(selectLanguageType);
  NodeRef<MenuLanguagePresenter> self(this);
  v.m_OnPressLanguage.AddListener([self](nsLanguageType language) {
    if (MenuLanguagePresenter* p = self.get()) p->selectLanguageType = language;
  });
  v.m_OnPressDecide.AddListener(eng::WeakRelay(self, &MenuLanguagePresenter::m_Flag, Flag::OnPressDecide));
  v.m_OnPressClose.AddListener([self] {
    if (MenuLanguagePresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

void MenuLanguagePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (m_Flag.OneTimeFlag(Flag::OnPressDecide)) state.SetState(static_cast<int>(State::ChangeLanguage), true);
      break;
    case State::ChangeLanguage:
      // The work is done only on entering the state, so later updates during the closing do not
      // change the language again.
      if (!state.IsOnEnter()) break;
      if (selectLanguageType != CurrentLanguage()) {
        VM* owner = vm();
        if (LocalizeManager* localize = owner ? owner->localizeManager.get() : nullptr)
          localize->ChangeLanguage(selectLanguageType, false);
      }
      if (!IsClosing()) Close(nullptr, false);
      break;
  }
}

}  // namespace Vantor
