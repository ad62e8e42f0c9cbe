// The bird model of one frame, assembled in drawing order: body, belly, neck, head, face, beak,
// eyes, head feathers and marks, wings and tail (or the walkers' flippers) and the legs.
#include "scene/BirdMesh.h"
#include "scene/BirdMeshParts.h"

namespace
{
/** The body ellipsoid's radii and turn, and the centre of the belly laid over it. */
struct BodyShape
{
    MeshVector radii; // x: along the body, y: height, z: the half width the wings and legs sit by
    float angle;
    float bellyX, bellyY, bellyHeight;
};

BodyShape bodyShape (const SpeciesProfile& profile)
{
    const int type = profile.bodyType;
    const float length = profile.bodyLength;

    // The penguin stands steeply tilted and ignores its body length.
    if (type == 22)
        return { { 0.67f, 0.35f, 0.34f }, 1.12f, 0.19f, -0.015f, 0.29f };

    float halfWidth = 0.26f, height = 0.27f, angle = 0.1f;
    if (type == 21)
        halfWidth = 0.37f, height = 0.39f, angle = 0.04f;
    else if (type == 14)
        halfWidth = 0.21f, height = 0.22f;
    else if (type == 17)
        angle = 0.48f; // the hummingbird hovers tilted up
    else if (isStoutBodied (type))
        halfWidth = 0.31f, height = 0.34f;

    return { { length, height, halfWidth }, angle, 0.18f * length, -0.23f * height, 0.86f * height };
}

/** How far a long neck reaches forward in the calling pose. */
float neckReach (int type)
{
    switch (type)
    {
        case 23: return 1.11f;
        case 25: return 0.74f;
        case 28: return 0.94f;
        case 29: return 0.69f;
        case 31: return 1.05f;
        default: return 1.2f; // 38, the last long-necked type
    }
}

BirdHead placeHead (const SpeciesProfile& profile, const BirdPose& pose)
{
    const int type = profile.bodyType;
    const float length = profile.bodyLength;
    BirdHead head { 0.85f * length, 0.22f, isStoutBodied (type) ? 0.232f : 0.207f };

    if (type == 32)
        head.radius = 0.305f;
    if (isBigHeaded (type))
        head.radius = 0.252f;

    if (type == 17)
        head = { 0.25f, 0.29f, 0.16f };
    else if (type == 21) // the rhea's raised head bobs with its gait
        head = { 0.64f + 0.055f * pose.stride, 1.1f + 0.023f * pose.swing, 0.175f };
    else if (type == 22)
        head = { 0.22f, 0.59f, 0.232f };

    const bool longNecked = isLongNecked (type);
    const float reach = longNecked ? neckReach (type) : 0.0f;
    if (longNecked)
        head = { 0.63f * length + reach, 0.2f + (type == 25 ? 0.035f : 0.01f) * pose.swing, type == 25 ? 0.153f : 0.173f };

    if (type == 20 || type == 36)
        head = { 0.69f, 0.51f, 0.16f };

    if (isSpecies (profile, "Theristicus melanopis"))
        head = { head.x - 0.14f, head.y + 0.15f, 0.17f };
    if (type == 35)
        head = { head.x, head.y + 0.06f, 0.27f };
    if (isSpecies (profile, "Dacelo novaeguineae"))
        head.radius = 0.29f;

    // Silent, the long neck holds the head high over the breast; calling, it reaches forward.
    if (longNecked)
    {
        const float restX = 0.62f * length + 0.27f * reach;
        const float restY = 0.51f * reach + 0.24f;
        head.x = restX + pose.energy * (head.x - restX);
        head.y = restY + pose.energy * (head.y - restY);
    }
    return head;
}

std::uint32_t neckColour (const SpeciesProfile& profile)
{
    const int type = profile.bodyType;
    if (type == 21 || type == 23 || type == 25)
        return profile.underColour;
    return type == 29 ? inkColour : profile.upperColour;
}

std::uint32_t headColour (const SpeciesProfile& profile)
{
    const int type = profile.bodyType;
    if (isSpecies (profile, "Haliaeetus leucocephalus"))
        return eyeWhiteColour;
    if (isSpecies (profile, "Theristicus melanopis"))
        return shade (profile.underColour, inkColour, 0.4f);
    if (type == 25)
        return profile.underColour;
    if (type == 20)
        return 0xA87C73;
    if (type == 22 || type == 29)
        return inkColour;
    return profile.upperColour;
}

void addNeck (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose, const BirdHead& head)
{
    const int type = profile.bodyType;
    const bool longNecked = isLongNecked (type);
    const float rootX = 0.42f * profile.bodyLength;
    const auto colour = neckColour (profile);

    float middleX = rootX + 0.47f * (head.x - rootX);
    if (longNecked)
        middleX -= 0.14f * (1.0f - pose.energy);
    const float lift = longNecked ? 0.072f : type == 21 ? 0.05f : 0.0f;
    float middleY = 0.07f + 0.47f * (head.y - 0.07f) + lift;

    // The black-faced ibis shows a bare, swollen throat under its neck.
    if (isSpecies (profile, "Theristicus melanopis"))
    {
        middleY += 0.095f;
        addEllipsoid (triangles, { middleX, middleY, 0.0f }, { 0.3f, 0.137f, 0.13f }, colour, 0.26f);
    }

    const bool thin = longNecked || type == 21;
    const float r = head.radius;
    addTube4 (triangles,
              { TubeNode { rootX, 0.07f, 0.0f, 0.19f, 0.185f },
                TubeNode { middleX, middleY, 0.0f, thin ? 0.102f : 0.18f, thin ? 0.103f : 0.165f },
                TubeNode { head.x - 0.095f, head.y - 0.03f, 0.0f, 0.63f * r, 0.65f * r },
                TubeNode { head.x, head.y, 0.0f, 0.58f * r, 0.61f * r } },
              colour);
}

void addBreastBand (std::vector<MeshTriangle>& triangles, int type, const BodyShape& body)
{
    const float halfWidth = body.radii.z;
    if (type == 22)
        addEllipsoid (triangles, { body.bellyX + 0.11f, body.bellyY + 0.21f, 0.0f }, { 0.145f, 0.089f, 0.89f * halfWidth }, inkColour, 0.18f);
    else if (type == 26)
        addEllipsoid (triangles, { body.bellyX + 0.2f, body.bellyY + 0.065f, 0.0f }, { 0.18f, 0.15f, 0.89f * halfWidth }, inkColour, 0.33f);
}

/** The walkers' flippers hang back and down from the shoulders and swing out with the stride. */
void addFlippers (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose, float halfWidth)
{
    const bool rhea = profile.bodyType == 21;
    const float y0 = rhea ? 0.1f : 0.23f;
    const float x1 = rhea ? -0.355f : -0.135f, y1 = rhea ? -0.01f : -0.22f, ra1 = rhea ? 0.135f : 0.073f;
    const float x2 = rhea ? -0.505f : -0.205f, y2 = rhea ? -0.03f : -0.37f;
    const auto colour = shade (profile.upperColour, slateColour, 0.28f);

    for (const float s : { -1.0f, 1.0f })
    {
        const float z0 = 0.79f * halfWidth * s;
        const float z1 = z0 + (0.13f + 0.06f * pose.stride) * s;
        const float z2 = z1 + 0.021f * s;
        addTube3 (triangles,
                  { TubeNode { 0.035f, y0, z0, 0.108f, 0.08f }, TubeNode { x1, y1, z1, ra1, 0.062f }, TubeNode { x2, y2, z2, 0.008f, 0.008f } },
                  colour);
    }
}
} // namespace

void buildBirdMesh (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose)
{
    // Emptied, not freed: the reserved room is reused frame after frame.
    triangles.clear();

    const int type = profile.bodyType;
    const auto body = bodyShape (profile);
    const float halfWidth = body.radii.z;

    addEllipsoid (triangles, { 0.0f, 0.0f, 0.0f }, body.radii, profile.upperColour, body.angle);
    addEllipsoid (triangles, { body.bellyX, body.bellyY, 0.0f }, { 0.8f * body.radii.x, body.bellyHeight, 0.94f * halfWidth },
                  profile.underColour, body.angle);

    const auto head = placeHead (profile, pose);
    const float r = head.radius;
    addNeck (triangles, profile, pose, head);
    addEllipsoid (triangles, { head.x, head.y, 0.0f }, { 1.05f * r, r, 0.91f * r }, headColour (profile), 0.0f);

    if (hasFacePatch (type))
        addEllipsoid (triangles, { head.x + 0.44f * r, head.y - 0.18f * r, 0.0f }, { 0.79f * r, 0.73f * r, 0.87f * r },
                      profile.underColour, -0.15f);

    const MeshVector anchor { head.x + 0.72f * r, head.y - 0.016f, 0.0f };
    addBeak (triangles, profile, anchor, pose);
    addEyes (triangles, head);

    // The swan's black knob at the base of its bill.
    if (type == 38)
        addEllipsoid (triangles, { anchor.x + 0.05f, anchor.y + 0.066f, 0.0f }, { 0.102f, 0.083f, 0.096f }, inkColour, 0.0f);

    addHeadFeathers (triangles, profile, head);
    addBreastBand (triangles, type, body);

    if (isWalker (type))
    {
        addFlippers (triangles, profile, pose, halfWidth);
    }
    else
    {
        addWings (triangles, profile, pose, halfWidth);
        addTail (triangles, profile, 0.02f, type == 7 ? 0.33f : 0.025f * pose.swing); // the wren cocks its tail
    }

    addLegs (triangles, profile, pose, halfWidth);
}
