/*
 * Builds device accounts from cryptographic random bytes and moves them in and out of a key-value
 * store. AccountService keeps no state: it creates accounts itself and passes storing, loading and
 * deleting on to the IAccountStorage it is given. Creating does not store, so a caller must pass
 * the new account to Store to keep it.
 */
#include "core/korvet/AccountService.h"

#include <openssl/rand.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/services/prefs/ProtectedStore.h"

namespace Korvet::Network::Portwell {

namespace {

void RandomBytes(unsigned char* out, int n) {
  // RAND_bytes reports success only with 1; going on after any other result would build
  // credentials from unfilled bytes.
  if (RAND_bytes(out, n) != 1) throw std::runtime_error("the cryptographic random generator failed");
}

}  // namespace

ProtectedAccountStorage::ProtectedAccountStorage(plat::prefs::ProtectedStore& store, std::string idKey,
                                                 std::string passwordKey)
    : store_(store), idKey_(std::move(idKey)), passwordKey_(std::move(passwordKey)) {}

void ProtectedAccountStorage::Save(const Account& account) {
  store_.SetString(idKey_, account.GetUniqueId());
  store_.SetString(passwordKey_, account.GetPassword());
  store_.Save();
}

Account ProtectedAccountStorage::Load() { return Account(store_.GetString(idKey_), store_.GetString(passwordKey_)); }

void ProtectedAccountStorage::Delete() {
  store_.DeleteKey(idKey_);
  store_.DeleteKey(passwordKey_);
  store_.Save();
}

// Both keys must be there: with only one of them, Take returns nothing and ShouldCreateNew asks
// for a new account.
bool ProtectedAccountStorage::IsExistData() { return store_.HasKey(idKey_) && store_.HasKey(passwordKey_); }

bool AccountService::ShouldCreateNew(IAccountStorage& storage) { return !storage.IsExistData(); }

Account AccountService::CreateNew() { return Account(CreateUniqueId(), CreatePassword(Account::PasswordLength)); }

std::string AccountService::CreateUniqueId() {
  unsigned char b[16];
  RandomBytes(b, sizeof b);
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4: random
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static const char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Dashes go before bytes 4, 6, 8 and 10, so 32 hex digits and 4 dashes fill the 36 reserved
    // characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) id.push_back('-');
    id.push_back(kHex[b[i] >> 4]);
    id.push_back(kHex[b[i] & 0x0F]);
  }
  return id;
}

std::string AccountService::CreatePassword(int32_t length) {
  std::string password;
  if (length <= 0) return password;
  password.reserve(static_cast<size_t>(length));
  while (static_cast<int32_t>(password.size()) < length) {
    unsigned char b[4];
    RandomBytes(b, sizeof b);
    const uint32_t u = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                       static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    const int32_t v = static_cast<int32_t>(u);
    const int32_t a = std::abs(v % 75);  // 0 to 74; the remainder cannot overflow abs
    // Adding 48 maps 0-9 to digits, 17-42 to A-Z and 49-74 to a-z. The skipped values are the
    // punctuation between those ranges: 17 gives 65, 'A', but 10 would give 58, ':', so four new
    // bytes are drawn.
    if ((a >= 10 && a <= 16) || (a >= 43 && a <= 48)) continue;
    password.push_back(static_cast<char>(a + 48));
  }
  return password;
}

void AccountService::Store(const Account& account, IAccountStorage& storage) { storage.Save(account); }

std::optional<Account> AccountService::Take(IAccountStorage& storage) {
  if (!storage.IsExistData()) return std::nullopt;
  return storage.Load();
}

void AccountService::Delete(IAccountStorage& storage) { storage.Delete(); }

}  // namespace Korvet::Network::Portwell
