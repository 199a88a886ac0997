// The session's side of the audio engine: the listener at the camera with the player's
// motion and the world for the muffling, and the biome music asked for where he stands.
// Reads the player and the world; writes only the music track last asked for.
#pragma once

struct Camera;
struct SessionPlayer;
struct SessionWorld;
struct World;
struct Vector3;

// The camera's up: square to its forward, leaning with the pitch.
Vector3 CameraUp(const Camera& camera);

// The engine's update with the listener, once per fixed step (or per frame while the pause
// menu holds the simulation).
void UpdateSessionAudio(const SessionPlayer& player, const World* world, double seconds);

// The biome track of the player's column, asked for every step of a game with a window
// (the engine ignores a repeat); the log tells each change of the request. `night` is the
// world clock's night.
void RequestSessionMusic(SessionPlayer& player, const SessionWorld& world, bool night);
