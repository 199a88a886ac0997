// Draws the fishing line as tiny copies of the line model along a sagging curve from the rod
// tip to the bobber, then the bobber lowered by its dip; outside any model batch, with the
// light the device holds. Nothing without a device; a missing model is skipped alone.
#pragma once

#include "core/vector_math.h"

class IRenderDevice;
struct ModelAssets;

void DrawFishingLine(const ModelAssets& assets, IRenderDevice* device, const Vector3& rodTip, const Vector3& bobber,
                     float dip);
