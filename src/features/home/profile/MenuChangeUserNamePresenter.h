#pragma once
// The rename pop-up of the profile (Menu_Change_UserName): states the cost and the length limit, masks
// listed words while the player types, asks for confirmation and sends "player/update_name". The server's
// two refusals (a banned word, too few crystals) arrive in a successful reply; too few crystals opens the
// crystal shop. The close always answers the default.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/PlayerUpdateName.h"
#include "core/korvet/nsFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "features/home/MenuChangeUserNameViewModel.h"
#include "data/connection/FetchDataState.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class CrystalShopState;

class MenuChangeUserNameView : public eng::ComponentT<MenuChangeUserNameView, ViewBase> {
 public:
  void Setup(const MenuChangeUserNameViewModel& viewModel);
  // Bound to the field's end of editing: masked, cut to max_length, written back; taken only when clean.
  void OnEndEditName(std::string text);
  void OnPressDecide() { m_OnPressDecide.Invoke(inputName.value_or(std::string())); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  MenuChangeUserNameViewModel model;
  // The last name accepted; none until one without a listed word has been typed.
  std::optional<std::string> inputName;
  eng::Ref<eng::ui::Text> m_SubText;
  eng::Ref<Korvet::nsInputFieldView> m_nameChangeInputFieldView;
  eng::ui::Event<std::string> m_OnPressDecide;
  eng::ui::Event<> m_OnPressCancel;
};

class ChangeUserNameState : public FetchDataState {
 public:
  ChangeUserNameState(IBehaviour* parent, std::string name);

  // The request carries the name; transport errors are left to the sequence's default handling.
  void ModifyParameter(ConnectionBase& record) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;

  std::string editUserName;
  std::shared_ptr<PlayerUpdateName::Result> result;

 private:
  NodeRef<CrystalShopState> m_CrystalShop;
  bool m_ShopEnded = false;
};

class MenuChangeUserNamePresenter : public UIPresenter<MenuChangeUserNameView> {
 public:
  enum class Flag : int32_t { OnPressChangeUserName = 0 };
  enum class State : int32_t { Main = 0, ChangeUserName = 1 };
  static constexpr const char* kViewAsset = "UIMenu_Change_UserName_ScreenModal";

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(MenuChangeUserNameView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::string editUserName;
  Korvet::nsFlag<Flag> m_Flags;
  NodeRef<ChangeUserNameState> changeUserNameState;

 private:
  void OnPressDecide(const std::string& name);
  void Confirm();
};

}  // namespace Vantor
