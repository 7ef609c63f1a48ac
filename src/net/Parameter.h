#pragma once
// The root of every request record: what the call is (method, URL, authentication), its params, and the
// callbacks to run per application status of the reply.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/korvet/JsonWriter.h"
#include "net/HttpClientQueue.h"
#include "net/ResponseStatus.h"
#include "net/WWWClient.h"
#include "core/korvet/FieldTable.h"
#include "net/msgpack/Formatters.h"

namespace WWWKit {
class HKWWW;
}

namespace Vantor::ConnectionDatas {

class ConnectionBase;
class ReplyRecord;

// A decoded reply body of any type, shared with the reply's cache. `As<T>()` gives it as T, or null when
// it is none or not a T; a record derived from ReplyRecord also answers for its bases.
class ReplyObject {
 public:
  ReplyObject() = default;

  template <class T>
  static ReplyObject From(std::shared_ptr<T> value) {
    ReplyObject out;
    if (!value) return out;
    out.type_ = &typeid(T);
    if constexpr (std::is_base_of_v<ReplyRecord, T>) out.record_ = value;
    out.value_ = std::move(value);
    return out;
  }

  explicit operator bool() const { return static_cast<bool>(value_); }

  template <class T>
  std::shared_ptr<T> As() const {
    if constexpr (std::is_base_of_v<ReplyRecord, T>) {
      return std::dynamic_pointer_cast<T>(record_);
    } else {
      return type_ != nullptr && *type_ == typeid(T) ? std::static_pointer_cast<T>(value_) : nullptr;
    }
  }

  // The value as a record that can be searched by member name; null for other values.
  const std::shared_ptr<ReplyRecord>& record() const { return record_; }

 private:
  std::shared_ptr<void> value_;
  const std::type_info* type_ = nullptr;
  std::shared_ptr<ReplyRecord> record_;
};

// The root of the reply records: their members can be looked up by name at run time.
class ReplyRecord {
 public:
  virtual ~ReplyRecord() = default;
  // The value of the member named exactly `name` (absent when the record has no such member; a present
  // but null member gives an empty object).
  virtual std::optional<ReplyObject> GetMember(std::string_view name) const = 0;

 protected:
  // The lookup through Self's field table; keys of reply records are their members' names.
  template <class Self>
  static std::optional<ReplyObject> FindMember(const Self& self, std::string_view name);
};

// Implements GetMember for Self, deriving from Base: `struct ResponseData : ReplyMembers<ResponseData,
// RPCParameter::ResponseData> { ... }`.
template <class Self, class Base>
class ReplyMembers : public Base {
 public:
  std::optional<ReplyObject> GetMember(std::string_view name) const override {
    return ReplyRecord::FindMember<Self>(static_cast<const Self&>(*this), name);
  }
};

class Parameter {
 public:
  using Callback = std::function<void(WWWKit::HKWWW&, ResponseStatus)>;
  // The callables of one status, run in order with the same reply and status.
  using CallbackList = std::vector<Callback>;
  using CallbackTable = std::map<ResponseStatus, CallbackList>;

  // The params of a call. Each kind gives its JSON object (the form field "params") and its MessagePack
  // value by its run-time type; see RequestRecord.
  class RequestData {
   public:
    virtual ~RequestData() = default;
    // The JSON object that WriteJson writes.
    Korvet::JsonData ToJson() const;
    virtual void WriteJson(Korvet::JsonWriter& out) const;
    virtual MessagePack::RawValue ToMessagePack() const;
  };
  class RequestDataParams {};
  // The base of the reply envelopes.
  class ResponseData : public ReplyRecord {
   public:
    static constexpr auto Fields() { return MessagePack::FieldTable<ResponseData>(); }
    std::optional<ReplyObject> GetMember(std::string_view name) const override {
      return FindMember<ResponseData>(*this, name);
    }
  };

  Parameter() = default;
  Parameter(const Parameter&) = default;
  Parameter(Parameter&&) = default;
  Parameter& operator=(const Parameter&) = default;
  Parameter& operator=(Parameter&&) = default;
  virtual ~Parameter() = default;

  virtual WWWKit::WWWClient::HttpMethod HttpMethod() const;
  virtual std::string Uri() const;
  virtual std::string Jsonrpc() const;
  virtual std::string Id() const;
  virtual std::string Method() const { return method(); }
  virtual bool AuthenticationRequired() const { return needsAuth(); }
  virtual bool BatchType() const;

  // Records still in their first form name their method and authentication through these two; a record
  // built on one of the bases overrides the operations above instead.
  virtual std::string method() const { return ""; }
  virtual bool needsAuth() const { return true; }

  // Sets or replaces the whole entry of `status`.
  void SetCallbackResult(ResponseStatus status, Callback callback);
  const CallbackTable& GetCallback() const { return Callbacks; }
  const CallbackTable& callbacks() const { return Callbacks; }
  bool IsResponseStatus(ResponseStatus status) const { return Callbacks.count(status) != 0; }

  // The nine-key MessagePack form of the records that have a formatter of their own. Reading restores
  // only Request, RequestList and EncryptFlg.
  static constexpr auto Fields();

  // How the record was last handed to the HTTP engine, so that a re-send takes the same road.
  enum class SendKind : int32_t { None = 0, WWW = 1, NoAuthWWW = 2, InitializeWWW = 3, AuthWWW = 4 };
  struct SentAs {
    SendKind kind = SendKind::None;
    std::optional<std::map<std::string, std::string>> headers;
    WWWKit::HttpClientQueue::QueuePriority priority = WWWKit::HttpClientQueue::QueuePriority::Normal;
  };
  const SentAs& sentAs() const { return sentAs_; }
  void SetSentAs(SentAs value) { sentAs_ = std::move(value); }

  CallbackTable Callbacks;
  std::shared_ptr<RequestData> Request;
  std::optional<std::vector<std::optional<std::string>>> RequestList;
  bool EncryptFlg = true;

 private:
  SentAs sentAs_;
};

template <class Self>
std::optional<ReplyObject> ReplyRecord::FindMember(const Self& self, std::string_view name) {
  std::optional<ReplyObject> found;
  MessagePack::VisitFields<Self>([&](const auto& row) {
    if (found || row.key != name) return;
    using V = typename std::remove_cvref_t<decltype(row)>::Value;
    decltype(auto) value = row.Get(self);
    if constexpr (MessagePack::detail::IsShared<V>::value) {
      found = ReplyObject::From(value);
    } else if constexpr (MessagePack::detail::IsOptional<V>::value) {
      found = value ? ReplyObject::From(std::make_shared<typename V::value_type>(*value)) : ReplyObject();
    } else {
      found = ReplyObject::From(std::make_shared<V>(value));
    }
  });
  return found;
}

// A Request read back from MessagePack: its kind is not on the wire, so the value is kept as it came.
class UntypedRequestData : public Parameter::RequestData {
 public:
  explicit UntypedRequestData(MessagePack::RawValue value) : value(std::move(value)) {}
  // The MessagePack value as JSON; an error for a value that JSON cannot hold.
  void WriteJson(Korvet::JsonWriter& out) const override;
  MessagePack::RawValue ToMessagePack() const override { return value; }

  MessagePack::RawValue value;
};

// The params record of a call: `struct RequestData : RequestRecord<RequestData> { int64_t deck_id = 0;
// static constexpr auto Fields() ... }`; its rows name the JSON members in declaration order.
template <class Self>
class RequestRecord : public Parameter::RequestData {
 public:
  void WriteJson(Korvet::JsonWriter& out) const override {
    Korvet::json_detail::WriteTo(static_cast<const Self&>(*this), out);
  }
  MessagePack::RawValue ToMessagePack() const override {
    static const MessagePack::RecordFormatter<Self> formatter;
    MessagePack::Writer writer;
    formatter.Serialize(writer, static_cast<const Self&>(*this));
    return MessagePack::RawValue{writer.Take()};
  }
};

namespace detail {

// The "Request" row: written as the value of the request data's run-time type, read back untyped.
struct RequestRow {
  using Class = Parameter;
  using Value = MessagePack::RawValue;
  static constexpr bool kAssigned = true;
  static constexpr MessagePack::MemberKind kKind = MessagePack::MemberKind::Untyped;
  std::string_view key;
  std::shared_ptr<Parameter::RequestData> Parameter::*member;

  Value Get(const Parameter& record) const {
    const auto& request = record.*member;
    return request ? request->ToMessagePack() : Value{};
  }
  void Set(Parameter& record, Value&& value) const {
    if (value.bytes.empty()) {
      record.*member = nullptr;
    } else {
      record.*member = std::make_shared<UntypedRequestData>(std::move(value));
    }
  }
};

// A text property: written as a string, read and dropped.
struct TextPropertyRow {
  using Class = Parameter;
  using Value = std::optional<std::string>;
  static constexpr bool kAssigned = false;
  static constexpr MessagePack::MemberKind kKind = MessagePack::MemberKind::String;
  std::string_view key;
  std::string (Parameter::*getter)() const;

  Value Get(const Parameter& record) const { return (record.*getter)(); }
};

}  // namespace detail

constexpr auto Parameter::Fields() {
  using namespace MessagePack;
  return FieldTable<Parameter>(
      detail::RequestRow{"Request", &Parameter::Request}, Field("RequestList", &Parameter::RequestList),
      Field("EncryptFlg", &Parameter::EncryptFlg), Field("HttpMethod", &Parameter::HttpMethod),
      detail::TextPropertyRow{"Uri", &Parameter::Uri}, detail::TextPropertyRow{"Jsonrpc", &Parameter::Jsonrpc},
      detail::TextPropertyRow{"Id", &Parameter::Id}, detail::TextPropertyRow{"Method", &Parameter::Method},
      Field("BatchType", &Parameter::BatchType));
}

}  // namespace Vantor::ConnectionDatas

// The union of the records: its one case is ConnectionBase, which no value has as its exact type.
template <>
struct Vantor::MessagePack::UnionOf<Vantor::ConnectionDatas::Parameter> {
  static constexpr std::string_view kTypeName = "global::Vantor.ConnectionDatas.Parameter";
  using Cases = std::tuple<UnionCase<0, Vantor::ConnectionDatas::ConnectionBase>>;
};

namespace Vantor {
using ConnectionDatas::Parameter;
}
