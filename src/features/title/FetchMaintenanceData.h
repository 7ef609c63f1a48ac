#pragma once
// "title/maintenance" after the login. A reply that carries a maintenance record fails the state after the
// maintenance screen has closed; a transport error, time-out, maintenance status or a reply that cannot be
// read fails it after the fetch's dialog. IsMaintenance tells the two apart.

#include <memory>
#include <string>

#include "api/TitleMaintenance.h"
#include "api/ReplyState.h"

namespace Vantor {

class FetchMaintenanceData : public CallState<TitleMaintenance> {
 public:
  FetchMaintenanceData(IBehaviour* parent, bool dispLoading);

  // The fetch's statuses and MAINTENANCE, so the sequence's maintenance handler is not used for this call.
  void ModifyParameter(ConnectionBase& record) override;
  // Keeps the record; a record present is the error path.
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  // Failed while holding a maintenance record.
  bool IsMaintenance() { return IsFailed() && data_ != nullptr; }
  const std::shared_ptr<TitleMaintenance::Result>& data() const { return data_; }

 private:
  std::shared_ptr<TitleMaintenance::Result> data_;
  bool unreadable_ = false;
};

}  // namespace Vantor
