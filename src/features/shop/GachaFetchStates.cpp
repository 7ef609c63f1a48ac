/*
 * Requests a pack draw and a pack's card list, and interprets the replies. Each state fills its
 * request in ModifyParameter. For the draw, HasErrorOnSuccess and OnError leave behind the result
 * and the limit flag, from which GetErrorText picks its message.
 */
#include "features/shop/GachaFetchStates.h"

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "net/WWWClientResponse.h"

namespace Vantor {

FetchGachaSpinData::FetchGachaSpinData(IBehaviour* parent, int32_t _gachaId, int32_t _amount, int32_t _consumeId)
    : ReplyState(parent, "gacha/spin", {}), gachaId(_gachaId), amount(_amount), consumeId(_consumeId) {}

void FetchGachaSpinData::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<GachaSpin::RequestData>();
  request->id = gachaId;
  request->num = amount;
  request->m_gacha_consumption_id = consumeId;
  record.Request = request;
  Debug::Log(Korvet::Format("Request id:{0} num:{1} m_gacha_consumption_id:{2}", gachaId, amount, consumeId));
  // Not the base's: a time-out is the sequence's.
  SetErrorAction(record, ResponseStatus::ERROR_UNHANDLE);
}

bool FetchGachaSpinData::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  // Stored before the test because GetErrorText reads out_of_term from it. A reply without data
  // counts as an error too.
  result = data;
  return !result || result->out_of_term;
}

bool FetchGachaSpinData::IsLimitOverText(const std::string& text) {
  // Both fragments must occur, in either order and in this exact case; "limit over" alone does not
  // match.
  return text.find("m_gacha") != std::string::npos && text.find("limit over") != std::string::npos;
}

void FetchGachaSpinData::OnError(WWWKit::HKWWW& reply, ResponseStatus) {
  if (reply.Data() && IsLimitOverText(reply.Data()->GetResponseText())) limitOver = true;
}

std::string FetchGachaSpinData::GetErrorText(ResponseStatus) {
  // The limit refusal comes before the end of sale, and the last text covers every other failure.
  if (limitOver) return UI::T::_("CardShop_BuyLimitAmountDescription");
  if (result && result->out_of_term) return UI::T::_("Shop_EndOfSale_Description");
  return UI::T::_("Download_GetGachaSpinDataFailed");
}

FetchGachaProductData::FetchGachaProductData(IBehaviour* parent, int32_t _gachaId)
    : ReplyState(parent, "gacha/product", {"Download_GetGachaCardListFailed"}), gachaId(_gachaId) {}

void FetchGachaProductData::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<GachaProduct::RequestData>();
  request->gacha_id = gachaId;
  record.Request = request;
}

void FetchGachaProductData::OnReply(ResponseStatus) {
  if (!data) return;
  // A missing list becomes an empty one, so the lines below can read it and treat both cases as no
  // cards found.
  if (!data->card_ids) data->card_ids.emplace();
  Debug::Log("ガチャカードリストを取得");
  if (data->card_ids->empty()) {
    Debug::LogError("カードが見つかりません");
  } else {
    Debug::Log(Korvet::Format("カード種類:{0}", data->card_ids->size()));
  }
}

}  // namespace Vantor
