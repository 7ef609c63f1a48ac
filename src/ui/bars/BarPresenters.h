#pragma once

namespace Vantor {

// The screen factory's rows for the bar types Header (1), Footer (2) and HeaderItem (3).
void RegisterBarPresenters();

}  // namespace Vantor
