#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <msgpack/pack.hpp>

namespace Vantor::MessagePack {

// The writer of the member-type table's forms, backed by msgpack-cxx's packer, into one growing byte buffer.
class Writer {
public:
    Writer() : sink_{&buffer_}, packer_(sink_) {}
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
    void WriteRaw(std::span<const uint8_t> bytes) { sink_.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }

    const std::vector<uint8_t>& Bytes() const noexcept { return buffer_; }
    std::vector<uint8_t> Take() noexcept { return std::move(buffer_); }

private:
    struct Sink {
        std::vector<uint8_t>* out;
        void write(const char* data, size_t size) {
            const auto* p = reinterpret_cast<const uint8_t*>(data);
            out->insert(out->end(), p, p + size);
        }
    };

    std::vector<uint8_t> buffer_;
    Sink sink_;
    msgpack::packer<Sink> packer_;
};

}  // namespace Vantor::MessagePack
