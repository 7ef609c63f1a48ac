#pragma once
// The one dialog a fetch state opens on an error. The fetch states live below the screens, so the dialog is
// declared here and opened by the ui layer (ui/dialog/FetchErrorDialog.cpp).

#include <functional>
#include <string>

#include "net/SystemDialogType.h"

namespace Vantor {

class VM;

// Opens a system dialog of `type` with the text `message` gives and one close button (the text is asked for
// once the dialog is made); `closed` runs when it closes. False when there is no screen controller to open it
// with (nobody could answer it).
bool OpenFetchErrorDialog(VM* owner, SystemDialogType type, const std::function<std::string()>& message,
                          std::function<void()> closed);

}  // namespace Vantor
