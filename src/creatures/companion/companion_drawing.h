// The companion in the frame: its race's model posed and drawn at its feet with what it
// holds, and over it a name plate, its task with the logs and stones it gathered, and its
// speech bubble.
#pragma once

#include <string>

#include "core/vector_math.h"

class IRenderDevice;
struct ModelAssets;
struct UiBatch;
namespace game {
struct ItemRegistry;
}  // namespace game

namespace creatures {

struct Companion;

// The overlay's texts: the name plate, the status line with the task and the logs and stones
// gathered, and the speech in quotes (translated here, as the quotes are no part of a line).
std::string CompanionPlateText(const Companion& companion);
std::string CompanionStatusText(const Companion& companion);
std::string CompanionSpeechText(const Companion& companion);

// Every frame while awake; advances its pose by the frame time.
void DrawCompanion(Companion& companion, IRenderDevice* device, const ModelAssets& assets,
                   const game::ItemRegistry& items, float frameSeconds);

// While awake and within 35 blocks of the camera; the screen in the batch's units.
void DrawCompanionOverlay(const Companion& companion, UiBatch& batch, const Matrix4& viewProjection,
                          const Vector3& cameraPosition, float screenWidth, float screenHeight);

}  // namespace creatures
