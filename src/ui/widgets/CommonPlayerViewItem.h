#pragma once
// The player plate: avatar icon, rank image and name, rating, title and user name.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace PlayerData {
struct TPlayer;
struct PlayerInfo;
}  // namespace PlayerData

namespace Vantor {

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
  std::unique_ptr<ManagedPrefab<eng::SceneObject>> m_Avatar;
  std::unique_ptr<ManagedPrefab<eng::SceneObject>> m_Title;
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
