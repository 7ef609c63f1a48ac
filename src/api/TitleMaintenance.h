/*
 * Asks a question whose answer lies first in whether the reply holds a Result and only then in its
 * fields; GetData merely decodes the envelope and wraps it as a ReplyObject, leaving that
 * judgement to its caller.
 */
#pragma once
// "title/maintenance": whether maintenance is under way. A nil result means none; a result, whatever its
// texts, means the maintenance screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/app/MaintenanceWindowType.h"
#include "core/korvet/Format.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

using ::Vantor::MaintenanceWindowType;

// Built on ConnectionBase, unlike the asset size and inquiry calls, which use
// NoAuthConnectionBase.
class TitleMaintenance : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  struct Result {
    // Each of the four texts can be nil on its own, so a reader checks each one before showing it.
    std::optional<std::string> notice_text;
    std::optional<std::string> start_text;
    std::optional<std::string> end_text;
    std::optional<std::string> period_text;
    // Kept as int32_t, so a number with no matching enumerator still decodes; it becomes the enum
    // only where it is used.
    int32_t window_type = 0;  // a MaintenanceWindowType; the wire holds the plain number
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("notice_text", &Result::notice_text), Field("start_text", &Result::start_text),
                                Field("end_text", &Result::end_text), Field("period_text", &Result::period_text),
                                Field("window_type", &Result::window_type));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "title/maintenance"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using TitleMaintenance_ResponseDataFormatter = MessagePack::RecordFormatter<TitleMaintenance::ResponseData>;
using TitleMaintenance_ResultFormatter = MessagePack::RecordFormatter<TitleMaintenance::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::TitleMaintenance;
}
