#pragma once

namespace Vantor::PlayerLocalData {

// The device-side sound settings.
struct SoundConfig {};

}  // namespace Vantor::PlayerLocalData
