#pragma once
// "master/data_set" on the debug path: the server's current master data set with its version. Only the
// debug download of the master data manager sends it, and only builds with the debug tools hold it.

#include <memory>
#include <optional>
#include <string>

#include "data/master/MasterDataSet.h"
#include "data/master/MasterDataSetFormatter.h"
#include "data/connection/DebugConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DebugMasterDataSetDownloader : public DebugConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    std::optional<std::string> updated_at = std::string("2017-11-15 00:00:00");
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("updated_at", &RequestData::updated_at));
    }
  };

  struct Result {
    std::optional<std::string> version;
    std::shared_ptr<MasterData::MasterDataSet> master_data_set;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("version", &Result::version),
                                Field("master_data_set", &Result::master_data_set));
    }
  };

  class ResponseData : public ReplyMembers<ResponseData, RPCParameter::ResponseData> {
   public:
    std::shared_ptr<Result> result;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ResponseData>(Field("result", &ResponseData::result), RPCParameter::ResponseData::Fields());
    }
  };

  DebugMasterDataSetDownloader() { Request = std::make_shared<RequestData>(); }

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<DebugMasterDataSetDownloader>(Parameter::Fields()); }

  std::string Method() const override { return "master/data_set"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DebugMasterDataSetDownloader_ResponseDataFormatter =
    MessagePack::RecordFormatter<DebugMasterDataSetDownloader::ResponseData>;
using DebugMasterDataSetDownloader_ResultFormatter = MessagePack::RecordFormatter<DebugMasterDataSetDownloader::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DebugMasterDataSetDownloader;
}
