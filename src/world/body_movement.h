// An upright box that walks, swims, climbs, glides or flies through the block world:
// the player, creatures, pets and scripted movers. A plain record; the owner creates
// it with these defaults, overwrites what it needs and steps it with MoveBody.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct ColumnCursor;
struct World;

struct PhysicsBody {
    Vector3 position{16.0f, 25.0f, 16.0f};  // centre of the box's bottom face (feet), in blocks
    Vector3 velocity;                        // blocks per second
    float width = 0.6f;                      // edge of the square footprint
    float height = 1.75f;                    // box height above the feet
    float eyeHeight = 1.6f;                  // for the owner's camera; not used by the step
    float walkSpeed = 7.5f;
    float sprintMultiplier = 1.4f;
    float jumpSpeed = 9.8f;
    float gravity = -26.0f;  // negative is down
    std::uint8_t onGround = 0;  // set by the step when a downward move was blocked
    std::uint8_t flying = 0;    // free flight without collision

    // Swimming, from the movement rules file for the player.
    float swimSpeed = 4.5f;
    float swimSprintMultiplier = 1.4f;
    float floatDepth = 0.7f;        // water fraction at which buoyancy cancels gravity
    float drag = 3.5f;              // vertical water drag
    float upAcceleration = 16.0f;   // while jump is held in water
    float diveAcceleration = 40.0f; // from swimming along a steep view
    float climbOutSpeed = 11.5f;    // when swimming into a wall with jump held
    float swimDepth = 0.35f;        // water fraction from which the body swims
    float underwaterView = 12.0f;   // for the owner's drawing

    // Ladders, from the movement rules file for the player.
    float climbSpeed = 3.5f;
    float climbFall = 2.5f;  // largest sliding speed down a ladder

    std::uint8_t sneak = 0;      // hold still on ladders, no hovering
    std::uint8_t edgeGuard = 0;  // do not walk off ledges
    std::uint8_t onLadder = 0;   // output
    float waterFraction = 0.0f;  // output: part of the box height in water, 0..1
    std::uint8_t magmaIsLiquid = 1;  // magma is passable and counted as a liquid
    float magmaFraction = 0.0f;      // output: part of the box height in magma, 0..1
    Vector3 current;                 // water current felt while in water
    float landingSpeed = 0.0f;       // output: falling speed of a landing during this step, else 0
    std::uint8_t jumped = 0;         // output: set when a jump starts; only the owner clears it

    // Slow glide fall and hovering.
    float glideFallSpeed = 0.0f;       // above 0 enables the glide fall and caps its sinking speed
    float glideLoad = 1.0f;            // divides the glider's ratio (below 1 counts as 1)
    float airSpeedMultiplier = 1.0f;   // while hovering or in a glide fall (below 1 counts as 1)
    std::uint8_t bobbing = 0;          // drives bobOffset
    std::uint8_t glideFalling = 0;     // state
    std::uint8_t canHover = 0;
    std::uint8_t hoverAllowed = 1;
    float hoverSpeed = 6.0f;           // least upward speed while hovering
    float maxFallSpeed = 0.0f;         // above 0 caps the falling speed
    std::uint8_t hovering = 0;         // state

    // Hang glider.
    std::uint8_t gliderEquipped = 0;
    float glideRatio = 3.5f;       // horizontal distance per unit of height at best glide
    float glideMinSpeed = 12.0f;   // cruising speed (below 1 counts as 1)
    float glideMaxSpeed = 32.0f;
    std::uint8_t gliderFullWing = 1;  // 0: half wing, half the ratio and no climbing
    std::uint8_t gliding = 0;         // state: the glider is open
    float glideSpeed = 0.0f;          // state: speed along the glide path
    float glideSlope = 0.0f;          // output: sine of the glide path (negative is down)
    float glideLift = 0.0f;           // extra vertical speed while gliding

    std::uint8_t mounted = 0;  // carried: no un-sticking, glider or glide fall, air factor 1
    float mountHeight = 0.0f;  // added to the eye height while mounted
    Vector3 push;              // decaying knock-back; x and z add to the horizontal velocity
    float slipperiness = 0.0f; // 0..1; above 0 the ground velocity approaches its target slowly
    float bobOffset = 0.0f;    // output
    float bobClock = 0.0f;     // state
    std::uint8_t jumpHeldBefore = 0;  // jump input of the previous step
    std::uint8_t glideResume = 0;     // the glider was opened during this time in the air
    float savedGlideSpeed = 0.0f;     // glideSpeed when the glider was closed
    float previousWishX = 0.0f;       // horizontal target velocity of the previous step
    float previousWishZ = 0.0f;
    float savedGlideHeight = 0.0f;    // position y when the glider was closed
};

// Below this height a body is put back on the surface of its column.
inline constexpr float kBodyRescueY = -458.0f;

// True when VELK_SONDA_VALLA_BAJA is set (read once per process): fences are then one block high.
bool IsLowFenceProbeOn();

// True when the body's box placed at `position` overlaps a block's collision shape
// (touching faces do not); the body's own position is not used.
bool TestBodyCollision(const PhysicsBody& body, const Vector3& position, const World& world);
// The same, reading the cells through `cursor` (of `world`'s blocks), for callers that test
// one body at several nearby points.
bool TestBodyCollision(const PhysicsBody& body, const Vector3& position, const World& world, ColumnCursor& cursor);

// One step of dt seconds: forward and strafe are input amounts (positive forward and to
// the right), jump and sprint the held states; only yaw and pitch of the view are read.
// Writes the body only.
void MoveBody(PhysicsBody& body, float dt, float forward, float strafe, bool jump, bool sprint, const Camera& view,
              const World& world);

// The hang-glider part of the step, with the three-dimensional view forward.
void StepGlider(PhysicsBody& body, float dt, const Vector3& viewForward);

// Not flying and at least swimDepth in water, as of the last step.
bool IsSwimming(const PhysicsBody& body);

Vector3 EyePosition(const PhysicsBody& body);

// Opens the glider from outside the step at the given speed; the next step glides at once.
void OpenGlider(PhysicsBody& body, float speed);

// Every block that is not passable (magma, furniture, slabs, stairs and fences included).
bool IsSolidForBodies(const World& world, std::int32_t x, std::int32_t y, std::int32_t z);
