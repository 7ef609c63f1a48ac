#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include <msgpack/pack.hpp>

namespace Vantor::MessagePack {

// The writer of the member-type table's forms, backed by msgpack-cxx's packer, into one growing byte buffer.
// The buffer's size runs ahead of the bytes written (size_), so that each of the packer's small writes is one
// bounds check and a fixed-size copy instead of a vector insert.
class Writer {
public:
    Writer() : sink_{this}, packer_(sink_) {}
    explicit Writer(size_t reserve) : Writer() { buffer_.reserve(reserve); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The forms the records write most are stored here directly, one bounds check each; the rest go through
    // the packer. Both write the same shortest forms.
    void WriteNil() { Put(0xc0); }
    void WriteBool(bool value) { Put(value ? 0xc3 : 0xc2); }
    // Shortest integer form; positive values take the unsigned forms.
    void WriteInt32(int32_t value) { WriteUpTo32Bits(value); }
    void WriteInt64(int64_t value) {
        if (value >= 0 ? value <= int64_t{0xffffffff} : value >= int64_t{INT32_MIN}) {
            WriteUpTo32Bits(value);
            return;
        }
        size_ += Tagged(Reserve(9), value > 0 ? 0xcf : 0xd3, static_cast<uint64_t>(value), 8);
    }
    // Always d2 and four bytes, big-endian.
    void WriteInt32Fixed(int32_t value) { packer_.pack_fix_int32(value); }
    void WriteDouble(double value) { packer_.pack_double(value); }
    // Shortest str header (fixstr, str 8, str 16, str 32), then the bytes.
    void WriteString(std::string_view text) {
        const auto n = static_cast<uint32_t>(text.size());
        uint8_t* p = Reserve(size_t{n} + 5);
        size_t header;
        if (n < 32) {
            p[0] = static_cast<uint8_t>(0xa0u | n);
            header = 1;
        } else {
            header = WriteLengthHeader(p, n, 0xd9, 0xda, 0xdb);
        }
        if (n != 0) std::memcpy(p + header, text.data(), n);
        size_ += header + n;
    }
    void WriteBin(std::span<const uint8_t> bytes) {
        const auto n = static_cast<uint32_t>(bytes.size());
        uint8_t* p = Reserve(size_t{n} + 5);
        const size_t header = WriteLengthHeader(p, n, 0xc4, 0xc5, 0xc6);
        if (n != 0) std::memcpy(p + header, bytes.data(), n);
        size_ += header + n;
    }
    void WriteMapHeader(uint32_t count) { WriteContainerHeader(count, 0x80, 0xde, 0xdf); }
    void WriteArrayHeader(uint32_t count) { WriteContainerHeader(count, 0x90, 0xdc, 0xdd); }
    // Bytes that are already MessagePack (pre-encoded keys, captured values).
    void WriteRaw(std::span<const uint8_t> bytes) { Append(bytes.data(), bytes.size()); }

    // The bytes written so far (the buffer is trimmed to them; later writes grow it again).
    const std::vector<uint8_t>& Bytes() const noexcept {
        buffer_.resize(size_);
        return buffer_;
    }
    std::vector<uint8_t> Take() noexcept {
        buffer_.resize(size_);
        size_ = 0;
        return std::move(buffer_);
    }

private:
    struct Sink {
        Writer* writer;
        void write(const char* data, size_t size) { writer->Append(data, size); }
    };

    void Append(const void* data, size_t size) {
        if (size == 0) return;  // an empty body may come with a null pointer
        std::memcpy(Reserve(size), data, size);
        size_ += size;
    }

    // Room for n more bytes at the end of what is written.
    uint8_t* Reserve(size_t n) {
        if (buffer_.size() - size_ < n) Grow(n);
        return buffer_.data() + size_;
    }

    void Put(uint8_t code) {
        *Reserve(1) = code;
        ++size_;
    }

    static void StoreBig(uint8_t* p, uint64_t v, size_t bytes) {
        for (size_t i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (bytes - 1 - i)));
    }

    // A type code and v in `bytes` big-endian bytes at p; the size written.
    static size_t Tagged(uint8_t* p, uint8_t code, uint64_t v, size_t bytes) {
        p[0] = code;
        StoreBig(p + 1, v, bytes);
        return bytes + 1;
    }

    // The 8-, 16- or 32-bit length form of a str or bin header at p; its size.
    static size_t WriteLengthHeader(uint8_t* p, uint32_t n, uint8_t code8, uint8_t code16, uint8_t code32) {
        return n < 256 ? Tagged(p, code8, n, 1) : n < 65536 ? Tagged(p, code16, n, 2) : Tagged(p, code32, n, 4);
    }

    void WriteContainerHeader(uint32_t count, uint8_t fixCode, uint8_t code16, uint8_t code32) {
        uint8_t* p = Reserve(5);
        if (count < 16) {
            p[0] = static_cast<uint8_t>(fixCode | count);
            size_ += 1;
        } else {
            size_ += count < 65536 ? Tagged(p, code16, count, 2) : Tagged(p, code32, count, 4);
        }
    }

    // Values from -2^31 to 2^32 - 1: fixint, then the signed forms below zero and the unsigned ones above.
    void WriteUpTo32Bits(int64_t v) {
        uint8_t* p = Reserve(5);
        const auto u = static_cast<uint64_t>(v);
        if (v >= -32 && v < 128) {
            p[0] = static_cast<uint8_t>(v);
            size_ += 1;
        } else if (v >= 0) {
            size_ += v < 256 ? Tagged(p, 0xcc, u, 1) : v < 65536 ? Tagged(p, 0xcd, u, 2) : Tagged(p, 0xce, u, 4);
        } else {
            size_ += v >= -128 ? Tagged(p, 0xd0, u, 1) : v >= -32768 ? Tagged(p, 0xd1, u, 2) : Tagged(p, 0xd2, u, 4);
        }
    }

    // Doubles (at least), using any reserved capacity first; the new tail is zeroed once. Kept out of line:
    // the writes above stay small enough to inline.
    [[gnu::noinline]] void Grow(size_t size) {
        buffer_.resize(std::max({size_ + size, buffer_.capacity(), buffer_.size() * 2, size_t{256}}));
    }

    mutable std::vector<uint8_t> buffer_;
    size_t size_ = 0;
    Sink sink_;
    msgpack::packer<Sink> packer_;
};

}  // namespace Vantor::MessagePack
