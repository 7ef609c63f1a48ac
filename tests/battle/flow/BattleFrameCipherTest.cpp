/*
 * Checks the battle frame cipher, AES-128 in counter mode, against published vectors and against
 * OpenSSL called directly, then the frame format and the key settings built on it. Small helpers
 * turn hex text into bytes and compute reference output with a fresh OpenSSL context. Crypt is
 * tested first with fixed counters, including counter overflow, partial blocks and reuse across
 * threads. EncipherFrame and DecipherFrame follow; they put a 16-byte IV in front of the encrypted
 * envelope.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleFrameCipher.h"
#include "battle/flow/RequestMessage.h"
#include "net/Serializer.h"
#include "platform/engine/assets/Resources.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::BattleFrameCipher;

std::vector<uint8_t> Hex(const std::string& text) {
    std::vector<uint8_t> out;
    // Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e; a single digit left at the end is
    // ignored.
    for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

template <class A>
A Array(const std::string& text) {
    // Starts from zeros, so a short text leaves the rest zero. The text must not describe more
    // bytes than A holds, because the copy is bounded by the text and not by the array.
    A a{};
    const auto bytes = Hex(text);
    std::copy(bytes.begin(), bytes.end(), a.begin());
    return a;
}

// NIST SP 800-38A, F.5.1 CTR-AES128.Encrypt.
const auto kKey = Array<BattleFrameCipher::Key>("2b7e151628aed2a6abf7158809cf4f3c");
const auto kCounter = Array<BattleFrameCipher::IV>("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kCipher =
    "874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff"
    "5ae4df3edbd5d35e5b4f09020db03eab1e031dda2fbe03d1792170a0f3009cee";

std::vector<uint8_t> EcbBlock(const BattleFrameCipher::Key& key, const std::vector<uint8_t>& block) {
    // Counter mode makes its keystream by encrypting the counter block itself, so encrypting one
    // counter value in ECB gives the keystream block expected for it.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::vector<uint8_t> out(16);
    int n = 0;
    EVP_EncryptUpdate(ctx, out.data(), &n, block.data(), 16);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

TEST(BattleFrameCipher, NistCtrVectorsBothWays) {
    const auto plain = Hex(kPlain);
    const auto cipher = Hex(kCipher);
    ASSERT_EQ(cipher.size(), 64u);
    EXPECT_EQ(BattleFrameCipher::Crypt(kKey, kCounter, plain), cipher);
    // Encrypting and decrypting are the same operation here, an XOR with the keystream, so one
    // function has to serve both directions.
    EXPECT_EQ(BattleFrameCipher::Crypt(kKey, kCounter, cipher), plain);
}

TEST(BattleFrameCipher, PartialLastBlockKeepsTheLength) {
    const auto plain = Hex(kPlain);
    const auto full = BattleFrameCipher::Crypt(kKey, kCounter, plain);
    // Lengths on both sides of a block edge, plus nothing at all; 37 is two blocks and five bytes.
    // The output must be a plain prefix of the full result, with no padding.
    for (size_t n : {0u, 1u, 15u, 17u, 37u, 63u}) {
        const std::vector<uint8_t> part(plain.begin(), plain.begin() + n);
        const auto out = BattleFrameCipher::Crypt(kKey, kCounter, part);
        EXPECT_EQ(out, std::vector<uint8_t>(full.begin(), full.begin() + n)) << n << " bytes";
    }
}

TEST(BattleFrameCipher, AllOnesCounterWrapsToZero) {
    BattleFrameCipher::IV ones;
    ones.fill(0xFF);
    // Encrypting zeros yields the bare keystream, since XOR with zero changes nothing. Its first
    // block belongs to the all-ones counter and its second to the counter after the wrap, which is
    // zero.
    const auto keystream = BattleFrameCipher::Crypt(kKey, ones, std::vector<uint8_t>(32, 0));
    EXPECT_EQ(std::vector<uint8_t>(keystream.begin(), keystream.begin() + 16), EcbBlock(kKey, std::vector<uint8_t>(16, 0xFF)));
    EXPECT_EQ(std::vector<uint8_t>(keystream.begin() + 16, keystream.end()), EcbBlock(kKey, std::vector<uint8_t>(16, 0)));
}

TEST(BattleFrameCipher, LowWordCarriesIntoTheHighWord) {
    // The whole block counts, not only its low 64 bits.
    const auto iv = Array<BattleFrameCipher::IV>("0000000000000000ffffffffffffffff");
    // The low eight bytes are all ones, so adding one for the second block clears them and carries
    // a 1 into the last byte of the high half.
    const auto keystream = BattleFrameCipher::Crypt(kKey, iv, std::vector<uint8_t>(32, 0));
    EXPECT_EQ(std::vector<uint8_t>(keystream.begin() + 16, keystream.end()),
              EcbBlock(kKey, Hex("00000000000000010000000000000000")));
}

// Each thread keeps its context between calls: a key change must re-key it, and a call after a partial
// block must start from its own IV, as a fresh context would.
std::vector<uint8_t> FreshContextCtr(const BattleFrameCipher::Key& key, const BattleFrameCipher::IV& iv,
                                     const std::vector<uint8_t>& data) {
    // A new context for each call has nothing left over from an earlier one, which makes it the
    // reference for the reused contexts.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, key.data(), iv.data());
    std::vector<uint8_t> out(data.size());
    int n = 0;
    EVP_EncryptUpdate(ctx, out.data(), &n, data.data(), static_cast<int>(data.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

TEST(BattleFrameCipher, AlternatingKeysAndThreadsEachGetTheirOwnStream) {
    const auto other = Array<BattleFrameCipher::Key>("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex(kPlain);
    const auto check = [&](int round) {
        for (int i = 0; i < 6; ++i) {
            // The order is two calls with kKey and one with the other key, twice over, so both a
            // kept key and a changed key are met.
            const auto& key = i % 3 == 2 ? other : kKey;
            auto iv = kCounter;
            // Gives each call its own IV: round 1 with i = 2 sets the last byte to 18.
            iv[15] = static_cast<uint8_t>(round * 16 + i);
            // The lengths come to 1, 14, 27, 40, 53 and 2. None is a multiple of 16, so each call
            // leaves a partly used block behind for the next one.
            const std::vector<uint8_t> data(plain.begin(), plain.begin() + 1 + (i * 13) % 64);
            EXPECT_EQ(BattleFrameCipher::Crypt(key, iv, data), FreshContextCtr(key, iv, data)) << round << "/" << i;
        }
    };
    check(0);
    std::thread second([&] { check(1); });
    // Runs while the second thread may still be busy, so a context shared between threads would
    // mix the two streams. Round 3 then goes on with this thread's own context.
    check(2);
    second.join();
    check(3);
}

TEST(BattleFrameCipher, TenThousandFramesHaveDistinctIvsAndRoundTrip) {
    Vantor::Serializer::RegistResolver();
    Vantor::RequestMessage request = Vantor::RequestMessage::Create(Vantor::MessageHandlerID::TurnEnd);
    request.Body = std::vector<uint8_t>{0xC4, 0x00};
    const auto envelope = Vantor::Serializer::Serialize(request);
    std::set<std::vector<uint8_t>> ivs;
    for (int i = 0; i < 10000; ++i) {
        const auto frame = BattleFrameCipher::EncipherFrame(kKey, envelope);
        ASSERT_EQ(frame.size(), envelope.size() + 16);
        // The first 16 bytes of a frame are its IV. A repeated IV under one key would repeat the
        // keystream, and the set would end up smaller than the number of frames.
        ivs.emplace(frame.begin(), frame.begin() + 16);
        if (i % 1000 == 0) {
            EXPECT_EQ(BattleFrameCipher::DecipherFrame(kKey, frame), envelope);
        }
    }
    EXPECT_EQ(ivs.size(), 10000u);
}

TEST(BattleFrameCipher, FrameWithoutEnvelopeIsAnError) {
    // Sixteen bytes are an IV with nothing behind it, which counts as an error just like a frame
    // too short for the IV; at 17 bytes one byte of envelope is left.
    for (size_t n : {0u, 15u, 16u}) {
        EXPECT_THROW(BattleFrameCipher::DecipherFrame(kKey, std::vector<uint8_t>(n, 1)), Vantor::BattleFrameCipherError) << n;
    }
    EXPECT_EQ(BattleFrameCipher::DecipherFrame(kKey, std::vector<uint8_t>(17, 1)).size(), 1u);
}

TEST(BattleFrameCipher, KeyTextParsing) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", true},
        {"2B7E151628AED2A6ABF7158809CF4F3C", true},
        {"2b7e151628aed2a6abf7158809cf4f3", false},    // 31 digits
        {"2b7e151628aed2a6abf7158809cf4f3c0", false},  // 33 digits
        {"2b7e151628aed2a6abf7158809cf4fzz", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const auto key = Vantor::ParseCipherKey(c.text);
        // A key is exactly 32 hex digits in either case; other input gives an empty result, not an
        // exception.
        EXPECT_EQ(key.has_value(), c.valid) << c.text;
        if (key) {
            EXPECT_EQ(*key, kKey);
        }
    }
}

TEST(BattleConnectionSettings, ShippedSettingsHoldAUsableKey) {
    eng::testing::Host host;
    // Read from the shipped asset itself: the process-wide cache may hold what an earlier test's host read.
    const auto asset = eng::Resources::Load<eng::Settings<Vantor::BattleConnectionSettings>>(
        Vantor::BattleConnectionSettings::resourcePath);
    ASSERT_TRUE(asset);
    const Vantor::BattleConnectionSettings settings = asset->value();
    // The settings keep the key as text, so a value here means that the shipped text also parses.
    EXPECT_TRUE(settings.Key().has_value());
    EXPECT_GT(settings.MaxMessageBytes, 0u);
    // Read once: the key never reaches the log.
    EXPECT_FALSE(host.log().Contains(settings.BattleCipherKey));
}

}  // namespace
