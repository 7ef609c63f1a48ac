#pragma once
// Device accounts for the authentication gateway: a unique id and a generated password, kept in a storage
// the application supplies. The password is a secret: it is never logged nor put in an error text, and a
// storage keeps it in the protected store (ProtectedAccountStorage does).

#include <cstdint>
#include <optional>
#include <string>

namespace plat::prefs {
class ProtectedStore;
}

namespace Korvet::Network::Portwell {

class Account {
 public:
  static constexpr int32_t PasswordLength = 64;
  static constexpr const char* UUIDKey = "X-UUID";
  static constexpr const char* PasswordKey = "X-PASSWORD";

  Account() = default;
  Account(std::string id, std::string pw) : uniqueId(std::move(id)), password(std::move(pw)) {}

  const std::string& GetUniqueId() const { return uniqueId; }
  const std::string& GetPassword() const { return password; }

 private:
  std::string uniqueId;
  std::string password;
};

class Certificate {
 public:
  static constexpr const char* TokenKey = "X-TOKEN";

  Certificate() = default;
  explicit Certificate(std::string token) : token(std::move(token)) {}

  const std::string& Token() const { return token; }

 private:
  std::string token;
};

// Supplied by the application. Implementations keep the password in the protected store
// (plat::prefs::ProtectedStore), never in clear files or logs.
class IAccountStorage {
 public:
  virtual ~IAccountStorage() = default;
  virtual void Save(const Account& account) = 0;
  virtual Account Load() = 0;
  virtual void Delete() = 0;
  virtual bool IsExistData() = 0;
};

// An account storage over the protected store: the id and the password under two keys, flushed on each
// change.
class ProtectedAccountStorage final : public IAccountStorage {
 public:
  explicit ProtectedAccountStorage(plat::prefs::ProtectedStore& store, std::string idKey = Account::UUIDKey,
                                   std::string passwordKey = Account::PasswordKey);
  void Save(const Account& account) override;
  Account Load() override;
  void Delete() override;
  bool IsExistData() override;

 private:
  plat::prefs::ProtectedStore& store_;
  std::string idKey_;
  std::string passwordKey_;
};

class AccountService {
 public:
  // True when the storage holds no account.
  static bool ShouldCreateNew(IAccountStorage& storage);
  // A new id and a password of Account::PasswordLength characters.
  static Account CreateNew();
  // A random GUID, 36 characters: lower-case hex in groups of 8-4-4-4-12.
  static std::string CreateUniqueId();
  // Characters from [0-9A-Za-z] by rejection over cryptographic random bytes; 0 (or less) gives "".
  static std::string CreatePassword(int32_t length);
  static void Store(const Account& account, IAccountStorage& storage);
  // The stored account, or nothing when the storage is empty (Load is then not called).
  static std::optional<Account> Take(IAccountStorage& storage);
  static void Delete(IAccountStorage& storage);
};

}  // namespace Korvet::Network::Portwell
