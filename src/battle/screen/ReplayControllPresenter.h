#pragma once
// The replay control panel and its toast live with the battle's other overlays.

#include "battle/screen/BattleOverlayPresenters.h"
