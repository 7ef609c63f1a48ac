/*
 * Holds the one reply handler that the three silent title fetches share.
 */
#include "features/title/TitleFetchStates.h"

#include <exception>

#include "core/korvet/Debug.h"

namespace Vantor {

template <class Record>
void SilentTitleFetch<Record>::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  try {
    auto response = reply.GetData<typename Record::ResponseData>();
    data_ = response ? response->result : nullptr;
  } catch (const std::exception& error) {
    // An unreadable look is no look: the caller shows its default.
    Debug::LogError(Record().Method() + " reply not readable: " + error.what());
    data_.reset();
  }
}

// The template's body is visible only in this source, so a fetch for another record needs its own
// line here or it will not link.
template class SilentTitleFetch<ConnectionDatas::TitleScreen>;
template class SilentTitleFetch<ConnectionDatas::TitleInquire>;
template class SilentTitleFetch<ConnectionDatas::TitleAssetSize>;

}  // namespace Vantor
