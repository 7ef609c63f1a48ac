/*
 * Asks for the asset master and reads back three strings that describe the downloadable bundles.
 * The reply goes through GetData into an RPCResultResponse around Result. Unlike the calls that
 * carry a player-data diff, this one leaves the player's data alone. The call class is also a
 * msgpack record, so it has a Fields() table and a registry row of its own.
 */
#pragma once
// "master/ab": the asset master, the version, list hash and download base URL of the downloadable bundles.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

class MasterAssetBundle : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  struct Result {
    // All three strings are optional: a missing value stays unset and must be tested before use,
    // for it is not the same as an empty string.
    std::optional<std::string> version;
    std::optional<std::string> hash;
    std::optional<std::string> url;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("version", &Result::version), Field("hash", &Result::hash),
                                Field("url", &Result::url));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "master/ab"; }
  bool IsPlayerDataModifie() const override { return false; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

  // Takes over the Parameter table without adding keys; RecordFormatter and RecordRow for
  // MasterAssetBundle itself rely on it.
  static constexpr auto Fields() { return MessagePack::FieldTable<MasterAssetBundle>(Parameter::Fields()); }
};

using MasterAssetBundleFormatter = MessagePack::RecordFormatter<MasterAssetBundle>;
using MasterAssetBundle_ResponseDataFormatter = MessagePack::RecordFormatter<MasterAssetBundle::ResponseData>;
using MasterAssetBundle_ResultFormatter = MessagePack::RecordFormatter<MasterAssetBundle::Result>;

// The registry rows of the asset master's records.
std::vector<FormatterRow> MasterAssetBundleFormatterRows();

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::MasterAssetBundle;
}
