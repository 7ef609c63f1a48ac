#pragma once
// How each kind of scene action starts: fills the interpreter's start table.

namespace Vantor::Orn {

// The kinds built so far: screen transitions and colour fades, background fades and timelines, effects,
// waits, the sound calls, and the kinds no script makes (logged and skipped).
void RegisterOrnActions();

}  // namespace Vantor::Orn
