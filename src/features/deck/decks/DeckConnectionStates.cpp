/*
 * Fills in the requests for deleting decks and for storing their order. Both states take their ids
 * at construction and put them into the connection record when ModifyParameter runs; the delete
 * state also supplies its dialog and toast texts and keeps the parsed result.
 */
#include "features/deck/decks/DeckConnectionStates.h"

#include <utility>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "net/ReadReply.h"

namespace Vantor {

DeckDeleteState::DeckDeleteState(IBehaviour* parent, std::vector<int64_t> _deckIds)
    : DeckConnectionBase(parent, std::make_shared<DeckDelete>()), deckIds(std::move(_deckIds)) {}

void DeckDeleteState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<DeckDelete::RequestData>();
  request->deck_ids = deckIds;
  record.Request = std::move(request);
}

// If the reply cannot be read, result keeps its former value, which is null on a fresh state, so
// readers must test it even after a success.
void DeckDeleteState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  if (auto response = ReadReply<DeckDelete::ResponseData>(reply, "deck/delete")) result = response->result;
}

std::shared_ptr<SystemDialogViewModel> DeckDeleteState::GetConfirmDialogData() {
  return SystemDialogViewModel::BuildYesNoNegative(UI::T::_("DeckSelect_Delete_Title"), UI::T::_("DeckSelect_Delete_Confirm"),
                                                   UI::T::_("DeckSelect_Delete_ButtonYes"),
                                                   UI::T::_("DeckSelect_Delete_ButtonNo"));
}

DeckConnectionBase::ToastContent DeckDeleteState::GetSuccessToastData() {
  return {ToastType::CommonSuccess, UI::T::_("DeckSelect_Delete_Title"), UI::T::_("Common_Complete")};
}

DeckConnectionBase::ToastContent DeckDeleteState::GetErrorToastData() {
  return {ToastType::CommonFailed, UI::T::_("DeckSelect_Delete_Title"), UI::T::_("Common_Failed")};
}

DeckPlacementState::DeckPlacementState(IBehaviour* parent, std::vector<int64_t> _deckIds)
    : CallState(parent, {"DeckSelect_ChangePlacementFailed"}), deckIds(std::move(_deckIds)) {}

void DeckPlacementState::ModifyParameter(ConnectionBase& record) {
  FetchDataState::ModifyParameter(record);
  std::string ids;
  // The joined text serves the log line only: ids 12, 7 and 30 give "12,7,30", and an empty list
  // gives an empty text. The request takes the id list itself.
  for (int64_t id : deckIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  Debug::Log(Korvet::Format("デッキ配置変更:{0}", ids));
  record.Request = std::make_shared<DeckSort::RequestData>(deckIds);
}

}  // namespace Vantor
