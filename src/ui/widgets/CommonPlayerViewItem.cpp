/*
 * Fills player plates and text rows from models built out of a player record. A model constructor
 * turns the record's optional and numeric fields into display values, then Setup attaches the item
 * to its parent and writes the texts. The plate also passes its ids to ShowPlayerAssets, which
 * looks up the master records and starts the avatar, rank and title loads. Prefab holders are made
 * on first use, so a part without an asset costs no holder.
 */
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

std::shared_ptr<MasterData::MRank> ShowPlayerAssets(UIBaseBehaviour& user, const PlayerAssetParts& parts,
                                                    int32_t iconId, int32_t rankId, int32_t titleId) {
  // Without master data all three records are null, so the parts are hidden and the result is
  // null.
  const auto master = ViewItemData::Master();
  std::shared_ptr<MasterData::MIcon> icon = master ? master->GetIcon(iconId) : nullptr;
  std::shared_ptr<MasterData::MRank> rank = master ? master->GetRank(rankId) : nullptr;
  std::shared_ptr<MasterData::MTitle> title = master ? master->GetTitle(titleId) : nullptr;

  if (parts.avatarAnchor) {
    // For an icon id with no record, icon is null and assetId is 0: the anchor is hidden and
    // avatar() is not called, so no holder is made. The icon's asset number is its icon_id, while
    // rank and title use asset_id.
    const int32_t assetId = icon ? icon->icon_id : 0;
    parts.avatarAnchor->sceneObject().SetActive(assetId != 0);
    if (assetId != 0 && parts.avatar)
      parts.avatar().LoadAsync(user, PathUtility::GetUserIconPrefabPath(assetId), nullptr);
  }
  // rankImage may point at a member of the item even when the layout has no image, so the
  // component inside is checked too.
  if (parts.rankImage && parts.rankImage->m_Image) {
    const int32_t assetId = rank ? rank->asset_id : 0;
    parts.rankImage->m_Image->sceneObject().SetActive(assetId != 0);
    if (assetId != 0) parts.rankImage->LoadAsync(user, PathUtility::GetRankImagePath(assetId), false);
  }
  if (parts.titleAnchor) {
    const int32_t assetId = title ? title->asset_id : 0;
    parts.titleAnchor->sceneObject().SetActive(assetId != 0);
    if (assetId != 0 && parts.title) parts.title().LoadAsync(user, PathUtility::GetTitlePrefabPath(assetId), nullptr);
  }
  // Returned even when its asset is 0: the image is then hidden but the caller can still show the
  // rank's name.
  return rank;
}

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

// Defaulting this works because eng::Fresh wraps the two holders; a bare unique_ptr member would
// delete the copy constructor.
CommonPlayerViewItem::CommonPlayerViewItem(const CommonPlayerViewItem&) = default;

ManagedPrefab<eng::SceneObject>& PrefabOnAnchor(std::unique_ptr<ManagedPrefab<eng::SceneObject>>& slot,
                                                IBehaviour* owner, eng::Transform* anchor) {
  // Owner and anchor count on the first call only; later calls return the held instance even if
  // given another anchor.
  if (!slot) slot = std::make_unique<ManagedPrefab<eng::SceneObject>>(owner, false, anchor);
  return *slot;
}

ManagedPrefab<eng::SceneObject>& CommonPlayerViewItem::Avatar() {
  return PrefabOnAnchor(m_Avatar, this, m_AvatarAnchor.get());
}

ManagedPrefab<eng::SceneObject>& CommonPlayerViewItem::Title() {
  return PrefabOnAnchor(m_Title, this, m_TitleAnchor.get());
}

void CommonPlayerViewItem::Setup(IBehaviour* _parent, CommonPlayerViewItemModel _viewModel) {
  Attach(_parent);
  // The parameter is moved from here, so the lines below must read viewModel.
  viewModel = std::move(_viewModel);
  if (m_UserName) m_UserName->SetText(viewModel.userName);

  const auto rank = ShowPlayerAssetsOf(*this, viewModel.avatarId, viewModel.rank, viewModel.titleId);
  // Clears the text when there is no rank record, so a reused plate does not keep the previous
  // player's rank.
  if (m_RankText) m_RankText->SetText(rank ? rank->name.value_or("") : "");
  if (m_RatingText) m_RatingText->SetText(Korvet::Format("{0}", viewModel.ratingPoint));
}

CommonPlayerTextViewItemModel::CommonPlayerTextViewItemModel(const PlayerData::PlayerInfo& info, bool login)
    : displayId(info.display_id),
      userName(info.name.value_or("")),
      playerPoint(Korvet::Format("{0}", info.player_point)),
      ratingPoint(Korvet::Format("{0}", info.rating_point)),
      lastLogin(login ? TextUtil::GetLoginTimeStr(info.GetLoginSpan()) : "") {}

// Leaves lastLogin empty, so a row built from this record shows no last login.
CommonPlayerTextViewItemModel::CommonPlayerTextViewItemModel(const PlayerData::TPlayer& player)
    : displayId(player.display_id),
      userName(player.name.value_or("")),
      playerPoint(Korvet::Format("{0}", player.player_point)),
      ratingPoint(Korvet::Format("{0}", player.rating_point)) {}

// Unlike the plate, the row does not keep its model, so any change needs another Setup.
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
