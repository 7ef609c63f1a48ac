#pragma once
// Params that carry credentials or personal data. They are sent as JSON like any params; the record's
// MessagePack form, the only other view of a request, keeps the keys and masks every value, so a dump of
// the record shows what was asked without what was typed.

#include <string>
#include <tuple>

#include "net/Parameter.h"
#include "net/msgpack/Writer.h"

namespace Vantor::ConnectionDatas {

inline constexpr std::string_view kRedactedValue = "***";

// Self's keys, each with the masked value.
template <class Self>
MessagePack::RawValue MaskedRequestValue() {
  constexpr auto table = Self::Fields();
  MessagePack::Writer writer;
  writer.WriteMapHeader(static_cast<uint32_t>(std::tuple_size_v<decltype(table.rows)>));
  MessagePack::FlatApply(
      [&](const auto&... row) { ((writer.WriteString(row.key), writer.WriteString(kRedactedValue)), ...); },
      table.rows);
  return MessagePack::RawValue{writer.Take()};
}

template <class Self>
class SensitiveRequestRecord : public RequestRecord<Self> {
 public:
  MessagePack::RawValue ToMessagePack() const override { return MaskedRequestValue<Self>(); }
};

}  // namespace Vantor::ConnectionDatas
