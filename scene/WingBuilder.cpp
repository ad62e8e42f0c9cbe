// The two wings: a covert plate and a fan of primaries per side, every point blended by the
// pose energy between the wing folded along the flank and the wing spread and beating.
#include "scene/BirdMeshParts.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float pi = 3.1415927f;

/** The quantities of one addWings call that every wing point shares. */
struct WingFrame
{
    int bodyType;
    float sweep;                  // how far the open wing's tip lies behind its root
    float armAngle, handAngle;    // the open arm and hand rise by these angles
    float beatAngle;              // the pose's motion angle
    float span;                   // the profile's size, which scales the open wing
    float foldLength;             // how far back the folded wing reaches per unit of span
    float shoulder;               // the body's half width
    float energy;                 // the weight of the open pose
};

/** The point of the far wing (the one away from the camera) at chordwise offset d (toward the
    head), span fraction w (0 at the shoulder, 1 at the tip) and lift dy. */
MeshVector wingPoint (const WingFrame& f, float d, float w, float dy = 0.0f)
{
    constexpr float g = -1.0f;
    const float arm = std::min (w, 0.49f);
    const float hand = std::max (w - 0.49f, 0.0f);

    float openX = 0.12f + d - f.sweep * w * w;
    if (f.bodyType == 17) // the hummingbird's wings also sweep forward and back with the beat
        openX -= 0.53f * w * std::cos (f.beatAngle);
    const float openY = 0.08f + dy + f.span * (arm * std::sin (f.armAngle) + hand * std::sin (f.handAngle));
    const float openZ = g * (0.66f * f.shoulder + f.span * (arm * std::cos (f.armAngle) + hand * std::cos (f.handAngle)));

    const float foldedX = 0.15f + 0.5f * d - w * f.foldLength;
    const float foldedY = 0.105f + dy + 0.31f * d - 0.22f * w;
    const float foldedZ = g * ((0.88f - 0.38f * w) * f.shoulder + 0.035f + 0.064f * std::sin (pi * w));

    return { foldedX + (openX - foldedX) * f.energy,
             foldedY + (openY - foldedY) * f.energy,
             foldedZ + (openZ - foldedZ) * f.energy };
}

/** The per-class shape: broad wings are wide with eight primaries and a deep tip notch, narrow
    wings short-chorded and swept. */
struct WingClass
{
    float chord, sweep;
    int primaries;
    float notch, tipFallOff;
};

WingClass wingClass (int bodyType)
{
    if (isBroadWinged (bodyType))
        return { 0.53f, 0.22f, 8, 0.092f, -0.33f };
    if (isNarrowWinged (bodyType))
        return { 0.35f, 0.42f, 6, 0.058f, -0.47f };
    return { 0.43f, 0.22f, 6, 0.058f, -0.33f };
}

struct WingColours
{
    std::uint32_t covert, highlight, underside, primaryDark;
    bool darkPrimaries; // the flamingo's and the ibises' black flight feathers
};

void addCovertPlate (std::vector<MeshTriangle>& triangles, const WingFrame& f, float chordLength, const WingColours& colours)
{
    const MeshVector j0 = wingPoint (f, -0.03f, 0.0f);
    const MeshVector j1 = wingPoint (f, 0.1f, 0.32f, 0.025f);
    const MeshVector j2 = wingPoint (f, 0.04f, 0.59f);
    const MeshVector j3 = wingPoint (f, -0.94f * chordLength, 0.03f);
    const MeshVector j4 = wingPoint (f, -chordLength, 0.42f);
    const MeshVector j5 = wingPoint (f, -0.29f * chordLength, 0.33f, 0.085f); // the plate's raised centre

    triangles.push_back ({ { j0, j1, j5 }, colours.covert });
    triangles.push_back ({ { j1, j2, j5 }, colours.covert });
    triangles.push_back ({ { j2, j4, j5 }, colours.highlight });
    triangles.push_back ({ { j4, j3, j5 }, colours.covert });
    triangles.push_back ({ { j3, j0, j5 }, colours.covert });
    triangles.push_back ({ { j3, j4, j2 }, colours.underside });
    triangles.push_back ({ { j3, j2, j0 }, colours.underside });
}

void addPrimaries (std::vector<MeshTriangle>& triangles, const WingFrame& f, const WingClass& shape, float chordLength,
                   const WingColours& colours)
{
    const float R = chordLength;

    for (int i = 0; i < shape.primaries; ++i)
    {
        // The first feather runs along the leading edge to the tip; later ones root and end
        // farther back, reach less far out and are darker.
        const float v = (float) i / (float) (shape.primaries - 1);
        const MeshVector rootFront = wingPoint (f, 0.045f - 0.55f * R * v, 0.53f - 0.23f * v);
        const MeshVector rootBack = wingPoint (f, -R * (0.27f + 0.72f * v), 0.49f - 0.26f * v);
        const float tipD = -R * (0.18f + 1.06f * v);
        const float tipW = 1.0f + shape.tipFallOff * v;
        const MeshVector tip = wingPoint (f, tipD, tipW, -0.035f * v);
        const MeshVector frontNotch = wingPoint (f, tipD + 0.045f, tipW - shape.notch);
        const MeshVector backNotch = wingPoint (f, tipD - 0.09f, tipW - 0.07f);

        auto primary = shade (colours.covert, colours.primaryDark, 0.27f + 0.55f * v);
        if (colours.darkPrimaries)
            primary = shade (primary, inkColour, 0.72f);

        triangles.push_back ({ { rootFront, frontNotch, tip }, primary });
        triangles.push_back ({ { rootFront, tip, rootBack }, primary });
        triangles.push_back ({ { tip, backNotch, rootBack }, shade (primary, eyeWhiteColour, 0.05f) });
    }
}
} // namespace

void addWings (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose, float bodyHalfWidth)
{
    const int type = profile.bodyType;
    const auto shape = wingClass (type);
    const float armAngle = 0.13f + 0.64f * pose.swing;

    const WingFrame frame { type,
                            shape.sweep,
                            armAngle,
                            armAngle + 0.3f * std::cos (pose.angle),
                            pose.angle,
                            profile.size,
                            1.29f * profile.bodyLength + 0.2f * profile.tailLength,
                            bodyHalfWidth,
                            pose.energy };
    const float chordLength = (0.69f + 0.48f * profile.bodyLength) * shape.chord;

    const auto covert = shade (profile.upperColour, slateColour, 0.32f);
    const WingColours colours { covert,
                                shade (covert, eyeWhiteColour, 0.14f),
                                shade (covert, eyeWhiteColour, 0.06f),
                                shade (profile.upperColour, inkColour, 0.7f),
                                type == 23 || type == 25 };

    // The far wing first; the near wing is its mirror image across the body's mid-plane, so
    // both wings beat and fold as one.
    const size_t farStart = triangles.size();
    addCovertPlate (triangles, frame, chordLength, colours);
    addPrimaries (triangles, frame, shape, chordLength, colours);
    const size_t farEnd = triangles.size();

    for (size_t i = farStart; i < farEnd; ++i)
    {
        MeshTriangle mirrored = triangles[i];
        for (auto& vertex : mirrored.vertices)
            vertex.z = -vertex.z;
        triangles.push_back (mirrored);
    }
}
