/*
 * Builds the one-row formatter list for the login limits record.
 */
#include "net/ServerConstDefine.h"

namespace Vantor {

std::vector<FormatterRow> ServerConstDefineFormatterRows() { return {MessagePack::RecordRow<ServerConstDefine>()}; }

}  // namespace Vantor
