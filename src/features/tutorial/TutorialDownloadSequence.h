#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type TutorialDownload.
class TutorialDownloadSequence : public PendingSequence {
 public:
  TutorialDownloadSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
