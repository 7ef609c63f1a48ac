#pragma once
// One grey rate (0 full colour .. 1 grey) for every grey-scaled graphic under an object.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class UIGrayScaleCanvasGroup : public eng::ComponentT<UIGrayScaleCanvasGroup, eng::Behaviour> {
 public:
  float rate() const { return m_Rate; }
  float preRate() const { return m_PreRate; }
  void SetPreRate(float value) { m_PreRate = value; }

  // Stores the rate clamped to 0..1 and hands it down at once when it changed.
  void SetGrayScaleRate(float rate);
  // Grey when `b`, full colour otherwise.
  void SetEnable(bool b) { SetGrayScaleRate(b ? 1.0f : 0.0f); }
  // Full colour when `b`, grey otherwise.
  void SetDisable(bool b) { SetGrayScaleRate(b ? 0.0f : 1.0f); }

  // Hands the rate to every grey-scale effect on the object and below it, inactive ones included.
  virtual void OnUpdateGrayScaleRate();

  float m_Rate = 0.0f;

 protected:
  void OnStart() override;
  void OnFrameUpdate() override;

 private:
  void TestRate();
  float m_PreRate = 0.0f;
};

}  // namespace Vantor
