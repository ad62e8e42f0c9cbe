// The tail fan and the legs. The tail tips rise with the wing beat; the legs of the flying types
// blend by the energy from standing to drawn up (the waders trail theirs far behind), while the
// walkers keep standing legs that stride.
#include "scene/BirdMeshParts.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr std::uint32_t penguinFootColour = 0x8F7168;

float tailSpread (int type)
{
    if (type == 15)
        return 0.12f; // the woodpeckers' narrow, stiff prop
    if (type == 20 || type == 26 || type == 27 || type == 36)
        return 0.31f;
    return 0.18f;
}

MeshVector along (MeshVector from, MeshVector to, float f)
{
    return { from.x + f * (to.x - from.x), from.y + f * (to.y - from.y), from.z + f * (to.z - from.z) };
}

/** The peafowl's eye spot near a train feather's tip: a bronze ring around a blue centre. */
void addEyeSpot (std::vector<MeshTriangle>& triangles, MeshVector root, MeshVector tip)
{
    const auto q = along (root, tip, 0.81f);
    addEllipsoid (triangles, { q.x, q.y + 0.019f, q.z }, { 0.082f, 0.018f, 0.047f }, 0xBB9A56, 0.0f);
    addEllipsoid (triangles, { q.x - 0.008f, q.y + 0.019f + 0.013f, q.z }, { 0.051f, 0.012f, 0.027f }, 0x426982, 0.0f);
}

std::uint32_t legColour (int type)
{
    if (type == 23)
        return 0xD68B88;
    return type == 22 ? penguinFootColour : 0x756953;
}

/** One leg's joints and tube radii, and the length of its toes. */
struct Leg
{
    MeshVector hip, knee, foot;
    float hipRadius, thighKneeRadius, shankKneeRadius, footRadius;
    float toeLength;
};

/** The leg on side g (-1 away from the camera, +1 toward it). */
Leg legOnSide (int type, const BirdPose& pose, float bodyHalfWidth, float g)
{
    const float l = pose.stride * g;
    const float hz = 0.57f * bodyHalfWidth * g;
    const float e = pose.energy;
    const float h = legHeight (type);
    const float lifted = std::max (g * std::cos (pose.angle), 0.0f); // the foot moving forward lifts

    if (type == 21)
        return { { -0.1f, -0.14f, hz }, { -0.28f + 0.17f * l, -0.56f, hz }, { -0.08f + 0.39f * l, -1.12f + 0.18f * e * lifted, hz + 0.04f * g },
                 0.068f, 0.048f, 0.047f, 0.025f, 0.23f };
    if (type == 22)
        return { { -0.1f, -0.35f, hz }, { -0.13f + 0.08f * l, -0.51f, hz }, { 0.02f + 0.15f * l, -0.64f + 0.06f * e * lifted, hz + 0.045f * g },
                 0.042f, 0.029f, 0.031f, 0.022f, 0.17f };

    const float kneeStanding = -0.65f * h;
    const float footStandingZ = hz + 0.018f * g; // the standing feet are set slightly apart
    const MeshVector hip { -0.1f, -0.14f, hz };

    if (isWader (type))
    {
        const float reach = type == 23 ? -1.415f : type == 31 ? -1.296f : -0.988f;
        const float footFlightY = -0.23f + 0.04f * pose.swing;
        return { hip,
                 { -0.16f - 0.29f * e, kneeStanding + (-0.22f - kneeStanding) * e, hz },
                 { -0.085f + reach * e, -h + (footFlightY + h) * e, footStandingZ + (hz + 0.025f * g - footStandingZ) * e },
                 0.042f, 0.029f, 0.031f, 0.022f, 0.14f };
    }

    const float footFlightY = -0.25f + 0.02f * pose.swing;
    return { hip,
             { -0.16f - 0.05f * e, kneeStanding + (-0.25f - kneeStanding) * e, hz },
             { -0.085f - 0.255f * e, -h + (footFlightY + h) * e, footStandingZ + (hz - footStandingZ) * e },
             0.042f, 0.029f, 0.031f, 0.022f, 0.09f };
}

void addToes (std::vector<MeshTriangle>& triangles, MeshVector foot, float t, float forward, std::uint32_t colour)
{
    const MeshVector offsets[] = { { 0.77f * forward, 0.004f, -0.53f * t }, { forward, 0.004f, 0.0f }, { 0.77f * forward, 0.004f, 0.53f * t } };
    for (const auto& o : offsets)
        addTube2 (triangles,
                  { TubeNode { foot.x, foot.y, foot.z, 0.023f, 0.023f }, TubeNode { foot.x + o.x, foot.y + o.y, foot.z + o.z, 0.004f, 0.004f } },
                  colour);
}

/** The penguin's three toes, each followed by its web to the foot's forward line. */
void addWebbedToes (std::vector<MeshTriangle>& triangles, MeshVector foot)
{
    constexpr float t = 0.17f;
    for (const float k : { -1.0f, 0.0f, 1.0f })
    {
        const MeshVector tip { foot.x + (1.0f - 0.23f * std::abs (k)) * t, foot.y + 0.004f, foot.z + 0.53f * k * t };
        addTube2 (triangles, { TubeNode { foot.x, foot.y, foot.z, 0.045f, 0.045f }, TubeNode { tip.x, tip.y, tip.z, 0.004f, 0.004f } },
                  penguinFootColour);
        triangles.push_back ({ { foot, tip, { foot.x + t, foot.y, foot.z } }, penguinFootColour });
    }
}
} // namespace

void addTail (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, float rootHeight, float tipLift)
{
    const int type = profile.bodyType;
    const float spread = tailSpread (type);
    const float rootX = -0.64f * profile.bodyLength;

    for (int i = -3; i <= 3; ++i)
    {
        const float v = (float) i / 3.0f;
        const float u = std::abs (v);
        // The swallows' tail is forked (outer feathers longest); every other tail is rounded.
        const float length = profile.tailLength * (type == 14 ? 0.47f + 0.53f * u * u : 0.97f - 0.13f * u);

        const MeshVector root { rootX, rootHeight, 0.3f * v * spread };
        const MeshVector tip { rootX - length, rootHeight + tipLift + 0.05f + 0.045f * u, 1.22f * v * spread };
        const auto side = along (root, tip, 0.68f);
        const MeshVector nearSide { side.x, side.y, side.z + 0.058f };
        const MeshVector farSide { side.x, side.y, side.z - 0.058f };
        auto ridge = along (root, tip, 0.63f);
        ridge.y += 0.025f;

        const auto colour = shade (profile.upperColour, slateColour, 0.33f + 0.18f * u);
        triangles.push_back ({ { root, farSide, ridge }, colour });
        triangles.push_back ({ { farSide, tip, ridge }, colour });
        triangles.push_back ({ { tip, nearSide, ridge }, colour });
        triangles.push_back ({ { nearSide, root, ridge }, colour });

        if (type == 36)
            addEyeSpot (triangles, root, tip);
    }
}

void addLegs (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose, float bodyHalfWidth)
{
    const int type = profile.bodyType;
    const auto colour = legColour (type);

    for (const float g : { -1.0f, 1.0f })
    {
        const auto leg = legOnSide (type, pose, bodyHalfWidth, g);
        addTube2 (triangles,
                  { TubeNode { leg.hip.x, leg.hip.y, leg.hip.z, leg.hipRadius, leg.hipRadius },
                    TubeNode { leg.knee.x, leg.knee.y, leg.knee.z, leg.thighKneeRadius, leg.thighKneeRadius } },
                  colour);
        addTube2 (triangles,
                  { TubeNode { leg.knee.x, leg.knee.y, leg.knee.z, leg.shankKneeRadius, leg.shankKneeRadius },
                    TubeNode { leg.foot.x, leg.foot.y, leg.foot.z, leg.footRadius, leg.footRadius } },
                  colour);

        if (type == 22)
            addWebbedToes (triangles, leg.foot);
        else // the waders' toes shorten and then point backward as they take off
            addToes (triangles, leg.foot, leg.toeLength, isWader (type) ? leg.toeLength * (1.0f - 1.9f * pose.energy) : leg.toeLength,
                     colour);
    }
}
