#pragma once
// The fetch state most calls are: one record sent, its reply read into `data`, a reply that cannot be read
// (or that lacks what the state keeps) failing the call with the state's error text in its dialog. A
// subclass fills the request in ModifyParameter and logs or completes the reply in OnReply.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "assets/T.h"
#include "data/connection/FetchDataState.h"
#include "net/HKWWW.h"
#include "net/ReadReply.h"

namespace Vantor {

// What the state keeps of a readable reply.
enum class ReplyPart {
  Result,         // its result; none fails the call
  ResultOrEmpty,  // its result, an empty one when the reply had none
  ResultIfAny,    // its result, none when the reply had none; only an unreadable body fails the call
  Whole,          // the whole reply
};

// The error dialog's text key (none: no text), and another one for a time-out when it differs.
struct ReplyErrorText {
  const char* key = nullptr;
  const char* timeoutKey = nullptr;
};

namespace reply_state_detail {
template <class Record, ReplyPart Part>
struct Kept {
  using type = typename Record::Result;
};
template <class Record>
struct Kept<Record, ReplyPart::Whole> {
  using type = typename Record::ResponseData;
};
}  // namespace reply_state_detail

// A call of `Record` whose reply is not read here, its error dialog saying the state's text.
template <class Record>
class CallState : public FetchDataState {
 public:
  CallState(IBehaviour* parent, ReplyErrorText errorText, bool dispLoading = true, bool dispErrorDialog = true,
            SystemDialogType errorDialogType = SystemDialogType::SubmitOK)
      : FetchDataState(parent, std::make_shared<Record>(), dispLoading, dispErrorDialog, errorDialogType),
        errorText_(errorText) {}

  std::string GetErrorText(ResponseStatus status) override {
    if (status == ResponseStatus::ERROR_TIMEOUT && errorText_.timeoutKey) return UI::T::_(errorText_.timeoutKey);
    return errorText_.key ? UI::T::_(errorText_.key) : std::string();
  }

 private:
  ReplyErrorText errorText_;
};

template <class Record, ReplyPart Part = ReplyPart::Result>
class ReplyState : public CallState<Record> {
 public:
  using Data = typename reply_state_detail::Kept<Record, Part>::type;

  // `method` names the call in the line logged for a reply that cannot be read.
  ReplyState(IBehaviour* parent, std::string method, ReplyErrorText errorText, bool dispLoading = true,
             bool dispErrorDialog = true, SystemDialogType errorDialogType = SystemDialogType::SubmitOK)
      : CallState<Record>(parent, errorText, dispLoading, dispErrorDialog, errorDialogType),
        method_(std::move(method)) {}

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override {
    OnArrived();
    auto response = ReadReply<typename Record::ResponseData>(reply, method_.c_str());
    readable_ = response != nullptr;
    if constexpr (Part == ReplyPart::Whole) {
      data = std::move(response);
    } else if constexpr (Part == ReplyPart::ResultOrEmpty) {
      if (response) data = response->result ? response->result : std::make_shared<Data>();
    } else {
      data = response ? response->result : nullptr;
    }
    OnReply(status);
  }
  bool HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) override {
    if constexpr (Part == ReplyPart::ResultIfAny)
      return !readable_;
    else
      return !data;
  }

  std::shared_ptr<Data> data;

 protected:
  // Before the reply is read (a line saying it came).
  virtual void OnArrived() {}
  // After it is read; `data` is none when it could not be.
  virtual void OnReply(ResponseStatus status) {}

  const std::string& method() const { return method_; }
  // Whether the last reply's body could be read.
  bool readable() const { return readable_; }

 private:
  std::string method_;
  bool readable_ = false;
};

}  // namespace Vantor
