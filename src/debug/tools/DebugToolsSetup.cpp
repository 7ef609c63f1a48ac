/*
 * Installs the debug tools by registering the assertion code's listener.
 */
#include "debug/tools/DebugToolsSetup.h"

#include "core/korvet/nsAssert.h"

namespace Vantor {

void DebugToolsSetup::Install() { Korvet::nsAssert::Register(); }

}  // namespace Vantor
