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

// Fetched once (sharing a fetched cipher between threads is safe); a context is still made per frame.
const EVP_CIPHER* Aes128Ctr() {
    static EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-128-CTR", nullptr);
    return fetched ? fetched : EVP_aes_128_ctr();
}

void CryptInto(const BattleFrameCipher::Key& key, const BattleFrameCipher::IV& iv, std::span<const uint8_t> data,
               uint8_t* out) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw BattleFrameCipherError("cipher context could not be made");
    if (EVP_EncryptInit_ex(ctx.get(), Aes128Ctr(), nullptr, key.data(), iv.data()) != 1)
        throw BattleFrameCipherError("cipher could not be initialised");
    size_t done = 0;
    // EVP takes int lengths; feed large inputs in pieces (CTR keeps its counter between calls).
    while (done < data.size()) {
        const size_t piece = std::min<size_t>(data.size() - done, INT_MAX / 2);
        int written = 0;
        if (EVP_EncryptUpdate(ctx.get(), out + done, &written, data.data() + done, static_cast<int>(piece)) != 1 ||
            static_cast<size_t>(written) != piece)
            throw BattleFrameCipherError("cipher update failed");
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
