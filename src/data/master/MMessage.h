#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/korvet/FieldTable.h"

namespace MasterData {

// One row of m_message_list: a gift message template, formatted with the gift's own text as {0}.
struct MMessage {
  int32_t id = 0;
  std::optional<std::string> text;
  std::optional<std::string> text_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MMessage>(Field("i", &MMessage::id), Field("t", &MMessage::text),
                                Field("te", &MMessage::text_en));
  }

  int32_t Id() const { return id; }
};

}  // namespace MasterData
