#pragma once

struct Camera;
struct GameSession;
struct Vector3;

// The session's side of the audio engine: the listener at the camera with the player's
// motion and the world for the muffling, and the biome music asked for where he stands.

// The camera's up: square to its forward, leaning with the pitch.
Vector3 CameraUp(const Camera& camera);

// The engine's update with the listener, once per fixed step (or per frame while the pause
// menu holds the simulation).
void UpdateSessionAudio(GameSession& session, double seconds);

// The biome track of the player's column, asked for every step (the engine ignores a
// repeat); the log tells each change of the request.
void RequestSessionMusic(GameSession& session);
