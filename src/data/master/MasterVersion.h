/*
 * Describes one call, from endpoint name to typed reply: the request adds no fields of its own,
 * and GetData reads the answer as a ResponseData whose Result carries the two texts. The Fields
 * tables tie members to string keys, so renaming a member is harmless but changing a key alters
 * the mapping.
 */
#pragma once
// "master/version": the current master data version and its download URL.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

class MasterVersion : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  struct Result {
    // Disengaged is distinct from an empty text, so test both members before dereferencing them.
    std::optional<std::string> version;
    std::optional<std::string> url;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("version", &Result::version), Field("url", &Result::url));
    }
  };

  class ResponseData : public ReplyMembers<ResponseData, RPCParameter::ResponseData> {
   public:
    // Null in a default-constructed reply, so check it before reading the version or URL.
    std::shared_ptr<Result> result;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // Lists the reply's own key first, then the fields of the shared reply base, so one table
      // covers both.
      return FieldTable<ResponseData>(Field("result", &ResponseData::result), RPCParameter::ResponseData::Fields());
    }
  };

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<MasterVersion>(Parameter::Fields()); }

  std::string Method() const override { return "master/version"; }
  bool IsPlayerDataModifie() const override { return false; }
  // The template argument selects the reply type; a change of reply record must be made here too.
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// The registry rows of the record, its reply and its result.
std::vector<FormatterRow> MasterVersionFormatterRows();

using MasterVersion_ResponseDataFormatter = MessagePack::RecordFormatter<MasterVersion::ResponseData>;
using MasterVersion_ResultFormatter = MessagePack::RecordFormatter<MasterVersion::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::MasterVersion;
}
