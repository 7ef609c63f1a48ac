/*
 * Starts loading the picture once a path and image exist.
 */
#include "ui/common/BackgroundArt.h"

namespace Vantor {

void BackgroundArt::OnStart() {
  if (!path.empty() && m_Art.m_Image) m_Art.LoadAsync(*this, path, true);
}

}  // namespace Vantor
