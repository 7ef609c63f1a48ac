#pragma once
// The middleware's own objects that a sound template carries beside its sources.

#include "platform/engine/core/Component.h"
#include "platform/services/audio/Middleware.h"

namespace plat::audio {

// Starts the library (Middleware::Initialize) when asked.
class Initializer : public eng::ComponentT<Initializer> {
 public:
  void Initialize() { Middleware::Current().Initialize(); }
  bool initialized() const { return Middleware::Current().initialized(); }
};

// The middleware writes its errors to the engine log; these mark the template's objects.
class ErrorHandler : public eng::ComponentT<ErrorHandler> {};
class Listener : public eng::ComponentT<Listener> {};
class Root : public eng::ComponentT<Root> {};

}  // namespace plat::audio
