#pragma once

namespace Vantor {

// The effect component of a field effect asset.
class IFieldEffect {
 public:
  virtual ~IFieldEffect() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool Done() = 0;
};

}  // namespace Vantor
