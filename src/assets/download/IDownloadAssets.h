#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// What an owner polls on a download or bind sub-state; Kill is the node's own.
class IDownloadAssets : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;

  virtual bool IsComplete() = 0;
  virtual bool IsFailed() = 0;
  virtual bool IsCanceled() = 0;
};

}  // namespace Vantor
