#pragma once
// The gift box's server calls: the two list fetches, and receiving one gift or all of them. Card gifts that
// would pass the possession limit are discarded instead and shown as master item 3001 worth their sell
// value. Each is a child node its opener polls and kills once it has read the outcome.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/GiftDiscard.h"
#include "api/GiftHistoryGet.h"
#include "api/GiftListGet.h"
#include "api/GiftReceive.h"
#include "api/ReplyState.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/tree/NUIBehaviour.h"
#include "features/home/gift/GiftModel.h"
#include "data/connection/ConnectionStateBase.h"
#include "data/connection/FetchDataState.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// A gift list fetch: its empty request sent, a reply without a result read as an empty list, the counts
// logged under the texts of its list. A body that cannot be read fails the call.
struct GiftListTexts {
  const char* fetched;
  const char* none;
  const char* count;
};

template <class Record>
class GiftListFetch : public ReplyState<Record, ReplyPart::ResultOrEmpty> {
 public:
  using Base = ReplyState<Record, ReplyPart::ResultOrEmpty>;
  GiftListFetch(IBehaviour* parent, const char* method, const char* errorKey, GiftListTexts texts)
      : Base(parent, method, {errorKey}), texts_(texts) {}
  void ModifyParameter(ConnectionStateBase::ConnectionBase& record) override {
    record.Request = std::make_shared<typename Record::RequestData>();
    FetchDataState::ModifyParameter(record);
  }

 protected:
  void OnArrived() override { Debug::Log(texts_.fetched); }
  void OnReply(ResponseStatus) override {
    if (!this->data) return;
    if (!this->data->_items)
      Debug::Log(texts_.none);
    else
      Debug::Log(Korvet::Format(texts_.count, static_cast<int64_t>(this->data->_items->size())));
  }

 private:
  GiftListTexts texts_;
};

// "gift/index".
class FetchGiftData : public GiftListFetch<GiftListGet> {
 public:
  explicit FetchGiftData(IBehaviour* parent)
      : GiftListFetch(parent, "gift/index", "Download_GetGiftListFailed",
                      {"ギフトリスト取得", "ギフトはありません", "ギフト数:{0}"}) {}
};

// "gift/history".
class FetchGiftHistoryData : public GiftListFetch<GiftHistoryGet> {
 public:
  explicit FetchGiftHistoryData(IBehaviour* parent)
      : GiftListFetch(parent, "gift/history", "Download_GetGiftHistoryFailed",
                      {"ギフト履歴リスト取得", "ギフト履歴はありません", "ギフト履歴数:{0}"}) {}
};

// "gift/receive" of one gift; fails (after its toast) when the server names the gift among those it did not
// grant.
class GiftReceiveConnectionState : public ConnectionStateBase {
 public:
  GiftReceiveConnectionState(IBehaviour* parent, GiftModelPtr gift);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return m_Error; }
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  GiftModelPtr gift;
  std::optional<std::vector<int64_t>> unrecieved_ids;

 private:
  bool m_Error = false;
};

// "gift/discard" of one gift, whose success toast names the converted reward.
class GiftDiscardConnectionState : public ConnectionStateBase {
 public:
  GiftDiscardConnectionState(IBehaviour* parent, GiftModelPtr gift);
  void ModifyParameter(ConnectionBase& record) override;
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  GiftModelPtr gift;
};

// "gift/receive" of many gifts: it fails only when none was granted.
class GiftReceiveAllConnectionState : public ConnectionStateBase {
 public:
  GiftReceiveAllConnectionState(IBehaviour* parent, std::vector<int64_t> ids);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return m_Error; }
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  std::vector<int64_t> giftIds;
  std::optional<std::vector<int64_t>> unrecieved_ids;

 private:
  bool m_Error = false;
};

// "gift/discard" of many gifts.
class GiftDiscardAllConnectionState : public ConnectionStateBase {
 public:
  GiftDiscardAllConnectionState(IBehaviour* parent, std::vector<int64_t> ids);
  void ModifyParameter(ConnectionBase& record) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  std::vector<int64_t> giftIds;
};

// A receive flow of the gift box: the call (or calls) it runs and its outcome.
class GiftConnectionBase : public NUIBehaviour {
 public:
  explicit GiftConnectionBase(IBehaviour* parent);
  virtual bool IsSucceed() = 0;
  virtual bool IsFailed() = 0;
  virtual bool IsCanceled() { return false; }

  NodeRef<ConnectionStateBase> connectionBase;

 protected:
  // Kills the running call.
  void EndCall();
};

// One gift: received, or discarded when it is a card over the possession limit.
class GiftReceiveState : public GiftConnectionBase {
 public:
  enum class State : int32_t { Connection = 0, Succeed = 1, Failed = 2 };

  GiftReceiveState(IBehaviour* parent, GiftModelPtr gift);
  bool IsSucceed() override { return state().IsState(static_cast<int>(State::Succeed)); }
  bool IsFailed() override { return state().IsState(static_cast<int>(State::Failed)); }
  void OnUpdateState() override;

  // The gift as a discard shows it: a card becomes item 3001 worth its sell_point for every copy of the gift.
  static GiftModelPtr ConvertDiscardData(const GiftModelPtr& gift);

  GiftModelPtr gift;
};

// Every shown gift after the confirmation of what they sum to: the receivable ones through "gift/receive",
// the cards over the limit through "gift/discard" (each call skipped when it has no id), then the result
// screen of what was granted.
class GiftReceiveAllState : public GiftConnectionBase {
 public:
  enum class State : int32_t { Confirm = 0, Receive = 1, Discard = 2, Complete = 3, Succeed = 4, Failed = 5, Canceled = 6 };

  GiftReceiveAllState(IBehaviour* parent, std::vector<GiftModelPtr> giftDatas);
  bool IsSucceed() override { return state().IsState(static_cast<int>(State::Succeed)); }
  bool IsFailed() override { return state().IsState(static_cast<int>(State::Failed)); }
  bool IsCanceled() override { return state().IsState(static_cast<int>(State::Canceled)); }
  void OnUpdateState() override;

  // The reward data to show, in list order.
  std::vector<GiftRewardDataPtr> ShownRewards() const;
  // The result rows: the gifts in list order without those the server did not grant.
  std::vector<GiftModelPtr> GrantedGifts() const;

  std::vector<GiftModelPtr> giftDatas;
  std::vector<int64_t> receiveGiftIds;
  std::vector<int64_t> discardGiftIds;
  std::map<int64_t, GiftRewardDataPtr> rewardDatas;
  std::optional<std::vector<int64_t>> unrecieved_ids;

 private:
  void Prepare();
  // Opens a screen of the flow whose close sets m_Closed (and its answer); false when none can be made.
  bool OpenStep(UIType type, const std::function<void(IUIPresenter&)>& setup);
  void To(State next) { state().SetState(static_cast<int>(next), true); }
  // Runs the call of a step: Failed on its failure, `next` on its success.
  void PollCall(State next);

  UIPresenterRef m_Screen;
  bool m_Closed = false;
  UIAnswerPtr m_Answer;
};

}  // namespace Vantor
