#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/TItem.h"
#include "data/player/TStoryStatus.h"
#include "ui/bars/HeaderFooterPresenter.h"
#include "ui/bars/HeaderItemView.h"

namespace Vantor {

// The header item bar (screen type HeaderItem): currencies and stamina; one instance kept by the controller.
class HeaderItemPresenter : public HeaderFooterPresenter<HeaderItemView> {
 public:
  using HeaderFooterPresenter::HeaderFooterPresenter;

  static constexpr const char* kViewName = "UIHeaderItem";

  // Takes each amount from the first row of its item id (0 without one) and the stamina from the story
  // status (unchanged when null), starts loading "UIHeaderItem" and opens without auto-run.
  void Setup(const std::vector<std::shared_ptr<PlayerData::TItem>>& items,
             std::shared_ptr<PlayerData::TStoryStatus> storyStatus);
  void Update(HeaderFlag headerFlag);

  HeaderFlag headerFlag() const { return m_HeaderFlag; }

  int32_t dustAmount = 0;
  int32_t goldAmount = 0;
  int32_t crystalAmount = 0;
  int32_t staminaPoint = 0;

  void OnLoaded(HeaderItemView& view) override;

 private:
  HeaderFlag m_HeaderFlag{};
};

}  // namespace Vantor
