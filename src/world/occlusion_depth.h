#pragma once

// A depth picture of what a frame is certain to cover with opaque blocks, drawn on the CPU
// before the section draws go out, so that a section whose every corner lies behind it is
// left out: its faces would be shaded and then lose the depth test at every pixel.
//
// The picture is a grid of point samples over the screen. Each sample holds how near the
// nearest certain opaque surface at that point is, as 1 / view depth (0: none known). Boxes
// are drawn front faces only, a sample counting as covered only when it lies inside a face by
// a safety margin, so the picture never claims more than the device will draw. A box is
// hidden when every sample its projection can touch holds a surface nearer than its nearest
// corner.

#include <array>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"

class OcclusionDepth {
public:
    // Clears the picture for a frame seen through viewProjection from camera, on a grid of
    // width x height samples.
    void Begin(const Matrix4& viewProjection, const Vector3& camera, int width, int height);
    // Draws the faces of an opaque box (world units) that face the camera; a face whose bit is
    // set in leaveOut (-x, +x, -y, +y, -z, +z) is not drawn. What lies in front of the camera's
    // near plane or past its far plane is cut off, as the device cuts it.
    void AddBox(const Vector3& low, const Vector3& high, std::uint8_t leaveOut);
    // Whether everything inside the box lies behind what was drawn. A box reaching in front
    // of the near plane, or touching no sample, is never hidden.
    bool IsBoxHidden(const Vector3& low, const Vector3& high);

    const std::vector<float>& Xs() const { return samples_; }
private:
    struct ClipPoint {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float w = 0.0f;
    };
    struct ScreenPoint {
        float x = 0.0f;
        float y = 0.0f;
        float nearness = 0.0f;  // 1 / view depth
        bool usable = false;    // between the near and far planes
    };

    static constexpr int kMaxPolygonCorners = 8;

    ClipPoint Transform(const Vector3& point) const;
    static int ClipToDepthRange(std::array<ClipPoint, kMaxPolygonCorners>& polygon, int count);
    ScreenPoint ToScreen(const ClipPoint& point) const;
    // Draws a flat convex polygon of up to 8 corners that lies between the near and far planes.
    void DrawPolygon(const ScreenPoint* corners, int count);
    // The nearest opaque surface held by the samples of one tile, refreshed when it was drawn into.
    float TileFarthest(int tx, int ty);

    Matrix4 viewProjection_;
    Vector3 camera_;
    bool perspective_ = false;
    float clipError_ = 0.0f;  // how far the device may place a corner from where it is, in clip units
    int width_ = 0;
    int height_ = 0;
    int tilesX_ = 0;
    int tilesY_ = 0;
    std::vector<float> samples_;      // width x height, row by row
    // Per tile: the smallest nearness of its samples when it was last read. Samples only come
    // nearer, so a stale tile's value still never overstates them.
    std::vector<float> tileFarthest_;
    std::vector<std::uint8_t> tileStale_;
};
