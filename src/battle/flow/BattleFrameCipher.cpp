#include "battle/flow/BattleFrameCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <string>
#include <memory>

namespace Vantor {

namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Fetched once (sharing a fetched cipher between threads is safe).
const EVP_CIPHER* Aes128Ctr() {
    static EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-128-CTR", nullptr);
    return fetched ? fetched : EVP_aes_128_ctr();
}

// One context per thread, kept with the key it was set up for: a frame then only sets its IV, and the key
// schedule is made again only when the key changes. A failed call leaves the context to be set up anew.
struct ThreadCipher {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx;
    BattleFrameCipher::Key key{};
    bool keyed = false;
};

ThreadCipher& ThisThreadCipher() {
    thread_local ThreadCipher cipher;
    return cipher;
}

EVP_CIPHER_CTX* ContextFor(const BattleFrameCipher::Key& key, const BattleFrameCipher::IV& iv) {
    ThreadCipher& cipher = ThisThreadCipher();
    if (!cipher.ctx) {
        cipher.ctx.reset(EVP_CIPHER_CTX_new());
        if (!cipher.ctx) throw BattleFrameCipherError("cipher context could not be made");
    }
    const bool sameKey = cipher.keyed && cipher.key == key;
    cipher.keyed = false;
    const int ok = sameKey ? EVP_EncryptInit_ex(cipher.ctx.get(), nullptr, nullptr, nullptr, iv.data())
                           : EVP_EncryptInit_ex(cipher.ctx.get(), Aes128Ctr(), nullptr, key.data(), iv.data());
    if (ok != 1) throw BattleFrameCipherError("cipher could not be initialised");
    cipher.key = key;
    cipher.keyed = true;
    return cipher.ctx.get();
}

void CryptInto(const BattleFrameCipher::Key& key, const BattleFrameCipher::IV& iv, std::span<const uint8_t> data,
               uint8_t* out) {
    EVP_CIPHER_CTX* ctx = ContextFor(key, iv);
    size_t done = 0;
    // EVP takes int lengths; feed large inputs in pieces (CTR keeps its counter between calls).
    while (done < data.size()) {
        const size_t piece = std::min<size_t>(data.size() - done, INT_MAX / 2);
        int written = 0;
        if (EVP_EncryptUpdate(ctx, out + done, &written, data.data() + done, static_cast<int>(piece)) != 1 ||
            static_cast<size_t>(written) != piece) {
            ThisThreadCipher().keyed = false;
            throw BattleFrameCipherError("cipher update failed");
        }
        done += piece;
    }
}

}  // namespace

std::vector<uint8_t> BattleFrameCipher::Crypt(const Key& key, const IV& iv, std::span<const uint8_t> data) {
    std::vector<uint8_t> out(data.size());
    CryptInto(key, iv, data, out.data());
    return out;
}

BattleFrameCipher::IV BattleFrameCipher::RandomIV() {
    IV iv{};
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
        throw BattleFrameCipherError("secure random source failed");
    return iv;
}

std::vector<uint8_t> BattleFrameCipher::EncipherFrame(const Key& key, std::span<const uint8_t> plain) {
    return EncipherFrame(key, RandomIV(), plain);
}

std::vector<uint8_t> BattleFrameCipher::EncipherFrame(const Key& key, const IV& iv, std::span<const uint8_t> plain) {
    std::vector<uint8_t> frame(BlockSize + plain.size());
    std::copy(iv.begin(), iv.end(), frame.begin());
    CryptInto(key, iv, plain, frame.data() + BlockSize);
    return frame;
}

std::vector<uint8_t> BattleFrameCipher::DecipherFrame(const Key& key, std::span<const uint8_t> frame) {
    if (frame.size() <= BlockSize)
        throw BattleFrameCipherError("frame of " + std::to_string(frame.size()) + " bytes has no envelope");
    IV iv{};
    std::copy(frame.begin(), frame.begin() + BlockSize, iv.begin());
    return Crypt(key, iv, frame.subspan(BlockSize));
}

}  // namespace Vantor
