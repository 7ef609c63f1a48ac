// The store update a sequence asks for after a version error goes through the platform SDK.
#include "sequence/SequenceBase.h"
#include "features/sdk/SDKManager.h"

namespace Vantor {

void SequenceBase::RequestStoreUpdate() {
  if (SDKManager::IsInited()) SDKManager::VersionUpdate();
}

}  // namespace Vantor
