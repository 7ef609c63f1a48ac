#pragma once
// The simple-registration input. The legal name is kept only as Base64 of its UTF-8 bytes; the record is
// never logged or stored and lives no longer than the registration call.

#include <optional>
#include <string>
#include <vector>

namespace WWWKit {

struct RegisterData {
  std::string account;
  std::string password;
  std::string realName;  // Base64 of the legal name's UTF-8 bytes
  std::string IDNumber;

  RegisterData() = default;
  // `realName` is the legal name itself; it is stored encoded.
  RegisterData(std::string account, std::string password, const std::string& realName, std::string IDNumber);
  // Positions 0 to 3: account, password, legal name (encoded here, as above), ID number; absent items are
  // empty. std::invalid_argument for fewer than four items.
  explicit RegisterData(const std::vector<std::optional<std::string>>& array);

  // account, password, realName as stored (encoded), IDNumber. Building a record from this array encodes
  // the name once more, so the array is no way to copy a record.
  std::vector<std::optional<std::string>> ToArray() const;
  // {"LoginName":…,"Pwd":…,"RealName":…,"IDNum":…}, compact, keys in this order.
  std::string ToJson() const;
};

}  // namespace WWWKit
