/*
 * Turns the campaigns in the server's reply into models with parsed reward lists, draws them as
 * two tabs, and steers the screen through its states. The view only raises events; the presenter's
 * listeners store what was pressed as flags, and OnUpdateSelect acts on them in Main. A tab press
 * and a return from the crystal store both go back to FetchData, so each redraw uses a fresh
 * reply. The tab choice lives in the view model and survives these fetches, while the list of
 * models is rebuilt each time.
 */
#include "features/shop/crystal/FirstPurchase.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/RewardUtility.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "ui/widgets/ActionLimitGate.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

// ---- models -----------------------------------------------------------------------------------------------

FirstPurchaseRewardData FirstPurchaseRewardData::Build(int32_t rewardType, int32_t rewardId, int32_t rewardNum) {
  FirstPurchaseRewardData data;
  data.reward = CommonRewardViewItemModel::Build(rewardType, rewardId, rewardNum, "", ConstDefines::CardDisplayType::Type_09,
                                                 ConstDefines::CardDetailPlace::HOME);
  return data;
}

std::string FirstPurchaseRewardData::GetItemName() const {
  return reward ? RewardUtility::GetItemName(*reward, "FirstPurchase_ItemName") : std::string();
}

FirstPurchaseModel::FirstPurchaseModel(std::shared_ptr<FirstPurchaseGet::FirstPurchaseData> data)
    : firstPurchaseData(std::move(data)) {
  // The daily rewards are parsed only after the first list was read without error, so a broken
  // first list also leaves remainRewardDatas empty.
  auto record = master();
  if (!record) return;
  if (!ParseRewards(record->first_rewards.value_or(""), firstRewardDatas)) return;
  if (IsDailyRemain()) ParseRewards(record->remain_rewards.value_or(""), remainRewardDatas);
}

std::shared_ptr<MasterData::MFirstPurchase> FirstPurchaseModel::master() const {
  if (!m_Looked) {
    // Set before the lookup, so a missing record is remembered as well: later calls return null
    // without searching or logging again. Without reply data the id searched for is 0.
    m_Looked = true;
    const int32_t id = firstPurchaseData ? firstPurchaseData->id : 0;
    auto set = MasterDataManager::MasterDataSet();
    m_Master = set ? set->GetFirstPurchase(id) : nullptr;
    if (!m_Master) Debug::LogError(Korvet::Format("未找到首充数据:{0}", id));
  }
  return m_Master;
}

std::string FirstPurchaseModel::name() const {
  auto record = master();
  return record && record->name ? *record->name : std::string();
}

bool FirstPurchaseModel::IsDailyRemain() const {
  auto record = master();
  return record && record->receive_type == 1;
}

bool FirstPurchaseModel::ParseRewards(const std::string& json, std::vector<FirstPurchaseRewardData>& out) {
  // With exceptions switched off, malformed text gives a discarded value, which is not an array
  // and so ends in the error branch below.
  const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
  if (!list.is_array()) {
    Debug::LogError("FirstPurchase: the rewards are not a list");
    return false;
  }
  for (const nlohmann::json& entry : list) {
    auto member = [&](const char* key) -> const nlohmann::json* {
      if (!entry.is_object()) return nullptr;
      auto it = entry.find(key);
      if (it == entry.end() || !it->is_number_integer()) return nullptr;
      // Read as 64 bits first, so that a number such as 3000000000 is refused here instead of
      // being cut down to a wrong int32_t by the reads below.
      const auto v = it->get<int64_t>();
      return v >= INT32_MIN && v <= INT32_MAX ? &*it : nullptr;
    };
    const nlohmann::json* type = member("reward_type");
    const nlohmann::json* id = member("reward_id");
    const nlohmann::json* num = member("reward_num");
    // One unusable member is enough: an entry that is no object, a missing key, or a number
    // written as text such as "5".
    if (!type || !id || !num) {
      Debug::LogError("FirstPurchase: a reward that cannot be read ends the list");
      return false;
    }
    FirstPurchaseRewardData data = FirstPurchaseRewardData::Build(type->get<int32_t>(), id->get<int32_t>(), num->get<int32_t>());
    // An entry that reads well but yields no view model is left out without ending the list.
    if (data.reward) out.push_back(std::move(data));
  }
  return true;
}

int32_t FirstPurchaseViewModel::Tab() const {
  const int32_t wanted = static_cast<int32_t>(firstPurchaseType);
  const int32_t last = static_cast<int32_t>(firstPurchaseModels.size()) - 1;
  // FIRST is 0 and SECOND is 1, so the type doubles as an index. With one model, a wanted 1 is
  // clamped to 0. With none, last is -1 and is raised to 0, because std::clamp needs a lower bound
  // no greater than the upper one.
  return std::clamp(wanted, 0, std::max(last, 0));
}

FetchFirstPurchaseData::FetchFirstPurchaseData(IBehaviour* parent)
    : ReplyState(parent, "player/first_purchase", {"Download_GetFirstPurchaseFailed"}) {}

void FetchFirstPurchaseData::OnReply(ResponseStatus) {
  if (!data) return;
  // The presenter walks this list without testing it, so an absent list becomes an empty one.
  if (!data->first_purchase) data->first_purchase.emplace();
  // A nil entry is no campaign.
  std::erase_if(*data->first_purchase, [](const auto& entry) { return !entry; });
}

// ---- view -------------------------------------------------------------------------------------------------

void FirstPurchaseToggleViewItem::Set(bool on) {
  // A redraw sets both toggles. If that raised their events and these reached the tab handlers, it
  // would count as a press and start another fetch.
  if (eng::ui::Toggle* toggle = m_Toggle.get()) toggle->SetIsOnWithoutNotify(on);
  if (eng::ui::Image* shadow = m_Shadow.get()) shadow->sceneObject().SetActive(on);
  if (eng::ui::Image* graphic = m_Graphic.get()) {
    eng::Vector3 p = graphic->transform().localPosition();
    p.y = on ? 0.0f : -20.0f;
    graphic->transform().SetLocalPosition(p);
  }
  if (on) transform().SetAsLastSibling();
}

void FirstPurchaseView::FillRow(IBehaviour* parent, const eng::Ref<eng::Transform>& anchor,
                                const std::vector<FirstPurchaseRewardData>& rewards, bool got) {
  eng::Transform* row = anchor.get();
  if (!row) return;
  // Walks from the last child down, so the indices still to visit stay valid whether a child
  // leaves the row at once or later. Each child is hidden first, so that it does not show beside
  // the new ones in the meantime.
  for (int i = row->childCount() - 1; i >= 0; --i) {
    eng::SceneObject& child = row->GetChild(i).sceneObject();
    child.SetActive(false);
    eng::Destroy(child);
  }
  FirstPurchaseViewRewardItem* item = m_RewardItem.get();
  // Tested after the clearing, so a missing template leaves an empty row, not the rewards of the
  // previous tab.
  if (!item) return;
  eng::Ref<FirstPurchaseView> self(this);
  for (const FirstPurchaseRewardData& reward : rewards) {
    eng::SceneObject& copy = eng::Instantiate(item->sceneObject(), row, false);
    // The template may itself be inactive, and the copy has to show either way.
    copy.SetActive(true);
    auto* made = copy.GetComponent<FirstPurchaseViewRewardItem>();
    if (!made) continue;
    if (eng::ui::Text* name = made->m_Name.get()) name->SetText(reward.GetItemName());
    CommonRewardViewItem* common = made->m_Reward.get();
    if (!common) continue;
    common->Setup(parent, reward.reward);
    if (eng::SceneObject* mark = common->m_GotObject.get()) mark->SetActive(got);
    // Every reward's press is passed on to the one event of the view, so the presenter needs a
    // single listener however often the rows are rebuilt. The reference is tested because the view
    // may be gone by then.
    common->onPressCard().AddListener([self](CardDetailViewModel& card) {
      if (self) self->m_OnPressCard.Invoke(card);
    });
  }
}

void FirstPurchaseView::Setup(IBehaviour* parent, const FirstPurchaseViewModel& model) {
  const int32_t tab = model.Tab();
  const auto& models = model.firstPurchaseModels;
  const FirstPurchaseToggleViewItem* toggles[] = {m_FirstToggle.get(), m_SecondToggle.get()};
  for (int32_t i = 0; i < 2; ++i) {
    auto* toggle = const_cast<FirstPurchaseToggleViewItem*>(toggles[i]);
    if (!toggle) continue;
    // A tab without a campaign is hidden: with one model the first toggle shows and the second
    // does not.
    const bool present = i < static_cast<int32_t>(models.size());
    toggle->sceneObject().SetActive(present);
    if (eng::ui::Text* label = toggle->m_Label.get()) label->SetText(present ? models[static_cast<size_t>(i)]->name() : "");
    toggle->Set(i == tab);
  }
  for (size_t i = 0; i < m_Bgs.size(); ++i)
    if (eng::ui::Image* bg = m_Bgs[i].get()) bg->sceneObject().SetActive(static_cast<int32_t>(i) == tab);
  // Tab() never goes past the last model, so this is null only when there are none. Everything
  // below has to cope with that.
  const FirstPurchaseModel* shown = tab < static_cast<int32_t>(models.size()) ? models[static_cast<size_t>(tab)].get() : nullptr;
  const bool daily = shown && shown->IsDailyRemain();
  const bool received = shown && shown->received();
  if (eng::ui::Text* desc = m_RewardDesc1.get()) {
    desc->SetText("充值即送");
    desc->sceneObject().SetActive(daily);
  }
  // With daily rewards the text says that the following days' rewards come by mail; otherwise it
  // says that the reward is sent to the mailbox.
  if (eng::ui::Text* desc = m_RewardDesc2.get()) desc->SetText(daily ? "后续每日会通过邮件发放" : "奖励通过邮件发送至邮箱");
  if (eng::ui::Image* plus = m_Plus.get()) plus->sceneObject().SetActive(daily);
  if (CommonButtonViewItem* go = m_GoPurchase.get()) {
    if (eng::ui::Text* label = go->Label()) label->SetText(received ? "已领取" : "前往充值");
    // The button works only for a campaign that exists and has not been received.
    go->SetInteractable(shown && !received);
  }
  // A named empty list lets the choice below bind by reference instead of copying the rewards.
  // Passing it still clears the row.
  static const std::vector<FirstPurchaseRewardData> kNone;
  FillRow(parent, m_RewardAnchor1, shown ? shown->firstRewardDatas : kNone, received);
  if (eng::Transform* second = m_RewardAnchor2.get()) second->sceneObject().SetActive(daily);
  // The flag daily implies a campaign, so shown can be dereferenced. Otherwise the second row
  // keeps its old children, hidden with their anchor. These rewards never get the received mark.
  if (daily) FillRow(parent, m_RewardAnchor2, shown->remainRewardDatas, false);
}

// ---- presenter --------------------------------------------------------------------------------------------

void FirstPurchasePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void FirstPurchasePresenter::OnLoaded(FirstPurchaseView& v) {
  firstPurchaseViewModel = FirstPurchaseViewModel{};
  VM* owner = vm();
  auto banner = owner && owner->cache ? owner->cache->GetOnce<HomeBannerCache>(CacheKey::HomeBanner) : nullptr;
  // The banner can ask for the second tab before any campaign is loaded; Tab() falls back to the
  // first if only one arrives.
  if (banner && banner->GetSubParamToInt() > 0) firstPurchaseViewModel.firstPurchaseType = FirstPurchaseType::SECOND;
  NodeRef<FirstPurchasePresenter> self(this);
  v.m_OnChangeTab.AddListener([self](FirstPurchaseType type) {
    FirstPurchasePresenter* p = self.get();
    if (!p) return;
    Debug::Log(Korvet::Format("FirstPurchase tab:{0}", static_cast<int32_t>(type)));
    // The type is stored before the flag is raised, so the fetch that the flag leads to redraws
    // with the new tab.
    p->firstPurchaseViewModel.firstPurchaseType = type;
    p->m_Flags.AddFlag(Flag::OnPressTab);
  });
  v.m_OnPressGoPurchase.AddListener([self] {
    FirstPurchasePresenter* p = self.get();
    // The limit is tested at the press: a limited player gets the toast and no flag, so the screen
    // stays in Main.
    if (!p || ActionLimitGate::ToastIfLimited(*p, ActionLimitType::SHOP_CRYSTAL, "ActionLimit_ShopCrystal")) return;
    p->m_Flags.AddFlag(Flag::OnPressGoToPurchase);
  });
  v.m_OnPressCard.AddListener([self](CardDetailViewModel& card) {
    FirstPurchasePresenter* p = self.get();
    if (!p) return;
    // Copied, because the card arrives by reference and is used only in a later state.
    p->cardDetailViewModel = std::make_shared<CardDetailViewModel>(card);
    p->m_Flags.AddFlag(Flag::OnSelectCard);
  });
  v.m_OnPressCancel.AddListener(WeakClose(self));
}

void FirstPurchasePresenter::OnUpdateSelect(SubState& s) {
  const bool entered = s.IsOnEnter();
  switch (static_cast<State>(s.GetState())) {
    case State::FetchData: {
      // Started once on entry; the following updates only poll the node.
      if (entered) fetchFirstPurchaseData = MakeNode<FetchFirstPurchaseData>(*this);
      FetchFirstPurchaseData* fetch = fetchFirstPurchaseData.get();
      if (!fetch) break;
      if (fetch->IsSucceed()) {
        firstPurchaseViewModel.firstPurchaseModels.clear();
        for (const auto& entry : *fetch->data->first_purchase)
          firstPurchaseViewModel.firstPurchaseModels.push_back(std::make_shared<FirstPurchaseModel>(entry));
        if (FirstPurchaseView* v = view()) v->Setup(this, firstPurchaseViewModel);
        // The models are built and drawn before the fetch is ended, since they are read from its
        // reply.
        fetch->Kill();
        fetchFirstPurchaseData.Reset();
        GoTo(s, State::Main);
      } else if (fetch->IsFailed()) {
        fetch->Kill();
        fetchFirstPurchaseData.Reset();
        // Without the reply there is nothing to show, so a failed fetch closes the screen and ends
        // the state machine.
        Close(nullptr, false);
        s.Term();
      }
      break;
    }
    case State::Main:
      // One press is handled per update, in the order tab, card, purchase; the later flags are not
      // even read when an earlier one is set.
      if (m_Flags.OneTimeFlag(Flag::OnPressTab)) {
        GoTo(s, State::FetchData);
      } else if (m_Flags.OneTimeFlag(Flag::OnSelectCard)) {
        GoTo(s, State::CardDetail);
      } else if (m_Flags.OneTimeFlag(Flag::OnPressGoToPurchase)) {
        GoTo(s, State::CrystalShop);
      }
      break;
    case State::CardDetail:
      // This state never moves on by itself. OpenFrom receives Main's number for the way back.
      if (entered)
        CardDetailPresenter::OpenFrom(*this, static_cast<int>(State::Main), ConstDefines::CardDetailPlace::MISSION,
                                      cardDetailViewModel, {});
      break;
    case State::CrystalShop:
      if (entered) {
        // Cleared for each visit, or the end of an earlier one would close the new store at once.
        m_CrystalShopEnded = false;
        m_CrystalShop = MakeNode<CrystalShopState>(*this, refTransform());
        NodeRef<FirstPurchasePresenter> self(this);
        m_CrystalShop->m_OnEnd.AddListener([self] {
          if (FirstPurchasePresenter* p = self.get()) p->m_CrystalShopEnded = true;
        });
        break;
      }
      // Waits while the store lives and has not reported its end. A store that was killed without
      // raising m_OnEnd also lets the screen continue.
      if (!m_CrystalShopEnded && m_CrystalShop && !m_CrystalShop.killed()) break;
      if (CrystalShopState* shop = m_CrystalShop.get(); shop && !shop->killed()) shop->Kill();
      m_CrystalShop.Reset();
      // A purchase made in the store may have changed what has been received, so the campaigns are
      // fetched again.
      GoTo(s, State::FetchData);
      break;
  }
}

}  // namespace Vantor
