#include "world/occlusion_depth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kTileEdge = 16;
// How far inside every edge of a face a sample must lie to count as covered, in samples: the
// device's rounding of corner positions to its sub-sample grid, plus the error of its single
// precision transform (below), so that a face edge it draws a little elsewhere never lets
// through what the picture took for hidden.
constexpr float kEdgeMarginSamples = 1.0f / 256.0f;
// The device's error in clip units for each block of distance from the world origin.
constexpr double kClipErrorPerBlock = 4.0 * 1.1920929e-7;
constexpr double kClipErrorReach = 512.0;
// Covered samples hold their surface a little farther than computed, for the same reason.
constexpr float kNearnessSlack = 1.0e-4f;
// What the cut at the near and far planes keeps clear of them, as a share of w.
constexpr float kDepthSlack = 1.0e-5f;

// The corners of each box face in order around it; corner bit 0 is x, bit 1 y, bit 2 z.
constexpr int kFaceCorners[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                    {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

Vector3 BoxCorner(const Vector3& low, const Vector3& high, int corner)
{
    return {(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z};
}

// The samples whose centre (i + 0.5) lies within [low, high], clamped to 0..count-1; first > last when none.
struct SampleSpan {
    int first;
    int last;
};

SampleSpan SpanOf(float low, float high, int count)
{
    const int first = std::max(0, static_cast<int>(std::ceil(low - 0.5f)));
    const int last = std::min(count - 1, static_cast<int>(std::floor(high - 0.5f)));
    return {first, last};
}

}  // namespace

// Cuts a convex polygon in clip space to 0 <= z <= w, with a hair of slack inside so every
// corner left passes the screen projection's own test; returns the corners left.
int OcclusionDepth::ClipToDepthRange(std::array<ClipPoint, kMaxPolygonCorners>& polygon, int count)
{
    const auto nearSide = [](const ClipPoint& p) { return p.z - kDepthSlack * p.w; };
    const auto farSide = [](const ClipPoint& p) { return (1.0f - kDepthSlack) * p.w - p.z; };
    for (int plane = 0; plane < 2; ++plane) {
        std::array<ClipPoint, kMaxPolygonCorners> out;
        int kept = 0;
        for (int k = 0; k < count; ++k) {
            const ClipPoint& a = polygon[static_cast<std::size_t>(k)];
            const ClipPoint& b = polygon[static_cast<std::size_t>((k + 1) % count)];
            const float da = plane == 0 ? nearSide(a) : farSide(a);
            const float db = plane == 0 ? nearSide(b) : farSide(b);
            if (da >= 0.0f && kept < kMaxPolygonCorners) out[static_cast<std::size_t>(kept++)] = a;
            if ((da >= 0.0f) != (db >= 0.0f) && kept < kMaxPolygonCorners) {
                const float t = da / (da - db);
                out[static_cast<std::size_t>(kept++)] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                                          a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
            }
        }
        polygon = out;
        count = kept;
        if (count < 3) return count;
    }
    return count;
}

void OcclusionDepth::Begin(const Matrix4& viewProjection, const Vector3& camera, int width, int height)
{
    viewProjection_ = viewProjection;
    camera_ = camera;
    // Depth by 1 / w needs a perspective view; a parallel one (a shadow map's) judges nothing.
    const float* m = viewProjection.m;
    perspective_ = m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f;
    const double reach = std::fabs(camera.x) + std::fabs(camera.y) + std::fabs(camera.z) + kClipErrorReach;
    clipError_ = static_cast<float>(reach * kClipErrorPerBlock);
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    tilesX_ = (width_ + kTileEdge - 1) / kTileEdge;
    tilesY_ = (height_ + kTileEdge - 1) / kTileEdge;
    samples_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.0f);
    tileFarthest_.assign(static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesY_), 0.0f);
    tileStale_.assign(tileFarthest_.size(), 0);
}

OcclusionDepth::ClipPoint OcclusionDepth::Transform(const Vector3& p) const
{
    const float* m = viewProjection_.m;
    const auto column = [&p, m](int j) {
        return static_cast<float>(static_cast<double>(p.x) * m[j] + static_cast<double>(p.y) * m[4 + j] +
                                  static_cast<double>(p.z) * m[8 + j] + static_cast<double>(m[12 + j]));
    };
    return {column(0), column(1), column(2), column(3)};
}

OcclusionDepth::ScreenPoint OcclusionDepth::ToScreen(const ClipPoint& c) const
{
    ScreenPoint point;
    // The stricter of the two depth conventions: 0 <= z <= w lies inside both.
    if (!(c.w > 0.0f) || c.z < 0.0f || c.z > c.w) return point;
    const float inverse = 1.0f / c.w;
    point.x = (c.x * inverse * 0.5f + 0.5f) * static_cast<float>(width_);
    point.y = (c.y * inverse * 0.5f + 0.5f) * static_cast<float>(height_);
    point.nearness = inverse;
    point.usable = true;
    return point;
}

void OcclusionDepth::DrawPolygon(const ScreenPoint* c, int count)
{
    float area = 0.0f;
    for (int k = 0; k < count; ++k) {
        const ScreenPoint& a = c[k];
        const ScreenPoint& b = c[(k + 1) % count];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1.0e-3f) return;
    const float turn = area > 0.0f ? 1.0f : -1.0f;
    float nearestCorner = 0.0f;
    for (int k = 0; k < count; ++k) nearestCorner = std::max(nearestCorner, c[k].nearness);
    const float margin = kEdgeMarginSamples + clipError_ * nearestCorner * 0.5f * static_cast<float>(std::max(width_, height_));
    // Edge k holds inside where ex * x + ey * y + e0 >= its margin.
    std::array<float, kMaxPolygonCorners> ex{};
    std::array<float, kMaxPolygonCorners> ey{};
    std::array<float, kMaxPolygonCorners> e0{};
    int edges = 0;
    float minX = 1.0e30f;
    float maxX = -1.0e30f;
    float minY = 1.0e30f;
    float maxY = -1.0e30f;
    for (int k = 0; k < count; ++k) {
        const ScreenPoint& a = c[k];
        const ScreenPoint& b = c[(k + 1) % count];
        minX = std::min(minX, a.x);
        maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0.0f) continue;  // a repeated corner bounds nothing
        const auto e = static_cast<std::size_t>(edges++);
        ex[e] = -dy * turn;
        ey[e] = dx * turn;
        e0[e] = (dy * a.x - dx * a.y) * turn - margin * length;
    }
    // Nearness is affine over the screen on a flat face: its plane through the corners that
    // span the largest triangle with the first.
    int second = 1;
    int third = 2;
    float span = 0.0f;
    for (int i = 1; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const float d = (c[i].x - c[0].x) * (c[j].y - c[0].y) - (c[j].x - c[0].x) * (c[i].y - c[0].y);
            if (std::fabs(d) > std::fabs(span)) {
                span = d;
                second = i;
                third = j;
            }
        }
    }
    if (std::fabs(span) < 1.0e-6f) return;
    const ScreenPoint& p0 = c[0];
    const ScreenPoint& p1 = c[second];
    const ScreenPoint& p2 = c[third];
    const float slopeX =
        ((p1.nearness - p0.nearness) * (p2.y - p0.y) - (p2.nearness - p0.nearness) * (p1.y - p0.y)) / span;
    const float slopeY =
        ((p2.nearness - p0.nearness) * (p1.x - p0.x) - (p1.nearness - p0.nearness) * (p2.x - p0.x)) / span;
    float farthestCorner = p0.nearness;
    for (int k = 1; k < count; ++k) farthestCorner = std::min(farthestCorner, c[k].nearness);

    const SampleSpan xs = SpanOf(minX, maxX, width_);
    const SampleSpan ys = SpanOf(minY, maxY, height_);
    if (xs.first > xs.last || ys.first > ys.last) return;
    const float slack = 1.0f - kNearnessSlack;
    for (int sy = ys.first; sy <= ys.last; ++sy) {
        const float py = static_cast<float>(sy) + 0.5f;
        // The row's samples inside every edge: each edge bounds x from one side.
        float left = static_cast<float>(xs.first) + 0.5f;
        float right = static_cast<float>(xs.last) + 0.5f;
        for (int k = 0; k < edges && left <= right; ++k) {
            const auto e = static_cast<std::size_t>(k);
            const float rest = ey[e] * py + e0[e];
            if (ex[e] > 0.0f) {
                left = std::max(left, -rest / ex[e]);
            } else if (ex[e] < 0.0f) {
                right = std::min(right, -rest / ex[e]);
            } else if (rest < 0.0f) {
                right = left - 1.0f;
            }
        }
        if (left > right) continue;
        const SampleSpan run = SpanOf(left, right, width_);
        float* row = &samples_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width_)];
        const float rowBase = p0.nearness + slopeY * (py - p0.y) - slopeX * p0.x;
        const int first = std::max(run.first, xs.first);
        const int last = std::min(run.last, xs.last);
        // Every sample of the run is written, the nearer surface kept: a loop without a branch,
        // which the compiler runs several samples at a time. A tile it passes is refreshed
        // from its samples when next read, whether or not one of them came nearer.
        for (int sx = first; sx <= last; ++sx) {
            const float nearness = rowBase + slopeX * (static_cast<float>(sx) + 0.5f);
            row[sx] = std::max(row[sx], std::max(nearness, farthestCorner) * slack);
        }
        // Only the tiles the run passed go stale: the others keep their value fresh.
        if (first > last) continue;
        std::uint8_t* stale = &tileStale_[static_cast<std::size_t>(sy / kTileEdge) * static_cast<std::size_t>(tilesX_)];
        for (int tx = first / kTileEdge; tx <= last / kTileEdge; ++tx) stale[tx] = 1;
    }
}

void OcclusionDepth::AddBox(const Vector3& low, const Vector3& high, std::uint8_t leaveOut)
{
    const bool facing[6] = {camera_.x < low.x, camera_.x > high.x, camera_.y < low.y,
                            camera_.y > high.y, camera_.z < low.z, camera_.z > high.z};
    // A box already hidden adds nothing.
    if (!perspective_ || IsBoxHidden(low, high)) return;
    std::array<ClipPoint, 8> corners;
    bool transformed = false;
    for (int face = 0; face < 6; ++face) {
        if (!facing[face] || (leaveOut & (1u << face))) continue;
        if (!transformed) {
            for (int k = 0; k < 8; ++k) corners[static_cast<std::size_t>(k)] = Transform(BoxCorner(low, high, k));
            transformed = true;
        }
        std::array<ClipPoint, kMaxPolygonCorners> polygon;
        for (int k = 0; k < 4; ++k) polygon[static_cast<std::size_t>(k)] = corners[static_cast<std::size_t>(kFaceCorners[face][k])];
        const int count = ClipToDepthRange(polygon, 4);
        if (count < 3) continue;
        std::array<ScreenPoint, kMaxPolygonCorners> screen;
        bool usable = true;
        for (int k = 0; k < count; ++k) {
            screen[static_cast<std::size_t>(k)] = ToScreen(polygon[static_cast<std::size_t>(k)]);
            usable = usable && screen[static_cast<std::size_t>(k)].usable;
        }
        if (usable) DrawPolygon(screen.data(), count);
    }
}

float OcclusionDepth::TileFarthest(int tx, int ty)
{
    const std::size_t tile = static_cast<std::size_t>(ty * tilesX_ + tx);
    if (tileStale_[tile]) {
        float farthest = 1.0e30f;
        const int yEnd = std::min(height_, (ty + 1) * kTileEdge);
        const int xEnd = std::min(width_, (tx + 1) * kTileEdge);
        for (int sy = ty * kTileEdge; sy < yEnd; ++sy) {
            const float* row = &samples_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width_)];
            for (int sx = tx * kTileEdge; sx < xEnd; ++sx) farthest = std::min(farthest, row[sx]);
        }
        tileFarthest_[tile] = farthest;
        tileStale_[tile] = 0;
    }
    return tileFarthest_[tile];
}

bool OcclusionDepth::IsBoxHidden(const Vector3& low, const Vector3& high)
{
    if (!perspective_) return false;
    float minX = 1.0e30f;
    float maxX = -1.0e30f;
    float minY = 1.0e30f;
    float maxY = -1.0e30f;
    float nearest = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const ScreenPoint p = ToScreen(Transform(BoxCorner(low, high, k)));
        if (!p.usable) return false;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        nearest = std::max(nearest, p.nearness);
    }
    const SampleSpan xs = SpanOf(minX, maxX, width_);
    const SampleSpan ys = SpanOf(minY, maxY, height_);
    if (xs.first > xs.last || ys.first > ys.last) return false;
    for (int ty = ys.first / kTileEdge; ty <= ys.last / kTileEdge; ++ty) {
        const int rowFirst = std::max(ys.first, ty * kTileEdge);
        const int rowLast = std::min(ys.last, ty * kTileEdge + kTileEdge - 1);
        for (int tx = xs.first / kTileEdge; tx <= xs.last / kTileEdge; ++tx) {
            const std::size_t tile = static_cast<std::size_t>(ty * tilesX_ + tx);
            // The kept value of a stale tile is still a floor of its samples, which only come
            // nearer: when it passes, the tile passes unread.
            if (tileFarthest_[tile] > nearest) continue;
            const int columnFirst = std::max(xs.first, tx * kTileEdge);
            const int columnLast = std::min(xs.last, tx * kTileEdge + kTileEdge - 1);
            // A tile the box covers whole is read once into its kept value, which then decides;
            // of a tile it covers in part only its samples are read, stopping at the first open one.
            const bool wholeTile = rowFirst == ty * kTileEdge && columnFirst == tx * kTileEdge &&
                                   rowLast == std::min(height_, (ty + 1) * kTileEdge) - 1 &&
                                   columnLast == std::min(width_, (tx + 1) * kTileEdge) - 1;
            if (wholeTile) {
                if (TileFarthest(tx, ty) > nearest) continue;
                return false;
            }
            for (int sy = rowFirst; sy <= rowLast; ++sy) {
                const float* row = &samples_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width_)];
                for (int sx = columnFirst; sx <= columnLast; ++sx) {
                    if (!(row[sx] > nearest)) return false;
                }
            }
        }
    }
    return true;
}
