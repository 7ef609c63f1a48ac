/*
 * Passes load delays, forced failures and test assets on to the ResourceStore service of this
 * host's engine, so they apply to later loads there.
 */
#include "platform/engine/assets/Resources.h"
#include "platform/testing/Host.h"

namespace eng::testing {

void Host::DelayLoads(int frames) { engine().Service<eng::ResourceStore>().SetLoadDelay(frames); }

void Host::FailNextLoads(const std::string& path, int count) {
  engine().Service<eng::ResourceStore>().FailNextLoads(path, count);
}

void Host::AddTestAsset(const std::string& path, std::shared_ptr<eng::Object> asset) {
  engine().Service<eng::ResourceStore>().AddTestAsset(path, std::move(asset));
}

}  // namespace eng::testing
