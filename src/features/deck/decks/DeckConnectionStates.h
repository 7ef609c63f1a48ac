#pragma once
// The deck list's server calls: the base of those that ask first, confirm, show the loading indicator and report
// with a toast; deleting decks ("deck/delete"); and storing the decks' order ("deck/sort").

#include <cstdint>
#include <memory>
#include <vector>

#include "api/deck/DeckDelete.h"
#include "api/deck/DeckSort.h"
#include "api/ReplyState.h"
#include "ui/connection/ToastedConnectionStateBase.h"

namespace Vantor {

// A deck call with a question before it and a toast after it; the state ends when the toast closes.
class DeckConnectionBase : public ToastedConnectionStateBase {
 public:
  using ToastedConnectionStateBase::ToastedConnectionStateBase;
};

// Deletes the decks in the order given. No status is routed to its own failure toast: every refusal goes to
// the sequence's handlers, and the decks leave the screens through the player-data update of the reply.
class DeckDeleteState : public DeckConnectionBase {
 public:
  DeckDeleteState(IBehaviour* parent, std::vector<int64_t> _deckIds);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::shared_ptr<SystemDialogViewModel> GetConfirmDialogData() override;
  ToastContent GetSuccessToastData() override;
  ToastContent GetErrorToastData() override;

  std::vector<int64_t> deckIds;
  // The reply, once the call has succeeded.
  std::shared_ptr<DeckDelete::Result> result;
};

// Stores the order of every deck of the player, with no question first; -1 and a time-out end in a SubmitOK
// dialog.
class DeckPlacementState : public CallState<DeckSort> {
 public:
  DeckPlacementState(IBehaviour* parent, std::vector<int64_t> _deckIds);
  void ModifyParameter(ConnectionBase& record) override;

  std::vector<int64_t> deckIds;
};

}  // namespace Vantor
