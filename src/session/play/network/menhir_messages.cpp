/*
 * Encodes, decodes and sends the fixed-size menhir messages. They share one layout: the magic, the
 * type at byte 4, an action, flags or kind at byte 5, a position from byte 12 and any texts from
 * byte 24. Decoders check size, magic and type before reading a field. The senders check role and
 * connection before a record goes to LanSendRecord.
 */
#include "session/play/network/menhir_messages.h"

#include <cmath>

#include "net/lan_session.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

namespace {

// The fields touch: the name ends at 24 + 32 = 56, where the owner starts, and the owner ends at
// 56 + 24 = 80, the record's size.
constexpr std::size_t kNameAt = 24;
constexpr std::size_t kNameField = 32;
constexpr std::size_t kOwnerAt = 56;
constexpr std::size_t kOwnerField = 24;

template <std::size_t N>
std::array<std::uint8_t, N> Header(std::uint8_t type, std::uint8_t byte5)
{
    // Zero-filled, so the unused bytes 6-11 go out as zero and shorter texts are already
    // terminated.
    std::array<std::uint8_t, N> out{};
    std::copy(kLanMagic.begin(), kLanMagic.end(), out.begin());
    out[4] = type;
    out[5] = byte5;
    return out;
}

bool HasHeader(std::span<const std::uint8_t> bytes, std::size_t size, std::uint8_t type)
{
    // The size comes first because the other tests read the bytes. A longer message passes, and
    // its tail is ignored.
    return bytes.size() >= size && std::equal(kLanMagic.begin(), kLanMagic.end(), bytes.begin()) && bytes[4] == type;
}

void PutPosition(std::span<std::uint8_t> out, const Vector3i& position)
{
    // The casts keep the bits, so -1 travels as 0xFFFFFFFF and GetPosition turns it back into -1.
    PutU32(out, 12, static_cast<std::uint32_t>(position.x));
    PutU32(out, 16, static_cast<std::uint32_t>(position.y));
    PutU32(out, 20, static_cast<std::uint32_t>(position.z));
}

Vector3i GetPosition(std::span<const std::uint8_t> in)
{
    return {static_cast<std::int32_t>(GetU32(in, 12)), static_cast<std::int32_t>(GetU32(in, 16)),
            static_cast<std::int32_t>(GetU32(in, 20))};
}

void PutMenhirText(std::span<std::uint8_t> out, std::size_t at, std::size_t field, std::string_view text)
{
    // One byte of the field stays free for the closing zero: 31 bytes of name, 23 of owner.
    const std::string cut = CutUtf8(text, field - 1);
    std::copy(cut.begin(), cut.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string GetMenhirText(std::span<const std::uint8_t> in, std::size_t at, std::size_t field)
{
    std::string text;
    // The field's end also stops the loop, so a text without a zero does not run into the next
    // field. The caller must have checked the message size.
    for (std::size_t i = at; i < at + field && in[i] != 0; ++i) text += static_cast<char>(in[i]);
    return CleanReceivedName(text, field - 1);
}

bool IsMenhirSlot(const LanSession& lan, std::int32_t slot)
{
    // Slot 0 is the host's, so guests begin at 1. The range is tested before the slot indexes the
    // array.
    return slot >= 1 && slot < static_cast<std::int32_t>(kLanPlayerSlots) &&
           lan.slots[static_cast<std::size_t>(slot)].used;
}

}  // namespace

std::string CleanReceivedName(std::string_view text, std::size_t limit)
{
    std::string kept;
    for (const char c : text) {
        // Where char is signed, the bytes of accented letters are negative and would fail the 0x20
        // test without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) kept += c;
    }
    // Cutting comes after the filter, so dropped control bytes do not use up the limit.
    return CutUtf8(kept, limit);
}

std::array<std::uint8_t, kMenhirRequestBytes> EncodeMenhirRequest(const MenhirRequest& request)
{
    auto out = Header<kMenhirRequestBytes>(lan_message::kMenhirUpdate, request.action);
    PutPosition(out, request.position);
    PutMenhirText(out, kNameAt, kNameField, request.name);
    return out;
}

std::optional<MenhirRequest> DecodeMenhirRequest(std::span<const std::uint8_t> bytes)
{
    if (!HasHeader(bytes, kMenhirRequestBytes, lan_message::kMenhirUpdate)) return std::nullopt;
    return MenhirRequest{bytes[5], GetPosition(bytes), GetMenhirText(bytes, kNameAt, kNameField)};
}

std::array<std::uint8_t, kMenhirRecordBytes> EncodeMenhirRecord(const MenhirRecordMessage& record)
{
    auto out = Header<kMenhirRecordBytes>(lan_message::kMenhirRecord, record.flags);
    PutPosition(out, record.position);
    PutMenhirText(out, kNameAt, kNameField, record.name);
    PutMenhirText(out, kOwnerAt, kOwnerField, record.owner);
    return out;
}

std::optional<MenhirRecordMessage> DecodeMenhirRecord(std::span<const std::uint8_t> bytes)
{
    if (!HasHeader(bytes, kMenhirRecordBytes, lan_message::kMenhirRecord)) return std::nullopt;
    return MenhirRecordMessage{bytes[5], GetPosition(bytes), GetMenhirText(bytes, kNameAt, kNameField),
                               GetMenhirText(bytes, kOwnerAt, kOwnerField)};
}

std::array<std::uint8_t, kTravelEffectBytes> EncodeTravelEffect(const TravelEffectMessage& effect)
{
    auto out = Header<kTravelEffectBytes>(lan_message::kMenhirTravel, effect.kind);
    PutF32(out, 12, effect.position.x);
    PutF32(out, 16, effect.position.y);
    PutF32(out, 20, effect.position.z);
    return out;
}

std::optional<TravelEffectMessage> DecodeTravelEffect(std::span<const std::uint8_t> bytes)
{
    if (!HasHeader(bytes, kTravelEffectBytes, lan_message::kMenhirTravel)) return std::nullopt;
    const Vector3 position{GetF32(bytes, 12), GetF32(bytes, 16), GetF32(bytes, 20)};
    // One coordinate that is infinite or not a number discards the whole message.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return std::nullopt;
    return TravelEffectMessage{bytes[5], position};
}

void SendMenhirToSlot(LanSession& lan, std::int32_t slot, const TravelMenhir& menhir, std::uint8_t baseFlags)
{
    if (lan.Role() != LanRole::kHost || !IsMenhirSlot(lan, slot)) return;
    std::uint8_t flags = baseFlags;
    // The travel flag depends on the receiving guest's name, so the record is built anew per slot.
    // Base flags 8 for a public menhir this guest may use become 8 + 1 + 2 = 11.
    if (MenhirAllowsPlayer(menhir, lan.SlotName(slot))) flags |= kMenhirMayTravel;
    if (menhir.isPublic) flags |= kMenhirPublic;
    const auto bytes = EncodeMenhirRecord({flags, {menhir.x, menhir.y, menhir.z}, menhir.name, menhir.owner});
    LanSendRecord(lan, bytes, slot, true);
}

void BroadcastMenhir(LanSession& lan, const TravelMenhir& menhir, std::uint8_t baseFlags)
{
    if (lan.Role() != LanRole::kHost) return;
    // Unused slots are skipped inside SendMenhirToSlot.
    for (std::int32_t slot = 1; slot < static_cast<std::int32_t>(kLanPlayerSlots); ++slot)
        SendMenhirToSlot(lan, slot, menhir, baseFlags);
}

bool SendMenhirRequest(LanSession& lan, std::uint8_t action, const Vector3i& position, std::string_view name)
{
    if (lan.Role() != LanRole::kClient || lan.ClientState() != LanClientState::kConnected) return false;
    const auto bytes = EncodeMenhirRequest({action, position, std::string(name)});
    // Slot 0 addresses the host.
    LanSendRecord(lan, bytes, 0, true);
    return true;
}

void SendTravelEffect(LanSession& lan, std::uint8_t kind, const Vector3& position)
{
    // Only a client is held back until it is connected.
    if (lan.Role() == LanRole::kClient && lan.ClientState() != LanClientState::kConnected) return;
    LanSendRecord(lan, EncodeTravelEffect({kind, position}), kLanEveryPeer, true);
}
