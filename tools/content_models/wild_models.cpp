// The birds, bats, fish and shelled crawlers of the wild, and the giants' club: each family is one parametrised
// build, and a shape row per kind sizes its parts and picks its marks. Species of a family
// share the models and differ by their files' colour variants and voxel sizes.
#include <algorithm>
#include <array>

#include "content_models.h"
#include "models/builtin_models.h"

namespace {

VoxelPainter Start(VoxelModel& model, int x, int y, int z, std::span<const std::uint32_t> colours)
{
    const VoxelPainter p = SizeContentModel(model, x, y, z);
    p.SetPalette(colours);
    return p;
}

// ---- Birds and bats: a round body, a head with a beak, flat wings (the right one, reaching
// out to -x from its root at the high x side), a fanned tail and thin legs.

constexpr std::uint8_t kPlume = 1, kPlumeDark = 2, kBreast = 3, kBeak = 4, kBirdEye = 5, kTalon = 6, kWingTip = 7;

struct BirdShape {
    std::span<const std::uint32_t> colours;
    int bodyX, bodyY, bodyZ;
    int head, beak;
    bool hooked, crest, ears;
    int wingX, wingY, wingZ;
    bool membrane;  // a bat's skin between finger bones instead of feathers
    int tailX, tailZ;
    int legY;
};

void PaintBirdBody(VoxelModel& model, const BirdShape& s)
{
    const VoxelPainter p = Start(model, s.bodyX, s.bodyY, s.bodyZ, s.colours);
    p.FillEllipsoid(0, 0, 0, s.bodyX - 1, s.bodyY - 1, s.bodyZ - 1, kPlume, false);
    p.RecolourBox(0, 0, s.bodyZ / 3, s.bodyX - 1, s.bodyY / 3, s.bodyZ - 1, kBreast);
    p.RecolourBox(1, s.bodyY - 1, 0, s.bodyX - 2, s.bodyY - 1, s.bodyZ - 1, kPlumeDark);
}

void PaintBirdHead(VoxelModel& model, const BirdShape& s)
{
    const int h = s.head, c = h / 2, top = h - 1, extra = (s.crest || s.ears) ? 2 : 0;
    const VoxelPainter p = Start(model, h, h + extra, h + s.beak, s.colours);
    p.FillBeveledBox(0, 0, 0, h - 1, top, h - 1, kPlume);
    p.RecolourBox(0, 0, h - 2, h - 1, 0, h - 1, kBreast);
    if (s.beak > 0) {
        p.FillBox(c - 1, 1, h, c, 2, h + s.beak - 1, kBeak);
        if (s.hooked)
            p.FillBox(c - 1, 0, h + s.beak - 1, c, 0, h + s.beak - 1, kBeak);
    }
    p.RecolourBox(0, top - 1, h - 2, 0, top - 1, h - 2, kBirdEye);
    p.RecolourBox(h - 1, top - 1, h - 2, h - 1, top - 1, h - 2, kBirdEye);
    if (s.crest)
        p.FillBox(c - 1, h, 0, c, h + 1, 1, kWingTip);
    if (s.ears) {
        p.FillBox(0, h, 1, 1, h, 2, kPlumeDark);
        p.FillBox(h - 2, h, 1, h - 1, h, 2, kPlumeDark);
        p.FillBox(0, h + 1, 1, 0, h + 1, 1, kPlumeDark);
        p.FillBox(h - 1, h + 1, 1, h - 1, h + 1, 1, kPlumeDark);
    }
}

void PaintBirdWing(VoxelModel& model, const BirdShape& s)
{
    const VoxelPainter p = Start(model, s.wingX, s.wingY, s.wingZ, s.colours);
    const int root = s.wingX - 1;
    for (int x = 0; x <= root; ++x) {
        // The chord narrows from the root to a swept-back tip.
        const int out = root - x;
        const int front = s.wingZ - 1 - out / 3;
        const int back = std::min(front, out * s.wingZ / (2 * s.wingX));
        p.FillBox(x, 0, back, x, s.wingY - 1, front, kPlume);
        if (s.membrane) {
            if (out % 3 == 0)
                p.RecolourBox(x, 0, back, x, s.wingY - 1, front, kPlumeDark);  // a finger bone
        } else if (out >= 2 * s.wingX / 3) {
            p.RecolourBox(x, 0, back, x, s.wingY - 1, front, kWingTip);
        }
    }
    if (!s.membrane)
        p.RecolourBox(0, 0, 0, root, 0, 1, kPlumeDark);  // the flight feathers' trailing edge
}

void PaintBirdTail(VoxelModel& model, const BirdShape& s)
{
    const VoxelPainter p = Start(model, s.tailX, 1, s.tailZ, s.colours);
    for (int z = 0; z < s.tailZ; ++z) {
        const int half = (s.tailX - 1) * (s.tailZ - z) / (2 * s.tailZ);
        p.FillBox(half, 0, z, s.tailX - 1 - half, 0, z, z == 0 ? kWingTip : kPlumeDark);
    }
}

void PaintBirdLeg(VoxelModel& model, const BirdShape& s)
{
    const int w = s.legY > 4 ? 2 : 1;
    const VoxelPainter p = Start(model, w, s.legY, w + 2, s.colours);
    p.FillBox(0, 1, 0, w - 1, s.legY - 1, w - 1, kTalon);
    p.FillBox(0, 0, 0, w - 1, 0, w + 1, kTalon);  // toes forward
}

constexpr std::array<std::uint32_t, 8> kBirdColours = {0x3A3A44, 0x24242C, 0x5A5A66, 0xE0B040,
                                                       0x101010, 0xD8A040, 0x1A1A22, 0xFFD060};
constexpr std::array<std::uint32_t, 8> kRocColours = {0x8A5A30, 0x5A3A1E, 0xE8D8B0, 0xE8C040,
                                                      0xF0C020, 0xE8C040, 0xF4F0E4, 0x80E0FF};
constexpr std::array<std::uint32_t, 8> kBatColours = {0x4A3A36, 0x2A201E, 0x6A5650, 0x2A201E,
                                                      0xE04030, 0x2A201E, 0x4A3A36, 0xFFB060};

// Colours; body; head, beak, hooked, crest, ears; wing x, y, z, membrane; tail; leg.
constexpr BirdShape kBirdShape = {kBirdColours, 6, 5, 9, 5, 2, false, false, false, 10, 1, 7, false, 5, 5, 3};
constexpr BirdShape kRocShape = {kRocColours, 10, 9, 14, 7, 3, true, true, false, 18, 2, 10, false, 9, 8, 6};
constexpr BirdShape kBatShape = {kBatColours, 5, 5, 6, 4, 0, false, false, true, 9, 1, 6, true, 3, 2, 2};

// ---- Fish: a long body with its eyes, a tall tail fin at the back and a pair of flat side
// fins (the right one reaching out to -x); sharks add a back fin, anglers a glowing lure.

constexpr std::uint8_t kScale = 1, kScaleDark = 2, kFishBelly = 3, kFin = 4, kFishEye = 5, kFishTooth = 6, kLure = 7;

struct FishShape {
    std::span<const std::uint32_t> colours;
    int bodyX, bodyY, bodyZ;
    int dorsal;  // back fin height, 0 none
    bool teeth, lure;
    int tailY, tailZ;
    int finX, finZ;
};

void PaintFishBody(VoxelModel& model, const FishShape& s)
{
    const int crown = s.dorsal + (s.lure ? 3 : 0);
    const VoxelPainter p = Start(model, s.bodyX, s.bodyY + crown, s.bodyZ, s.colours);
    if (s.lure)
        model.materials[kLure] = 255;
    p.FillEllipsoid(0, 0, 0, s.bodyX - 1, s.bodyY - 1, s.bodyZ - 1, kScale, false);
    p.RecolourBox(0, 0, 0, s.bodyX - 1, s.bodyY / 3, s.bodyZ - 1, kFishBelly);
    p.RecolourBox(0, s.bodyY - 2, 0, s.bodyX - 1, s.bodyY - 1, s.bodyZ - 1, kScaleDark);
    const int eyeY = s.bodyY / 2, eyeZ = s.bodyZ - 1 - s.bodyZ / 6;
    for (const int x : {0, s.bodyX - 1})
        for (int z = eyeZ; z >= 0; --z)
            if (model.VoxelAt(x, eyeY, z) != 0) {  // the first cell of the side from the snout back
                p.RecolourBox(x, eyeY, z, x, eyeY, z, kFishEye);
                break;
            }
    if (s.teeth)
        for (int x = 1; x < s.bodyX - 1; x += 2)
            p.PaintFront(x, s.bodyY / 3, kFishTooth);
    const int mid = s.bodyX / 2;
    for (int k = 0; k < s.dorsal; ++k) {  // a fin swept back, shorter as it rises
        const int y = s.bodyY - 1 + k;
        p.FillBox(mid, y, s.bodyZ / 2 - s.dorsal + k, mid, y, s.bodyZ / 2 + s.dorsal - 2 * k, kFin);
    }
    if (s.lure) {
        p.FillBox(mid, s.bodyY - 1, s.bodyZ - 3, mid, s.bodyY + 1, s.bodyZ - 3, kFin);
        p.FillBox(mid, s.bodyY + 2, s.bodyZ - 2, mid, s.bodyY + 2, s.bodyZ - 1, kLure);
    }
}

void PaintFishTail(VoxelModel& model, const FishShape& s)
{
    const VoxelPainter p = Start(model, 1, s.tailY, s.tailZ, s.colours);
    const int mid = s.tailY / 2;
    for (int z = 0; z < s.tailZ; ++z) {
        const int reach = (s.tailZ - z) * mid / s.tailZ;  // widest at the back
        p.FillBox(0, mid - reach, z, 0, mid + reach, z, z == s.tailZ - 1 ? kScaleDark : kFin);
    }
}

void PaintFishFin(VoxelModel& model, const FishShape& s)
{
    const VoxelPainter p = Start(model, s.finX, 1, s.finZ, s.colours);
    for (int x = 0; x < s.finX; ++x)
        p.FillBox(x, 0, 0, x, 0, std::max(0, s.finZ - 1 - (s.finX - 1 - x) * s.finZ / (s.finX + 1)), kFin);
}

constexpr std::array<std::uint32_t, 7> kFishColours = {0x7A9A6A, 0x4A6A4A, 0xE0E0C8, 0xC89A6A,
                                                       0x101010, 0xF4F0E0, 0xC0FF60};
constexpr std::array<std::uint32_t, 7> kSharkColours = {0x6A7A8A, 0x4A5866, 0xE8ECF0, 0x5A6876,
                                                        0x101010, 0xF8F8F0, 0xC0FF60};
constexpr std::array<std::uint32_t, 7> kEelColours = {0x4A5A2A, 0x2A3A1A, 0x9AA060, 0x3A4A22,
                                                      0xE0C020, 0xE8E8D0, 0xC0FF60};
constexpr std::array<std::uint32_t, 7> kAnglerColours = {0x3A2A3A, 0x241A24, 0x5A4A5A, 0x4A3A4A,
                                                         0xE8E8A0, 0xF4F0E0, 0x80FFE0};

// Colours; body; back fin, teeth, lure; tail height and length; fin x and z.
constexpr FishShape kFishShape = {kFishColours, 4, 5, 10, 0, false, false, 5, 4, 3, 3};
constexpr FishShape kSharkShape = {kSharkColours, 6, 7, 20, 4, true, false, 9, 6, 4, 4};
constexpr FishShape kEelShape = {kEelColours, 3, 3, 22, 0, true, false, 3, 3, 2, 2};
constexpr FishShape kAnglerShape = {kAnglerColours, 8, 7, 10, 0, true, true, 5, 3, 3, 3};

// ---- Shelled crawlers: the centipede's head, segments, legs, feelers and tail pincers, and
// the crab's shell and claws walking on the same legs. One palette for all of them.

constexpr std::uint8_t kShell = 1, kShellDark = 2, kUnderside = 3, kLimb = 4, kCrawlerEye = 5, kPincer = 6;

constexpr std::array<std::uint32_t, 6> kCentipedeColours = {0x8A3A22, 0x5A2214, 0xC87A4A,
                                                            0xD8A060, 0x101010, 0x2A1A10};
constexpr std::array<std::uint32_t, 6> kCrabColours = {0xC8502A, 0x8A2A18, 0xE8B890, 0xC8502A, 0x101010, 0x5A1A10};

void PaintCrawlerSegment(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 6, 4, 6, kCentipedeColours);
    p.FillEllipsoid(0, 0, 0, 5, 3, 5, kShell, true);
    p.RecolourBox(0, 0, 0, 5, 0, 5, kUnderside);
    p.RecolourBox(0, 0, 0, 5, 3, 0, kShellDark);  // the joint ring
}

void PaintCrawlerHead(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 6, 4, 5, kCentipedeColours);
    p.FillEllipsoid(0, 0, 0, 5, 3, 3, kShell, true);
    p.RecolourBox(0, 0, 0, 5, 0, 3, kUnderside);
    p.RecolourBox(1, 2, 3, 1, 2, 3, kCrawlerEye);
    p.RecolourBox(4, 2, 3, 4, 2, 3, kCrawlerEye);
    p.FillBox(0, 0, 4, 1, 0, 4, kPincer);  // mandibles
    p.FillBox(4, 0, 4, 5, 0, 4, kPincer);
}

void PaintCrawlerLeg(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 4, 3, 1, kCentipedeColours);
    p.FillBox(2, 2, 0, 3, 2, 0, kLimb);  // from the root at high x out and down
    p.FillBox(1, 1, 0, 1, 1, 0, kLimb);
    p.FillBox(0, 0, 0, 0, 0, 0, kShellDark);
}

void PaintCrawlerFeeler(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 1, 2, 5, kCentipedeColours);
    p.FillBox(0, 0, 0, 0, 0, 2, kLimb);
    p.FillBox(0, 1, 3, 0, 1, 4, kLimb);
}

void PaintCrawlerTail(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 6, 3, 6, kCentipedeColours);
    p.FillEllipsoid(0, 0, 2, 5, 2, 5, kShell, true);
    p.RecolourBox(0, 0, 2, 5, 0, 5, kUnderside);
    p.FillBox(0, 0, 0, 0, 0, 2, kPincer);  // the rear pincers
    p.FillBox(5, 0, 0, 5, 0, 2, kPincer);
}

void PaintCrabShell(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 10, 4, 8, kCrabColours);
    p.FillEllipsoid(0, 0, 0, 9, 3, 7, kShell, true);
    p.RecolourBox(0, 0, 0, 9, 0, 7, kUnderside);
    for (int x = 1; x < 9; x += 3)
        p.PaintTop(x, 3, kShellDark);
    p.FillBox(3, 3, 7, 3, 4, 7, kCrawlerEye);  // eyes on stalks
    p.FillBox(6, 3, 7, 6, 4, 7, kCrawlerEye);
}

void PaintCrabClaw(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 3, 5, kCrabColours);
    p.FillBox(0, 0, 0, 2, 2, 2, kShell);
    p.FillBox(0, 1, 3, 2, 2, 4, kShell);  // the upper finger
    p.FillBox(1, 0, 4, 1, 0, 4, kPincer);  // the lower one
    p.RecolourBox(0, 2, 0, 2, 2, 4, kShellDark);
}

// ---- A giant's club: a thick knotted head on a short grip, along +z from the hand.

void PaintClub(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 5, 5, 14, std::array<std::uint32_t, 3>{0x7A5234, 0x523420, 0x9AA0A8});
    p.FillBox(1, 1, 0, 3, 3, 5, 2);
    p.FillEllipsoid(0, 0, 4, 4, 4, 13, 1, false);
    for (const int z : {7, 10})
        for (const int x : {0, 4})
            p.RecolourBox(x, 2, z, x, 2, z, 3);  // studs
    p.RecolourBox(2, 4, 9, 2, 4, 9, 3);
}

constexpr ContentModel kWildModels[] = {
    {"mobs/bird_body", [](VoxelModel& m) { PaintBirdBody(m, kBirdShape); }},
    {"mobs/bird_head", [](VoxelModel& m) { PaintBirdHead(m, kBirdShape); }},
    {"mobs/bird_wing", [](VoxelModel& m) { PaintBirdWing(m, kBirdShape); }},
    {"mobs/bird_tail", [](VoxelModel& m) { PaintBirdTail(m, kBirdShape); }},
    {"mobs/bird_leg", [](VoxelModel& m) { PaintBirdLeg(m, kBirdShape); }},
    {"mobs/roc_body", [](VoxelModel& m) { PaintBirdBody(m, kRocShape); }},
    {"mobs/roc_head", [](VoxelModel& m) { PaintBirdHead(m, kRocShape); }},
    {"mobs/roc_wing", [](VoxelModel& m) { PaintBirdWing(m, kRocShape); }},
    {"mobs/roc_tail", [](VoxelModel& m) { PaintBirdTail(m, kRocShape); }},
    {"mobs/roc_leg", [](VoxelModel& m) { PaintBirdLeg(m, kRocShape); }},
    {"mobs/bat_body", [](VoxelModel& m) { PaintBirdBody(m, kBatShape); }},
    {"mobs/bat_head", [](VoxelModel& m) { PaintBirdHead(m, kBatShape); }},
    {"mobs/bat_wing", [](VoxelModel& m) { PaintBirdWing(m, kBatShape); }},
    {"mobs/fish_body", [](VoxelModel& m) { PaintFishBody(m, kFishShape); }},
    {"mobs/fish_tail", [](VoxelModel& m) { PaintFishTail(m, kFishShape); }},
    {"mobs/fish_fin", [](VoxelModel& m) { PaintFishFin(m, kFishShape); }},
    {"mobs/shark_body", [](VoxelModel& m) { PaintFishBody(m, kSharkShape); }},
    {"mobs/shark_tail", [](VoxelModel& m) { PaintFishTail(m, kSharkShape); }},
    {"mobs/shark_fin", [](VoxelModel& m) { PaintFishFin(m, kSharkShape); }},
    {"mobs/eel_body", [](VoxelModel& m) { PaintFishBody(m, kEelShape); }},
    {"mobs/eel_tail", [](VoxelModel& m) { PaintFishTail(m, kEelShape); }},
    {"mobs/eel_fin", [](VoxelModel& m) { PaintFishFin(m, kEelShape); }},
    {"mobs/angler_body", [](VoxelModel& m) { PaintFishBody(m, kAnglerShape); }},
    {"mobs/angler_tail", [](VoxelModel& m) { PaintFishTail(m, kAnglerShape); }},
    {"mobs/angler_fin", [](VoxelModel& m) { PaintFishFin(m, kAnglerShape); }},
    {"mobs/centipede_segment", PaintCrawlerSegment},
    {"mobs/centipede_head", PaintCrawlerHead},
    {"mobs/centipede_leg", PaintCrawlerLeg},
    {"mobs/centipede_feeler", PaintCrawlerFeeler},
    {"mobs/centipede_tail", PaintCrawlerTail},
    {"mobs/crab_shell", PaintCrabShell},
    {"mobs/crab_claw", PaintCrabClaw},
    {"mobs/club", PaintClub},
};

}  // namespace

std::span<const ContentModel> WildModelTable() { return kWildModels; }
