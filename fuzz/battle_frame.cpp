// A battle frame as the socket hands it over: the size cap, the IV and ciphertext through decryption, the
// envelope, then its body read as the record its handler id names. Every step ends in a value or in the
// cipher's or the codec's own error.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "battle/flow/BattleActionShareData.h"
#include "battle/flow/BattleBodyReader.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleFrameCipher.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleServerEndpoint.h"
#include "battle/flow/GameData.h"
#include "battle/flow/MariganCard.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/ReconMulligan.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/Room.h"
#include "net/Serializer.h"
#include "core/korvet/SerializationError.h"

namespace Vantor {
namespace {

constexpr BattleFrameCipher::Key kKey = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                         0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
constexpr BattleFrameCipher::IV kIV = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

template <class T>
void Body(const ResponseMessage& message) {
    (void)BattleBodyReader::Deserialize<T>(std::span<const uint8_t>(*message.Body));
}

// The body's record by handler id, as the message handler reads it; the rest go on to the battle as
// message data.
void ReadBody(const ResponseMessage& message) {
    switch (static_cast<MessageHandlerID>(message.HandlerID)) {
        case MessageHandlerID::Matching:
        case MessageHandlerID::SetDeck:
        case MessageHandlerID::RoomMatch:
        case MessageHandlerID::KickPlayer:
        case MessageHandlerID::ExitGame:
        case MessageHandlerID::Ready: Body<Room>(message); break;
        case MessageHandlerID::Reconnect: Body<GameData>(message); break;
        case MessageHandlerID::ReconMulligan: Body<ReconMulligan>(message); break;
        case MessageHandlerID::CardFactory: Body<ReceptionCard>(message); break;
        case MessageHandlerID::MessageRelay: Body<BattleActionShareData>(message); break;
        case MessageHandlerID::RequestConnectBattleServer: Body<BattleServerEndpoint>(message); break;
        default: Body<BattleMessageData>(message); break;
    }
}

}  // namespace
}  // namespace Vantor

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Vantor::Serializer::RegistResolver();
    return 0;
}

// Input: one mode byte, then the bytes. Mode bit 0 clear: the bytes are the frame as received; set: they are
// the envelope and the harness enciphers it under a fixed IV, so the search works on the plain envelope.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vantor;
    if (size < 1) return 0;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    std::vector<uint8_t> frame;
    if (data[0] & 1) {
        frame = BattleFrameCipher::EncipherFrame(kKey, kIV, rest);
    } else {
        frame.assign(rest.begin(), rest.end());
    }

    const size_t maxFrame = static_cast<size_t>(BattleConnectionSettings{}.MaxMessageBytes) + BattleFrameCipher::BlockSize;
    if (frame.size() > maxFrame) return 0;
    ResponseMessage message;
    try {
        const std::vector<uint8_t> plain = BattleFrameCipher::DecipherFrame(kKey, frame);
        if (plain.size() != frame.size() - BattleFrameCipher::BlockSize) {
            std::fprintf(stderr, "battle_frame: plain text of %zu bytes from a frame of %zu\n", plain.size(), frame.size());
            std::abort();
        }
        message = BattleBodyReader::Deserialize<ResponseMessage>(plain);
    } catch (const BattleFrameCipherError&) {
        return 0;
    } catch (const MessagePack::SerializationError&) {
        return 0;
    }
    if (!message.Body || message.Body->empty()) return 0;
    try {
        ReadBody(message);
    } catch (const MessagePack::SerializationError&) {
    }
    return 0;
}
