#include "features/tutorial/TutorialDownloadSequence.h"

namespace Vantor {

TutorialDownloadSequence::TutorialDownloadSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
