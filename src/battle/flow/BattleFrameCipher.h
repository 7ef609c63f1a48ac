#pragma once
// The battle frame: a 16-byte initialisation vector, then the AES-128-CTR ciphertext of one envelope, as
// long as the envelope. CTR carries no integrity check: this hides the traffic from casual reading only;
// TLS is what protects it.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Vantor {

class BattleFrameCipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BattleFrameCipher {
public:
    static constexpr size_t BlockSize = 16;
    using Key = std::array<uint8_t, 16>;
    using IV = std::array<uint8_t, 16>;

    // AES-128 in counter mode (the whole block a big-endian counter that wraps), no padding; enciphering
    // and deciphering are the same. Each thread keeps a context of its own, so any thread may call it.
    static std::vector<uint8_t> Crypt(const Key& key, const IV& iv, std::span<const uint8_t> data);

    // A fresh IV from the secure random source, then the ciphertext.
    static std::vector<uint8_t> EncipherFrame(const Key& key, std::span<const uint8_t> plain);
    static std::vector<uint8_t> EncipherFrame(const Key& key, const IV& iv, std::span<const uint8_t> plain);
    // Throws BattleFrameCipherError for a frame of 16 bytes or less (no envelope after the IV).
    static std::vector<uint8_t> DecipherFrame(const Key& key, std::span<const uint8_t> frame);

    static IV RandomIV();
};

}  // namespace Vantor
