// The beak: an upper mandible with its tip and a lower mandible that drops open as the bird calls,
// shaped per body type; the parrots' lower mandible is fixed, and the flamingo's bill is bent.
#include "scene/BirdMeshParts.h"

namespace
{
constexpr std::uint32_t plainBeakColour = 0x646051;

/** The beak's colour, its root ring (ra its depth, rb its width across z), the drop of its tip
    and how far the mouth opens at full energy. */
struct BeakShape
{
    std::uint32_t colour = plainBeakColour;
    float rootDepth = 0.075f, rootWidth = 0.073f;
    float tipDrop = -0.025f;
    float opening = 0.05f;
};

BeakShape beakShape (const SpeciesProfile& profile)
{
    // One kingfisher of three has a slender dark bill of its own.
    if (isSpecies (profile, "Alcedo atthis"))
        return { 0x4E595D, 0.046f, 0.052f };

    switch (profile.bodyType)
    {
        case 2:  return { plainBeakColour, 0.102f, 0.102f };
        case 3:  return { plainBeakColour, 0.073f, 0.073f };
        case 6:
        case 30: return { plainBeakColour, 0.05f, 0.102f };
        case 17: return { plainBeakColour, 0.028f, 0.027f, 0.0f }; // the hummingbird's straight needle
        case 22: return { 0x5E5450 };
        case 23: return { 0xEFBCAD, 0.11f, 0.105f };
        case 24: return { 0xD59851, 0.19f, 0.14f, -0.15f };
        case 25: return { 0x5C5351, 0.063f, 0.064f, -0.25f, 0.021f };
        case 27: return { 0xD59851, 0.102f, 0.073f, -0.15f };
        case 29: return { plainBeakColour, 0.056f, 0.115f };
        case 34: return { 0x565953, 0.144f, 0.113f, -0.245f };
        case 35: return { 0x797C70, 0.144f, 0.113f, -0.245f };
        case 38: return { 0xCA895B, 0.079f, 0.106f };
        default: return {};
    }
}

/** The flamingo's bill: a pale base that rises a little, a dark outer half bent down, a black tip.
    It has no separate lower mandible and does not open. */
void addFlamingoBill (std::vector<MeshTriangle>& triangles, const BeakShape& beak, float h, MeshVector anchor)
{
    const float x = anchor.x, y = anchor.y, z = anchor.z;
    const float ra = beak.rootDepth, rb = beak.rootWidth;
    const TubeNode bend { x + 0.47f * h, y + 0.026f, z, 1.12f * ra, 1.02f * rb };
    const TubeNode tipRoot { x + 0.77f * h, y - 0.16f, z, 0.63f * ra, 0.62f * rb };

    addTube3 (triangles, { TubeNode { x, y, z, 0.74f * ra, 0.8f * rb }, TubeNode { x + 0.26f * h, y + 0.034f, z, 0.94f * ra, 0.93f * rb }, bend },
              beak.colour);
    addTube3 (triangles, { bend, TubeNode { x + 0.65f * h, y - 0.072f, z, 0.98f * ra, 0.92f * rb }, tipRoot },
              shade (beak.colour, inkColour, 0.79f));
    addTube2 (triangles, { tipRoot, TubeNode { x + 0.88f * h, y - 0.205f, z, 0.22f * ra, 0.26f * rb } }, inkColour);
}
} // namespace

void addBeak (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, MeshVector anchor, const BirdPose& pose)
{
    const int type = profile.bodyType;
    const auto beak = beakShape (profile);
    const float h = profile.beakLength;

    if (type == 23)
    {
        addFlamingoBill (triangles, beak, h, anchor);
        return;
    }

    const float x = anchor.x, y = anchor.y, z = anchor.z;
    const float ra = beak.rootDepth, rb = beak.rootWidth, b = beak.tipDrop;

    // Heavy bills swell and rise a third of the way out and stay deep before curving down to
    // a darker tip; the others taper straight.
    const bool heavy = isHeavyBilled (type);
    const TubeNode upperEnd = heavy ? TubeNode { x + 0.77f * h, y + 0.28f * b, z, 0.64f * ra, 0.65f * rb }
                                    : TubeNode { x + 0.77f * h, y, z, 0.3f * ra, 0.28f * rb };
    addTube3 (triangles,
              { TubeNode { x, y, z, ra, rb },
                TubeNode { x + 0.32f * h, y + (heavy ? 0.024f : 0.0f), z, (heavy ? 1.12f : 0.78f) * ra, 0.89f * rb },
                upperEnd },
              beak.colour);
    addTube2 (triangles, { upperEnd, TubeNode { x + h, y + b, z, 0.025f * ra, 0.025f * rb } },
              heavy ? shade (beak.colour, inkColour, 0.78f) : beak.colour);

    if (isParrot (type))
    {
        addTube3 (triangles,
                  { TubeNode { x, y - 0.07f, z, 0.55f * ra, 0.72f * rb },
                    TubeNode { x + 0.34f * h, y - 0.095f, z, 0.59f * ra, 0.79f * rb },
                    TubeNode { x + 0.6f * h, y - 0.12f, z, 0.23f * ra, 0.4f * rb } },
                  shade (beak.colour, inkColour, 0.28f));
        return;
    }

    // The lower mandible is hinged at the root; the gap opens with the call.
    const float gap = beak.opening * pose.energy + 0.006f;
    const float jawY = y - 0.59f * ra;
    addTube3 (triangles,
              { TubeNode { x, jawY, z, 0.42f * ra, 0.87f * rb },
                TubeNode { x + 0.42f * h, jawY - gap, z, 0.3f * ra, 0.67f * rb },
                TubeNode { x + 0.94f * h, y + b - 0.1f * ra - gap, z, 0.006f, 0.003f } },
              shade (beak.colour, inkColour, 0.32f));
}
