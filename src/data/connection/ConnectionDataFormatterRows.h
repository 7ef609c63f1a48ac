#pragma once

#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/Parameter.h"
#include "data/connection/RPCParameter.h"
#include "net/msgpack/Formatters.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

using ConnectionBaseFormatter = MessagePack::UnionFormatter<ConnectionBase>;
using ParameterFormatter = MessagePack::UnionFormatter<Parameter>;
using RPCParameter_ResponseDataFormatter = MessagePack::RecordFormatter<RPCParameter::ResponseData>;
using RPCParameter_ModifiablePlayerResultFormatter = MessagePack::RecordFormatter<RPCParameter::ModifiablePlayerResult>;

// The registry rows of the record bases: the two unions, the reply envelope and the player-data diff.
std::vector<FormatterRow> ConnectionDataFormatterRows();

}  // namespace Vantor::ConnectionDatas
