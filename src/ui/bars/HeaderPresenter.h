#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/player/TPlayer.h"
#include "ui/bars/HeaderFooterPresenter.h"
#include "ui/bars/HeaderView.h"

namespace Vantor {

// The header bar (screen type Header): one instance kept by the screen controller.
class HeaderPresenter : public HeaderFooterPresenter<HeaderView> {
 public:
  using HeaderFooterPresenter::HeaderFooterPresenter;

  static constexpr const char* kViewName = "UIHeader";

  // Keeps the player's display values, starts loading "UIHeader" and opens without auto-run.
  void Setup(std::shared_ptr<PlayerData::TPlayer> playerInfo);
  void Setup();
  // Stores the flags and applies them (see HeaderFooterPresenter::ApplyFlags).
  void Update(HeaderFlag headerFlag);

  HeaderFlag headerFlag() const { return m_HeaderFlag; }

  int32_t iconAssetId = 0;
  int32_t rankAssetId = 0;
  std::string userName;
  int32_t playerPoint = 0;

  void OnLoaded(HeaderView& view) override;

 private:
  HeaderFlag m_HeaderFlag{};
  std::shared_ptr<PlayerData::TPlayer> m_PlayerInfo;
};

}  // namespace Vantor
