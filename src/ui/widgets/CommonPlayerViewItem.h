#pragma once
// The player plate: avatar icon, rank image and name, rating, title and user name.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace MasterData {
struct MRank;
}

namespace PlayerData {
struct TPlayer;
struct PlayerInfo;
}  // namespace PlayerData

namespace Vantor {

// The avatar, rank image and title parts of a player plate or row.
struct PlayerAssetParts {
  eng::Transform* avatarAnchor = nullptr;
  std::function<ManagedPrefab<eng::SceneObject>&()> avatar;  // made on the anchor when first needed
  ManagedImage* rankImage = nullptr;
  eng::Transform* titleAnchor = nullptr;
  std::function<ManagedPrefab<eng::SceneObject>&()> title;
};

// Shows each part whose master record (icon, rank, title) has an asset and loads it for `user`; hides the others
// (a master id without a record counts as asset 0). The rank record, for its name; null when there is none.
std::shared_ptr<MasterData::MRank> ShowPlayerAssets(UIBaseBehaviour& user, const PlayerAssetParts& parts,
                                                    int32_t iconId, int32_t rankId, int32_t titleId);
// The same over a plate or row with the parts m_AvatarAnchor, m_RankImage and m_TitleAnchor and the instance
// makers Avatar() and Title().
template <class Item>
std::shared_ptr<MasterData::MRank> ShowPlayerAssetsOf(Item& item, int32_t iconId, int32_t rankId, int32_t titleId) {
  PlayerAssetParts parts;
  parts.avatarAnchor = item.m_AvatarAnchor.get();
  parts.avatar = [&item]() -> ManagedPrefab<eng::SceneObject>& { return item.Avatar(); };
  parts.rankImage = &item.m_RankImage;
  parts.titleAnchor = item.m_TitleAnchor.get();
  parts.title = [&item]() -> ManagedPrefab<eng::SceneObject>& { return item.Title(); };
  return ShowPlayerAssets(item, parts, iconId, rankId, titleId);
}
// The instance held in `slot` for `owner`, made on `anchor` when first needed.
ManagedPrefab<eng::SceneObject>& PrefabOnAnchor(std::unique_ptr<ManagedPrefab<eng::SceneObject>>& slot,
                                                IBehaviour* owner, eng::Transform* anchor);

struct CommonPlayerViewItemModel {
  CommonPlayerViewItemModel() = default;
  explicit CommonPlayerViewItemModel(const PlayerData::PlayerInfo& info);
  explicit CommonPlayerViewItemModel(const PlayerData::TPlayer& player);

  std::string displayId;
  std::string userName;
  int32_t avatarId = 0;
  int32_t titleId = 0;
  int32_t rank = 0;
  int32_t ratingPoint = 0;
};

class CommonPlayerViewItem : public eng::ComponentT<CommonPlayerViewItem, UIBaseBehaviour> {
 public:
  CommonPlayerViewItem() = default;
  CommonPlayerViewItem(const CommonPlayerViewItem& other);

  void Setup(IBehaviour* _parent, CommonPlayerViewItemModel _viewModel);

  ManagedPrefab<eng::SceneObject>& Avatar();
  ManagedPrefab<eng::SceneObject>& Title();

  CommonPlayerViewItemModel viewModel;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  ManagedImage m_RankImage;
  eng::Ref<eng::ui::Text> m_RankText;
  eng::Ref<eng::ui::Text> m_RatingText;
  eng::Ref<eng::Transform> m_TitleAnchor;
  eng::Ref<eng::ui::Text> m_UserName;

 private:
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
};

struct CommonPlayerTextViewItemModel {
  CommonPlayerTextViewItemModel() = default;
  // `login`: the last-login phrase from the server clock; otherwise none.
  CommonPlayerTextViewItemModel(const PlayerData::PlayerInfo& info, bool login);
  explicit CommonPlayerTextViewItemModel(const PlayerData::TPlayer& player);

  int64_t displayId = 0;
  std::string userName;
  std::string playerPoint;
  std::string ratingPoint;
  std::string lastLogin;
};

class CommonPlayerTextViewItem : public eng::ComponentT<CommonPlayerTextViewItem, UIBaseBehaviour> {
 public:
  // An empty last login hides its area.
  void Setup(IBehaviour* _parent, const CommonPlayerTextViewItemModel& _model);

  eng::Ref<eng::ui::Text> m_UserName;
  eng::Ref<eng::ui::Text> m_PlayerPoint;
  eng::Ref<eng::ui::Text> m_RatingPoint;
  eng::Ref<eng::SceneObject> m_LastLoginArea;
  eng::Ref<eng::ui::Text> m_LastLogin;
};

}  // namespace Vantor
