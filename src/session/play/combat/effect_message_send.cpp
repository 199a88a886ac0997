#include "session/play/combat/effect_message.h"

#include "net/combat_sends.h"

// Apart from the message's reading and writing, which need no network session.
void SendEffectMessage(LanSession& lan, std::uint8_t ownSlot, EffectKind kind, std::uint8_t spell,
                       const Vector3& first, const Vector3& second, const Vector3& third, float power,
                       float parameter)
{
    if (lan.Role() == LanRole::kNone) return;
    const EffectMessage message{ownSlot, kind, spell, first, second, third, power, parameter};
    const std::array<std::uint8_t, kEffectMessageBytes> bytes = EncodeEffectMessage(message);
    LanSendCombatDatagram(lan, bytes);
}
