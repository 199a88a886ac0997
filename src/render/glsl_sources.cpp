/*
 * Holds the GLSL text of the world, model, swarm, UI and colour filter programs and turns it into
 * compilable sources. The first use joins the text pieces, with block ids, trait bits and path
 * bits written in from the C++ constants, into one cached set. AssembleGlslSource then inserts a
 * block of defines after the version line of a given text, which selects features and surface
 * treatments for one program variant. The vertex stages for world, model and swarm write the same
 * outputs, so they can share the one world fragment stage.
 */
#include "render/glsl_sources.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "render/shader_block_ids.h"

namespace {

// GLSL accepts nothing but white space and comments ahead of #version, so this piece comes first
// in each join that uses it. Its line end is the one AssembleGlslSource looks for, which puts the
// defines ahead of the code that tests them. The UI and filter texts carry their own version line.
constexpr std::string_view kVersionLine = "#version 330 core\n";

// The feature defines in the order of option bytes 0-8, then minimal shading.
constexpr std::array<std::string_view, kGraphicsFeatureFlagCount> kFeatureDefines = {
    "SKY_AMBIENT",     "TONE_MAPPING",      "BLOCK_LIGHT", "LEAF_SWAY",   "FANCY_WATER",
    "SUN_REFLECTIONS", "LEAF_TRANSLUCENCY", "SUN_RAYS",    "SUN_SHADOWS",
};
// Gives the fragment stage a short lighting path for surfaces with no mark that are not prelit: it
// returns before shadows, carried light and display mapping. Water, leaves, glass and falling
// water still run the long path, and magma swaps its noise for a plain pulse.
constexpr std::string_view kMinimalShadingDefine = "MINIMAL_SHADING";
// Takes effect only together with LEAF_SWAY, because its block is nested inside that one. The
// offset grows with height above the instance's origin, so the foot stays put: a corner at height
// 10 with scale 0.1 and sway 1 has a bend of 1.0 and moves at most 0.12 in x and 0.08 in z.
constexpr std::string_view kInstanceBendingDefine = "INSTANCE_BENDING";
// Adds the last mix towards v_Glow in the fragment stage's main, outside ShadeSurface, so that it
// also covers the surfaces that return early there. World and swarm vertices write a zero v_Glow,
// for which the mix changes nothing.
constexpr std::string_view kModelGlowDefine = "MODEL_GLOW";

// Used by the vertex and the fragment stages: the clamp helper and the four water waves.
constexpr std::string_view kSharedCode = R"glsl(
#define saturate(x) clamp((x), 0.0, 1.0)

const vec2 kWaveDirection[4] = vec2[4](vec2(0.96, 0.28), vec2(-0.37, 0.93), vec2(0.66, -0.75), vec2(-0.95, -0.31));
const float kWaveNumber[4] = float[4](0.55, 0.90, 1.60, 2.70);
const float kWaveAmplitude[4] = float[4](0.110, 0.070, 0.035, 0.018);
const float kWaveSpeed[4] = float[4](1.1, 1.6, 2.3, 3.1);

// Height and slopes (dh/dx, dh/dz) of the first count waves. Phases are wrapped to one turn
// because some GPUs lose precision on large sine arguments.
vec3 WaveSample(vec2 p, float t, int count)
{
    vec3 result = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= count) {
            break;
        }
        float phase = mod(dot(kWaveDirection[i], p) * kWaveNumber[i] + t * kWaveSpeed[i], 6.2831853);
        float slope = kWaveAmplitude[i] * kWaveNumber[i] * cos(phase);
        result += vec3(kWaveAmplitude[i] * sin(phase), kWaveDirection[i].x * slope, kWaveDirection[i].y * slope);
    }
    return result;
}
)glsl";

// Common to the three world vertex stages: camera uniforms, the packed vertex, the outputs,
// the block-id constants and the block tests (VertexCommon below puts them together).
constexpr std::string_view kVertexHead = R"glsl(
uniform mat4 u_ViewProjection;
uniform vec3 u_CameraPos;
uniform float u_FogStart;
uniform float u_FogEnd;
uniform float u_Time;

layout(location = 0) in uint a_Packed;
layout(location = 2) in uint a_Light;

// A face's normal is the same at its corners, so it is not interpolated.
out vec3 v_Color;
flat out vec3 v_Normal;
out float v_FogFactor;
out vec3 v_WorldPos;
flat out vec2 v_Flags;
out vec2 v_Light;
flat out vec4 v_Ore;
flat out vec4 v_Glow;  // rgb and amount: the colour a glowing model leans towards

const vec3 kFaceNormals[6] = vec3[6](vec3(1.0, 0.0, 0.0), vec3(-1.0, 0.0, 0.0), vec3(0.0, 1.0, 0.0),
                                     vec3(0.0, -1.0, 0.0), vec3(0.0, 0.0, 1.0), vec3(0.0, 0.0, -1.0));

)glsl";

// The vertex word holds x, y and z in six bits each, then three bits of normal, two of corner
// shading and eight of colour; the top bit is ignored. For example 65556624 unpacks to position
// (16, 2, 5), normal 2 (up), shading step 3 (0.9998) and colour 7. Three bits could give normal 6
// or 7, so the index is capped at 5, the last entry of kFaceNormals. In the light word the low
// four bits are block light and the next four sky light: 0xF3 gives (0.2, 1.0). The 0.001 floor
// keeps equal fog distances from dividing by zero.
constexpr std::string_view kVertexUnpack = R"glsl(struct PackedVertex {
    vec3 localPos;
    uint normalIndex;
    float aoMul;
    uint color;
};

PackedVertex UnpackVertex(uint w0)
{
    PackedVertex v;
    v.localPos = vec3(float(w0 & 63u), float((w0 >> 6) & 63u), float((w0 >> 12) & 63u));
    v.normalIndex = min((w0 >> 18) & 7u, 5u);
    v.aoMul = 0.50 + 0.1666 * float((w0 >> 21) & 3u);
    v.color = (w0 >> 23) & 255u;
    return v;
}

vec2 UnpackLight(uint light)
{
    return vec2(float(light & 15u), float((light >> 4) & 15u)) / 15.0;
}

float FogFactorAt(vec3 worldPos)
{
    return saturate((length(worldPos - u_CameraPos) - u_FogStart) / max(u_FogEnd - u_FogStart, 0.001));
}

)glsl";

// Chunk meshes (instance attribute held constant) and instanced meshes.
constexpr std::string_view kWorldVertexBody = R"glsl(
uniform float u_Sway;
uniform vec3 u_OriginWrap;
uniform vec4 u_Palette[256];
uniform vec4 u_BlockTraits[256];  // rgb: the accent of a patterned block; a: the traits word
uniform float u_Ambient;
uniform vec4 u_SeasonTint;
uniform float u_SnowCover;

layout(location = 1) in vec4 a_Instance;

void BuildVertex(PackedVertex pv, uint light, vec3 origin, float scale, float sway)
{
    uint c = pv.color;
    uint n = pv.normalIndex;
    vec3 worldPos = pv.localPos * scale + origin;
    vec4 look = u_BlockTraits[c];
    uint traits = uint(look.a);
    bool leafColor = (traits & kTraitLeaf) != 0u;
#if LEAF_SWAY
    if (MayTake(kPathLeaves)) {
        if (leafColor) {
            // A function of the position only, so faces sharing a corner never separate.
            vec3 wp = worldPos + u_OriginWrap;
            float phase = u_Time * 1.3 + wp.x * 0.35 + wp.z * 0.27 + wp.y * 0.2;
            worldPos.x += sin(phase) * 0.045;
            worldPos.z += cos(phase * 0.8) * 0.045;
        }
    }
#if INSTANCE_BENDING
    if (sway > 0.0) {
        float bend = pv.localPos.y * scale;
        float phase = u_Time * 2.1 + (origin.x + u_OriginWrap.x) * 0.31 + (origin.z + u_OriginWrap.z) * 0.23;
        worldPos.x += sin(phase) * 0.12 * bend * sway;
        worldPos.z += cos(phase * 0.7) * 0.08 * bend * sway;
    }
#endif
#endif
    bool isLeaves = leafColor || sway > 0.0;
    bool waterTop = c == kWater && n == 2u;
    if (MayTake(kPathWater)) {
        if (waterTop) {
#if FANCY_WATER
            worldPos.y += WaveSample(worldPos.xz + u_OriginWrap.xz, u_Time, 2).x - 0.16;
#else
            worldPos.y -= 0.16;
#endif
        }
    }
    gl_Position = u_ViewProjection * vec4(worldPos, 1.0);
    v_Normal = kFaceNormals[n];
    v_WorldPos = worldPos;

    float flow = float((light >> 20) & 7u) * 0.1;
    float mark = 0.0;
    if (waterTop) {
        mark = 1.0 + flow;
    } else if (c == kMagma && scale > 0.99) {
        mark = n == 2u ? 5.0 + flow : (n == 3u ? 5.0 : 6.0);
    } else if (isLeaves) {
        mark = 2.0;
    } else if (c == kGlass && scale > 0.99) {
        mark = 3.0;
    } else if (c == kWater && n != 3u) {
        mark = 4.0;
    }
    v_Flags = vec2(mark, 0.0);
    v_Light = UnpackLight(light);
    v_Glow = vec4(0.0);

    vec3 color = u_Palette[c].rgb * pv.aoMul;
    v_Ore = vec4(0.0);
    if (scale > 0.5 && (traits & kTraitVeinOre) != 0u) {
        vec3 rock = u_Palette[kStone].rgb;
        v_Ore = vec4(u_Palette[c].rgb / max(rock, vec3(0.01)), 1.0);
        color = rock * pv.aoMul;
    }
    uint pattern = traits >> kTraitPatternShift;
    if (scale > 0.5 && pattern != 0u) {
        v_Ore = vec4(look.rgb, float(pattern));
    }
    if ((isLeaves || (traits & kTraitSeasonal) != 0u) && u_SeasonTint.a > 0.0) {
        color = mix(color, color * u_SeasonTint.rgb, u_SeasonTint.a);
    }
    if (u_SnowCover > 0.0 && scale > 0.5 && n == 2u && !waterTop) {
        // Only faces that see the sky get snow.
        float open = saturate((v_Light.y - 0.55) * 5.0);
        color = mix(color, vec3(0.95, 0.97, 1.0) * pv.aoMul, u_SnowCover * open);
    }
    v_Color = color;
    v_FogFactor = FogFactorAt(worldPos);
}

void main()
{
    PackedVertex pv = UnpackVertex(a_Packed);
    float w = a_Instance.w;
    bool emissive = w <= -64.0;
    float scale = emissive ? -w - 64.0 : abs(w);
    BuildVertex(pv, a_Light, a_Instance.xyz, scale, u_Sway);
    if (w < 0.0) {
        // Weather particles take the ambient light only; emissive ones glow the same at any hour.
        float level = emissive ? 1.1 : saturate(u_Ambient * 1.7);
        v_Color = u_Palette[pv.color].rgb * level;
        v_Flags.y = 1.0;
    }
}
)glsl";

// Voxel models with their own palette; one matrix uniform or per-instance rows when batched.
constexpr std::string_view kModelVertexBody = R"glsl(
uniform mat4 u_Model;
uniform vec4 u_ModelPalette[256];
uniform float u_ModelLight;
uniform float u_ModelSky;
uniform vec4 u_ModelGlow;
uniform int u_ModelInstanced;

layout(location = 4) in vec4 a_ModelRow0;
layout(location = 5) in vec4 a_ModelRow1;
layout(location = 6) in vec4 a_ModelRow2;
layout(location = 7) in vec4 a_ModelRow3;
layout(location = 8) in vec4 a_ModelLight;  // block, sky, glow amount, glow colour 0xRRGGBB

vec3 UnpackGlowColour(float rgb)
{
    uint c = uint(rgb);
    return vec3(float((c >> 16) & 255u), float((c >> 8) & 255u), float(c & 255u)) / 255.0;
}

void main()
{
    PackedVertex pv = UnpackVertex(a_Packed);
    mat4 model = u_Model;
    vec2 modelLight = vec2(u_ModelLight, u_ModelSky);
    v_Glow = u_ModelGlow;
    if (u_ModelInstanced != 0) {
        model = mat4(a_ModelRow0, a_ModelRow1, a_ModelRow2, a_ModelRow3);
        modelLight = a_ModelLight.xy;
        v_Glow = vec4(UnpackGlowColour(a_ModelLight.w), a_ModelLight.z);
    }
    vec3 worldPos = (model * vec4(pv.localPos, 1.0)).xyz;
    gl_Position = u_ViewProjection * vec4(worldPos, 1.0);
    // Normals are axis-aligned, so a scale before the rotation only changes their length.
    v_Normal = normalize((model * vec4(kFaceNormals[pv.normalIndex], 0.0)).xyz);
    v_WorldPos = worldPos;
    v_Flags = vec2(0.0);
    v_Ore = vec4(0.0);
    // A model inside a cave is as dark as the cave.
    vec2 light = UnpackLight(a_Light);
    light.x = max(light.x, modelLight.x);
    light.y = min(light.y, modelLight.y);
    v_Light = light;
    vec4 entry = u_ModelPalette[pv.color];
    v_Color = entry.rgb * pv.aoMul;
    if (entry.a > 0.0) {
        // Glowing colours shine the same by day and night.
        v_Color = entry.rgb * (0.85 + 0.5 * entry.a);
        v_Flags.y = 1.0;
    }
    v_FogFactor = FogFactorAt(worldPos);
}
)glsl";

// Small animated models drawn in swarms, designed around voxel (4, 4, 4).
constexpr std::string_view kSwarmVertexBody = R"glsl(
uniform vec4 u_Palette[256];

layout(location = 1) in vec4 a_Instance;  // position, scale
layout(location = 3) in vec4 a_Rotation;  // yaw, pitch, phase, sway

vec3 RotateSwarm(vec3 v, float pitch, float yaw)
{
    float cp = cos(pitch);
    float sp = sin(pitch);
    v = vec3(v.x, v.y * cp - v.z * sp, v.y * sp + v.z * cp);
    float cy = cos(yaw);
    float sy = sin(yaw);
    return vec3(v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy);
}

void main()
{
    PackedVertex pv = UnpackVertex(a_Packed);
    float yaw = a_Rotation.x;
    float pitch = a_Rotation.y;
    float phase = a_Rotation.z;
    float sway = a_Rotation.w;
    vec3 p = pv.localPos - vec3(4.0);
    if (sway > 0.001) {
        float tail = max(0.0, -p.z);
        p.x += sin(u_Time * 9.0 + phase + p.z * 1.5) * sway * 0.22 * tail;
    } else if (sway < -0.001) {
        float span = max(0.0, abs(p.x) - 0.35);
        p.y += sin(phase) * (-sway) * span * 0.38;
    }
    vec3 worldPos = RotateSwarm(p, pitch, yaw) * a_Instance.w + a_Instance.xyz;
    gl_Position = u_ViewProjection * vec4(worldPos, 1.0);
    v_Normal = normalize(RotateSwarm(kFaceNormals[pv.normalIndex], pitch, yaw));
    v_WorldPos = worldPos;
    v_Flags = vec2(0.0);
    v_Ore = vec4(0.0);
    v_Light = UnpackLight(a_Light);
    v_Glow = vec4(0.0);
    v_Color = u_Palette[pv.color].rgb * pv.aoMul;
    v_FogFactor = FogFactorAt(worldPos);
}
)glsl";

// The world pixel stage: light, shadows, tone mapping, fog and the surface treatments.
constexpr std::string_view kWorldFragmentBody = R"glsl(
uniform vec3 u_CameraPos;
uniform float u_Time;
uniform vec3 u_OriginWrap;
uniform float u_Ambient;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_FogColor;
uniform vec3 u_SkyColor;
uniform vec4 u_CarriedLight;
uniform vec3 u_CarriedLightColor;
#if SUN_SHADOWS
uniform mat4 u_ShadowViewProj;
uniform vec4 u_ShadowParams;
uniform sampler2DShadow u_ShadowMap;
#endif

in vec3 v_Color;
flat in vec3 v_Normal;
in float v_FogFactor;
in vec3 v_WorldPos;
flat in vec2 v_Flags;
in vec2 v_Light;
flat in vec4 v_Ore;
flat in vec4 v_Glow;

layout(location = 0) out vec4 o_Color;

vec3 ToLinear(vec3 c)
{
#if TONE_MAPPING
    return pow(max(c, vec3(0.0)), vec3(2.2));
#else
    return c;
#endif
}

float ToLinear1(float c)
{
#if TONE_MAPPING
    return pow(max(c, 0.0), 2.2);
#else
    return c;
#endif
}

// A soft shoulder above 0.72 keeps the hue and never burns to white.
vec3 ToDisplay(vec3 c)
{
#if TONE_MAPPING
    float peak = max(c.r, max(c.g, c.b));
    if (peak > 0.72) {
        float over = (peak - 0.72) / 0.28;
        float mapped = 0.72 + 0.28 * (1.0 - exp(-over));
        c *= mapped / peak;
    }
    return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2));
#else
    return saturate(c);
#endif
}

float Luminance(vec3 c)
{
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// The sky's hue from above, a warm ground bounce from below, about 1 on average.
vec3 AmbientTint(vec3 n)
{
#if SKY_AMBIENT
    vec3 sky = (u_SkyColor.r + u_SkyColor.g + u_SkyColor.b > 0.001) ? u_SkyColor : u_FogColor;
    sky = mix(vec3(1.0), sky / max(max(sky.r, max(sky.g, sky.b)), 0.001), 0.35);
    sky /= max(Luminance(sky), 0.001);
    return mix(vec3(0.80, 0.74, 0.66), sky * 1.18, n.y * 0.5 + 0.5);
#else
    return vec3(1.0);
#endif
}

// Each level away from the source loses 22 %.
vec3 BlockLightColor(float level)
{
#if BLOCK_LIGHT
    float intensity = saturate((pow(0.78, 15.0 - 15.0 * level) - 0.024) / (1.0 - 0.024));
    return vec3(1.0, 0.60, 0.30) * intensity * 1.5;
#else
    return vec3(0.0);
#endif
}

float SunShadow(vec3 worldPos, vec3 faceNormal)
{
#if SUN_SHADOWS
    if (u_ShadowParams.w < 0.5) {
        return 1.0;
    }
    vec4 p = u_ShadowViewProj * vec4(worldPos + faceNormal * 0.06, 1.0);
    vec2 uv = p.xy * 0.5 + 0.5;
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0 || p.z < 0.0 || p.z > 1.0) {
        return 1.0;
    }
    // The map holds z * 0.5 + 0.5 of the light's 0-1 depth.
    float depth = (p.z - u_ShadowParams.y) * 0.5 + 0.5;
    float lit = 0.0;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            lit += texture(u_ShadowMap, vec3(uv + vec2(float(i), float(j)) * u_ShadowParams.x, depth));
        }
    }
    lit /= 9.0;
    float radius = u_ShadowParams.z;
    float d = length(worldPos.xz - u_CameraPos.xz);
    return mix(lit, 1.0, saturate((d - 0.8 * radius) / (0.2 * radius)));
#else
    return 1.0;
#endif
}

// A fire shows at night and in shade, hardly at noon.
vec3 SceneLight(vec3 n, vec2 levels, float shadow)
{
    vec3 sun = ToLinear(u_LightColor);
    float a = ToLinear1(u_Ambient);
    float nDotL = saturate(dot(n, u_LightDirection)) * shadow;
    float sky = mix(0.08, 1.0, levels.y);
    vec3 light = sun * (a * AmbientTint(n) + (1.0 - a) * nDotL) * sky;
    return light + BlockLightColor(levels.x) * (1.0 - 0.8 * saturate(Luminance(light)));
}

vec3 CarriedLight(vec3 worldPos, vec3 n)
{
    float radius = u_CarriedLight.w;
    if (radius <= 0.0) {
        return vec3(0.0);
    }
    vec3 toLight = u_CarriedLight.xyz - worldPos;
    float d = length(toLight);
    float level = saturate(1.0 - d / radius);
    float facing = 0.45 + 0.55 * saturate(dot(n, toLight / max(d, 0.001)));
    return ToLinear(u_CarriedLightColor) * level * level * facing * 1.2;
}

uint MixHash(uint h)
{
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

float Hash21(vec2 p)
{
    uvec2 cell = uvec2(ivec2(floor(p)) + ivec2(65536));
    return float(MixHash(cell.x * 73856093u ^ cell.y * 19349663u) & 0xFFFFu) / 65535.0;
}

float ValueNoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash21(i);
    float b = Hash21(i + vec2(1.0, 0.0));
    float c = Hash21(i + vec2(0.0, 1.0));
    float d = Hash21(i + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

// Unmixed hash of a block cell; negative coordinates wrap as unsigned values.
uint CellSeed(vec3 cell)
{
    uvec3 c = uvec3(ivec3(cell));
    return c.x * 73856093u ^ c.y * 19349663u ^ c.z * 83492791u;
}

uint FaceNumber(vec3 n)
{
    return uint(dot(n, vec3(1.0, 2.0, 3.0)) + 3.5);
}

bool IsXFace(vec3 n)
{
    vec3 a = abs(n);
    return a.x >= a.y && a.x >= a.z;
}

bool IsYFace(vec3 n)
{
    vec3 a = abs(n);
    return a.y > a.x && a.y >= a.z;
}

// The face's own plane coordinates of a position.
vec2 FacePlane(vec3 q, vec3 n)
{
    if (IsXFace(n)) {
        return q.zy;
    }
    if (IsYFace(n)) {
        return q.xz;
    }
    return q.xy;
}

vec2 FlowDir(float mark)
{
    uint f = uint(fract(mark) * 10.0 + 0.5);
    if (f == 1u) return vec2(1.0, 0.0);
    if (f == 2u) return vec2(-1.0, 0.0);
    if (f == 3u) return vec2(0.0, 1.0);
    if (f == 4u) return vec2(0.0, -1.0);
    return vec2(0.0);
}

bool AtEdge(vec2 uv, float e)
{
    return uv.x < e || uv.y < e || uv.x > 1.0 - e || uv.y > 1.0 - e;
}

// Ore in 4 x 4 cells per face, the rest slightly mottled rock, fading to the average colour
// with distance so it does not shimmer.
vec3 OreSpeckle(vec3 rock, vec3 ratio, vec3 worldPos, vec3 n)
{
    vec3 q = worldPos + u_OriginWrap;
    vec3 cell = floor(q - n * 0.5);
    uvec2 texel = uvec2(min(floor(fract(FacePlane(q, n)) * 4.0), vec2(3.0)));
    uint h = MixHash(CellSeed(cell) ^ ((texel.x + texel.y * 4u + FaceNumber(n) * 16u) * 2654435761u));
    vec3 ore = rock * ratio;
    vec3 stone = rock * (0.92 + 0.16 * float((h >> 16) & 255u) / 255.0);
    vec3 px = float(h & 0xFFFFu) < 0.38 * 65535.0 ? ore : stone;
    float fade = saturate((length(worldPos - u_CameraPos) - 28.0) / 28.0);
    return mix(px, mix(rock, ore, 0.38), fade);
}

// Drawn patterns of building blocks: the colour and a glow (1 where the pattern shines).
vec4 BlockPattern(vec3 base, vec3 accent, uint pattern, vec3 worldPos, vec3 n)
{
    vec3 q = worldPos + u_OriginWrap;
    vec2 uv = fract(FacePlane(q, n));
    float u = uv.x;
    float v = uv.y;
    uint h = MixHash(CellSeed(floor(q - n * 0.5)));
    uint face = FaceNumber(n);
    float fade = saturate((length(worldPos - u_CameraPos) - 40.0) / 40.0);
    vec3 c = base;
    bool lit = false;
    if (pattern == 1u) {  // planks
        float board = floor(4.0 * v);
        uint hb = h ^ (uint(board) * 2654435761u);
        c = base * (0.9 + 0.18 * float((hb >> 8) & 255u) / 255.0);
        if (fract(4.0 * v) < 0.08 || abs(fract(u + float(hb & 7u) * 0.17) - 0.5) < 0.015) {
            c = accent;
        }
    } else if (pattern == 2u || pattern == 9u) {  // bricks, with glowing joints for 9
        float row = floor(2.0 * v);
        float uu = 2.0 * u + mod(row, 2.0) * 0.5;
        uint hb = h ^ (uint(7.0 * row + floor(uu)) * 2654435761u);
        c = base * (0.88 + 0.2 * float((hb >> 8) & 255u) / 255.0);
        if (fract(2.0 * v) < 0.07 || fract(uu) < 0.05) {
            c = accent;
            lit = pattern == 9u;
        }
    } else if (pattern == 3u) {  // tiles
        float row = floor(4.0 * v);
        c = base * (0.72 + 0.4 * fract(4.0 * v));
        if (fract(2.0 * u + 0.5 * row) < 0.05 || fract(4.0 * v) < 0.06) {
            c = accent;
        }
    } else if (pattern == 4u) {  // polished
        c = base * (1.0 + 0.07 * sin(9.0 * (u + v) + float(h & 15u)));
        if (AtEdge(uv, 0.04)) {
            c = accent;
        }
    } else if (pattern == 5u) {  // column
        if (IsYFace(n)) {
            c = AtEdge(uv, 0.08) ? accent : base;
        } else {
            c = base * (0.78 + 0.3 * sin(fract(4.0 * u) * 3.14159));
            if (v < 0.08 || v > 0.92) {
                c = accent;
            }
        }
    } else if (pattern == 6u) {  // lattice
        bool bar = fract(3.0 * u) < 0.3 || fract(3.0 * v) < 0.3;
        c = bar ? base * (0.9 + 0.15 * sin(18.0 * v)) : accent;
    } else if (pattern == 7u) {  // carved
        if (AtEdge(uv, 0.09)) {
            c = accent;
        } else {
            uvec2 t = uvec2(min(floor((uv - 0.09) / 0.82 * 4.0), vec2(3.0)));
            uint g = h ^ (face * 0x9E3779B9u);
            g ^= g >> 7;
            g *= 0x5BD1E995u;
            if (((g >> (t.x + 4u * t.y)) & 1u) != 0u) {
                c = accent;
            }
        }
    } else if (pattern == 8u) {  // beam
        bool band = (v > 0.1 && v < 0.22) || (v > 0.78 && v < 0.9);
        c = band ? base * 0.75 : base;
        if (band && abs(fract(4.0 * u) - 0.5) < 0.09) {
            c = accent;
        }
    } else if (pattern == 10u) {  // stars
        uvec2 t = uvec2(min(floor(8.0 * uv), vec2(7.0)));
        uint s = MixHash(h ^ ((t.x + 8u * t.y + 64u * face) * 2654435761u));
        c = base * (0.9 + 0.15 * v);
        if ((s & 255u) < 10u) {
            c = accent;
            lit = true;
        }
    } else if (pattern == 11u) {  // runes
        if (AtEdge(uv, 0.06)) {
            c = base * 0.6;
        } else {
            uvec2 t = uvec2(min(floor((uv - 0.06) / 0.88 * 6.0), vec2(5.0)));
            uint r = h ^ (face * 0x85EBCA6Bu);
            r ^= r >> 9;
            r *= 0x5BD1E995u;
            r ^= r >> 15;
            bool stroke = (t.x == 1u || t.x == 4u) ? ((r >> t.y) & 1u) != 0u
                                                   : ((t.y == 1u || t.y == 4u) && ((r >> (8u + t.x)) & 1u) != 0u);
            c = base * (0.95 + 0.1 * sin(20.0 * u));
            if (stroke) {
                c = accent;
                lit = true;
            }
        }
    }
    float glow = lit ? 1.0 - 0.5 * fade : 0.0;
    return vec4(mix(c, base, fade * (lit ? 0.0 : 0.7)), glow);
}

// Dark crusts drifting with the flow and white-hot cracks; magma ignores the scene's light.
vec4 MagmaSurface(vec3 worldPos, vec3 n, float mark, float fog)
{
    vec3 q = worldPos + u_OriginWrap;
    const vec3 base = vec3(1.00, 0.45, 0.10);
    const vec3 hot = vec3(1.00, 0.84, 0.36);
    const vec3 deep = vec3(0.77, 0.24, 0.05);
    vec3 c;
#if MINIMAL_SHADING
    c = base * (0.92 + 0.08 * sin(u_Time * 1.7 + q.x * 0.7 + q.z * 0.5)) * (abs(n.y) > 0.5 ? 1.0 : 0.8);
#else
    if (mark < 5.5) {
        vec2 dir = FlowDir(mark);
        vec2 p = q.xz - (dir * 0.45 + vec2(0.05, 0.03)) * u_Time;
        float noise = ValueNoise(1.1 * p) * 0.65 + ValueNoise(2.7 * p + 5.3) * 0.35;
        float crust = smoothstep(0.56, 0.64, noise);
        float crack = 1.0 - smoothstep(0.0, 0.04, abs(noise - 0.545));
        float pulse = 0.9 + 0.1 * sin(u_Time * 1.7 + ValueNoise(0.3 * q.xz) * 6.28);
        c = mix(base, deep, smoothstep(0.30, 0.52, noise) * 0.6) * pulse;
        c = mix(c, hot, crack);
        c = mix(c, mix(vec3(0.23, 0.12, 0.09), vec3(0.36, 0.20, 0.15), ValueNoise(6.0 * p)), crust);
    } else {
        float across = IsXFace(n) ? q.z : q.x;
        float fall = q.y + u_Time * 0.9;
        float s = ValueNoise(vec2(2.0 * across, 0.45 * fall)) * 0.65 +
                  ValueNoise(vec2(4.3 * across + 3.0, 1.1 * fall)) * 0.35;
        c = mix(deep, base, smoothstep(0.30, 0.60, s));
        c = mix(c, hot, smoothstep(0.66, 0.85, s));
    }
#endif
    return vec4(mix(c, u_FogColor, fog), 1.0);
}

void ShadeSurface()
{
    vec3 lightDir = u_LightDirection;
    // Screen-space rate of the water coordinates, taken while control flow is still uniform.
    vec2 waterP = v_WorldPos.xz + u_OriginWrap.xz;
    float waterRate = fwidth(waterP.x) + fwidth(waterP.y);

#if MINIMAL_SHADING
    if (v_Flags.y <= 0.5 && v_Flags.x < 0.5) {
        float flatNdotL = max(dot(v_Normal, lightDir), 0.0);
        float flatSky = mix(0.08, 1.0, v_Light.y);
        vec3 flatLight = u_LightColor * (u_Ambient + (1.0 - u_Ambient) * flatNdotL) * flatSky;
        float lum = saturate(dot(flatLight, vec3(0.299, 0.587, 0.114)));
        flatLight += vec3(1.0, 0.6, 0.3) * v_Light.x * v_Light.x * (1.0 - 0.8 * lum);
        o_Color = vec4(mix(saturate(v_Color.rgb * flatLight), u_FogColor, v_FogFactor), 1.0);
        return;
    }
#endif
    if (MayTake(kPathPrelit)) {
        if (v_Flags.y > 0.5) {
            o_Color = vec4(mix(saturate(v_Color.rgb), u_FogColor, v_FogFactor), 1.0);
            return;
        }
    }
    if (MayTake(kPathMagma)) {
        if (v_Flags.x > 4.5 && v_Flags.x < 6.5) {
            o_Color = MagmaSurface(v_WorldPos, v_Normal, v_Flags.x, v_FogFactor);
            return;
        }
    }
    if (MayTake(kPathGlass)) {
        if (v_Flags.x > 2.5 && v_Flags.x < 3.5) {
            // Glass keeps its frame and two diagonal glints; what is behind shows through the rest.
            vec2 cell = floor(fract(FacePlane(v_WorldPos + u_OriginWrap, v_Normal)) * 16.0);
            float sum = cell.x + cell.y;
            bool frame = cell.x < 1.0 || cell.x > 14.0 || cell.y < 1.0 || cell.y > 14.0;
            bool glint = ((sum == 9.0 || sum == 10.0) && cell.x > 3.0 && cell.x < 8.0) ||
                         (sum == 13.0 && cell.x > 5.0 && cell.x < 9.0);
            if (!frame && !glint) {
                discard;
            }
        }
    }

    vec3 albedo = v_Color.rgb;
    if (MayTake(kPathOre)) {
        if (v_Ore.a > 0.5 && v_Ore.a < 1.5) {
            albedo = OreSpeckle(albedo, v_Ore.rgb, v_WorldPos, v_Normal);
        }
    }
    if (MayTake(kPathPattern)) {
        if (v_Ore.a > 1.5) {
            vec4 patterned = BlockPattern(albedo, v_Ore.rgb, uint(v_Ore.a - 0.5), v_WorldPos, v_Normal);
            albedo = patterned.rgb;
            if (patterned.a > 0.5) {
                // Joints, stars and runes shine by themselves.
                o_Color = vec4(mix(v_Ore.rgb, u_FogColor, v_FogFactor), 1.0);
                return;
            }
        }
    }

    bool water = false;
    bool leaves = false;
    if (MayTake(kPathWater)) {
        water = v_Flags.x > 0.5 && v_Flags.x < 1.5;
    }
    if (MayTake(kPathLeaves)) {
        leaves = v_Flags.x > 1.5 && v_Flags.x < 2.5;
    }
    vec3 n = v_Normal;
    vec3 wave = vec3(0.0);
#if FANCY_WATER
    if (MayTake(kPathWater)) {
        if (water) {
            wave = WaveSample(waterP, u_Time, 4);
            n = normalize(vec3(-wave.y, 1.0, -wave.z));
        }
    }
#endif
    float shadow = SunShadow(v_WorldPos, v_Normal);
    vec3 light = SceneLight(n, v_Light, shadow);
    light += CarriedLight(v_WorldPos, n) * (1.0 - 0.8 * saturate(Luminance(light)));
    vec3 color = ToLinear(albedo) * light;
    vec3 toEye = normalize(u_CameraPos - v_WorldPos);
    vec3 halfway = normalize(lightDir + toEye);
    float skyShare = mix(0.08, 1.0, v_Light.y);

#if LEAF_TRANSLUCENCY
    if (MayTake(kPathLeaves)) {
        if (leaves) {
            float scatter = saturate(dot(toEye, -lightDir));
            float back = saturate(dot(-n, lightDir));
            float sss = pow(0.6 * scatter + 0.4 * back, 2.5) * 1.8;
            float above = saturate(4.0 * lightDir.y);
            color += ToLinear(v_Color.rgb) * ToLinear(u_LightColor) * vec3(1.15, 1.30, 0.40) * sss * skyShare *
                     above * (0.3 + 0.7 * shadow);
        }
    }
#endif
#if SUN_REFLECTIONS
    if (!water && !leaves && dot(n, lightDir) > 0.0) {
        color += ToLinear(u_LightColor) * pow(saturate(dot(n, halfway)), 28.0) * 0.22 * skyShare *
                 saturate(4.0 * lightDir.y) * shadow;
    }
#endif
    if (MayTake(kPathWater)) {
        if (water) {
            float facing = saturate(dot(n, toEye));
            vec3 skyReflection = ToLinear(u_FogColor) * skyShare;
#if FANCY_WATER
            color = mix(color, skyReflection, 0.04 + 0.76 * pow(1.0 - facing, 4.0));
            float nDotH = saturate(dot(n, halfway));
#if SUN_REFLECTIONS
            color += ToLinear(u_LightColor) * (pow(nDotH, 180.0) * 2.5 + pow(nDotH, 20.0) * 0.55) *
                     saturate(5.0 * lightDir.y) * shadow;
#else
            color += ToLinear(u_LightColor) * pow(nDotH, 220.0) * 2.2 * saturate(5.0 * lightDir.y) * shadow;
#endif
            float crest = saturate((wave.x - 0.10) * 9.0);
            if (crest > 0.02) {
                float lace =
                    ValueNoise(1.7 * waterP + 0.35 * u_Time) * 0.6 + ValueNoise(4.1 * waterP - 0.5 * u_Time) * 0.4;
                float foam = crest * smoothstep(0.45, 0.8, lace) * (1.0 - v_FogFactor);
                // Foam fades where the water is seen at a grazing angle or far away.
                foam *= saturate(1.6 - 4.0 * waterRate);
                color = mix(color, light * 0.95, 0.6 * foam);
            }
#else
            color = mix(color, skyReflection, 0.04 + 0.5 * pow(1.0 - facing, 4.0));
#endif
            vec2 dir = FlowDir(v_Flags.x);
            if (dir != vec2(0.0)) {
                float along = dot(waterP, dir) - 1.8 * u_Time;
                float across = dot(waterP, vec2(-dir.y, dir.x));
                float s = ValueNoise(vec2(2.4 * across, 0.7 * along)) * 0.65 +
                          ValueNoise(vec2(5.3 * across + 3.0, 1.6 * along)) * 0.35;
                color = mix(color, light * 0.9, smoothstep(0.58, 0.86, s) * 0.45 * (1.0 - v_FogFactor));
            }
        }
    }
    if (MayTake(kPathFalling)) {
        if (v_Flags.x > 3.5 && v_Flags.x < 4.5) {
            // Pale streaks run down falling water.
            vec3 q = v_WorldPos + u_OriginWrap;
            float across = IsXFace(v_Normal) ? q.z : q.x;
            float fall = q.y + 3.2 * u_Time;
            float s = ValueNoise(vec2(2.3 * across, 0.55 * fall)) * 0.65 +
                      ValueNoise(vec2(5.1 * across + 7.0, 1.3 * fall)) * 0.35;
            color = mix(1.2 * color, light * 0.9, smoothstep(0.52, 0.82, s) * 0.6);
        }
    }

    // Fog comes after the display mapping so the world's edge melts into the sky.
    vec3 shaded = mix(ToDisplay(color), u_FogColor, v_FogFactor);
#if SUN_RAYS
    if (lightDir.y > -0.05) {
        float facingSun = saturate(dot(normalize(v_WorldPos - u_CameraPos), lightDir));
        if (facingSun > 0.0) {
            float glow = pow(facingSun, 6.0) * 0.16 + pow(facingSun, 36.0) * 0.35;
            vec3 ray = mix(ToLinear(u_LightColor), vec3(1.15, 0.65, 0.22), saturate(1.0 - 2.5 * lightDir.y));
            shaded += ray * glow * (0.25 + 0.75 * v_FogFactor);
        }
    }
#endif
    o_Color = vec4(shaded, 1.0);
}

// A glowing model (an aimed piece, a caster's body) leans towards its glow colour over
// whatever light and fog it has.
void main()
{
    ShadeSurface();
#if MODEL_GLOW
    o_Color.rgb = mix(o_Color.rgb, v_Glow.rgb, v_Glow.a);
#endif
}
)glsl";

// Positions are in pixels from the top left corner with y pointing down, so y is flipped on the
// way to clip space. On an 800 x 600 screen (0, 0) becomes (-1, 1), (400, 300) becomes (0, 0) and
// (800, 600) becomes (1, -1). The floor of 1.0 avoids a division by zero when the screen size is
// zero.
constexpr std::string_view kUiVertex = R"glsl(#version 330 core
uniform vec2 u_ScreenSize;

layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_TexCoord;
layout(location = 2) in vec4 a_Color;

out vec2 v_TexCoord;
out vec4 v_Color;

void main()
{
    vec2 ndc = vec2(a_Position.x / max(u_ScreenSize.x, 1.0) * 2.0 - 1.0,
                    1.0 - a_Position.y / max(u_ScreenSize.y, 1.0) * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
    v_TexCoord = a_TexCoord;
    v_Color = a_Color;
}
)glsl";

// In glyph mode the red channel alone scales the vertex alpha: coverage 0.5 with alpha 0.8 gives
// 0.4, and the vertex colour is kept. A plain filled shape in this mode therefore needs texture
// coordinates on a texel whose red is 1. In picture mode the vertex colour tints all four
// channels, so white shows the picture unchanged.
constexpr std::string_view kUiFragment = R"glsl(#version 330 core
uniform sampler2D u_FontTexture;
uniform int u_Picture;  // 1: the texture is a colour picture, not glyph coverage

in vec2 v_TexCoord;
in vec4 v_Color;

layout(location = 0) out vec4 o_Color;

void main()
{
    vec4 texel = texture(u_FontTexture, v_TexCoord);
    if (u_Picture == 1) {
        o_Color = v_Color * texel;
        return;
    }
    o_Color = vec4(v_Color.rgb, v_Color.a * texel.r);
}
)glsl";

// One triangle covering the screen, made from the vertex number alone.
constexpr std::string_view kFilterVertex = R"glsl(#version 330 core
void main()
{
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// Daltonisation: simulate the deficiency in LMS space and push the lost contrast into the
// channels the viewer still separates.
constexpr std::string_view kFilterFragment = R"glsl(#version 330 core
uniform sampler2D u_Source;
uniform vec4 u_Params;  // x mode 1-3, y strength 0-1

layout(location = 0) out vec4 o_Color;

void main()
{
    vec3 c = texelFetch(u_Source, ivec2(gl_FragCoord.xy), 0).rgb;
    vec3 lms = vec3(dot(vec3(17.8824, 43.5161, 4.11935), c),
                    dot(vec3(3.45565, 27.1554, 3.86714), c),
                    dot(vec3(0.0299566, 0.184309, 1.46709), c));
    vec3 sim = lms;
    float mode = u_Params.x;
    if (mode < 1.5) {
        sim.y = 0.494207 * lms.x + 1.24827 * lms.z;
    } else if (mode < 2.5) {
        sim.x = 2.02344 * lms.y - 2.52581 * lms.z;
    } else {
        sim.z = -0.395913 * lms.x + 0.801109 * lms.y;
    }
    vec3 seen = vec3(dot(vec3(0.0809444479, -0.130504409, 0.116721066), sim),
                     dot(vec3(-0.0102485335, 0.0540193266, -0.113614708), sim),
                     dot(vec3(-0.000365296938, -0.00412161469, 0.693511405), sim));
    vec3 lost = c - seen;
    vec3 shift = vec3(0.0, 0.7 * lost.r + lost.g, 0.7 * lost.r + lost.b);
    o_Color = vec4(clamp(c + shift * u_Params.y, 0.0, 1.0), 1.0);
}
)glsl";

// Puts nothing between the parts, so each piece has to bring its own line ends; a preprocessor
// line glued to the text before it would not compile. The views are read during the call and the
// result owns its text.
std::string Join(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

// The suffix is needed because GLSL 3.30 has no implicit conversion from int to uint: 7 becomes
// "7u", and a uint constant set to a bare 7 would be rejected.
std::string Uint(std::uint32_t value)
{
    return std::to_string(value) + "u";
}

std::string UintConstant(std::string_view name, std::uint32_t value)
{
    return "const uint " + std::string(name) + " = " + Uint(value) + ";\n";
}

// Lets the vertex code name blocks by the same numbers as the C++ side. The world stage compares
// them with the packed colour byte, which there is both the block id and the index into u_Palette
// and u_BlockTraits. In the model stage that byte indexes the model's own palette, so these names
// say nothing about it.
std::string BlockIdConstants()
{
    using namespace shader_blocks;
    return UintConstant("kStone", kStone) + UintConstant("kWater", kWater) + UintConstant("kGlass", kGlass) +
           UintConstant("kMagma", kMagma) + "\n";
}

// These read the traits word, which reaches the world vertex stage as a float in the alpha of
// u_BlockTraits. A float holds whole numbers exactly up to 16777216, so a larger word could lose
// its low flag bits. The first three constants are masks, while kTraitPatternShift is a shift
// count. The pattern is taken as the word shifted right with no mask after it, so no other flag
// may sit above the pattern field.
std::string BlockTraitConstants()
{
    using namespace shader_blocks;
    // The stored pattern is one more than the number tested in BlockPattern. A stored 2 travels as
    // v_Ore.a = 2.0, passes the test for more than 1.5 and is drawn as uint(2.0 - 0.5) = 1,
    // planks; a stored 12 draws 11, runes. The value 1.0 is what vein ore writes there.
    return UintConstant("kTraitLeaf", kTraitLeaf) + UintConstant("kTraitSeasonal", kTraitSeasonal) +
           UintConstant("kTraitVeinOre", kTraitVeinOre) + UintConstant("kTraitPatternShift", kTraitPatternShift) +
           "\n";
}

// Signed, unlike UintConstant, because MayTake takes an int and SURFACE_PATHS is written without a
// suffix; GLSL does not apply & to an int and a uint. The value therefore has to fit a signed int.
std::string IntConstant(std::string_view name, std::uint32_t value)
{
    return "const int " + std::string(name) + " = " + std::to_string(value) + ";\n";
}

// The surface treatments a program is built for are a constant (SURFACE_PATHS), so the code
// of the others is not in it at all: the software renderer runs both sides of a branch for
// every corner and pixel, even when the test is the same for the whole draw.
constexpr std::string_view kMayTake = R"glsl(
bool MayTake(int path)
{
    return (SURFACE_PATHS & path) != 0;
}

)glsl";

// Supplies MayTake and its bit names to the two world stages; the model and swarm vertex stages do
// not call it. The vertex stage marks surfaces whether or not their path is built in, so a
// program's mask has to cover each treatment its meshes need. Without kPathMagma, for instance, a
// magma pixel would run on into the ordinary lighting. The result needs SURFACE_PATHS defined
// ahead of it, which AssembleGlslSource does.
std::string SurfacePathConstants()
{
    using namespace shader_blocks;
    // Apart from ore and pattern, which test v_Ore.a, and prelit, which tests v_Flags.y, the
    // fragment stage picks a treatment by v_Flags.x: 1 is a water top, 2 leaves, 3 glass, 4 the
    // other water faces except the underside, 5 magma seen from above or below, 6 magma sides.
    // Tops add a tenth per flow direction, so 1.3 is water with direction 3, read back as uint(0.3
    // * 10 + 0.5) = 3, towards positive z. The tests use half-wide bands, so a direction has to
    // stay at 4 or less: 5 would turn 1.0 into 1.5 and leave the water band.
    return IntConstant("kPathPrelit", kPathPrelit) + IntConstant("kPathMagma", kPathMagma) +
           IntConstant("kPathGlass", kPathGlass) + IntConstant("kPathOre", kPathOre) +
           IntConstant("kPathPattern", kPathPattern) + IntConstant("kPathWater", kPathWater) +
           IntConstant("kPathLeaves", kPathLeaves) + IntConstant("kPathFalling", kPathFalling) +
           std::string(kMayTake);
}

// The order matters because GLSL needs a name declared before its use: FogFactorAt in the last
// piece reads the camera and fog uniforms of the first. It also uses the saturate macro, so
// kSharedCode has to come before this text in the joins.
std::string VertexCommon()
{
    return std::string(kVertexHead) + BlockIdConstants() + BlockTraitConstants() + std::string(kVertexUnpack);
}

// The world texts made here are not ready to compile. They test feature names with #if and use
// SURFACE_PATHS, neither of which exists until AssembleGlslSource has added its defines.
GlslSourceSet MakeBuiltinSources()
{
    // Held in a local because Join takes views, and three calls read this string. The temporary
    // strings from SurfacePathConstants() live until the end of their own statement, by which time
    // Join has copied them.
    const std::string vertexCommon = VertexCommon();
    GlslSourceSet set;
    // The world body serves chunks and instances alike, and the sign and size of a_Instance.w
    // choose the kind. A w of 0.25 is a lit mesh at scale 0.25. A w of -0.25 is a weather particle
    // at the same scale, coloured by ambient light. A w of -64.25 is an emissive particle, again
    // at 0.25, with a fixed level of 1.1. Both negative kinds set v_Flags.y, which skips scene
    // lighting if kPathPrelit is built in. Glass and magma marks need a scale above 0.99, so small
    // copies of those blocks are shaded as ordinary surfaces.
    set.worldVertex = Join({kVersionLine, kSharedCode, vertexCommon, SurfacePathConstants(), kWorldVertexBody});
    // Each model takes its matrix, light and glow from uniforms, or from attributes 4 to 8 when
    // u_ModelInstanced is not 0. Block light is the brighter of vertex and model, sky light the
    // darker: vertex (0.2, 1.0) with model (0.6, 0.3) gives (0.6, 0.3). The batched glow colour is
    // a whole number in a float, exact because 0xFFFFFF is below 2^24. Palette alpha is a glow
    // strength and not opacity: above 0 the colour is scaled by 0.85 + 0.5 * alpha, ignores corner
    // shading and is marked prelit.
    set.modelVertex = Join({kVersionLine, kSharedCode, vertexCommon, kModelVertexBody});
    // The sign of the sway value picks the animation. Above 0.001 the part behind the centre waves
    // sideways, more towards the end: at z = -4 with sway 1 it moves up to 0.22 * 4 = 0.88. Below
    // -0.001 the parts more than 0.35 from the middle flap: at x = 2.35 with sway -1 they move up
    // to 2 * 0.38 = 0.76. Flapping depends on the phase alone and not on u_Time, so the phase has
    // to change between frames for it to move. Values in between stay rigid.
    set.swarmVertex = Join({kVersionLine, kSharedCode, vertexCommon, kSwarmVertexBody});
    // The fragment stage works in a fixed order. The water derivative is taken first, because
    // derivatives are undefined inside branches that differ between neighbouring pixels. Prelit
    // and magma pixels then return with their final colour, and glass discards its clear cells.
    // Ore and patterns change the surface colour before it is lit; glowing pattern parts return
    // unlit, until at 80 units their glow falls to 0.5 and fails the test. Lighting runs on values
    // from ToLinear, ToDisplay converts back, and fog is mixed in last but for the sun rays, so
    // u_FogColor has to be a display colour.
    set.worldFragment = Join({kVersionLine, kSharedCode, SurfacePathConstants(), kWorldFragmentBody});
    // This text and the next three use none of the defines, so they compile as they stand.
    set.uiVertex = std::string(kUiVertex);
    set.uiFragment = std::string(kUiFragment);
    // Vertex numbers 0, 1 and 2 give clip positions (-1, -1), (3, -1) and (-1, 3), a triangle that
    // contains the whole screen square. It reads no attributes, so a draw of three vertices needs
    // no vertex buffer, though a core profile still wants a vertex array object bound.
    set.filterVertex = std::string(kFilterVertex);
    // The filter fetches the source texel at the pixel's own coordinates, so source and target
    // have to match in size. Mode 1 rebuilds the second LMS component from the other two, mode 2
    // the first and mode 3 the third. A red loss of 0.2 with no other loss adds 0.14 to green and
    // to blue at full strength. Mode 0 would fall into the first branch, so it does not switch the
    // filter off; strength 0 does, as the shift is multiplied by it.
    set.filterFragment = std::string(kFilterFragment);
    return set;
}

}  // namespace

// The set is built on the first call, and C++ guarantees that this happens once even when threads
// race for it. The reference stays valid until static objects are destroyed at exit.
const GlslSourceSet& BuiltinGlslSources()
{
    static const GlslSourceSet sources = MakeBuiltinSources();
    return sources;
}

std::string AssembleGlslSource(std::string_view text, const GraphicsOptions& options, bool minimalShading,
                               const WorldProgramKey& key)
{
    const std::uint8_t* bytes = GraphicsOptionBytes(options);
    std::string defines;
    // Writes a switched-off name as 0 and does not leave it out, because the shaders test with
    // #if, and GLSL does not promise to read an unknown name there as 0. It also means that #ifdef
    // would be true for a feature that is off.
    const auto addDefine = [&defines](std::string_view name, bool on) {
        defines += "#define ";
        defines += name;
        defines += on ? " 1\n" : " 0\n";
    };
    // The names are matched to the options by position alone, so kFeatureDefines and the option
    // bytes have to change together. Any nonzero byte counts as on: a 2 in byte 3 still gives
    // "#define LEAF_SWAY 1".
    for (int i = 0; i < kGraphicsFeatureFlagCount; ++i) {
        addDefine(kFeatureDefines[i], bytes[i] != 0);
    }
    addDefine(kMinimalShadingDefine, minimalShading);
    // A number and not a switch, so it does not go through addDefine. Bits outside
    // kAllSurfacePaths are dropped, and a mask of 0 is valid: each MayTake is then false and the
    // surfaces get plain lighting.
    defines += "#define SURFACE_PATHS " + std::to_string(key.surfacePaths & shader_blocks::kAllSurfacePaths) + "\n";
    addDefine(kInstanceBendingDefine, key.bending);
    addDefine(kModelGlowDefine, key.glow);

    // Takes the first line as the version line without checking it, so a text with a comment or a
    // blank line on top would get its defines ahead of #version.
    const std::size_t lineEnd = text.find('\n');
    // A text of a single line without a line end gets one here, or the first define would be glued
    // to it.
    if (lineEnd == std::string_view::npos) {
        return std::string(text) + "\n" + defines;
    }
    std::string assembled;
    assembled.reserve(text.size() + defines.size());
    // The count is lineEnd + 1 so that the line end is kept: for "#version 330 core" it is at
    // index 17 and 18 characters are copied.
    assembled.append(text.substr(0, lineEnd + 1));
    assembled += defines;
    // When the line end was the last character, the start equals the text's size, which substr
    // allows and answers with an empty view.
    assembled.append(text.substr(lineEnd + 1));
    return assembled;
}
