/*
 * Holds two parallel sets of types, one for icons and one for titles, each running from the
 * entry's model up to the presenter. Build turns master and player records into a list of cells,
 * the presenter takes that data in Setup and meets its view in OnLoaded, and the view reports
 * presses through its events. OnUpdateSelect then moves the presenter between waiting and sending.
 * Cells and models are held by shared_ptr, so the data, the list and the view's picked cell can
 * all refer to one entry, and a mark changed through one handle shows through the others.
 */
#pragma once
// The two pickers of the profile: the icon (Menu_Change_UserIcon) and the title (Menu_Change_TitleIcon).
// Each lists the entries the player may choose, previews the picked one and, when a different one is
// applied, sends one request ("player/update_icon", "player/update_title"); the close then answers a
// UIAnswer::ProfileSwitched {true} whether the request succeeded or not. A press on the current entry or
// the close button closes without a request and with the default answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "core/korvet/nsFlag.h"
#include "data/master/ProfileRecords.h"
#include "data/player/CollectionRecords.h"
#include "api/PlayerUpdateIcon.h"
#include "api/PlayerUpdateTitle.h"
#include "api/ReplyState.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng::ui {
class Button;
}

namespace Vantor {

// ---- icons

struct MenuChangeUserIconModel {
  int32_t id = 0;
  int32_t iconId = 0;
  std::string name;
  // Equipped and picked are separate marks. With icons 3, 7 and 9 owned and 7 equipped, Build
  // gives both marks to 7; a press on 9 then moves the pick there while 7 stays the equipped one.
  bool isEquip = false;
  bool isSelect = false;
};

struct MenuChangeUserIconScrollCellData {
  // A default cell gets a fresh model, so its pointer is never null at first; the other
  // constructor keeps what it is given, a null included.
  MenuChangeUserIconScrollCellData() : model(std::make_shared<MenuChangeUserIconModel>()) {}
  explicit MenuChangeUserIconScrollCellData(std::shared_ptr<MenuChangeUserIconModel> m) : model(std::move(m)) {}
  std::shared_ptr<MenuChangeUserIconModel> model;
};
using MenuChangeUserIconCell = std::shared_ptr<MenuChangeUserIconScrollCellData>;

struct MenuChangeUserIconData {
  int32_t id = 0;
  int32_t iconId = 0;
  std::string iconName;
  // Icons with an equal `sort` keep the order they had in the input: A, B and C with sorts 2, 1
  // and 1 come out as B, C, A.
  std::vector<MenuChangeUserIconCell> icons;

  // The owned icons by `sort` (stable), the equipped one marked and picked.
  static std::shared_ptr<MenuChangeUserIconData> Build(const std::vector<std::shared_ptr<MasterData::MIcon>>& mIcons,
                                                       const std::vector<std::shared_ptr<PlayerData::TIcon>>& tIcons,
                                                       int32_t equipIconId);
};

class MenuChangeUserIconScrollViewItem
    : public eng::ComponentT<MenuChangeUserIconScrollViewItem, ScrollItemBase<MenuChangeUserIconCell>> {
 public:
  void OnSetup(const MenuChangeUserIconCell& cell) override;

  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::ui::Text> m_UserIconName;
  eng::Ref<eng::ui::Button> m_selectUserIconButton;
  eng::Ref<eng::ui::Image> m_selectFrameImage;
  eng::Ref<eng::SceneObject> m_selectBadgeIcon;
  eng::Ref<eng::ui::Text> m_selectBadgeText;

 private:
  // Owned by this item alone: assigning another handle destroys the one before it, and the last
  // goes with the item.
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
};

// Adds nothing of its own; it binds the item type to the cell type, and the two must agree on
// MenuChangeUserIconCell.
class MenuChangeUserIconScrollView
    : public eng::ComponentT<MenuChangeUserIconScrollView,
                             ScrollViewBase<MenuChangeUserIconScrollViewItem, MenuChangeUserIconCell>> {};

class MenuChangeUserIconFullScreenView : public eng::ComponentT<MenuChangeUserIconFullScreenView, AnimatorView> {
 public:
  void Setup(const std::shared_ptr<MenuChangeUserIconData>& data);
  void SetupSelectIcon(int32_t iconId, const std::string& name);
  void OnPressApply();
  void OnPressClose() { m_OnPressClose.Invoke(); }
  // A cell press: the pressed cell becomes the picked one.
  void OnPressCell(const MenuChangeUserIconCell& cell);

  // Null until a cell has been assigned. It shares the cell with the list rather than copying it,
  // so its marks are those the list shows.
  MenuChangeUserIconCell selectCellData;
  eng::Ref<eng::Transform> m_IconAnchor;
  eng::Ref<eng::ui::Text> m_IconName;
  eng::Ref<MenuChangeUserIconScrollView> m_ScrollView;
  // Passes a bare number, whereas the title picker's event hands over the whole cell.
  eng::ui::Event<int32_t> m_OnPressMenuChangeUserIconButton;
  eng::ui::Event<> m_OnPressClose;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Icon;
  eng::Transient<bool> m_Listening;
};

// The id is fixed when the state is built and kept in the object, because ModifyParameter is given
// nothing but the record to fill in.
class ChangeUserIconState : public CallState<PlayerUpdateIcon> {
 public:
  ChangeUserIconState(IBehaviour* parent, int32_t iconId);
  void ModifyParameter(ConnectionBase& record) override;

  int32_t iconId = 0;
};

class MenuChangeUserIconPresenter : public UIPresenter<MenuChangeUserIconFullScreenView> {
 public:
  enum class Flag : int32_t { OnPressChangeUserIcon = 0 };
  // The select sub-state stores its state as a plain int, so these values are cast both ways and
  // Main has to stay 0 to be the starting state.
  enum class State : int32_t { Main = 0, ChangeUserIcon = 1 };
  // The layout from BuildIconPicker is registered under the path made from this name, so loading
  // the view has to go through the same constant.
  static constexpr const char* kViewAsset = "UIMenu_Change_UserIcon_FullScreen";

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<MenuChangeUserIconData> data);
  void OnLoaded(MenuChangeUserIconFullScreenView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> flag;
  std::shared_ptr<MenuChangeUserIconData> data;
  int32_t selectId = 0;
  NodeRef<ChangeUserIconState> changeUserIconState;
};

// ---- titles

struct MenuChangeTitleIconModel {
  int32_t id = 0;
  int32_t titleId = 0;
  std::string requirementsText;
  std::string titleName;
  bool isEquip = false;
  bool isSelect = false;
  // Set for a category 1 title the player does not own. An unowned title of another category is
  // not listed at all, so it never appears as locked.
  bool isLock = false;
};

struct MenuChangeTitleIconScrollCellData {
  MenuChangeTitleIconScrollCellData() : model(std::make_shared<MenuChangeTitleIconModel>()) {}
  explicit MenuChangeTitleIconScrollCellData(std::shared_ptr<MenuChangeTitleIconModel> m) : model(std::move(m)) {}
  std::shared_ptr<MenuChangeTitleIconModel> model;
};
using MenuChangeTitleIconCell = std::shared_ptr<MenuChangeTitleIconScrollCellData>;

struct MenuChangeTitleIconData {
  // The whole master record, where the icon data keeps just the id and name; null as long as none
  // has been assigned.
  std::shared_ptr<MasterData::MTitle> equipTitle;
  // For example, with A owned and B unowned in category 1, and C owned and D unowned in category
  // 2, the list holds A, B (locked) and C.
  std::vector<MenuChangeTitleIconCell> titles;

  // The owned titles and those of category 1 (unowned ones locked) by `sort` (stable).
  static std::shared_ptr<MenuChangeTitleIconData> Build(const std::vector<std::shared_ptr<MasterData::MTitle>>& mTitles,
                                                        const std::vector<std::shared_ptr<PlayerData::TTitle>>& tTitles,
                                                        int32_t equipTitleId);
};

class MenuChangeTitleIconScrollViewItem
    : public eng::ComponentT<MenuChangeTitleIconScrollViewItem, ScrollItemBase<MenuChangeTitleIconCell>> {
 public:
  void OnSetup(const MenuChangeTitleIconCell& cell) override;

  eng::Ref<eng::Transform> m_TitleAnchor;
  eng::Ref<eng::ui::Text> m_TitleIconText;
  eng::Ref<eng::ui::Button> m_selectTitleIconButton;
  eng::Ref<eng::ui::Image> m_selectFrameImage;
  eng::Ref<eng::SceneObject> m_selectBadgeIcon;
  eng::Ref<eng::ui::Text> m_selectBadgeText;
  // The layout creates this object inactive, as it does the frame and the badge, so a cell shows
  // no lock until the item turns it on.
  eng::Ref<eng::SceneObject> m_LockedObject;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
};

class MenuChangeTitleIconScrollView
    : public eng::ComponentT<MenuChangeTitleIconScrollView,
                             ScrollViewBase<MenuChangeTitleIconScrollViewItem, MenuChangeTitleIconCell>> {};

class MenuChangeTitleIconFullScreenView : public eng::ComponentT<MenuChangeTitleIconFullScreenView, AnimatorView> {
 public:
  void Setup(const std::shared_ptr<MenuChangeTitleIconData>& data);
  // Takes plain values instead of a cell, so a title can be previewed without a list entry behind
  // it; isLock is passed along because locked titles can be listed too.
  void SetupSelectTitle(int32_t titleId, const std::string& name, const std::string& requirements, bool isLock);
  void OnPressApply();
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressCell(const MenuChangeTitleIconCell& cell);

  MenuChangeTitleIconCell selectCellData;
  eng::Ref<eng::Transform> m_TitleAnchor;
  eng::Ref<eng::ui::Text> m_titleNameText;
  eng::Ref<eng::ui::Text> m_titleDescriptionText;
  eng::Ref<eng::SceneObject> m_titleLockObject;
  eng::Ref<MenuChangeTitleIconScrollView> m_ScrollView;
  // Carries the cell, so the receiver can read isLock and isEquip as well as the id before it
  // decides on a request.
  eng::ui::Event<MenuChangeTitleIconCell> m_OnPressMenuChangeTitleIconButton;
  eng::ui::Event<> m_OnPressClose;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
  eng::Transient<bool> m_Listening;
};

// Title counterpart of ChangeUserIconState, with the id likewise stored until the record is filled
// in.
class ChangeTitleIconState : public CallState<PlayerUpdateTitle> {
 public:
  ChangeTitleIconState(IBehaviour* parent, int32_t titleId);
  void ModifyParameter(ConnectionBase& record) override;

  int32_t titleId = 0;
};

class MenuChangeTitleIconPresenter : public UIPresenter<MenuChangeTitleIconFullScreenView> {
 public:
  enum class Flag : int32_t { OnPressTitleIcon = 0 };
  enum class State : int32_t { Main = 0, ChangeTitleIcon = 1 };
  static constexpr const char* kViewAsset = "UIMenu_Change_TitleIcon_FullScreen";

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<MenuChangeTitleIconData> data);
  void OnLoaded(MenuChangeTitleIconFullScreenView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> flag;
  std::shared_ptr<MenuChangeTitleIconData> data;
  int32_t selectId = 0;
  NodeRef<ChangeTitleIconState> changeTitleIconState;
};

}  // namespace Vantor
