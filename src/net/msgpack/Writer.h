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

    void WriteNil() { packer_.pack_nil(); }
    void WriteBool(bool value) {
        if (value) {
            packer_.pack_true();
        } else {
            packer_.pack_false();
        }
    }
    // Shortest integer form; positive values take the unsigned forms.
    void WriteInt32(int32_t value) { packer_.pack_int32(value); }
    void WriteInt64(int64_t value) { packer_.pack_int64(value); }
    // Always d2 and four bytes, big-endian.
    void WriteInt32Fixed(int32_t value) { packer_.pack_fix_int32(value); }
    void WriteDouble(double value) { packer_.pack_double(value); }
    // Shortest str header (fixstr, str 8, str 16, str 32), then the bytes.
    void WriteString(std::string_view text) {
        packer_.pack_str(static_cast<uint32_t>(text.size()));
        packer_.pack_str_body(text.data(), static_cast<uint32_t>(text.size()));
    }
    void WriteBin(std::span<const uint8_t> bytes) {
        packer_.pack_bin(static_cast<uint32_t>(bytes.size()));
        packer_.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
    }
    void WriteMapHeader(uint32_t count) { packer_.pack_map(count); }
    void WriteArrayHeader(uint32_t count) { packer_.pack_array(count); }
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
        if (buffer_.size() - size_ < size) Grow(size);
        std::memcpy(buffer_.data() + size_, data, size);
        size_ += size;
    }

    // Doubles (at least), using any reserved capacity first; the new tail is zeroed once.
    void Grow(size_t size) {
        buffer_.resize(std::max({size_ + size, buffer_.capacity(), buffer_.size() * 2, size_t{256}}));
    }

    mutable std::vector<uint8_t> buffer_;
    size_t size_ = 0;
    Sink sink_;
    msgpack::packer<Sink> packer_;
};

}  // namespace Vantor::MessagePack
