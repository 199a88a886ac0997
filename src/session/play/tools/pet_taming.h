// Taming with the use key: the tame candidate fed its food bite by bite until it becomes
// the pet (the hint of how a mount is tamed is taming_hint.h's).
#pragma once

struct NamingEntry;
struct ParticleSystem;
struct PetWorld;
struct Settings;
namespace platform {
struct AppWindow;
}  // namespace platform

// What the feeding shows besides the pet's records: the keys named in its hints, the hearts,
// and the naming entry that opens for a freshly tamed pet.
struct TamingFrame {
    const Settings* settings = nullptr;
    ParticleSystem& particles;
    NamingEntry& naming;
    platform::AppWindow* window = nullptr;  // its typed text is dropped when the naming opens
};

// One press of the use key (`usePressed`) near the tame candidate feeds it one bite.
void RunPetFeeding(const PetWorld& world, const TamingFrame& frame, bool usePressed);
