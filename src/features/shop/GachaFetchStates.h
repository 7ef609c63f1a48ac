#pragma once
// The two server calls of the pack draw as connection sub-states, each with the loading overlay and its
// own error dialog. The owner polls IsSucceed / IsFailed, reads `data` on success and kills the state.

#include <cstdint>
#include <memory>
#include <string>

#include "api/gacha/GachaProduct.h"
#include "api/gacha/GachaSpin.h"
#include "api/ReplyState.h"

namespace Vantor {

// "gacha/spin". Only ERROR_UNHANDLE is answered here; every other failure (the time-out among them) takes
// the sequence's defaults. A SUCCESS whose sale is over fails with the end-of-sale text.
class FetchGachaSpinData : public ReplyState<GachaSpin> {
 public:
  FetchGachaSpinData(IBehaviour* parent, int32_t gachaId, int32_t amount, int32_t consumeId);

  void ModifyParameter(ConnectionBase& record) override;
  // The sale's end; an unreadable body fails too (there is no draw to show).
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  // Searches the reply's text for the server's limit words; the text is never kept or logged.
  void OnError(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;

  // Both "m_gacha" and "limit over" in the text.
  static bool IsLimitOverText(const std::string& text);

  int32_t gachaId = 0;
  int32_t amount = 0;
  int32_t consumeId = 0;
  std::shared_ptr<GachaSpin::Result> result;
  bool limitOver = false;
};

// "gacha/product": the cards a gacha can give. It registers no status of its own. An unreadable body
// fails; `data->card_ids` is always present (empty when the reply had none).
class FetchGachaProductData : public ReplyState<GachaProduct, ReplyPart::ResultOrEmpty> {
 public:
  FetchGachaProductData(IBehaviour* parent, int32_t gachaId);

  void ModifyParameter(ConnectionBase& record) override;

  int32_t gachaId = 0;

 protected:
  void OnReply(ResponseStatus status) override;
};

}  // namespace Vantor
