#pragma once
// The deck editor's server calls: saving a new deck ("deck/add") or an existing one ("deck/edit") with a failure
// toast, reporting a deck made from a shared one ("deck/copy_shared"), and the server's auto fill
// ("deck/recommend").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/deck/DeckAdd.h"
#include "api/deck/DeckCopyShared.h"
#include "api/deck/DeckEdit.h"
#include "api/deck/DeckRecommend.h"
#include "data/player/DeckOrgData.h"
#include "data/connection/ConnectionStateBase.h"
#include "api/ReplyState.h"

namespace Vantor {

// A save call over `Record` ("deck/add" or "deck/edit"): a name with a banned word fails it after the reply's
// player-data changes were applied; the failure shows a toast and ends when it closes.
template <class Record>
class DeckSaveCallState : public ConnectionStateBase {
 public:
  DeckSaveCallState(IBehaviour* parent, std::vector<int32_t> _cardIds, std::vector<int32_t> _nums, int32_t _sort,
                    std::string _deckName, DeckOrgData _deckOrgData)
      : ConnectionStateBase(parent, std::make_shared<Record>(), true),
        cardIds(std::move(_cardIds)),
        nums(std::move(_nums)),
        sort(_sort),
        deckName(std::move(_deckName)),
        deckOrgData(_deckOrgData) {}

  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  std::shared_ptr<typename Record::Result> result;
  std::vector<int32_t> cardIds;
  std::vector<int32_t> nums;
  int32_t sort = 0;
  std::string deckName;
  DeckOrgData deckOrgData;

 protected:
  // The fields both requests share.
  void FillContent(ConnectionDatas::DeckContentFields& request) const;
};

class DeckAddState : public DeckSaveCallState<DeckAdd> {
 public:
  using DeckSaveCallState::DeckSaveCallState;
  void ModifyParameter(ConnectionBase& record) override;
};

class DeckEditState : public DeckSaveCallState<DeckEdit> {
 public:
  DeckEditState(IBehaviour* parent, int64_t _deckId, std::vector<int32_t> _cardIds, std::vector<int32_t> _nums,
                int32_t _sort, std::string _deckName, DeckOrgData _deckOrgData)
      : DeckSaveCallState(parent, std::move(_cardIds), std::move(_nums), _sort, std::move(_deckName), _deckOrgData),
        deckId(_deckId) {}
  void ModifyParameter(ConnectionBase& record) override;

  int64_t deckId = 0;
};

extern template class DeckSaveCallState<DeckAdd>;
extern template class DeckSaveCallState<DeckEdit>;

// Lets the server count a copy of a shared deck: a success toast, then Succeed when it closes. A refusal or a
// time-out ends in the failure toast rather than the sequence's error handling, since the deck itself is saved.
class DeckSharedCopyState : public ConnectionStateBase {
 public:
  DeckSharedCopyState(IBehaviour* parent, int64_t _deck_id);
  void ModifyParameter(ConnectionBase& record) override;
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  int64_t deck_id = 0;
};

// The server's completion of the deck; its failure dialog is a SubmitOK one.
class DeckAutoCreateState : public CallState<DeckRecommend> {
 public:
  DeckAutoCreateState(IBehaviour* parent, std::vector<int32_t> _cardIds, std::vector<int32_t> _nums,
                      DeckOrgData _deckOrgData);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  // A reply whose result cannot be read fails the call.
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !result_; }

  const std::shared_ptr<DeckRecommend::Result>& result() const { return result_; }

  std::vector<int32_t> cardIds;
  std::vector<int32_t> nums;
  DeckOrgData deckOrgData;

 private:
  std::shared_ptr<DeckRecommend::Result> result_;
};

}  // namespace Vantor
