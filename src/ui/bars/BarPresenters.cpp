#include "ui/bars/BarPresenters.h"

#include "assets/PathUtility.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void HeaderPresenter::Setup(std::shared_ptr<PlayerData::TPlayer> playerInfo) {
  m_PlayerInfo = std::move(playerInfo);
  if (m_PlayerInfo) {
    userName = m_PlayerInfo->name.value_or("");
    playerPoint = m_PlayerInfo->player_point;
  }
  Setup();
}

void HeaderPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewName));
  Open(false);
}

void HeaderPresenter::Update(HeaderFlag flag) {
  m_HeaderFlag = flag;
  ApplyFlags(flag);
}

void HeaderPresenter::OnLoaded(HeaderView& /*view*/) { Update(m_HeaderFlag); }

void HeaderItemPresenter::Setup(const std::vector<std::shared_ptr<PlayerData::TItem>>& items,
                                std::shared_ptr<PlayerData::TStoryStatus> storyStatus) {
  auto amountOf = [&items](int32_t itemId) {
    for (const auto& item : items)
      if (item && item->m_item_id == itemId) return item->num;
    return int32_t{0};
  };
  crystalAmount = amountOf(1001);
  goldAmount = amountOf(2001);
  dustAmount = amountOf(3001);
  if (storyStatus) staminaPoint = storyStatus->stamina_point;
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewName));
  Open(false);
}

void HeaderItemPresenter::Update(HeaderFlag flag) {
  m_HeaderFlag = flag;
  ApplyFlags(flag);
}

void HeaderItemPresenter::OnLoaded(HeaderItemView& /*view*/) { Update(m_HeaderFlag); }

void FooterPresenter::Setup(FooterFlag flag, FooterSelectType select) {
  m_FooterFlag = flag;
  m_SelectType = select;
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewName));
  Open(false);
}

void FooterPresenter::Update(FooterFlag flag) {
  m_FooterFlag = flag;
  ApplyFlags(flag);
}

void FooterPresenter::Update(FooterSelectType select) { m_SelectType = select; }

void FooterPresenter::OnLoaded(FooterView& /*view*/) { Update(m_FooterFlag); }

void RegisterBarPresenters() {
  UIPresenterFactory::Register<HeaderPresenter>(UIType::Header);
  UIPresenterFactory::Register<FooterPresenter>(UIType::Footer);
  UIPresenterFactory::Register<HeaderItemPresenter>(UIType::HeaderItem);
}

}  // namespace Vantor
