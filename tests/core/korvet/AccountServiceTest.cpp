#include "core/korvet/AccountService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "platform/engine/core/Application.h"
#include "platform/services/prefs/ProtectedStore.h"
#include "platform/testing/Host.h"

namespace {

using namespace Korvet::Network::Portwell;

bool IsAlphaNumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

TEST(AccountService, PasswordCharactersAreExactlyDigitsAndLetters) {
  const std::string pw = AccountService::CreatePassword(10000);
  ASSERT_EQ(pw.size(), 10000u);
  std::set<char> seen;
  for (char c : pw) {
    ASSERT_TRUE(IsAlphaNumeric(c)) << static_cast<int>(c);
    seen.insert(c);
  }
  // All 62 accepted characters turn up, so no part of the range is lost to the rejection.
  EXPECT_EQ(seen.size(), 62u);
  EXPECT_EQ(AccountService::CreatePassword(0), "");
  EXPECT_EQ(AccountService::CreatePassword(-3), "");
  EXPECT_NE(AccountService::CreatePassword(64), AccountService::CreatePassword(64));
}

TEST(AccountService, UniqueIdsAreLowerCaseGuids) {
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) {
    const std::string id = AccountService::CreateUniqueId();
    ASSERT_EQ(id.size(), 36u);
    ASSERT_TRUE(std::regex_match(id, form)) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 1000u);

  const Account a = AccountService::CreateNew();
  EXPECT_TRUE(std::regex_match(a.GetUniqueId(), form));
  EXPECT_EQ(a.GetPassword().size(), static_cast<size_t>(Account::PasswordLength));
}

TEST(AccountService, HeaderNames) {
  EXPECT_STREQ(Account::UUIDKey, "X-UUID");
  EXPECT_STREQ(Account::PasswordKey, "X-PASSWORD");
  EXPECT_STREQ(Certificate::TokenKey, "X-TOKEN");
  EXPECT_EQ(Certificate("t").Token(), "t");
}

class CountingStorage : public IAccountStorage {
 public:
  void Save(const Account& account) override {
    ++saves;
    stored = account;
  }
  Account Load() override {
    ++loads;
    return stored.value_or(Account());
  }
  void Delete() override {
    ++deletes;
    stored.reset();
  }
  bool IsExistData() override { return stored.has_value(); }

  std::optional<Account> stored;
  int saves = 0, loads = 0, deletes = 0;
};

TEST(AccountService, StoreTakeDeleteThroughTheStorage) {
  CountingStorage storage;
  EXPECT_TRUE(AccountService::ShouldCreateNew(storage));
  EXPECT_FALSE(AccountService::Take(storage).has_value());
  EXPECT_EQ(storage.loads, 0);  // empty: Load is never asked

  AccountService::Store(Account("id", "pw"), storage);
  EXPECT_EQ(storage.saves, 1);
  EXPECT_FALSE(AccountService::ShouldCreateNew(storage));
  const auto taken = AccountService::Take(storage);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->GetUniqueId(), "id");
  EXPECT_EQ(taken->GetPassword(), "pw");
  EXPECT_EQ(storage.loads, 1);

  AccountService::Delete(storage);
  EXPECT_EQ(storage.deletes, 1);
  EXPECT_TRUE(AccountService::ShouldCreateNew(storage));
}

TEST(AccountService, ProtectedStorageKeepsThePasswordSealed) {
  eng::testing::Host host;
  auto& store = plat::prefs::ProtectedStore::Default();
  ProtectedAccountStorage storage(store);
  EXPECT_TRUE(AccountService::ShouldCreateNew(storage));

  const Account account = AccountService::CreateNew();
  AccountService::Store(account, storage);
  const auto taken = AccountService::Take(storage);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->GetUniqueId(), account.GetUniqueId());
  EXPECT_EQ(taken->GetPassword(), account.GetPassword());

  // Nothing in the data folder holds the password in clear.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(eng::Application::persistentDataPath())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.find(account.GetPassword()), std::string::npos) << entry.path();
  }

  AccountService::Delete(storage);
  EXPECT_TRUE(AccountService::ShouldCreateNew(storage));
  EXPECT_FALSE(AccountService::Take(storage).has_value());
}

}  // namespace
