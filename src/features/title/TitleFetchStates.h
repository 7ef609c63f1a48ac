#pragma once
// The fetches of the title's look, the contact screen's limits and the downloadable asset size. They go
// out without the token, before any login, and fail silently: the caller carries on with what it has.

#include <memory>
#include <string>

#include "api/TitleAssetSize.h"
#include "api/TitleInquire.h"
#include "api/TitleScreen.h"
#include "net/FetchDataState.h"

namespace Vantor {

// A no-token fetch whose reply `result` is kept in `data` (null when the reply had none).
template <class Record>
class SilentTitleFetch : public FetchDataState {
 public:
  using Result = typename Record::Result;

  SilentTitleFetch(IBehaviour* parent, bool dispLoading)
      : FetchDataState(parent, std::make_shared<Record>(), dispLoading, false, SystemDialogType::SubmitOK) {}

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus) override { return ""; }

  const std::shared_ptr<Result>& data() const { return data_; }

 private:
  std::shared_ptr<Result> data_;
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

extern template class SilentTitleFetch<ConnectionDatas::TitleScreen>;
extern template class SilentTitleFetch<ConnectionDatas::TitleInquire>;
extern template class SilentTitleFetch<ConnectionDatas::TitleAssetSize>;

}  // namespace Vantor
