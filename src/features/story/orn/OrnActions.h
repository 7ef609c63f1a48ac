#pragma once
// How each kind of scene action starts: fills the interpreter's start table.

namespace Vantor::Orn {

// Every kind: the kinds no script makes, and kinds out of range, are logged and skipped without a hold.
void RegisterOrnActions();

}  // namespace Vantor::Orn
