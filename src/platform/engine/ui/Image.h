#pragma once

#include "platform/engine/ui/Graphic.h"

namespace eng::ui {

// Simple: one quad (with preserveAspect fitted and centred in the rect). Sliced: nine quads from the sprite's
// border (simple without a border). Filled: the part given by fillAmount, by fill method and origin.
class Image : public ComponentT<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  // Radial90: 0 bottom left, 1 top left, 2 top right, 3 bottom right. Radial180: 0 bottom, 1 left, 2 top, 3 right.

  Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(Sprite* s);
  void SetSprite(const std::shared_ptr<Sprite>& s) { SetSprite(s.get()); }
  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // clamped to 0..1
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool c);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p);
  bool fillCenter = true;

  // The sprite's size in interface units (0 without a sprite).
  float preferredWidth() const override;
  float preferredHeight() const override;
  void SetNativeSize();

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Rect DrawingRect() const;
  void Sliced(VertexHelper& vh, Rect r, Color32 c) const;
  void Filled(VertexHelper& vh, Rect r, Color32 c) const;

  Ref<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace eng::ui
