/*
 * Computes the ratio of a batch download, from bytes when a total is known and from units
 * otherwise.
 */
#include "assets/download/DownloadProgress.h"

namespace Vantor {

float BatchDownloadProgress::progress() const {
  // With size 30, busySize 20 and maxSize 200 this gives 0.25.
  if (maxSize != 0) return static_cast<float>(size + busySize) / static_cast<float>(maxSize);
  if (max <= 0 || num >= max) return 1.0f;
  return static_cast<float>(num) / static_cast<float>(max);
}

}  // namespace Vantor
