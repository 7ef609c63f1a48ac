#pragma once
// Everything of the reactive library.

#include "platform/rx/Disposable.h"
#include "platform/rx/FromEvent.h"
#include "platform/rx/FromTask.h"
#include "platform/rx/MainThreadRunner.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
