/*
 * Sends "gift/receive" and discard requests, for a single gift or for a whole bundle. The
 * connection states build the request, judge the reply and show toasts; the flow states above them
 * create one call at a time, poll it on every update and end it before moving on. The single flow
 * picks receive or discard once. The bundle flow sorts its gifts in the constructor, then runs
 * Confirm, Receive, Discard and Complete in that order, and the ids the server refused are carried
 * from the receive call to the result screen.
 */
#include "features/home/gift/GiftConnectionStates.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MCard.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "net/ReadReply.h"
#include "features/home/gift/GiftBundleDialogs.h"
#include "ui/connection/ConnectionHookSteps.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

namespace {

constexpr int32_t kDiscardItemId = 3001;

// One builder serves both request types, as each is constructed from a plain list of ids.
template <class Request>
std::shared_ptr<Request> GiftIdsOf(std::vector<int64_t> ids) {
  return std::make_shared<Request>(std::move(ids));
}

int64_t GiftIdOf(const GiftModelPtr& gift) { return gift && gift->gift ? gift->gift->id : 0; }

// Reads a receive reply: false when it cannot be read; the ungranted ids kept and logged when it has them.
bool ReadGiftReceive(WWWKit::HKWWW& reply, std::optional<std::vector<int64_t>>& unrecieved_ids) {
  Debug::Log("ギフト獲得");
  const auto response = ReadReply<GiftReceive::ResponseData>(reply, "gift/receive");
  if (!response) return false;
  // The output is written only when the reply carries the list, so an empty optional means that
  // the server named no refused gifts.
  if (response->result && response->result->unrecieved_ids) {
    unrecieved_ids = response->result->unrecieved_ids;
    Debug::Log(Korvet::Format("非獲得ギフト数:{0}", static_cast<int64_t>(unrecieved_ids->size())));
  }
  return true;
}

// No list at all counts as not listed, so a reply without refused ids leaves every gift granted.
bool Listed(const std::optional<std::vector<int64_t>>& ids, int64_t id) {
  return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

bool GiftFailedToast(ConnectionStateBase& state, SubState& child, const char* title) {
  return ConnectionHookSteps::Toast(state, child, ToastType::CommonFailed, UI::T::_(title), UI::T::_("Common_Failed"));
}

bool GiftCompleteToast(ConnectionStateBase& state, SubState& child, const GiftModelPtr& gift) {
  const std::string name = gift && gift->rewardData ? gift->rewardData->GetItemName() : std::string();
  return ConnectionHookSteps::Toast(state, child, ToastType::CommonSuccess, UI::T::_("Gift_ReceiveComplete"), name);
}

// Item 3001 worth `copies` copies of the card's sell value.
GiftRewardDataPtr DiscardReward(const CommonRewardViewItemModel& card, int64_t copies) {
  const int64_t sell = card.rewardCard ? card.rewardCard->sell_point : 0;
  // Multiplied in 64 bits and clamped before the cast to int, so a huge product stops at the int32
  // limit instead of wrapping. A sell value of 500 with 3 copies gives 1500; a reward without card
  // data gives 0.
  const int64_t amount =
      std::clamp<int64_t>(sell * copies, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return std::make_shared<GiftRewardData>(GiftModel::BuildReward(static_cast<int>(RewardType::ITEM), kDiscardItemId,
                                                                 static_cast<int>(amount),
                                                                 ConstDefines::CardDisplayType::Type_05));
}

// Returns a pointer into the gift's own reward, valid only while that gift is alive, or null when
// the reward is absent or is not a card. Callers use the null to tell cards from everything else.
const CommonRewardViewItemModel* CardRewardOf(const GiftModelPtr& gift) {
  const auto* reward = gift && gift->rewardData ? gift->rewardData->reward.get() : nullptr;
  return reward && reward->rewardType == RewardType::CARD ? reward : nullptr;
}

}  // namespace

// ---- one gift

GiftReceiveConnectionState::GiftReceiveConnectionState(IBehaviour* parent, GiftModelPtr _gift)
    : ConnectionStateBase(parent, std::make_shared<GiftReceive>(), true), gift(std::move(_gift)) {}

void GiftReceiveConnectionState::ModifyParameter(ConnectionBase& record) {
  record.Request = GiftIdsOf<GiftReceive::RequestData>({GiftIdOf(gift)});
}

void GiftReceiveConnectionState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // The order matters: reading the reply fills unrecieved_ids, which Listed then checks. With a
  // single gift, a readable reply that lists its id as refused is still a failure.
  m_Error = !ReadGiftReceive(reply, unrecieved_ids) || Listed(unrecieved_ids, GiftIdOf(gift));
}

bool GiftReceiveConnectionState::CompleteAction(SubState& child) { return GiftCompleteToast(*this, child, gift); }

bool GiftReceiveConnectionState::ErrorAction(SubState& child, ResponseStatus) {
  return GiftFailedToast(*this, child, "Gift_Receive");
}

GiftDiscardConnectionState::GiftDiscardConnectionState(IBehaviour* parent, GiftModelPtr _gift)
    : ConnectionStateBase(parent, std::make_shared<GiftDiscard>(), true), gift(std::move(_gift)) {}

void GiftDiscardConnectionState::ModifyParameter(ConnectionBase& record) {
  record.Request = GiftIdsOf<GiftDiscard::RequestData>({GiftIdOf(gift)});
}

// The toast names the reward of the gift this state was given. GiftReceiveState passes a converted
// gift, so a discarded card is announced as the item it turned into.
bool GiftDiscardConnectionState::CompleteAction(SubState& child) { return GiftCompleteToast(*this, child, gift); }

bool GiftDiscardConnectionState::ErrorAction(SubState& child, ResponseStatus) {
  return GiftFailedToast(*this, child, "Gift_Receive");
}

// ---- many gifts

GiftReceiveAllConnectionState::GiftReceiveAllConnectionState(IBehaviour* parent, std::vector<int64_t> ids)
    : ConnectionStateBase(parent, std::make_shared<GiftReceive>(), true), giftIds(std::move(ids)) {}

void GiftReceiveAllConnectionState::ModifyParameter(ConnectionBase& record) {
  record.Request = GiftIdsOf<GiftReceive::RequestData>(giftIds);
}

void GiftReceiveAllConnectionState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // An unreadable reply fails at once, since nothing is known about the gifts. Otherwise, of ids
  // 1, 2 and 3, refusing only 2 is a success and refusing all three is an error. The check for an
  // empty batch is needed because all_of is true on an empty range.
  if (!ReadGiftReceive(reply, unrecieved_ids)) {
    m_Error = true;
    return;
  }
  // A partly granted batch succeeds; only a batch of which nothing was granted fails.
  m_Error = unrecieved_ids && !giftIds.empty() &&
            std::all_of(giftIds.begin(), giftIds.end(), [&](int64_t id) { return Listed(unrecieved_ids, id); });
}

bool GiftReceiveAllConnectionState::ErrorAction(SubState& child, ResponseStatus) {
  return GiftFailedToast(*this, child, "Gift_Bundle");
}

GiftDiscardAllConnectionState::GiftDiscardAllConnectionState(IBehaviour* parent, std::vector<int64_t> ids)
    : ConnectionStateBase(parent, std::make_shared<GiftDiscard>(), true), giftIds(std::move(ids)) {}

void GiftDiscardAllConnectionState::ModifyParameter(ConnectionBase& record) {
  record.Request = GiftIdsOf<GiftDiscard::RequestData>(giftIds);
}

bool GiftDiscardAllConnectionState::ErrorAction(SubState& child, ResponseStatus) {
  return GiftFailedToast(*this, child, "Gift_Receive");
}

// ---- flows

GiftConnectionBase::GiftConnectionBase(IBehaviour* parent)
    : NUIBehaviour(parent, parent ? parent->refTransform() : nullptr) {}

// Kills the running call, if there is one, and drops the reference. Anything needed from the call
// has to be copied out first.
void GiftConnectionBase::EndCall() {
  if (ConnectionStateBase* call = connectionBase.get()) call->Kill();
  connectionBase.Reset();
}

GiftReceiveState::GiftReceiveState(IBehaviour* parent, GiftModelPtr _gift)
    : GiftConnectionBase(parent), gift(std::move(_gift)) {}

// Keeps the gift's own record, and so its id, and swaps only the reward for the item worth all its
// copies. A gift that is not a card comes back unchanged, as does a null one.
GiftModelPtr GiftReceiveState::ConvertDiscardData(const GiftModelPtr& gift) {
  const CommonRewardViewItemModel* card = CardRewardOf(gift);
  if (!card) return gift;
  return std::make_shared<GiftModel>(gift->gift, DiscardReward(*card, card->num));
}

void GiftReceiveState::OnUpdateState() {
  SubState& s = state();
  if (!s.IsState(static_cast<int>(State::Connection))) return;
  if (s.IsOnEnter()) {
    // Decided once on entry. A gift that would go over the limit is discarded for its item instead
    // of received; a gift without reward data takes the normal receive path.
    if (gift && gift->rewardData && gift->rewardData->IsLimitOverWhenReceived())
      connectionBase = MakeNode<GiftDiscardConnectionState>(*this, ConvertDiscardData(gift));
    else
      connectionBase = MakeNode<GiftReceiveConnectionState>(*this, gift);
  }
  ConnectionStateBase* call = connectionBase.get();
  // A call that could not be created or has vanished counts as a failure, so the flow cannot wait
  // forever on nothing.
  if (!call || call->IsCanceled() || call->IsFailed()) {
    EndCall();
    s.SetState(static_cast<int>(State::Failed));
  } else if (call->IsSucceed()) {
    EndCall();
    s.SetState(static_cast<int>(State::Succeed));
  }
}

GiftReceiveAllState::GiftReceiveAllState(IBehaviour* parent, std::vector<GiftModelPtr> _giftDatas)
    : GiftConnectionBase(parent), giftDatas(std::move(_giftDatas)) {
  // Done in the constructor, so the id lists and shown rewards are ready before the first update
  // opens the confirmation.
  Prepare();
}

void GiftReceiveAllState::Prepare() {
  const auto player = PlayerDataManager::PlayerDataSet();
  const int64_t limit = ServerConst::MAX_CARD_POSSESSED();
  // The copies of each card once the gifts so far are handled. A discarded gift adds none: counting it up to
  // the limit would discard a later gift that still fits.
  std::map<int32_t, int64_t> counted;
  for (const GiftModelPtr& model : giftDatas) {
    // Gifts without a record have no id to send. The same test in ShownRewards and GrantedGifts
    // keeps all three walks on the same gifts.
    if (!model || !model->gift) continue;
    const int64_t id = model->gift->id;
    GiftRewardDataPtr shown = model->rewardData;
    const CommonRewardViewItemModel* card = CardRewardOf(model);
    if (!card) {
      // Only cards are held against the limit; any other reward is received directly.
      receiveGiftIds.push_back(id);
    } else {
      const auto seen = counted.find(card->rewardId);
      // The player's holding is asked for only at the first gift of a card. Later gifts of that
      // card start from the running count, which includes the copies already accepted in this
      // bundle.
      const int64_t before = seen != counted.end() ? seen->second : (player ? player->HasCardNum(card->rewardId) : 0);
      const int64_t total = card->num + before;
      // Reaching the limit exactly still fits. With a limit of 10 and 8 held, gifts of 3, 2 and 1
      // copies go: 11 is over, so discarded and the count stays 8; 10 fits, so received; 11 is
      // over, so discarded.
      if (total > limit) {
        discardGiftIds.push_back(id);
        shown = DiscardReward(*card, total - limit);
        counted[card->rewardId] = before;
      } else {
        receiveGiftIds.push_back(id);
        counted[card->rewardId] = total;
      }
    }
    // Never stores null: a gift without a reward gets an empty one, so the screens can use the
    // entry without a test.
    rewardDatas[id] = shown ? shown : std::make_shared<GiftRewardData>();
  }
}

std::vector<GiftRewardDataPtr> GiftReceiveAllState::ShownRewards() const {
  std::vector<GiftRewardDataPtr> out;
  // Walks the gifts rather than the map, so the rewards come out in the order the gifts were
  // given.
  for (const GiftModelPtr& model : giftDatas) {
    if (!model || !model->gift) continue;
    const auto it = rewardDatas.find(model->gift->id);
    if (it != rewardDatas.end()) out.push_back(it->second);
  }
  return out;
}

std::vector<GiftModelPtr> GiftReceiveAllState::GrantedGifts() const {
  std::vector<GiftModelPtr> out;
  for (const GiftModelPtr& model : giftDatas) {
    // The refused ids come from the receive call alone. If that call was skipped, the optional is
    // empty and no gift is filtered out here.
    if (!model || !model->gift || Listed(unrecieved_ids, model->gift->id)) continue;
    const auto it = rewardDatas.find(model->gift->id);
    // Pairs the original gift with the reward chosen in Prepare, so a discarded card appears in
    // the result as its item.
    out.push_back(std::make_shared<GiftModel>(model->gift, it != rewardDatas.end() ? it->second : nullptr));
  }
  return out;
}

bool GiftReceiveAllState::OpenStep(UIType type, const std::function<void(IUIPresenter&)>& setup) {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(type, false) : nullptr;
  if (!screen) return false;
  m_Screen = screen;
  // The outcome of the previous screen is cleared before the new one is connected; otherwise
  // Complete would see the confirmation's close and finish at once.
  m_Closed = false;
  m_Answer.reset();
  NodeRef<GiftReceiveAllState> self(this);
  // Connected before setup runs, because setup opens the screen and a close from then on must be
  // noticed. The NodeRef covers a screen that outlives this flow.
  screen->onClose().AddListener([self](const UIAnswerPtr& answer) {
    if (GiftReceiveAllState* flow = self.get()) {
      flow->m_Closed = true;
      flow->m_Answer = answer;
    }
  });
  if (setup) setup(*screen);
  return true;
}

void GiftReceiveAllState::PollCall(State next) {
  ConnectionStateBase* call = connectionBase.get();
  if (!call || call->IsCanceled() || call->IsFailed()) {
    EndCall();
    To(State::Failed);
  } else if (call->IsSucceed()) {
    // Copied before EndCall kills the call. The cast fails for the discard call, so the refused
    // ids from the receive step stay as they are.
    if (auto* receive = dynamic_cast<GiftReceiveAllConnectionState*>(call)) unrecieved_ids = receive->unrecieved_ids;
    EndCall();
    To(next);
  }
}

// Each step does its one-time work on entry and then polls on every update, the entry update
// included.
void GiftReceiveAllState::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Confirm: {
      if (s.IsOnEnter()) {
        // Captured by value, so the setup callback has its own list to hand to the presenter.
        auto rewards = ShownRewards();
        const bool opened = OpenStep(UIType::Gift_BundleConfirm, [rewards](IUIPresenter& screen) {
          if (auto* confirm = dynamic_cast<GiftBundleConfirmScreenModalPresenter*>(&screen)) confirm->Setup(rewards);
        });
        if (!opened) {
          Debug::LogError("GiftReceiveAllState: the confirmation cannot be opened");
          To(State::Failed);
          break;
        }
      }
      if (!m_Closed) {
        // A confirmation gone without closing gave no consent: nothing is sent.
        if (!m_Screen) To(State::Canceled);
        break;
      }
      // Any other answer leaves the confirmation's outcome open, as its close gave none.
      const auto* reply = dynamic_cast<const UIAnswer::SystemDialog*>(m_Answer.get());
      if (reply && reply->answerType == UIAnswer::SystemDialog::AnswerType::Select01)
        To(State::Receive);
      else if (reply && reply->answerType == UIAnswer::SystemDialog::AnswerType::Cancel)
        To(State::Canceled);
      break;
    }
    case State::Receive:
      if (s.IsOnEnter()) {
        if (receiveGiftIds.empty()) {
          // Leaves before PollCall, which would take the missing call for a failure. A bundle made
          // up only of discarded cards thus goes straight on to Discard.
          To(State::Discard);
          break;
        }
        connectionBase = MakeNode<GiftReceiveAllConnectionState>(*this, receiveGiftIds);
      }
      PollCall(State::Discard);
      break;
    case State::Discard:
      if (s.IsOnEnter()) {
        // Likewise skipped when every card fits, so no empty request is sent.
        if (discardGiftIds.empty()) {
          To(State::Complete);
          break;
        }
        connectionBase = MakeNode<GiftDiscardAllConnectionState>(*this, discardGiftIds);
      }
      PollCall(State::Complete);
      break;
    case State::Complete:
      if (s.IsOnEnter()) {
        // Built only now, as the refused ids are known once the receive call has finished.
        auto granted = GrantedGifts();
        const bool opened = OpenStep(UIType::Gift_BundleCompletion, [granted](IUIPresenter& screen) {
          if (auto* result = dynamic_cast<GiftBundleCompletionFullScreenPresenter*>(&screen)) result->Setup(granted);
        });
        // The gifts are received either way; without the result screen the flow still succeeds.
        if (!opened) {
          To(State::Succeed);
          break;
        }
      }
      // A result screen gone without closing ends the flow too: the gifts are received.
      if (m_Closed || !m_Screen) To(State::Succeed);
      break;
    default: break;
  }
}

}  // namespace Vantor
