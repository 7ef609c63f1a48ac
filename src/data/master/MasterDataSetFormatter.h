#pragma once
// The wire form of a whole master data set: a map of the 92 table names to arrays of rows (or nil). The
// field table of MasterDataSet gives the keys in table order; the generated record formatter pre-encodes
// them, writes every table, reads the keys in any order, skips unknown tables whole, lets a repeated key's
// last value win and leaves a table whose key is missing absent (the constructor's empty card table too).

#include "data/master/MasterDataSet.h"
#include "net/msgpack/Formatters.h"

namespace MasterData {

using MasterDataSetFormatter = Vantor::MessagePack::RecordFormatter<MasterDataSet>;

}  // namespace MasterData
