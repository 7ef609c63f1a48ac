#pragma once
// The connection state of "master/version": the current master data version and URL, in `data` once the
// state has succeeded.

#include <memory>
#include <string>

#include "data/master/MasterVersion.h"
#include "data/connection/FetchDataState.h"

namespace Vantor {

class FetchMasterVersion : public FetchDataState {
 public:
  FetchMasterVersion(IBehaviour* parent, bool dispLoading);

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  // A reply without a readable result is an error.
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !data_; }
  std::string GetErrorText(ResponseStatus status) override;

  const std::shared_ptr<MasterVersion::Result>& data() const { return data_; }

 private:
  std::shared_ptr<MasterVersion::Result> data_;
};

}  // namespace Vantor
