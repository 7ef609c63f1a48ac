#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/tree/IBehaviour.h"
#include "data/player/TPlayer.h"
#include "core/korvet/MaskFlag.h"
#include "ui/bars/HeaderFooterPresenter.h"
#include "ui/bars/HeaderView.h"

namespace Vantor {

class UIPresenterBase;

// The header bar (screen type Header): one instance kept by the screen controller. A tap on the avatar
// opens the player's profile screen.
class HeaderPresenter : public HeaderFooterPresenter<HeaderView> {
 public:
  // The select sub-states.
  enum class State : int32_t { Main = 0, Profile = 1 };
  enum class HeaderPresenterFlag : uint32_t { None = 0, OnPressProfile = 1 };
  using HeaderPresenterHeaderPresenterFlag = Korvet::MaskFlag<HeaderPresenterFlag>;

  using HeaderFooterPresenter::HeaderFooterPresenter;
  ~HeaderPresenter() override;

  static constexpr const char* kViewName = "UIHeader";

  // Takes the display values from the record, subscribes to the hub, starts loading "UIHeader" and opens
  // without auto-run.
  void Setup(std::shared_ptr<PlayerData::TPlayer> playerInfo);
  // The same without a record: the values stay at their defaults until the first player event.
  void Setup();
  // Stores the flags and applies them (see HeaderFooterPresenter::ApplyFlags).
  void Update(HeaderFlag headerFlag);
  // The player event under the key "Player" on this node.
  void Subscribe();

  HeaderFlag headerFlag() const { return m_HeaderFlag; }

  // The profile screen while it is open.
  NodeRef<UIPresenterBase> profilePresenter;
  int32_t iconAssetId = 0;
  int32_t rankAssetId = 0;
  std::string userName;
  int32_t playerPoint = 0;
  HeaderPresenterHeaderPresenterFlag flag;

  void OnLoaded(HeaderView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  void TakeValues(const PlayerData::TPlayer& player);
  HeaderViewModel Model() const;
  void OnUpdatePlayer(const std::shared_ptr<PlayerData::TPlayer>& player);
  void OnPressAvatarIcon();
  void OpenProfile();
  void BackToMain();

  HeaderFlag m_HeaderFlag{};
};

}  // namespace Vantor
