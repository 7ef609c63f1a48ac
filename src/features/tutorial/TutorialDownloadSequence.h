#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type TutorialDownload.
class TutorialDownloadSequence : public SequenceBase {
 public:
  TutorialDownloadSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
