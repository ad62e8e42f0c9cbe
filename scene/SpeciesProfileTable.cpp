// The built-in model table: the 65 species the scene can draw, and the habitat and leg length of
// each of the 39 body types. Floats are the single-precision values nearest to the decimals shown;
// colours are 0x00RRGGBB.
#include "scene/SpeciesProfiles.h"

// scientificName, commonName, bodyType, bodyLength, tailLength, beakLength, size, rate,
// upperColour, underColour
const SpeciesProfile speciesProfiles[numSpeciesProfiles] = {
    { "Rhea americana", "Greater Rhea", 21, 0.74f, 0.2f, 0.22f, 0.52f, 0.93f, 0x9D9484, 0xCDC6AB },
    { "Spheniscus magellanicus", "Magellanic Penguin", 22, 0.58f, 0.19f, 0.3f, 0.66f, 1.16f, 0x273843, 0xECE4CF },
    { "Phoenicopterus ruber", "American Flamingo", 23, 0.65f, 0.24f, 0.4f, 1.59f, 1.07f, 0xE78376, 0xF5B6A1 },
    { "Ramphastos toco", "Toco Toucan", 24, 0.56f, 0.83f, 0.86f, 0.98f, 1.93f, 0x26343D, 0xF9E9BE },
    { "Eudocimus ruber", "Scarlet Ibis", 25, 0.58f, 0.28f, 0.65f, 1.43f, 1.42f, 0xDB5847, 0xEF8065 },
    { "Theristicus melanopis", "Black-faced Ibis", 25, 0.65f, 0.32f, 0.55f, 1.57f, 1.18f, 0x747B77, 0xD3AD75 },
    { "Vanellus chilensis", "Southern Lapwing", 26, 0.53f, 0.33f, 0.25f, 1.14f, 2.1f, 0x888F83, 0xE2D8C0 },
    { "Corvus brachyrhynchos", "American Crow", 12, 0.6f, 0.62f, 0.36f, 1.42f, 1.8f, 0x35424B, 0x3D4547 },
    { "Anthus rubescens", "American Pipit", 0, 0.47f, 0.5f, 0.2f, 0.94f, 3.17f, 0x958875, 0xD4BD97 },
    { "Turdus migratorius", "American Robin", 1, 0.56f, 0.52f, 0.23f, 1.1f, 2.48f, 0x726F65, 0xCF8055 },
    { "Setophaga coronata", "Yellow-rumped Warbler", 4, 0.42f, 0.45f, 0.17f, 0.93f, 3.37f, 0x647581, 0xDCC86F },
    { "Hirundo rustica", "Barn Swallow", 14, 0.47f, 0.81f, 0.12f, 1.28f, 2.88f, 0x365875, 0xBC8058 },
    { "Megaceryle alcyon", "Belted Kingfisher", 16, 0.53f, 0.38f, 0.54f, 1.06f, 2.35f, 0x617E92, 0xE5E1C7 },
    { "Pica hudsonia", "Black-billed Magpie", 12, 0.53f, 1.15f, 0.27f, 1.09f, 2.03f, 0x263D49, 0xE6E2D0 },
    { "Pheucticus melanocephalus", "Black-headed Grosbeak", 2, 0.53f, 0.43f, 0.28f, 1.02f, 2.65f, 0x423E3A, 0xDC975A },
    { "Euphagus cyanocephalus", "Brewer's Blackbird", 11, 0.53f, 0.54f, 0.26f, 1.04f, 2.7f, 0x41515C, 0x555365 },
    { "Selasphorus platycercus", "Broad-tailed Hummingbird", 17, 0.35f, 0.35f, 0.45f, 0.76f, 8.3f, 0x557E63, 0xBB5268 },
    { "Nucifraga columbiana", "Clark's Nutcracker", 12, 0.56f, 0.43f, 0.37f, 1.14f, 2.15f, 0x849093, 0xBABEB6 },
    { "Corvus corax", "Common Raven", 12, 0.68f, 0.75f, 0.45f, 1.65f, 1.37f, 0x293945, 0x394354 },
    { "Junco hyemalis", "Dark-eyed Junco", 3, 0.46f, 0.48f, 0.16f, 0.96f, 3.06f, 0x677074, 0xDAD8C7 },
    { "Dryobates pubescens", "Downy Woodpecker", 15, 0.45f, 0.45f, 0.23f, 0.93f, 3.01f, 0x343D3E, 0xF3EBD8 },
    { "Sturnus vulgaris", "European Starling", 11, 0.54f, 0.3f, 0.27f, 1.08f, 2.91f, 0x45545B, 0x536B63 },
    { "Regulus satrapa", "Golden-crowned Kinglet", 8, 0.36f, 0.36f, 0.13f, 0.79f, 3.94f, 0x8C9677, 0xCAC7A4 },
    { "Leuconotopicus villosus", "Hairy Woodpecker", 15, 0.52f, 0.54f, 0.37f, 1.09f, 2.52f, 0x374048, 0xE5DFCB },
    { "Catharus guttatus", "Hermit Thrush", 1, 0.5f, 0.56f, 0.19f, 1.01f, 2.93f, 0x978166, 0xF0D5AB },
    { "Troglodytes aedon", "House Wren", 7, 0.39f, 0.47f, 0.23f, 0.82f, 3.6f, 0x9C805F, 0xD0B291 },
    { "Sialia currucoides", "Mountain Bluebird", 1, 0.5f, 0.5f, 0.19f, 1.09f, 2.89f, 0x588DAC, 0x9FC4CB },
    { "Poecile gambeli", "Mountain Chickadee", 8, 0.41f, 0.5f, 0.13f, 0.88f, 3.47f, 0x788280, 0xD8D3BA },
    { "Colaptes auratus", "Northern Flicker", 15, 0.59f, 0.63f, 0.36f, 1.17f, 2.21f, 0xA18B68, 0xD9C8A0 },
    { "Contopus cooperi", "Olive-sided Flycatcher", 6, 0.51f, 0.4f, 0.25f, 1.14f, 2.69f, 0x747D74, 0xBDBDB0 },
    { "Spinus pinus", "Pine Siskin", 2, 0.4f, 0.4f, 0.19f, 0.91f, 3.56f, 0x8D806C, 0xD1BC87 },
    { "Sitta pygmaea", "Pygmy Nuthatch", 10, 0.39f, 0.21f, 0.23f, 0.84f, 3.61f, 0x708185, 0xD2C4A9 },
    { "Sitta canadensis", "Red-breasted Nuthatch", 10, 0.42f, 0.24f, 0.25f, 0.89f, 3.36f, 0x69808B, 0xD2A076 },
    { "Corthylio calendula", "Ruby-crowned Kinglet", 8, 0.38f, 0.39f, 0.14f, 0.83f, 3.8f, 0x889476, 0xD3D1AC },
    { "Passerculus sandwichensis", "Savannah Sparrow", 3, 0.44f, 0.35f, 0.16f, 0.94f, 3.24f, 0x9B876A, 0xDECAA7 },
    { "Melospiza melodia", "Song Sparrow", 3, 0.48f, 0.54f, 0.19f, 0.94f, 3.05f, 0x94795E, 0xD7C3A5 },
    { "Actitis macularius", "Spotted Sandpiper", 19, 0.48f, 0.27f, 0.31f, 1.01f, 2.97f, 0x938D77, 0xE8DDBD },
    { "Cyanocitta stelleri", "Steller's Jay", 13, 0.57f, 0.72f, 0.29f, 1.15f, 2.15f, 0x41698C, 0x597B92 },
    { "Catharus ustulatus", "Swainson's Thrush", 1, 0.5f, 0.48f, 0.21f, 1.05f, 2.81f, 0x91846F, 0xDCC8A3 },
    { "Tachycineta thalassina", "Violet-green Swallow", 14, 0.43f, 0.41f, 0.11f, 1.26f, 3.16f, 0x578779, 0xE3E6CC },
    { "Piranga ludoviciana", "Western Tanager", 2, 0.52f, 0.45f, 0.23f, 1.07f, 2.77f, 0x716E53, 0xE6C464 },
    { "Contopus sordidulus", "Western Wood-pewee", 6, 0.47f, 0.47f, 0.22f, 1.04f, 3.05f, 0x828779, 0xCECBB1 },
    { "Sitta carolinensis", "White-breasted Nuthatch", 10, 0.46f, 0.26f, 0.29f, 0.98f, 3.13f, 0x697E8A, 0xE1DFD1 },
    { "Zonotrichia leucophrys", "White-crowned Sparrow", 3, 0.49f, 0.58f, 0.2f, 0.99f, 2.92f, 0x92816C, 0xC4C4B4 },
    { "Meleagris gallopavo", "Wild Turkey", 20, 0.72f, 0.65f, 0.22f, 1.55f, 1.71f, 0x695C51, 0x8C7762 },
    { "Gallinago delicata", "Wilson's Snipe", 19, 0.51f, 0.32f, 0.6f, 1.12f, 2.71f, 0x8F7958, 0xD1BC96 },
    { "Cardellina pusilla", "Wilson's Warbler", 4, 0.4f, 0.48f, 0.15f, 0.84f, 3.59f, 0x8F995E, 0xE9D16C },
    { "Pavo cristatus", "Indian Peafowl", 36, 0.66f, 1.52f, 0.22f, 1.46f, 1.76f, 0x447C6B, 0x396C91 },
    { "Cuculus canorus", "Common Cuckoo", 37, 0.51f, 0.78f, 0.24f, 1.22f, 2.45f, 0x738592, 0xDED7C4 },
    { "Bubo bubo", "Eurasian Eagle-Owl", 32, 0.73f, 0.48f, 0.21f, 1.69f, 1.35f, 0x936F4E, 0xC3A27D },
    { "Dacelo novaeguineae", "Laughing Kookaburra", 16, 0.59f, 0.49f, 0.46f, 1.07f, 2.15f, 0x817965, 0xE5DBC3 },
    { "Ara ararauna", "Blue-and-yellow Macaw", 34, 0.58f, 1.13f, 0.34f, 1.37f, 1.84f, 0x4383A0, 0xE6B354 },
    { "Cacatua galerita", "Sulphur-crested Cockatoo", 35, 0.57f, 0.49f, 0.28f, 1.24f, 2.12f, 0xE3DFCD, 0xF4EBCF },
    { "Cygnus olor", "Mute Swan", 38, 0.76f, 0.35f, 0.4f, 1.82f, 1.16f, 0xDBDFD4, 0xF1E6CE },
    { "Alcedo atthis", "Common Kingfisher", 16, 0.45f, 0.24f, 0.42f, 0.88f, 3.33f, 0x367E92, 0xCA805B },
    { "Empidonax alnorum", "Alder Flycatcher", 6, 0.46f, 0.47f, 0.23f, 0.98f, 3.12f, 0x7C8B75, 0xD5D3AE },
    { "Anhinga anhinga", "Anhinga", 28, 0.64f, 0.77f, 0.53f, 1.56f, 1.56f, 0x374950, 0x59636A },
    { "Haliaeetus leucocephalus", "Bald Eagle", 27, 0.71f, 0.55f, 0.34f, 1.9f, 0.93f, 0x655346, 0xE7E1CA },
    { "Branta canadensis", "Canada Goose", 29, 0.73f, 0.32f, 0.34f, 1.64f, 1.47f, 0x847967, 0xCCC1A3 },
    { "Phalaenoptilus nuttallii", "Common Poorwill", 30, 0.49f, 0.49f, 0.11f, 1.11f, 2.68f, 0x837B6C, 0xB5A68F },
    { "Charadrius vociferus", "Killdeer", 26, 0.47f, 0.46f, 0.19f, 1.12f, 2.79f, 0x9E917B, 0xE6E0CB },
    { "Pandion haliaetus", "Osprey", 27, 0.61f, 0.53f, 0.28f, 1.72f, 1.24f, 0x695F53, 0xE5E0D0 },
    { "Antigone canadensis", "Sandhill Crane", 31, 0.7f, 0.29f, 0.46f, 1.77f, 1.01f, 0x97988B, 0xB8B7A7 },
    { "Strix occidentalis", "Spotted Owl", 32, 0.61f, 0.43f, 0.16f, 1.38f, 1.82f, 0x837466, 0xAA9782 },
    { "Pterodroma sandwichensis", "Hawaiian Petrel", 33, 0.52f, 0.44f, 0.22f, 1.54f, 1.69f, 0x566475, 0xDDDCCF },
};

// Indexed by body type. Types 5, 9 and 18 have no species.
const BodyTypeTraits bodyTypeTraits[numBodyTypes] = {
    { BackgroundKind::openGround, 0.39f }, // type 0: species row 8
    { BackgroundKind::woodland, 0.39f }, // type 1: species rows 9, 24, 26, 38
    { BackgroundKind::woodland, 0.39f }, // type 2: species rows 14, 30, 40
    { BackgroundKind::openGround, 0.39f }, // type 3: species rows 19, 34, 35, 43
    { BackgroundKind::woodland, 0.39f }, // type 4: species rows 10, 46
    { BackgroundKind::woodland, 0.39f }, // type 5: no species
    { BackgroundKind::woodland, 0.39f }, // type 6: species rows 29, 41, 55
    { BackgroundKind::woodland, 0.39f }, // type 7: species row 25
    { BackgroundKind::woodland, 0.39f }, // type 8: species rows 22, 27, 33
    { BackgroundKind::woodland, 0.39f }, // type 9: no species
    { BackgroundKind::woodland, 0.39f }, // type 10: species rows 31, 32, 42
    { BackgroundKind::woodland, 0.39f }, // type 11: species rows 15, 21
    { BackgroundKind::woodland, 0.39f }, // type 12: species rows 7, 13, 17, 18
    { BackgroundKind::woodland, 0.39f }, // type 13: species row 37
    { BackgroundKind::woodland, 0.39f }, // type 14: species rows 11, 39
    { BackgroundKind::woodland, 0.39f }, // type 15: species rows 20, 23, 28
    { BackgroundKind::woodland, 0.39f }, // type 16: species rows 12, 50, 54
    { BackgroundKind::woodland, 0.39f }, // type 17: species row 16
    { BackgroundKind::woodland, 0.39f }, // type 18: no species
    { BackgroundKind::shore, 0.64f }, // type 19: species rows 36, 45
    { BackgroundKind::openGround, 0.39f }, // type 20: species row 44
    { BackgroundKind::openGround, 0.39f }, // type 21: species row 0
    { BackgroundKind::sea, 0.39f }, // type 22: species row 1
    { BackgroundKind::shore, 0.85f }, // type 23: species row 2
    { BackgroundKind::woodland, 0.39f }, // type 24: species row 3
    { BackgroundKind::shore, 0.64f }, // type 25: species rows 4, 5
    { BackgroundKind::shore, 0.64f }, // type 26: species rows 6, 60
    { BackgroundKind::woodland, 0.39f }, // type 27: species rows 57, 61
    { BackgroundKind::shore, 0.39f }, // type 28: species row 56
    { BackgroundKind::shore, 0.39f }, // type 29: species row 58
    { BackgroundKind::openGround, 0.39f }, // type 30: species row 59
    { BackgroundKind::shore, 0.85f }, // type 31: species row 62
    { BackgroundKind::woodland, 0.39f }, // type 32: species rows 49, 63
    { BackgroundKind::sea, 0.39f }, // type 33: species row 64
    { BackgroundKind::woodland, 0.39f }, // type 34: species row 51
    { BackgroundKind::woodland, 0.39f }, // type 35: species row 52
    { BackgroundKind::openGround, 0.39f }, // type 36: species row 47
    { BackgroundKind::woodland, 0.39f }, // type 37: species row 48
    { BackgroundKind::shore, 0.39f }, // type 38: species row 53
};
