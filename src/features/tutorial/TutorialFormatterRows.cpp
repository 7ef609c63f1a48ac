/*
 * Supplies the formatter registry with a single row, the one RecordRow builds for MsgSummon.
 */
#include "features/tutorial/TutorialFormatterRows.h"

#include "features/tutorial/BattleServerMessage.h"
#include "net/msgpack/Formatters.h"

namespace Vantor {

std::vector<FormatterRow> TutorialFormatterRows() {
    using namespace MessagePack;
    return {RecordRow<MsgSummon>()};
}

}  // namespace Vantor
