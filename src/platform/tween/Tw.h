#pragma once
// Everything of the tween library.

#include "platform/tween/Ease.h"
#include "platform/tween/Manager.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"
