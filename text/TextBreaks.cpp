#include "text/TextBreaks.h"

#include "text/FaceLibrary.h"

#include <unicode/ubrk.h>

#include <map>
#include <memory>

namespace typeset::detail
{
namespace
{
struct IteratorCloser
{
    void operator() (UBreakIterator* iterator) const { ubrk_close (iterator); }
};

using IteratorPtr = std::unique_ptr<UBreakIterator, IteratorCloser>;

/** ICU loads its rules and dictionaries when an iterator opens, so each kind is opened once per
    language and given new text after that. Windows in different languages take turns to paint,
    so every language met keeps its own iterators. */
UBreakIterator* iteratorFor (UBreakIteratorType type)
{
    static std::map<std::pair<int, juce::String>, IteratorPtr> opened;
    const auto locale = layerSettings().language.replaceCharacter ('-', '_');
    auto& iterator = opened[{ (int) type, locale }];

    if (iterator == nullptr)
    {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset (ubrk_open (type, locale.toRawUTF8(), nullptr, 0, &status));
        if (U_FAILURE (status))
            iterator.reset();
    }

    return iterator.get();
}

std::vector<int> boundaries (const juce::String& text, UBreakIteratorType type)
{
    const int length = text.length();
    std::vector<int> result;

    // UTF-16 for ICU, and for each UTF-16 unit the code point it belongs to.
    std::vector<UChar> units;
    std::vector<int> codePointOf;
    units.reserve ((size_t) length + 1);
    codePointOf.reserve ((size_t) length + 1);

    int index = 0;
    for (auto t = text.getCharPointer(); ! t.isEmpty(); ++index)
    {
        const auto c = (uint32_t) t.getAndAdvance();
        if (c >= 0x10000)
        {
            units.push_back ((UChar) (0xd800 + ((c - 0x10000) >> 10)));
            codePointOf.push_back (index);
            units.push_back ((UChar) (0xdc00 + ((c - 0x10000) & 0x3ff)));
        }
        else
        {
            units.push_back ((UChar) c);
        }
        codePointOf.push_back (index);
    }
    codePointOf.push_back (length);

    auto* iterator = iteratorFor (type);
    UErrorCode status = U_ZERO_ERROR;

    if (iterator != nullptr && length > 0)
        ubrk_setText (iterator, units.data(), (int32_t) units.size(), &status);

    if (iterator == nullptr || length == 0 || U_FAILURE (status))
    {
        // Without ICU every position is a boundary: cuts and breaks then fall between code points.
        for (int i = type == UBRK_LINE ? 1 : 0; i <= length; ++i)
            result.push_back (i);
        return result;
    }

    for (auto position = type == UBRK_LINE ? ubrk_following (iterator, 0) : ubrk_first (iterator);
         position != UBRK_DONE; position = ubrk_next (iterator))
        result.push_back (codePointOf[(size_t) position]);

    if (result.empty() || result.back() != length)
        result.push_back (length);

    return result;
}
} // namespace

std::vector<int> lineBreakOpportunities (const juce::String& text)
{
    return boundaries (text, UBRK_LINE);
}

std::vector<int> characterBoundaries (const juce::String& text)
{
    return boundaries (text, UBRK_CHARACTER);
}
} // namespace typeset::detail
