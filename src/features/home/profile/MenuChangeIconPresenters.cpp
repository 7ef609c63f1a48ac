/*
 * Runs the two profile pickers, one for the user icon and one for the title, on the same pattern.
 * Build merges master rows with what the player owns into cell models; the view marks the pressed
 * cell and previews it, and applying hands the choice to the presenter. The presenter stores the
 * id and raises a flag, which its update loop turns into a single request, and the screen closes
 * once that has ended. The selection lives in the cell models shared by the view and its list, so
 * a change shows only after the list has been told to redraw.
 */
#include "features/home/profile/MenuChangeIconPresenters.h"

#include <algorithm>
#include <set>
#include <utility>

#include "api/PlayerUpdateIcon.h"
#include "api/PlayerUpdateTitle.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "platform/engine/ui/Controls.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/CommonTitleViewItem.h"
#include "ui/widgets/PoolScrollContent.h"

namespace Vantor {

namespace {

// The asset under its anchor, the anchor hidden for asset 0; `onLoad` runs once the instance is there.
void PickerShowPrefab(IBehaviour* owner, IManagedResourceUser& user, eng::Transform* anchor,
                      std::unique_ptr<ManagedPrefab<eng::SceneObject>>& slot, int32_t assetId, const std::string& path,
                      std::function<void(eng::SceneObject&)> onLoad = nullptr) {
  if (!anchor) return;
  // Asset 0 stands for nothing to show: the anchor is hidden and no load is started. Any other id
  // shows the anchor again, which matters when it was hidden by an earlier call.
  anchor->sceneObject().SetActive(assetId != 0);
  if (assetId == 0) return;
  ManagedPrefab<eng::SceneObject>& prefab = PrefabOnAnchor(slot, owner, anchor);
  // The callback holds a reference to the prefab and not a copy, so the prefab has to stay in its
  // slot until the load has reported back.
  prefab.LoadAsync(user, path, [&prefab, onLoad = std::move(onLoad)] {
    if (onLoad)
      if (eng::SceneObject* made = prefab.instance()) onLoad(*made);
  });
}

void PickerText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The two marks are independent: the frame follows the player's selection and moves with each
// press, while the badge and its text stay on the equipped entry.
void PickerMarks(const eng::Ref<eng::ui::Image>& frame, const eng::Ref<eng::SceneObject>& badge,
                 const eng::Ref<eng::ui::Text>& badgeText, bool isSelect, bool isEquip) {
  if (frame) frame->sceneObject().SetActive(isSelect);
  if (badge) badge->SetActive(isEquip);
  if (badgeText) badgeText->sceneObject().SetActive(isEquip);
}

// A loaded title plate greys itself out while its title is locked.
void PickerGreyTitle(eng::SceneObject& plate, bool locked, IManagedResourceUser& user) {
  if (auto* title = plate.GetComponentInChildren<CommonTitleViewItem>()) title->Setup(locked, 0, user);
}

// Filters and orders rows for a picker. The rows come in by value, so the caller's list is left as
// it was.
template <class Row, class Key>
std::vector<std::shared_ptr<Row>> PickerSorted(std::vector<std::shared_ptr<Row>> rows, Key keep) {
  // Null rows go first, before `keep` reads them; the sort below relies on there being none.
  rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const auto& r) { return !r || !keep(*r); }), rows.end());
  // Stable, so rows with an equal sort value keep their table order: A(2), B(1), C(2) comes out as
  // B, A, C.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  return rows;
}

}  // namespace

// ---- icons

std::shared_ptr<MenuChangeUserIconData> MenuChangeUserIconData::Build(
    const std::vector<std::shared_ptr<MasterData::MIcon>>& mIcons,
    const std::vector<std::shared_ptr<PlayerData::TIcon>>& tIcons, int32_t equipIconId) {
  // A set, so an icon listed twice for the player counts once and each master row is looked up
  // quickly.
  std::set<int32_t> owned;
  for (const auto& t : tIcons)
    if (t) owned.insert(t->m_icon_id);
  auto data = std::make_shared<MenuChangeUserIconData>();
  data->id = equipIconId;
  bool equipFound = false;
  // Only owned icons are listed, so this picker needs no locked state.
  for (const auto& icon : PickerSorted(mIcons, [&](const MasterData::MIcon& r) { return owned.count(r.id) > 0; })) {
    auto model = std::make_shared<MenuChangeUserIconModel>();
    model->id = icon->id;
    // Two different numbers: `id` is the row's key, compared with the equipped one and sent in the
    // request, while `iconId` chooses the prefab.
    model->iconId = icon->icon_id;
    model->name = icon->name.value_or("");
    model->isEquip = model->isSelect = icon->id == equipIconId;
    // The first match fills the preview. If the equipped icon is not among the listed ones, no
    // cell is marked and the preview fields keep their defaults.
    if (model->isEquip && !equipFound) {
      equipFound = true;
      data->iconId = icon->icon_id;
      data->iconName = model->name;
    }
    data->icons.push_back(std::make_shared<MenuChangeUserIconScrollCellData>(model));
  }
  return data;
}

void MenuChangeUserIconScrollViewItem::OnSetup(const MenuChangeUserIconCell& cell) {
  if (!cell || !cell->model) return;
  const MenuChangeUserIconModel& m = *cell->model;
  // The model's asset id may be 0, in which case the cell shows its name and marks without a
  // picture.
  PickerShowPrefab(this, *this, m_AvatarAnchor.get(), *m_Avatar, m.iconId, PathUtility::GetUserIconPrefabPath(m.iconId));
  PickerText(m_UserIconName, m.name);
  PickerMarks(m_selectFrameImage, m_selectBadgeIcon, m_selectBadgeText, m.isSelect, m.isEquip);
}

void MenuChangeUserIconFullScreenView::Setup(const std::shared_ptr<MenuChangeUserIconData>& data) {
  if (!data) return;
  SetupSelectIcon(data->iconId, data->iconName);
  MenuChangeUserIconScrollView* list = m_ScrollView.get();
  if (!list) return;
  // Forgets the cell of an earlier Setup, which belongs to other data; it stays null when nothing
  // in the new list is selected.
  selectCellData = nullptr;
  for (const auto& cell : data->icons)
    if (cell && cell->model && cell->model->isSelect) {
      // The very cell object the list shows, not a copy, so that OnPressCell can later take the
      // mark off it.
      selectCellData = cell;
      break;
    }
  list->Setup(this, data->icons);
  // Setup may run again with new data. The list's press listener is added just once, or a single
  // press would be handled several times.
  if (!*m_Listening) {
    *m_Listening = true;
    eng::Ref<MenuChangeUserIconFullScreenView> self(this);
    list->onPressItem().AddListener([self](const MenuChangeUserIconCell& cell) {
      if (self) self->OnPressCell(cell);
    });
  }
}

void MenuChangeUserIconFullScreenView::SetupSelectIcon(int32_t iconId, const std::string& name) {
  PickerShowPrefab(this, *this, m_IconAnchor.get(), *m_Icon, iconId, PathUtility::GetUserIconPrefabPath(iconId));
  PickerText(m_IconName, name);
}

void MenuChangeUserIconFullScreenView::OnPressCell(const MenuChangeUserIconCell& cell) {
  if (!cell || !cell->model) return;
  // The old mark is cleared before the new one is set. When the pressed cell is already the
  // selected one, this order leaves it selected; the reverse would unmark it.
  if (selectCellData && selectCellData->model) selectCellData->model->isSelect = false;
  selectCellData = cell;
  cell->model->isSelect = true;
  // Changing the flags alone leaves the drawn cells as they are, so the list is told that its
  // contents changed.
  if (MenuChangeUserIconScrollView* list = m_ScrollView.get())
    if (PoolScrollContent* content = list->scrollContent()) content->OnChangedAll();
  SetupSelectIcon(cell->model->iconId, cell->model->name);
}

void MenuChangeUserIconFullScreenView::OnPressApply() {
  // Nothing is sent while no cell is selected. The value passed on is the row id, not the asset
  // id.
  if (selectCellData && selectCellData->model) m_OnPressMenuChangeUserIconButton.Invoke(selectCellData->model->id);
}

ChangeUserIconState::ChangeUserIconState(IBehaviour* parent, int32_t iconId)
    : CallState(parent, {"Common_ChangeIconFailed"}), iconId(iconId) {}

void ChangeUserIconState::ModifyParameter(ConnectionBase& record) {
  // The request has to be in the record before the base step is handed that record.
  record.Request = std::make_shared<PlayerUpdateIcon::RequestData>(iconId);
  FetchDataState::ModifyParameter(record);
}

void MenuChangeUserIconPresenter::Setup(std::shared_ptr<MenuChangeUserIconData> d) {
  // Stored before the load starts, because OnLoaded draws the view from it.
  data = std::move(d);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuChangeUserIconPresenter::OnLoaded(MenuChangeUserIconFullScreenView& v) {
  v.Setup(data);
  NodeRef<MenuChangeUserIconPresenter> self(this);
  v.m_OnPressMenuChangeUserIconButton.AddListener([self](int32_t id) {
    MenuChangeUserIconPresenter* p = self.get();
    if (!p || p->IsClosing()) return;
    // Applying the icon already equipped changes nothing, so the screen closes without a request
    // and with a null answer, the same as the close button.
    if (p->data && id == p->data->id) return p->Close(nullptr, false);
    // The id is written before the flag is raised: the update loop reacts to the flag and builds
    // its request from selectId.
    p->selectId = id;
    p->flag.AddFlag(Flag::OnPressChangeUserIcon);
  });
  v.m_OnPressClose.AddListener([self] {
    if (MenuChangeUserIconPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

namespace {

// The picker's one request: sent on entering, and the screen closes switched once it has ended either way.
template <class Presenter, class Request>
void PickerSend(Presenter& picker, SubState& state, NodeRef<Request>& running) {
  // The request is made on the first pass only; later passes find it through `running` and poll
  // it.
  if (state.IsOnEnter()) running = MakeNode<Request>(picker, picker.selectId);
  Request* request = running.get();
  // Stays in this state while the request is under way. A request that is no longer there does not
  // count as running, so the screen still closes instead of waiting for it.
  if (request && !request->IsSucceed() && !request->IsFailed()) return;
  // Ended explicitly before the reference is dropped, since Reset is applied to the reference and
  // not to the node.
  if (request) request->Kill();
  running.Reset();
  auto answer = std::make_shared<UIAnswer::ProfileSwitched>();
  answer->isSwitched = true;
  // The player may have closed the screen while the request ran, and it must not be closed a
  // second time.
  if (!picker.IsClosing()) picker.Close(answer, false);
  state.Term();
}

}  // namespace

void MenuChangeUserIconPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      // The press arrives as a flag, so the request starts from the update loop and not from
      // inside the button's callback.
      if (flag.OneTimeFlag(Flag::OnPressChangeUserIcon)) state.SetState(static_cast<int>(State::ChangeUserIcon), true);
      return;
    case State::ChangeUserIcon:
      PickerSend(*this, state, changeUserIconState);
      return;
  }
}

// ---- titles

std::shared_ptr<MenuChangeTitleIconData> MenuChangeTitleIconData::Build(
    const std::vector<std::shared_ptr<MasterData::MTitle>>& mTitles,
    const std::vector<std::shared_ptr<PlayerData::TTitle>>& tTitles, int32_t equipTitleId) {
  std::set<int32_t> owned;
  for (const auto& t : tTitles)
    if (t) owned.insert(t->m_title_id);
  auto data = std::make_shared<MenuChangeTitleIconData>();
  // Titles of category 1 are listed even when not owned, the others only when owned. An unowned
  // title of category 1 therefore appears locked, while an unowned one of category 2 does not
  // appear at all.
  auto listed = [&](const MasterData::MTitle& r) { return r.category == 1 || owned.count(r.id) > 0; };
  for (const auto& title : PickerSorted(mTitles, listed)) {
    auto model = std::make_shared<MenuChangeTitleIconModel>();
    model->id = title->id;
    // As with the icons, `id` is the row's key and `titleId` the asset that chooses the prefab.
    model->titleId = title->asset_id;
    model->requirementsText = title->requirements_text.value_or("");
    model->titleName = title->name.value_or("");
    model->isEquip = model->isSelect = title->id == equipTitleId;
    model->isLock = owned.count(title->id) == 0;
    // Keeps the first matching row for the preview. It stays null when the equipped title is not
    // listed, and the view then shows an empty preview.
    if (model->isEquip && !data->equipTitle) data->equipTitle = title;
    data->titles.push_back(std::make_shared<MenuChangeTitleIconScrollCellData>(model));
  }
  return data;
}

void MenuChangeTitleIconScrollViewItem::OnSetup(const MenuChangeTitleIconCell& cell) {
  if (!cell || !cell->model) return;
  const MenuChangeTitleIconModel& m = *cell->model;
  // Copied out because the load callback may run later, when the cell and its model could already
  // have changed.
  const bool locked = m.isLock;
  PickerShowPrefab(this, *this, m_TitleAnchor.get(), *m_Title, m.titleId, PathUtility::GetTitlePrefabPath(m.titleId),
                   [this, locked](eng::SceneObject& plate) { PickerGreyTitle(plate, locked, *this); });
  PickerText(m_TitleIconText, m.requirementsText);
  if (m_LockedObject) m_LockedObject->SetActive(m.isLock);
  PickerMarks(m_selectFrameImage, m_selectBadgeIcon, m_selectBadgeText, m.isSelect, m.isEquip);
  // The text is set for every cell, but PickerMarks has shown its object only on the equipped one.
  PickerText(m_selectBadgeText, UI::T::_("Common_SettingUp"));
}

void MenuChangeTitleIconFullScreenView::Setup(const std::shared_ptr<MenuChangeTitleIconData>& data) {
  if (!data) return;
  // The preview starts from the equipped title's own row, drawn as unlocked. Without one, asset 0
  // hides the plate and the texts are emptied.
  if (const auto& equip = data->equipTitle)
    SetupSelectTitle(equip->asset_id, equip->name.value_or(""), equip->requirements_text.value_or(""), false);
  else
    SetupSelectTitle(0, "", "", false);
  MenuChangeTitleIconScrollView* list = m_ScrollView.get();
  if (!list) return;
  selectCellData = nullptr;
  for (const auto& cell : data->titles)
    if (cell && cell->model && cell->model->isSelect) {
      selectCellData = cell;
      break;
    }
  list->Setup(this, data->titles);
  if (!*m_Listening) {
    *m_Listening = true;
    eng::Ref<MenuChangeTitleIconFullScreenView> self(this);
    list->onPressItem().AddListener([self](const MenuChangeTitleIconCell& cell) {
      if (self) self->OnPressCell(cell);
    });
  }
}

void MenuChangeTitleIconFullScreenView::SetupSelectTitle(int32_t titleId, const std::string& name,
                                                         const std::string& requirements, bool isLock) {
  // The plate can be greyed only once its instance exists, so the lock state travels with the load
  // callback, while the lock object below is switched at once.
  PickerShowPrefab(this, *this, m_TitleAnchor.get(), *m_Title, titleId, PathUtility::GetTitlePrefabPath(titleId),
                   [this, isLock](eng::SceneObject& plate) { PickerGreyTitle(plate, isLock, *this); });
  PickerText(m_titleNameText, name);
  PickerText(m_titleDescriptionText, requirements);
  if (m_titleLockObject) m_titleLockObject->SetActive(isLock);
}

void MenuChangeTitleIconFullScreenView::OnPressCell(const MenuChangeTitleIconCell& cell) {
  if (!cell || !cell->model) return;
  // Same order as in the icon picker: clear, then set, so that pressing the selected cell again
  // keeps it selected.
  if (selectCellData && selectCellData->model) selectCellData->model->isSelect = false;
  selectCellData = cell;
  cell->model->isSelect = true;
  if (MenuChangeTitleIconScrollView* list = m_ScrollView.get())
    if (PoolScrollContent* content = list->scrollContent()) content->OnChangedAll();
  const MenuChangeTitleIconModel& m = *cell->model;
  SetupSelectTitle(m.titleId, m.titleName, m.requirementsText, m.isLock);
}

void MenuChangeTitleIconFullScreenView::OnPressApply() {
  // Hands over the whole cell and not just an id, because the presenter also needs to know whether
  // the title is locked.
  if (selectCellData) m_OnPressMenuChangeTitleIconButton.Invoke(selectCellData);
}

ChangeTitleIconState::ChangeTitleIconState(IBehaviour* parent, int32_t titleId)
    : CallState(parent, {"Common_ChangeIconFailed"}), titleId(titleId) {}

void ChangeTitleIconState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerUpdateTitle::RequestData>(titleId);
  FetchDataState::ModifyParameter(record);
}

void MenuChangeTitleIconPresenter::Setup(std::shared_ptr<MenuChangeTitleIconData> d) {
  // Kept before loading, as OnLoaded reads it, and later compared with the pressed title.
  data = std::move(d);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuChangeTitleIconPresenter::OnLoaded(MenuChangeTitleIconFullScreenView& v) {
  v.Setup(data);
  NodeRef<MenuChangeTitleIconPresenter> self(this);
  v.m_OnPressMenuChangeTitleIconButton.AddListener([self](MenuChangeTitleIconCell cell) {
    MenuChangeTitleIconPresenter* p = self.get();
    if (!p || p->IsClosing() || !cell || !cell->model) return;
    // Tested before the lock, so applying the equipped title closes the screen with no request and
    // no toast, whatever its lock state.
    if (p->data && p->data->equipTitle && cell->model->id == p->data->equipTitle->id) return p->Close(nullptr, false);
    // A locked title can be previewed but not applied: the player gets a toast, the screen stays
    // open and no flag is raised.
    if (cell->model->isLock) {
      p->StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("TitleIcon_Change_ErrorTitle"),
                                        UI::T::_("TitleIcon_Change_ErrorLocked"))
                           ->SubState(*p));
      return;
    }
    p->selectId = cell->model->id;
    p->flag.AddFlag(Flag::OnPressTitleIcon);
  });
  v.m_OnPressClose.AddListener([self] {
    if (MenuChangeTitleIconPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

void MenuChangeTitleIconPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      if (flag.OneTimeFlag(Flag::OnPressTitleIcon)) state.SetState(static_cast<int>(State::ChangeTitleIcon), true);
      return;
    case State::ChangeTitleIcon:
      // The request is built from the selectId stored at the press, so a later change of the
      // selected cell does not alter it.
      PickerSend(*this, state, changeTitleIconState);
      return;
  }
}

}  // namespace Vantor
