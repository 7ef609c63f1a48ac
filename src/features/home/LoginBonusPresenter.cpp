/*
 * Shows the calendar of a received login bonus: one week of day cells, a featured reward still to
 * come and toggles for the weeks. The presenter chooses the view by the campaign's master row,
 * fills it in OnLoaded and listens to its week, card and close events. Each cell compares the
 * received day with its reward's day to pick an animation trigger. A card press just stores the
 * model and raises a flag, which OnUpdateSelect acts on while it waits for a selection.
 */
#include "features/home/LoginBonusPresenter.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/home/HomeBanner.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using MasterData::MLoginBonusReward;
using Place = ConstDefines::CardDetailPlace;
using Size = ConstDefines::CardDisplayType;

std::vector<std::shared_ptr<MLoginBonusReward>> CampaignRewards(int32_t campaign) {
  auto master = MasterDataManager::MasterDataSet();
  // With no master data the result is empty: ChangeWeek then hides its cells and the featured item
  // keeps its contents.
  if (!master) return {};
  auto rows = master->GetLoginBonusRewardList(campaign);
  return std::vector<std::shared_ptr<MLoginBonusReward>>(rows.begin(), rows.end());
}

void ShowReward(const eng::Ref<CommonRewardViewItem>& cell, IBehaviour* parent, const MLoginBonusReward& reward,
                Size size) {
  CommonRewardViewItem* item = cell.get();
  if (!item) return;
  item->Setup(parent, CommonRewardViewItemModel::Build(reward.reward_type, reward.reward_id, reward.reward_num, "", size,
                                                       Place::LOGIN_BONUS));
}

// The card detail of a card reward.
std::optional<CardDetailViewModel> CardModelOfReward(const MLoginBonusReward& reward) {
  // Other reward types have no card detail, so a press on them raises no event.
  if (reward.GetRewardType() != RewardType::CARD) return std::nullopt;
  return CardDetailViewModel::Build(reward.reward_id, Size::Type_03, false);
}

}  // namespace

// Cards and items are looked up by the reward's id; another reward type, a missing row or a row
// without a name gives an empty string.
std::string LoginBonusRewardName(const MLoginBonusReward& reward) {
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return "";
  switch (reward.GetRewardType()) {
    case RewardType::CARD: {
      auto card = master->GetCard(reward.reward_id);
      return card ? card->name.value_or("") : "";
    }
    case RewardType::ITEM: {
      auto item = master->GetItem(reward.reward_id);
      return item ? item->name.value_or("") : "";
    }
    default:
      return "";
  }
}

// ---- day item

const char* LoginBonusItem::TriggerOf(AnimeType type) {
  switch (type) {
    case AnimeType::Idle: return "idle";
    case AnimeType::Online: return "online";
    case AnimeType::OnlineSp: return "onlinesp";
    case AnimeType::Offline: return "offline";
    case AnimeType::OfflineSp: return "offlinesp";
  }
  // Reached just for a value that none of the cases names.
  return "idle";
}

void LoginBonusItem::Setup(IBehaviour* parent, LoginBonusItemData data) {
  Attach(parent);
  m_Data = std::move(data);
  // The new data is already stored at this point, so a cell given no reward does not go on holding
  // its previous one.
  if (!m_Data.RewardData) return;
  const MLoginBonusReward& reward = *m_Data.RewardData;
  if (eng::ui::Text* day = m_Day.get()) day->SetText(std::to_string(reward.day));
  ShowReward(m_RewardItem, this, reward, m_CardSize);
  if (eng::ui::Text* name = m_RewardName.get()) name->SetText(LoginBonusRewardName(reward));
  if (eng::ui::Text* num = m_RewardNum.get()) num->SetText(UI::T::_("LoginBonus_ItemAmount", {reward.reward_num}));
}

void LoginBonusItem::Play(AnimeType type) {
  if (eng::anim::Animator* animator = m_Animator.get()) animator->SetTrigger(TriggerOf(type));
}

void LoginBonusItem::PreAnimStart() {
  if (!m_Animator || !HasData()) return;
  // Shows the state before the received day's reward is played, so that day itself is still idle.
  // With day 3 received, cells 1 and 2 are offline and 3 onwards idle; OpenAnimStart then moves
  // cell 3 to online.
  if (m_Data.Day > m_Data.RewardData->day) {
    Play(m_IsFeatured ? AnimeType::OfflineSp : AnimeType::Offline);
  } else {
    Play(AnimeType::Idle);
  }
}

void LoginBonusItem::OpenAnimStart() {
  if (!m_Animator || !HasData()) return;
  const int32_t rewardDay = m_Data.RewardData->day;
  // With day 3 received, cell 4 is idle, cell 3 plays online and cell 2 is offline. A featured
  // cell uses the Sp triggers for the last two cases.
  if (m_Data.Day < rewardDay) {
    Play(AnimeType::Idle);
  } else if (m_Data.Day == rewardDay) {
    Play(m_IsFeatured ? AnimeType::OnlineSp : AnimeType::Online);
  } else {
    Play(m_IsFeatured ? AnimeType::OfflineSp : AnimeType::Offline);
  }
}

void LoginBonusItem::OnPressCard() {
  if (!HasData()) return;
  if (auto model = CardModelOfReward(*m_Data.RewardData)) onPressCard.Invoke(*model);
}

// ---- featured reward

LoginBonusFeaturedItem::LoginBonusFeaturedItem(const LoginBonusFeaturedItem&) = default;

void LoginBonusFeaturedItem::Setup(IBehaviour* parent, const ReceivedLoginBonus& loginBonus) {
  Attach(parent);
  std::shared_ptr<MLoginBonusReward> featured;
  for (const auto& reward : CampaignRewards(loginBonus.m_login_bonus_id)) {
    // The first match in row order wins, and the received day itself counts. With day 3 received
    // and featured rewards on days 2 and 7, day 7 is taken.
    if (reward && reward->featured && reward->day >= loginBonus.day) {
      featured = reward;
      break;
    }
  }
  // With nothing featured ahead, the texts, picture and model are left as they were.
  if (!featured) return;
  m_FeaturedReward = featured;
  // Days left until the reward: day 7 with day 3 received gives 4, and 0 on the day itself.
  if (eng::ui::Text* limit = m_RewardLimit.get())
    limit->SetText(UI::T::_("LoginBonus_FeaturedDay", {std::max(0, featured->day - loginBonus.day)}));
  if (eng::ui::Text* name = m_RewardName.get())
    name->SetText(UI::T::_("LoginBonus_FeaturedName", {LoginBonusRewardName(*featured)}));
  ShowReward(m_RewardItem, this, *featured, Size::Type_06);

  // A layout without a skeleton graphic stops here, with its texts and picture already set.
  if (!m_Skel.skeletonAnimation()) return;
  auto master = MasterDataManager::MasterDataSet();
  auto card = master && featured->GetRewardType() == RewardType::CARD ? master->GetCard(featured->reward_id) : nullptr;
  // A model is loaded just for a card reward whose card has type 1. For the rest the skeleton is
  // released and actorAnim cleared, so that it does not keep pointing at an earlier model.
  if (card && card->card_type == 1) {
    eng::Ref<LoginBonusFeaturedItem> self(this);
    m_Skel.LoadAsync(*this, PathUtility::GetMinionModelSkeletonDataAssetPath(card->image_id),
                     eng::WeakListener(self, &LoginBonusFeaturedItem::OnSkeletonLoaded));
  } else {
    m_Skel.Release();
    actorAnim = nullptr;
  }
}

void LoginBonusFeaturedItem::OnSkeletonLoaded() {
  kit::skel::SkeletonGraphic* graphic = m_Skel.skeletonAnimation();
  if (!graphic) return;
  ActorAnimation* anim = graphic->sceneObject().GetComponent<ActorAnimation>();
  // The component is added on the first load and found again on later ones, so a graphic does not
  // collect several.
  if (!anim) anim = &graphic->sceneObject().AddComponent<ActorAnimation>();
  actorAnim = anim;
  anim->SetAnimation(ActorAnimeType::Idling, true);
}

void LoginBonusFeaturedItem::OnPressCard() {
  if (!m_FeaturedReward) return;
  if (auto model = CardModelOfReward(*m_FeaturedReward)) onPressCard.Invoke(*model);
}

// ---- calendar view

const char* LoginBonusView::DayTextKey(int32_t day) {
  static const char* const kKeys[] = {"LoginBonus_LoginDay0", "LoginBonus_LoginDay1", "LoginBonus_LoginDay2",
                                      "LoginBonus_LoginDay3", "LoginBonus_LoginDay4", "LoginBonus_LoginDay5",
                                      "LoginBonus_LoginDay6", "LoginBonus_LoginDay7", "LoginBonus_LoginDay8",
                                      "LoginBonus_LoginDay9"};
  // The wording depends on the last digit, while the full number is passed as the argument: day 21
  // uses "LoginBonus_LoginDay1" with 21. In C++ -13 % 10 is -3, so the sign is dropped to keep the
  // index within 0 to 9.
  int32_t digit = day % 10;
  if (digit < 0) digit = -digit;
  return kKeys[digit];
}

std::string LoginBonusView::GetLoginDayText(int32_t day) { return UI::T::_(DayTextKey(day), {day}); }

void LoginBonusView::Setup(const ReceivedLoginBonus& loginBonus) {
  if (LoginBonusFeaturedItem* featured = m_FeaturedItem.get()) featured->Setup(this, loginBonus);
  if (eng::ui::Text* heading = m_GetReward.get()) heading->SetText(GetLoginDayText(loginBonus.day));
  const int32_t week = FirstWeek(loginBonus.day, static_cast<int32_t>(m_ItemList.size()));
  eng::Ref<LoginBonusView> self(this);
  for (size_t i = 0; i < m_WeekToggleList.size(); ++i) {
    eng::ui::Toggle* toggle = m_WeekToggleList[i].get();
    if (!toggle) continue;
    const int32_t position = static_cast<int32_t>(i);
    // Set without notifying, so the starting choice does not ask for a week change; the ChangeWeek
    // call below fills the cells.
    toggle->SetIsOnWithoutNotify(position == week);
    toggle->onValueChanged.AddListener([self, position](bool isOn) {
      // The toggle's place in the list is its week number. The view is looked up again on each
      // change, and nothing happens if it is gone.
      if (LoginBonusView* view = self.get()) view->OnChangedToggleLoginBonusWeek(isOn, position);
    });
  }
  // No animation here: the OnItem and OnAllItem methods start the cells' animations separately.
  ChangeWeek(loginBonus, week, false);
}

void LoginBonusView::ChangeWeek(const ReceivedLoginBonus& loginBonus, int32_t week, bool animate) {
  const auto rewards = CampaignRewards(loginBonus.m_login_bonus_id);
  // Weeks count from 0 and days from 1. With seven cells, week 0 starts at day 1 and week 1 at 1 *
  // 7 + 1 = 8, covering days 8 to 14.
  const int32_t firstDay = week * static_cast<int32_t>(m_ItemList.size()) + 1;
  for (size_t i = 0; i < m_ItemList.size(); ++i) {
    LoginBonusItem* item = m_ItemList[i].get();
    if (!item) continue;
    const int32_t day = firstDay + static_cast<int32_t>(i);
    auto found = std::find_if(rewards.begin(), rewards.end(), [day](const auto& r) { return r && r->day == day; });
    // A day without a reward hides its cell, as in a last week that is shorter than the row of
    // cells.
    if (found == rewards.end()) {
      item->sceneObject().SetActive(false);
      continue;
    }
    // A week shown earlier may have hidden this cell, so it has to be switched on again.
    item->sceneObject().SetActive(true);
    // The cell gets the received day, not its own, since its animations compare that with the
    // reward's day.
    item->Setup(this, LoginBonusItemData{*found, loginBonus.day});
    if (animate) item->OpenAnimStart();
  }
}

void LoginBonusView::StartIdleAnim() {
  if (eng::anim::Animator* a = animator()) a->SetTrigger(kFastTrigger);
}

void LoginBonusView::OnChangedToggleLoginBonusWeek(bool isOn, int32_t week) {
  // Toggles report being switched off too; letting just the switched-on one through gives a single
  // request per change of week.
  if (isOn) onChangedLoginBonusWeek.Invoke(week);
}

LoginBonusItem* LoginBonusView::ItemAt(int32_t day) const {
  // The number is a cell's position counted from 1, not a campaign day: with seven cells, 1 to 7
  // are valid and 8 gives null, which the callers skip. While week 1 is shown, position 1 is the
  // cell of day 8.
  if (day < 1 || day > static_cast<int32_t>(m_ItemList.size())) return nullptr;
  return m_ItemList[static_cast<size_t>(day - 1)].get();
}

void LoginBonusView::OnItemPreAnimeStart(int32_t day) {
  if (LoginBonusItem* item = ItemAt(day)) item->PreAnimStart();
}

void LoginBonusView::OnItemOpenAnimeStart(int32_t day) {
  if (LoginBonusItem* item = ItemAt(day)) item->OpenAnimStart();
}

void LoginBonusView::OnAllItemPreAnimeStart() {
  for (const auto& ref : m_ItemList)
    if (LoginBonusItem* item = ref.get()) item->PreAnimStart();
}

void LoginBonusView::OnAllItemOpenAnimeStart() {
  for (const auto& ref : m_ItemList)
    if (LoginBonusItem* item = ref.get()) item->OpenAnimStart();
}

void LoginBonusView::OnSkelAnimeStart() {
  for (const auto& ref : m_SkelAnim)
    if (CommonSkelContinuousAnim* anim = ref.get()) anim->StartContinuousAnim();
}

// ---- presenter

void LoginBonusPresenter::Setup(std::shared_ptr<ReceivedLoginBonus> _loginBonus) {
  loginBonus = std::move(_loginBonus);
  auto master = MasterDataManager::MasterDataSet();
  auto campaign = master && loginBonus ? master->GetLoginBonus(loginBonus->m_login_bonus_id) : nullptr;
  // Without master data, a bonus or its campaign row there is nothing to show, so the presenter
  // closes before any view is loaded.
  if (!campaign) {
    Close(nullptr, true);
    return;
  }
  // Type 1 uses the built-in view asset; other types name their own in prefab_path. If that load
  // is refused, Setup returns without opening.
  if (campaign->ui_type == 1) {
    LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  } else if (!LoadNamedViewOrClose(*this, campaign->prefab_path, PathUtility::GetUIPrefabPath(campaign->prefab_path.value_or("")),
                                   "login bonus", campaign->id)) {
    return;
  }
  Open(false);
}

void LoginBonusPresenter::OnLoaded(LoginBonusView& view) {
  if (loginBonus) view.Setup(*loginBonus);
  NodeRef<LoginBonusPresenter> self(this);
  // The listeners hold a node reference and ask it for the presenter on each event, so an event
  // that comes after the presenter or its view is gone does nothing.
  view.onChangedLoginBonusWeek.AddListener([self](int32_t week) {
    LoginBonusPresenter* presenter = self.get();
    LoginBonusView* v = presenter ? presenter->view() : nullptr;
    if (!v || !presenter->loginBonus) return;
    // A week chosen while the view is still opening first fires the fast trigger, and then the new
    // cells play their own states.
    if (!v->IsOpened()) v->StartIdleAnim();
    v->ChangeWeek(*presenter->loginBonus, week, true);
  });
  view.onPressCard.AddListener([self](CardDetailViewModel& model) {
    LoginBonusPresenter* presenter = self.get();
    if (!presenter) return;
    Debug::Log("カード選択");
    // Copied, because the event lends the model by reference and it is used later, in
    // OnUpdateSelect. It must be stored before the flag goes up, as the flag is what leads to its
    // use.
    presenter->cardDetailViewModel = std::make_shared<CardDetailViewModel>(model);
    presenter->loginBonusFlag.AddFlag(LoginBonusFlag::OnPressCard);
  });
  view.onPressClose.AddListener([self] {
    LoginBonusPresenter* presenter = self.get();
    LoginBonusView* v = presenter ? presenter->view() : nullptr;
    if (!v) return;
    // A press during the opening does not close the view but fires the fast trigger; a press once
    // it has opened closes it.
    if (v->IsOpened()) {
      presenter->Close(nullptr, false);
    } else {
      v->StartIdleAnim();
    }
  });
}

void LoginBonusPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (loginBonusFlag.OneTimeFlag(LoginBonusFlag::OnPressCard)) {
        // The state changes before the detail opens, so no second one is opened from here
        // meanwhile. WaitSelect is handed over as the state for the way back.
        state.SetState(static_cast<int>(State::CardDetail));
        CardDetailPresenter::OpenFrom(*this, static_cast<int>(State::WaitSelect), Place::GIFT, cardDetailViewModel, {});
      }
      break;
    case State::CardDetail:
      break;
  }
}

}  // namespace Vantor
