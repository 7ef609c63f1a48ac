#include "features/tutorial/TutorialDownloadSequence.h"

namespace Vantor {

TutorialDownloadSequence::TutorialDownloadSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
