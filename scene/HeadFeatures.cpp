// The eyes of every bird and the crests and feather tufts of the few species that wear them.
#include "scene/BirdMeshParts.h"

namespace
{
constexpr std::uint32_t paleStripeColour = 0xBACC59;

/** One eye on side s (-1 away from the camera, +1 toward it), set into the head's surface. */
void addEye (std::vector<MeshTriangle>& triangles, const BirdHead& head, float s)
{
    const float r = head.radius;
    const float ex = head.x + 0.28f * r;
    const float ey = head.y + 0.17f * r;
    const float ez = 0.84f * r * s;
    const float browY = ey + 0.2f * r;

    addEllipsoid (triangles, { ex, ey, ez }, { 0.4f * r, 0.26f * r, 0.022f }, eyeWhiteColour, 0.1f);
    addEllipsoid (triangles, { ex + 0.012f, ey + 0.003f, ez + 0.016f * s }, { 0.16f * r, 0.18f * r, 0.015f }, inkColour, 0.0f);
    addEllipsoid (triangles, { ex + 0.018f, ey + 0.013f, ez + 0.028f * s }, { 0.009f, 0.01f, 0.004f }, eyeWhiteColour, 0.0f);

    const float browZ = ez + 0.007f * s;
    addTube2 (triangles,
              { TubeNode { ex - 0.41f * r, browY + 0.016f, browZ, 0.016f, 0.016f },
                TubeNode { ex + 0.37f * r, browY - 0.008f, browZ, 0.009f, 0.009f } },
              slateColour);

    const float stripeZ = ez + 0.011f * s;
    addTube2 (triangles,
              { TubeNode { ex - 0.38f * r, browY + 0.023f, stripeZ, 0.008f, 0.008f },
                TubeNode { ex + 0.19f * r, browY + 0.003f, stripeZ, 0.004f, 0.004f } },
              paleStripeColour);
}

/** A fan of five feathers over the crown: the cockatoo's crest, the peafowl's crown with an
    eye at each tip, or the eagle-owl's two ear tufts (the middle feather left out). */
void addCrest (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdHead& head)
{
    const int type = profile.bodyType;
    const float r = head.radius;
    const float cx = head.x - 0.07f;
    const float cy = head.y + 0.77f * r;
    const float length = type == 35 ? 0.36f : 0.21f;
    const float tipX = type == 32 ? cx - 0.06f : cx - 0.16f;
    const float rootRadius = type == 36 ? 0.013f : 0.043f;
    const std::uint32_t colour = type == 35 ? 0xDDBD51 : type == 36 ? 0x475955 : profile.upperColour;

    const float spread[] = { -1.0f, -0.5f, 0.0f, 0.5f, 1.0f };
    const float reach[] = { 0.83f, 0.915f, 1.0f, 0.915f, 0.83f };
    const float flare[] = { -0.095f, -0.0475f, 0.0f, 0.0475f, 0.095f };

    for (int i = 0; i < 5; ++i)
    {
        if (type == 32 && i == 2)
            continue;

        const float rootZ = 0.47f * r * spread[i];
        const MeshVector tip { tipX, cy + reach[i] * length, rootZ + flare[i] };
        addTube2 (triangles, { TubeNode { cx, cy, rootZ, rootRadius, rootRadius }, TubeNode { tip.x, tip.y, tip.z, 0.004f, 0.004f } },
                  colour);

        if (type == 36)
            addEllipsoid (triangles, tip, { 0.038f, 0.039f, 0.024f }, 0x47818C, 0.0f);
    }
}

/** Three ink feathers swept back from the crown: the jay's and kingfisher's crests, or the
    lapwing's thin wispy plume. */
void addTuft (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdHead& head)
{
    const bool wisp = profile.bodyType == 26;
    const float length = wisp ? 0.2f : 0.29f;
    const float rootRadius = wisp ? 0.017f : 0.067f;
    const float tipOffset = wisp ? -0.29f : -0.19f;
    const float fx = head.x - 0.06f;
    const float fy = head.y + 0.66f * head.radius;

    struct Feather
    {
        float rootZ, tipZ, shorter;
    };
    const Feather feathers[] = { { -0.035f, -0.07f, -0.044f }, { 0.0f, 0.0f, 0.0f }, { 0.035f, 0.07f, -0.044f } };

    for (const auto& f : feathers)
        addTube2 (triangles,
                  { TubeNode { fx, fy, f.rootZ, rootRadius, rootRadius },
                    TubeNode { fx + tipOffset, fy + length + f.shorter, f.tipZ, 0.003f, 0.003f } },
                  inkColour);
}
} // namespace

void addEyes (std::vector<MeshTriangle>& triangles, const BirdHead& head)
{
    addEye (triangles, head, -1.0f);
    addEye (triangles, head, 1.0f);
}

void addHeadFeathers (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdHead& head)
{
    const int type = profile.bodyType;
    if (type == 35 || type == 36 || isSpecies (profile, "Bubo bubo"))
        addCrest (triangles, profile, head);

    if (type == 13 || isSpecies (profile, "Vanellus chilensis") || isSpecies (profile, "Megaceryle alcyon"))
        addTuft (triangles, profile, head);
}
