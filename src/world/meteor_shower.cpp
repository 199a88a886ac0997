#include "world/meteor_shower.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kTrailEmbersPerUpdate = 6;
constexpr int kArrivalEmbers = 60;
constexpr float kRisingLiftPerSecond2 = 1.5f;
constexpr float kEmberGravityPerSecond2 = 9.0f;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void AddTrail(MeteorShower& shower, const Vector3& head)
{
    XorShift32& r = shower.random;
    for (int i = 0; i < kTrailEmbersPerUpdate && shower.embers.size() < kMaxMeteorEmbers; ++i) {
        MeteorEmber ember;
        ember.position.x = head.x + (r.Unit() - 0.5f) * 1.2f;
        ember.position.y = head.y + (r.Unit() - 0.5f) * 1.2f;
        ember.position.z = head.z + (r.Unit() - 0.5f) * 1.2f;
        ember.velocity.x = (r.Unit() - 0.5f) * 2.0f;
        ember.velocity.y = (r.Unit() - 0.2f) * 2.0f;
        ember.velocity.z = (r.Unit() - 0.5f) * 2.0f;
        if (i < 3) {
            ember.life = 0.4f + 0.4f * r.Unit();
            ember.size = 0.3f + 0.4f * r.Unit();
        } else {
            ember.rising = 1;
            ember.life = 1.6f + r.Unit();
            ember.size = 0.8f + 0.8f * r.Unit();
        }
        shower.embers.push_back(ember);
    }
}

void AddArrivalBurst(MeteorShower& shower, const Vector3& target)
{
    XorShift32& r = shower.random;
    for (int j = 0; j < kArrivalEmbers && shower.embers.size() < kMaxMeteorEmbers; ++j) {
        MeteorEmber ember;
        ember.position = {target.x, target.y + 0.5f, target.z};
        const float theta = r.Unit() * kTwoPi;
        const float vy = 4.0f + 9.0f * r.Unit();
        const float sx = 3.0f + 7.0f * r.Unit();
        const float sz = 3.0f + 7.0f * r.Unit();
        ember.velocity = {std::cos(theta) * sx, vy, std::sin(theta) * sz};
        if (j % 3 == 0) {
            ember.rising = 1;
            ember.life = 2.5f + 1.5f * r.Unit();
            ember.size = 1.0f + 1.2f * r.Unit();
        } else {
            ember.life = 0.8f + 0.6f * r.Unit();
            ember.size = 0.3f + 0.3f * r.Unit();
        }
        shower.embers.push_back(ember);
    }
}

}  // namespace

Vector3 MeteorHead(const Meteor& meteor)
{
    return meteor.target + meteor.direction * (std::max(meteor.life, 0.0f) / meteor.maxLife * kMeteorFallBlocks);
}

bool MeteorShower::AddMeteor(const Vector3& target, float size, float duration)
{
    if (!IsFinite(target) || !std::isfinite(size) || !std::isfinite(duration)) return false;
    Meteor meteor;
    meteor.target = target;
    meteor.size = std::clamp(size, kMeteorMinSize, kMeteorMaxSize);
    meteor.life = meteor.maxLife = std::clamp(duration, kMeteorMinSeconds, kMeteorMaxSeconds);
    const float theta = random.Unit() * kTwoPi;
    meteor.direction = Vector3{kMeteorTilt * std::cos(theta), 1.0f, kMeteorTilt * std::sin(theta)}.Normalized();
    if (meteors.size() >= kMaxMeteors) meteors.erase(meteors.begin());
    meteors.push_back(meteor);
    return true;
}

void MeteorShower::Update(float dt)
{
    if (!(dt > 0.0f)) return;
    dt = std::min(dt, kMaxMeteorStepSeconds);
    clock += dt;
    for (Meteor& meteor : meteors) {
        meteor.life -= dt;
        AddTrail(*this, MeteorHead(meteor));
        if (meteor.life > 0.0f) continue;
        if (impacts != nullptr) impacts->push_back({meteor.target.x, meteor.target.y, meteor.target.z, meteor.size});
        AddArrivalBurst(*this, meteor.target);
    }
    std::erase_if(meteors, [](const Meteor& m) { return m.life <= 0.0f; });

    for (MeteorEmber& ember : embers) {
        ember.life -= dt;
        ember.velocity.y += (ember.rising ? kRisingLiftPerSecond2 : -kEmberGravityPerSecond2) * dt;
        ember.position = ember.position + ember.velocity * dt;
    }
    std::erase_if(embers, [](const MeteorEmber& e) { return e.life <= 0.0f; });

    // Eases in quickly while meteors fall, out slowly after the last arrival.
    const float goal = meteors.empty() ? 0.0f : 1.0f;
    activity += std::min((goal > activity ? 2.0f : 0.5f) * dt, 1.0f) * (goal - activity);
}
