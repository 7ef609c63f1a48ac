#pragma once
// The login bonus calendar: one campaign's rewards a week page at a time, the reached day animated as
// received, earlier days as already received, and the next featured reward ahead.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/LoginBonus.h"
#include "assets/ManagedSkeleton.h"
#include "cards/CardDetailViewModel.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/ActorAnimation.h"
#include "core/korvet/nsFlag.h"
#include "data/master/LoginBonusRecords.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/CommonSkelContinuousAnim.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonRewardViewItem.h"

namespace Vantor {

using ReceivedLoginBonus = ConnectionDatas::LoginBonus::ReceivedLoginBonus;

struct LoginBonusItemData {
  std::shared_ptr<MasterData::MLoginBonusReward> RewardData;
  int32_t Day = 0;  // the day reached
};

// The card's name for a card reward, the item's for an item, else empty.
std::string LoginBonusRewardName(const MasterData::MLoginBonusReward& reward);

// One day of a week page.
class LoginBonusItem : public eng::ComponentT<LoginBonusItem, UIBaseBehaviour> {
 public:
  enum class AnimeType : int32_t { Idle = 0, Online = 1, OnlineSp = 2, Offline = 3, OfflineSp = 4 };
  static const char* TriggerOf(AnimeType type);

  void Setup(IBehaviour* parent, LoginBonusItemData data);
  // Before the page opens: days ahead and today idle, days passed as received.
  void PreAnimStart();
  // The page opening: today is received now.
  void OpenAnimStart();
  void OnPressCard();
  void OnGetLoginBonus() { onGetLoginBonus.Invoke(); }

  bool m_IsFeatured = false;
  eng::Ref<eng::ui::Text> m_Day;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
  ConstDefines::CardDisplayType m_CardSize = ConstDefines::CardDisplayType::Type_03;
  eng::Ref<eng::ui::Text> m_RewardName;
  eng::Ref<eng::ui::Text> m_RewardNum;
  eng::Ref<eng::anim::Animator> m_Animator;
  UIEvent::OnPressCard onPressCard;
  eng::ui::Event<> onGetLoginBonus;
  LoginBonusItemData m_Data;

 private:
  void Play(AnimeType type);
  bool HasData() const { return m_Data.RewardData != nullptr; }
};

// The first featured reward from the reached day on, with a minion's figure playing.
class LoginBonusFeaturedItem : public eng::ComponentT<LoginBonusFeaturedItem, UIBaseBehaviour> {
 public:
  LoginBonusFeaturedItem() = default;
  LoginBonusFeaturedItem(const LoginBonusFeaturedItem& other);

  void Setup(IBehaviour* parent, const ReceivedLoginBonus& loginBonus);
  void OnPressCard();

  eng::Ref<eng::ui::Text> m_RewardLimit;
  eng::Ref<eng::ui::Text> m_RewardName;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
  ManagedSkeleton m_Skel;
  UIEvent::OnPressCard onPressCard;
  eng::Fresh<std::shared_ptr<MasterData::MLoginBonusReward>> m_FeaturedReward;
  eng::Fresh<eng::Ref<ActorAnimation>> actorAnim;

 private:
  void OnSkeletonLoaded();
};

class LoginBonusView : public eng::ComponentT<LoginBonusView, AnimatorView> {
 public:
  static constexpr const char* kFastTrigger = "Fast";
  static const char* DayTextKey(int32_t day);
  static std::string GetLoginDayText(int32_t day);

  void Setup(const ReceivedLoginBonus& loginBonus);
  void ChangeWeek(const ReceivedLoginBonus& loginBonus, int32_t week, bool animate);
  void StartIdleAnim();
  void OnChangedToggleLoginBonusWeek(bool isOn, int32_t week);
  void OnPressCard(CardDetailViewModel& model) { onPressCard.Invoke(model); }
  void OnPressClose() { onPressClose.Invoke(); }

  // Called by the view's animation clips; `day` is the 1-based item position.
  void OnItemPreAnimeStart(int32_t day);
  void OnItemOpenAnimeStart(int32_t day);
  void OnAllItemPreAnimeStart();
  void OnAllItemOpenAnimeStart();
  void OnSkelAnimeStart();

  // The week page first shown for the day reached with `n` day items.
  static int32_t FirstWeek(int32_t day, int32_t n) { return n > 0 ? (day - 1) / n : 0; }

  eng::Ref<LoginBonusFeaturedItem> m_FeaturedItem;
  eng::Ref<eng::ui::Text> m_GetReward;
  std::vector<eng::Ref<LoginBonusItem>> m_ItemList;
  std::vector<eng::Ref<eng::ui::Toggle>> m_WeekToggleList;
  std::vector<eng::Ref<CommonSkelContinuousAnim>> m_SkelAnim;
  eng::ui::Event<int32_t> onChangedLoginBonusWeek;
  UIEvent::OnPressCard onPressCard;
  eng::ui::Event<> onPressClose;

 private:
  LoginBonusItem* ItemAt(int32_t day) const;
};

enum class LoginBonusFlag : int32_t { OnPressCard = 0 };

class LoginBonusPresenter : public UIPresenter<LoginBonusView> {
 public:
  enum class State : int32_t { WaitSelect = 0, CardDetail = 1 };
  static constexpr const char* kViewAsset = "UIHomeLoginBonus";

  using UIPresenter::UIPresenter;

  // The standard calendar for an ordinary campaign, else the campaign's own asset; a campaign missing from the
  // master data or an asset name that is not plain closes the screen at once.
  virtual void Setup(std::shared_ptr<ReceivedLoginBonus> loginBonus);
  void OnLoaded(LoginBonusView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<LoginBonusFlag> loginBonusFlag;
  std::shared_ptr<ReceivedLoginBonus> loginBonus;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
};

}  // namespace Vantor
