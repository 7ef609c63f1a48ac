#pragma once
// The picture of a sequence background that comes from a bundle: its template names the texture ("art") and
// this loads it onto the background's image once the object is placed, through the resources, so a bound
// bundle gives the picture and a missing one leaves the image as it is.

#include <string>

#include "assets/ManagedImage.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class BackgroundArt : public eng::ComponentT<BackgroundArt, UIBaseBehaviour> {
 public:
  std::string path;
  ManagedImage m_Art;

 protected:
  void OnStart() override;
};

}  // namespace Vantor
