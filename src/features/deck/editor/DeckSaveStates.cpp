/*
 * Fills in the requests for saving, copying and auto-filling a deck, and handles their replies.
 * Each state builds its request in ModifyParameter; the add and edit states share FillContent for
 * the fields they have in common. A save can be answered successfully and still be refused over
 * its wording, so HasErrorOnSuccess stores the result that ErrorAction later reads to choose its
 * text. The copy state reports its outcome by toast, while the auto-fill state keeps the
 * recommended result.
 */
#include "features/deck/editor/DeckSaveStates.h"

#include <utility>

#include "assets/T.h"
#include "net/ReadReply.h"
#include "ui/connection/ConnectionHookSteps.h"

namespace Vantor {

template <class Record>
bool DeckSaveCallState<Record>::HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // Created just to ask for the method name that ReadReply takes; it is not the record that was
  // sent.
  Record record;
  if (auto response = ReadReply<typename Record::ResponseData>(reply, record.Method().c_str())) result = response->result;
  return result && result->has_ngword;
}

template <class Record>
bool DeckSaveCallState<Record>::ErrorAction(SubState& child, ResponseStatus) {
  // There may be no result, for instance when the call failed before a reply was read, so the
  // pointer is tested first and the general failure text is used.
  const bool ngWord = result && result->has_ngword;
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, "",
                                    UI::T::_(ngWord ? "DeckEdit_Save_FailedNGWords" : "DeckEdit_Save_Failed"));
}

template <class Record>
void DeckSaveCallState<Record>::FillContent(ConnectionDatas::DeckContentFields& request) const {
  request.card_ids = cardIds;
  request.nums = nums;
  request.name = deckName;
  request.description = ConnectionDatas::DeckContentFields::kDescription;
  request.sort = sort;
  // The three factions go out as plain integers in the fixed order main, sub, sub2;
  // DeckAutoCreateState sends them in the same order.
  request.org1 = static_cast<int32_t>(deckOrgData.main);
  request.org2 = static_cast<int32_t>(deckOrgData.sub);
  request.org3 = static_cast<int32_t>(deckOrgData.sub2);
}

// The template's bodies are in this source file, so the versions other files link against must be
// instantiated here. A further record type needs a line of its own.
template class DeckSaveCallState<DeckAdd>;
template class DeckSaveCallState<DeckEdit>;

void DeckAddState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<DeckAdd::RequestData>();
  // Takes the shared base part by reference, so it has to run before the request is moved into the
  // record.
  FillContent(*request);
  record.Request = std::move(request);
}

void DeckEditState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<DeckEdit::RequestData>();
  // The one field an edit sends beyond the shared content: it names the deck to change, which an
  // add has no use for.
  request->deck_id = deckId;
  FillContent(*request);
  record.Request = std::move(request);
}

// ---- shared deck copy ---------------------------------------------------------------------------------------

DeckSharedCopyState::DeckSharedCopyState(IBehaviour* parent, int64_t _deck_id)
    : ConnectionStateBase(parent, std::make_shared<DeckCopyShared>(), true), deck_id(_deck_id) {}

void DeckSharedCopyState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<DeckCopyShared::RequestData>(deck_id);
  // Both statuses are registered, so an unhandled error and a timeout lead to the same failure
  // toast.
  SetErrorAction(record, ResponseStatus::ERROR_UNHANDLE);
  SetErrorAction(record, ResponseStatus::ERROR_TIMEOUT);
}

bool DeckSharedCopyState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_("DeckRecipe_Copy_Title"),
                                    UI::T::_("DeckRecipe_Copy_Success"));
}

bool DeckSharedCopyState::ErrorAction(SubState& child, ResponseStatus) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_("DeckRecipe_Copy_Title"),
                                    UI::T::_("DeckRecipe_Copy_Failed"));
}

// ---- auto fill ----------------------------------------------------------------------------------------------

DeckAutoCreateState::DeckAutoCreateState(IBehaviour* parent, std::vector<int32_t> _cardIds, std::vector<int32_t> _nums,
                                         DeckOrgData _deckOrgData)
    : CallState(parent, {"Download_GetDeckRecommendCardFailed"}),
      cardIds(std::move(_cardIds)),
      nums(std::move(_nums)),
      deckOrgData(_deckOrgData) {}

void DeckAutoCreateState::ModifyParameter(ConnectionBase& record) {
  // The base step runs first, so the request assigned at the end is the one that stays in the
  // record.
  FetchDataState::ModifyParameter(record);
  auto request = std::make_shared<DeckRecommend::RequestData>();
  request->card_ids = cardIds;
  request->nums = nums;
  request->org1 = static_cast<int32_t>(deckOrgData.main);
  request->org2 = static_cast<int32_t>(deckOrgData.sub);
  request->org3 = static_cast<int32_t>(deckOrgData.sub2);
  record.Request = std::move(request);
}

void DeckAutoCreateState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // Assigned only when the reply could be read; otherwise result_ keeps the value it had.
  if (auto response = ReadReply<DeckRecommend::ResponseData>(reply, "deck/recommend")) result_ = response->result;
}

}  // namespace Vantor
