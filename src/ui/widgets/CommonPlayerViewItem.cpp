#include "ui/widgets/CommonPlayerViewItem.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "data/player/AccountRecords.h"
#include "data/player/TPlayer.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/ViewItemData.h"

namespace Vantor {

CommonPlayerViewItemModel::CommonPlayerViewItemModel(const PlayerData::PlayerInfo& info)
    : displayId(Korvet::Format("{0}", info.display_id)),
      userName(info.name.value_or("")),
      avatarId(info.m_icon_id),
      titleId(info.m_title_id),
      rank(info.m_rank_id),
      ratingPoint(info.rating_point) {}

CommonPlayerViewItemModel::CommonPlayerViewItemModel(const PlayerData::TPlayer& player)
    : displayId(Korvet::Format("{0}", player.display_id)),
      userName(player.name.value_or("")),
      avatarId(player.m_icon_id),
      titleId(player.m_title_id),
      rank(player.m_rank_id),
      ratingPoint(player.rating_point) {}

CommonPlayerViewItem::CommonPlayerViewItem(const CommonPlayerViewItem& other)
    : ComponentT(other),
      viewModel(other.viewModel),
      m_AvatarAnchor(other.m_AvatarAnchor),
      m_RankImage(other.m_RankImage),
      m_RankText(other.m_RankText),
      m_RatingText(other.m_RatingText),
      m_TitleAnchor(other.m_TitleAnchor),
      m_UserName(other.m_UserName) {}

ManagedPrefab<eng::SceneObject>& CommonPlayerViewItem::Avatar() {
  if (!m_Avatar) m_Avatar = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_AvatarAnchor.get());
  return *m_Avatar;
}

ManagedPrefab<eng::SceneObject>& CommonPlayerViewItem::Title() {
  if (!m_Title) m_Title = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_TitleAnchor.get());
  return *m_Title;
}

void CommonPlayerViewItem::Setup(IBehaviour* _parent, CommonPlayerViewItemModel _viewModel) {
  Attach(_parent);
  viewModel = std::move(_viewModel);
  if (m_UserName) m_UserName->SetText(viewModel.userName);

  const auto master = ViewItemData::Master();
  // A master id without a record counts as asset 0: that part stays hidden.
  std::shared_ptr<MasterData::MIcon> icon = master ? master->GetIcon(viewModel.avatarId) : nullptr;
  std::shared_ptr<MasterData::MRank> rank = master ? master->GetRank(viewModel.rank) : nullptr;
  std::shared_ptr<MasterData::MTitle> title = master ? master->GetTitle(viewModel.titleId) : nullptr;

  if (m_AvatarAnchor) {
    const int32_t iconId = icon ? icon->icon_id : 0;
    m_AvatarAnchor->sceneObject().SetActive(iconId != 0);
    if (iconId != 0) Avatar().LoadAsync(*this, PathUtility::GetUserIconPrefabPath(iconId), nullptr);
  }
  if (m_RankImage.m_Image) {
    const int32_t assetId = rank ? rank->asset_id : 0;
    m_RankImage.m_Image->sceneObject().SetActive(assetId != 0);
    if (assetId != 0) m_RankImage.LoadAsync(*this, PathUtility::GetRankImagePath(assetId), false);
  }
  if (m_RankText) m_RankText->SetText(rank ? rank->name.value_or("") : "");
  if (m_RatingText) m_RatingText->SetText(Korvet::Format("{0}", viewModel.ratingPoint));
  if (m_TitleAnchor) {
    const int32_t assetId = title ? title->asset_id : 0;
    m_TitleAnchor->sceneObject().SetActive(assetId != 0);
    if (assetId != 0) Title().LoadAsync(*this, PathUtility::GetTitlePrefabPath(assetId), nullptr);
  }
}

CommonPlayerTextViewItemModel::CommonPlayerTextViewItemModel(const PlayerData::PlayerInfo& info, bool login)
    : displayId(info.display_id),
      userName(info.name.value_or("")),
      playerPoint(Korvet::Format("{0}", info.player_point)),
      ratingPoint(Korvet::Format("{0}", info.rating_point)),
      lastLogin(login ? TextUtil::GetLoginTimeStr(info.GetLoginSpan()) : "") {}

CommonPlayerTextViewItemModel::CommonPlayerTextViewItemModel(const PlayerData::TPlayer& player)
    : displayId(player.display_id),
      userName(player.name.value_or("")),
      playerPoint(Korvet::Format("{0}", player.player_point)),
      ratingPoint(Korvet::Format("{0}", player.rating_point)) {}

void CommonPlayerTextViewItem::Setup(IBehaviour* _parent, const CommonPlayerTextViewItemModel& _model) {
  Attach(_parent);
  if (m_UserName) m_UserName->SetText(_model.userName);
  if (m_PlayerPoint) m_PlayerPoint->SetText(_model.playerPoint);
  if (m_RatingPoint) m_RatingPoint->SetText(_model.ratingPoint);
  if (_model.lastLogin.empty()) {
    if (m_LastLoginArea) m_LastLoginArea->SetActive(false);
  } else if (m_LastLogin) {
    m_LastLogin->SetText(_model.lastLogin);
  }
}

}  // namespace Vantor
