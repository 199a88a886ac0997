/*
 * Finds a speaker by key: the own key is tested first and answers from the local point alone,
 * other keys index the remote table, and `point` is left untouched on failure.
 */
#include "session/view/chat/speaker_places.h"

bool LocateSpeaker(const SpeakerPlaces& places, std::int32_t key, Vector3& point)
{
    if (key == places.ownKey) {
        if (places.ownPlaced)
            point = places.ownPoint;
        return places.ownPlaced;
    }
    if (places.remote == nullptr || key < 0 || static_cast<std::size_t>(key) >= places.remote->size())
        return false;
    const LanPlayerListEntry& entry = (*places.remote)[static_cast<std::size_t>(key)];
    if (!entry.used)
        return false;
    point = entry.position + Vector3{0.0f, kRemoteSpeakerRise, 0.0f};
    return true;
}
