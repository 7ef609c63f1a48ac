#pragma once
// The fetches of the title's look, the contact screen's limits and the downloadable asset size. They go
// out without the token, before any login, and fail silently: the caller carries on with what it has.

#include <memory>
#include <string>

#include "api/TitleAssetSize.h"
#include "api/TitleInquire.h"
#include "api/TitleScreen.h"
#include "api/ReplyState.h"

namespace Vantor {

// A no-token fetch whose reply `result` is kept in `data()` (null when the reply had none or could not be
// read: an unreadable look is no look, and the caller shows its default).
template <class Record>
class SilentTitleFetch : public ReplyState<Record, ReplyPart::ResultIfAny> {
 public:
  using Base = ReplyState<Record, ReplyPart::ResultIfAny>;
  using Result = typename Record::Result;

  SilentTitleFetch(IBehaviour* parent, bool dispLoading) : Base(parent, Record().Method(), {}, dispLoading, false) {}

  bool HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) override { return false; }

  const std::shared_ptr<Result>& data() const { return Base::data; }
};

class FetchTitleScreenData : public SilentTitleFetch<ConnectionDatas::TitleScreen> {
 public:
  using SilentTitleFetch::SilentTitleFetch;
};

class FetchTitleInquireData : public SilentTitleFetch<ConnectionDatas::TitleInquire> {
 public:
  using SilentTitleFetch::SilentTitleFetch;
};

class FetchTitleAssetSizeData : public SilentTitleFetch<ConnectionDatas::TitleAssetSize> {
 public:
  using SilentTitleFetch::SilentTitleFetch;
};

}  // namespace Vantor
