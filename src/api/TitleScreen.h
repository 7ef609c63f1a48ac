#pragma once
// "title/screen": the look of the title screen. Sent without the token, as the title's first call.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/HKWWW.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class TitleScreen : public NoAuthConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  struct Result {
    int32_t title_type = 0;                 // 1 standard, 2 the layout named by asset_path
    std::optional<std::string> anim_ids;    // comma-separated ids; null: the screen's own list
    std::optional<std::string> asset_path;  // null or empty: the standard layout
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("title_type", &Result::title_type), Field("anim_ids", &Result::anim_ids),
                                Field("asset_path", &Result::asset_path));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "title/screen"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using TitleScreen_ResponseDataFormatter = MessagePack::RecordFormatter<TitleScreen::ResponseData>;
using TitleScreen_ResultFormatter = MessagePack::RecordFormatter<TitleScreen::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::TitleScreen;
}
