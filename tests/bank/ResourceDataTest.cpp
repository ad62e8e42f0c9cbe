// Checks the shape of the embedded language and bird-name data.
#include "BinaryData.h"
#include "BirdNameRoutes.h"
#include "bank/BirdNameTable.h"
#include "bank/LanguageCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
// The size is passed along, so reading does not depend on a terminating zero. Text that fails to
// parse yields a var without the expected members, which the tests then catch as a null object or
// array.
juce::var parse (const char* data, int size) { return juce::JSON::parse (juce::String::fromUTF8 (data, size)); }

// Route → text key → text. Each call parses the whole resource again, so a test keeps the result
// in a variable when it needs pointers into it.
juce::var copyResource() { return parse (BinaryData::vantlescopy_json, BinaryData::vantlescopy_jsonSize); }
juce::var birdResource() { return parse (BinaryData::birdnames_json, BinaryData::birdnames_jsonSize); }

// Routes that may carry the English texts unchanged; every other route has its texts compared with
// those of "en".
const std::set<juce::String>& englishRoutes()
{
    static const std::set<juce::String> routes { "en" };
    return routes;
}

/** Texts that are the same word in English and in the language, keyed by route and text key. */
bool sameWordInBothLanguages (const juce::String& route, const juce::String& key, const juce::String& text)
{
    // These are matched by the text itself, capitals included, for any route and key. The table
    // below is matched by route and key instead and does not look at the text, which works because
    // the caller asks only about texts already equal to the English one.
    static const std::set<juce::String> international { "Vibrato", "Timbre", "MIDI" };
    static const std::map<juce::String, std::set<juce::String>> sameWords {
        { "fr", { "gain", "drive" } }, { "fr-CA", { "gain", "drive" } }, { "it", { "gain" } }, { "nl", { "gain" } },
        { "af", { "gain" } }, { "pt", { "gain", "sectionEnvelope" } }, { "pt-PT", { "gain" } }, { "gl", { "gain" } },
        { "la", { "species" } }, { "sv", { "attack" } }, { "id", { "gain" } }, { "li", { "gain" } },
        { "fil", { "feedback", "space", "sectionOutput" } }, // the loans Filipino audio software shows
    };
    if (international.count (text) > 0)
        return true;
    // The route is looked up exactly, with no fallback to a parent language, which is why "fr-CA"
    // repeats the row of "fr".
    const auto found = sameWords.find (route);
    return found != sameWords.end() && found->second.count (key) > 0;
}
} // namespace

TEST (ResourceData, LanguageOptions)
{
    const auto& catalogue = LanguageCatalogue::get();
    // Stops the test on a wrong size, because getOption answers an index past the end with the
    // first entry and the fixed rows below would then report misleading differences.
    ASSERT_EQ (catalogue.size(), 176);

    std::set<juce::String> routes, tags, rtl;
    for (int i = 0; i < catalogue.size(); ++i)
    {
        const auto& option = catalogue.getOption (i);
        // insert reports false for a value already in the set, so this fails at the second entry
        // that uses a route.
        EXPECT_TRUE (routes.insert (option.route).second) << option.route;
        // Tags are compared in lower case because codes are looked up without regard to capitals;
        // two tags differing only in case could not be told apart.
        EXPECT_TRUE (tags.insert (option.tag.toLowerCase()).second) << option.tag;
        EXPECT_TRUE (option.native.isNotEmpty()) << option.route;
        if (option.rtl)
            rtl.insert (option.route);
    }
    // Comparing whole sets catches both a right-to-left language that lost its mark and a
    // left-to-right one that gained it.
    EXPECT_EQ (rtl, (std::set<juce::String> { "ar", "he", "ckb", "ms-Arab", "ps", "fa", "sd", "arz", "ydd" }));

    // Entries whose positions other tests rely on, such as 0 as the fallback and 10 and 11 for the
    // two Chinese scripts. A null native name means that only the route and tag are checked.
    const struct { int index; const char* route; const char* tag; const char* native; } fixed[] = {
        { 0, "es", "es-AR", "Español (Argentina)" }, { 1, "es-ES", "es-ES", "Español (España)" },
        { 2, "en", "en", "English" },                { 10, "zh", "zh-Hans", "中文（简体）" },
        { 11, "zh-Hant", "zh-Hant", "中文（繁體）" }, { 12, "pt", "pt-BR", "Português (Brasil)" },
        { 13, "pt-PT", "pt-PT", "Português (Portugal)" }, { 27, "ar", "ar", "العربية" },
        { 121, "pa", "pa-Guru", nullptr },           { 170, "tlh-Latn", "tlh-Latn", "tlhIngan Hol (latin)" },
        { 175, "ydd", "ydd", nullptr },
    };
    for (const auto& f : fixed)
    {
        const auto& option = catalogue.getOption (f.index);
        EXPECT_EQ (option.route, f.route);
        EXPECT_EQ (option.tag, f.tag);
        if (f.native != nullptr)
        {
            EXPECT_EQ (option.native, juce::String::fromUTF8 (f.native));
        }
    }
}

TEST (ResourceData, EveryRouteHasAllTextsTranslated)
{
    const auto& catalogue = LanguageCatalogue::get();
    // Has to stay in scope for the whole test, since routes is a plain pointer into the object it
    // holds.
    const auto copy = copyResource();
    auto* routes = copy.getDynamicObject();
    ASSERT_NE (routes, nullptr);
    ASSERT_EQ (routes->getProperties().size(), 176);

    // The English entry supplies the list of keys that all routes are measured against; keys
    // refers into it, so it is kept as a variable too.
    auto english = copy["en"];
    const auto& keys = english.getDynamicObject()->getProperties();
    ASSERT_EQ (keys.size(), 27);

    for (int i = 0; i < catalogue.size(); ++i)
    {
        const auto route = catalogue.getOption (i).route;
        // Properties keep the order in which the JSON lists them, so property i can be compared
        // directly with catalogue entry i.
        EXPECT_EQ (routes->getProperties().getName (i).toString(), route) << "routes follow the catalogue's order";
        const auto texts = copy[juce::Identifier (route)];
        ASSERT_TRUE (texts.isObject()) << route;
        // Together with the check below that each of the 27 English keys has a text, this count
        // rules out extra or misspelt keys: a 28th key fails here, and a renamed one leaves an
        // English key empty.
        EXPECT_EQ (texts.getDynamicObject()->getProperties().size(), 27) << route;

        for (int k = 0; k < keys.size(); ++k)
        {
            const auto key = keys.getName (k);
            const auto text = texts[key].toString();
            EXPECT_TRUE (text.trim().isNotEmpty()) << route << "." << key.toString();
            // Only an exact match counts as untranslated. Italian "gain" may equal the English
            // text because sameWordInBothLanguages lists that pair; the same match under an
            // unlisted key fails.
            if (englishRoutes().count (route) == 0 && text == english[key].toString())
            {
                EXPECT_TRUE (sameWordInBothLanguages (route, key.toString(), text))
                    << route << "." << key.toString() << " is still English: " << text;
            }
        }
    }
}

TEST (ResourceData, FallbackAndEnglishTexts)
{
    const auto& catalogue = LanguageCatalogue::get();
    // Entry 0 matters beyond its own language, because getText uses it for any index out of range.
    EXPECT_EQ (catalogue.getText (0, "emptyBank"), "No hay especies disponibles");
    EXPECT_EQ (catalogue.getText (0, "padHelp"), juce::String::fromUTF8 ("Usá las flechas o arrastrá para cambiar la nota (X) y el timbre (Y). Mantené pulsada la barra espaciadora para tocar."));
    EXPECT_EQ (catalogue.getText (2, "faderHelp"), "Use the arrow keys to adjust. Hold Shift for larger steps. Use Home and End for the limits. Double-click to reset.");
    // The key and the wording differ on purpose here: the text stored under "echo" reads "Delay",
    // so neither can be derived from the other.
    EXPECT_EQ (catalogue.getText (2, "echo"), "Delay");
}

// Audio terms chosen over words that read wrongly in a music program (the comment says how the
// earlier word read), held here so that a regenerated catalogue cannot bring those back.
TEST (ResourceData, TextsUseTheAudioTerms)
{
    const struct { const char* route; const char* key; const char* text; } cases[] = {
        { "cmn-Hans", "pad", "XY 控制板" },       // 触控板: a laptop's touchpad
        { "it", "pad", "Pad XY" },                // Piano: the instrument
        { "hi", "vowel", "स्वर ध्वनि" },             // स्वर alone: a musical note
        { "gu", "vowel", "સ્વર ધ્વનિ" },             // સ્વર alone: a musical note
        { "ta", "vowel", "உயிரொலி" },            // உயிரெழுத்து: the vowel letter
        { "ar", "vowel", "صائت" },                // حرف العلة: the grammarians' weak letter
        { "ar", "voice", "خامة الصوت" },          // طابع الصوت: next to the tone fader's الطابع
        { "ar", "release", "الإفلات" },            // التحرير: Edit
        { "bn", "feedback", "ফিডব্যাক" },         // ফিরতি: a return ticket
        { "fil", "feedback", "Feedback" },        // Pagbabalik: coming back
        { "fil", "space", "Reverb" },             // Ugong: a hum or a roar
        { "fil", "sectionOutput", "Output" },     // Labas: outside
        { "tr", "space", "Yankılanma" },          // Yankı: the echo, beside the delay fader
        { "hr", "space", "Odjek" },               // Jeka: the echo
        { "id", "attack", "Awal" },               // Serangan: an assault
        { "km", "sectionOutput", "ទិន្នផល" },      // លទ្ធផល: a result
        { "fi", "gain", "Voimakkuus" },           // Äänenvoimakkuus: too long for the fader
    };

    const auto& catalogue = LanguageCatalogue::get();
    for (const auto& c : cases)
    {
        // An exact lookup makes a removed route fail here instead of resolving to a related
        // language. The assertion has to come before getText, which would answer -1 with the text
        // of the first entry.
        const auto index = catalogue.findExact (c.route);
        ASSERT_GE (index, 0) << c.route;
        EXPECT_EQ (catalogue.getText (index, c.key), juce::String::fromUTF8 (c.text)) << c.route << "." << c.key;
    }
}

TEST (ResourceData, BirdNames)
{
    // Kept in alphabetical order, because species i is compared with taxon i below. Adding a
    // species means inserting it at its sorted place and raising the count of 65 here and in the
    // reference test.
    const juce::StringArray species { "Actitis macularius", "Alcedo atthis", "Anhinga anhinga", "Anthus rubescens", "Antigone canadensis",
        "Ara ararauna", "Branta canadensis", "Bubo bubo", "Cacatua galerita", "Cardellina pusilla", "Catharus guttatus",
        "Catharus ustulatus", "Charadrius vociferus", "Colaptes auratus", "Contopus cooperi", "Contopus sordidulus",
        "Corthylio calendula", "Corvus brachyrhynchos", "Corvus corax", "Cuculus canorus", "Cyanocitta stelleri", "Cygnus olor",
        "Dacelo novaeguineae", "Dryobates pubescens", "Empidonax alnorum", "Eudocimus ruber", "Euphagus cyanocephalus",
        "Gallinago delicata", "Haliaeetus leucocephalus", "Hirundo rustica", "Junco hyemalis", "Leuconotopicus villosus",
        "Megaceryle alcyon", "Meleagris gallopavo", "Melospiza melodia", "Nucifraga columbiana", "Pandion haliaetus",
        "Passerculus sandwichensis", "Pavo cristatus", "Phalaenoptilus nuttallii", "Pheucticus melanocephalus",
        "Phoenicopterus ruber", "Pica hudsonia", "Piranga ludoviciana", "Poecile gambeli", "Pterodroma sandwichensis",
        "Ramphastos toco", "Regulus satrapa", "Rhea americana", "Selasphorus platycercus", "Setophaga coronata",
        "Sialia currucoides", "Sitta canadensis", "Sitta carolinensis", "Sitta pygmaea", "Spheniscus magellanicus",
        "Spinus pinus", "Strix occidentalis", "Sturnus vulgaris", "Tachycineta thalassina", "Theristicus melanopis",
        "Troglodytes aedon", "Turdus migratorius", "Vanellus chilensis", "Zonotrichia leucophrys" };
    const auto& catalogue = LanguageCatalogue::get();
    // Owns the parsed data that taxa, labels and sources point into, so it must outlive them.
    const auto names = birdResource();
    EXPECT_EQ ((int) names["schema"], 1);
    const auto* taxa = names["taxa"].getArray();
    ASSERT_NE (taxa, nullptr);
    ASSERT_EQ (taxa->size(), 65);

    // Counts the labels of each route over all taxa; a route seen for the first time starts at
    // zero. The totals are checked only after the loop, once every taxon has been counted.
    std::map<juce::String, int> namesPerRoute;
    for (int i = 0; i < taxa->size(); ++i)
    {
        const auto& taxon = taxa->getReference (i);
        const auto scientific = taxon["scientific"].toString();
        EXPECT_EQ (scientific, species[i]) << "sorted by scientific name";

        auto* labels = taxon["labels"].getDynamicObject();
        ASSERT_NE (labels, nullptr) << scientific;
        // Starts below the first valid index so that a label for entry 0 passes the
        // strictly-greater check.
        int lastIndex = -1;
        for (const auto& label : labels->getProperties())
        {
            const auto route = label.name.toString();
            const auto index = catalogue.findExact (route);
            // findExact ignores capitals, so the second comparison is what rejects a label keyed
            // "EN" instead of "en". It runs only for a valid index, as getOption would otherwise
            // answer with the first entry.
            EXPECT_TRUE (index >= 0 && catalogue.getOption (index).route == route) << scientific << ": " << route;
            EXPECT_GT (index, lastIndex) << scientific << ": routes in catalogue order";
            lastIndex = index;
            EXPECT_TRUE (label.value.toString().trim().isNotEmpty()) << scientific << ": " << route;
            // A label equal to the scientific name adds nothing, since the lookup already returns
            // that name when a label is missing, and it would be counted as a translation.
            EXPECT_NE (label.value.toString(), scientific) << route;
            // This and the loop over the sources below check both directions, so labels and
            // sources name exactly the same routes for each taxon.
            EXPECT_TRUE (taxon["source"].hasProperty (route)) << scientific << ": " << route;
            ++namesPerRoute[route];
        }
        for (const auto& route : fullBirdNameRoutes())
            EXPECT_TRUE (labels->hasProperty (route)) << scientific << " lacks " << route;

        auto* sources = taxon["source"].getDynamicObject();
        ASSERT_NE (sources, nullptr) << scientific;
        for (const auto& source : sources->getProperties())
            EXPECT_TRUE (labels->hasProperty (source.name)) << scientific << ": a source without a name, " << source.name.toString();
    }

    for (const auto& [route, count] : namesPerRoute)
    {
        // The full routes need no limit: the loop above has already required a label from them on
        // every taxon.
        if (fullBirdNameRoutes().contains (route))
            continue;
        // A route in neither list may not name any species, so finding one here ends the test.
        const auto limit = partialBirdNameCounts().find (route);
        ASSERT_NE (limit, partialBirdNameCounts().end()) << route << " names " << count << " species but should name none";
        // Fewer names than the limit pass here; whether a gap is acceptable is decided by the
        // reference test, which knows which species the lists name.
        EXPECT_LE (count, limit->second) << route;
    }
}

TEST (ResourceData, BirdNamesCreditTheirLists)
{
    // The whole credits object is turned into one text, so the check does not depend on which
    // field holds a credit. JUCE writes non-ASCII letters and double quotes as escapes, so the
    // phrases searched for have to be free of both.
    const auto credits = juce::JSON::toString (birdResource()["credits"]);
    for (const auto* needed : { "IOC World Bird List", "Gill, F., Donsker, D. and Rasmussen, P.", "International Ornithologists' Union",
                                "CC BY 3.0", "eBird", "Cornell Lab of Ornithology", "Clements" })
        EXPECT_TRUE (credits.contains (needed)) << needed;
}

TEST (ResourceData, BirdNamesKeepTheirSampleRows)
{
    // Runs the bundled data through the real lookup, where the tests in BirdNameTableTest use a
    // hand-written sample with these same names. A changed name therefore has to be updated in
    // both places.
    const BirdNameTable table (birdResource());
    const struct { const char* scientific; const char* route; const char* name; } rows[] = {
        { "Ramphastos toco", "es", "Tucán toco" }, { "Ramphastos toco", "es-ES", "Tucán toco" },
        { "Ramphastos toco", "en", "Toco Toucan" }, { "Ramphastos toco", "fr", "Toucan toco" },
        { "Ramphastos toco", "de", "Riesentukan" }, { "Ramphastos toco", "ja", "オニオオハシ" },
        { "Turdus migratorius", "es", "Zorzal americano" }, { "Turdus migratorius", "es-ES", "Zorzal robín" },
        { "Turdus migratorius", "en", "American Robin" }, { "Turdus migratorius", "fr", "Merle d’Amérique" },
        { "Turdus migratorius", "de", "Wanderdrossel" }, { "Turdus migratorius", "ja", "コマツグミ" },
        { "Spheniscus magellanicus", "es", "Pingüino de Magallanes" }, { "Spheniscus magellanicus", "es-ES", "Pingüino magallánico" },
        { "Spheniscus magellanicus", "en", "Magellanic Penguin" }, { "Spheniscus magellanicus", "fr", "Manchot de Magellan" },
        { "Spheniscus magellanicus", "de", "Magellanpinguin" }, { "Spheniscus magellanicus", "ja", "マゼランペンギン" },
    };
    // A missing row shows up as the scientific name in the failure message. The two Spanish names
    // of Turdus migratorius, "Zorzal americano" and "Zorzal robín", reveal a mix-up between es and
    // es-ES that the identical Ramphastos toco names would hide.
    for (const auto& row : rows)
        EXPECT_EQ (table.getLabel (row.scientific, row.route), juce::String::fromUTF8 (row.name)) << row.scientific << " / " << row.route;
}
