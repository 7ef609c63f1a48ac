#include "data/master/MasterDataFormatterRows.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor {

// Every subsystem folder with registered types adds its row list function here.
std::vector<FormatterRowList> GameFormatterRowLists() {
    return {&MasterData::MasterDataFormatterRows};
}

}  // namespace Vantor
