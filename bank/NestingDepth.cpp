#include "bank/NestingDepth.h"

namespace nesting
{
bool jsonWithinDepth (const char* text, size_t size) noexcept
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < size; ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (c == '\\')
                ++i; // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > maxDepth)
                return false;
        }
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return true;
}

bool xmlWithinDepth (const char* text, size_t size) noexcept
{
    // An opening tag starts with '<' and a name; "</" closes, "/>" ends an empty element, and
    // declarations, comments and processing instructions ("<?", "<!") open nothing. Attribute
    // values may hold '>' or '/', which at worst count one level too many: the limit is generous.
    int depth = 0;
    for (size_t i = 0; i + 1 < size; ++i)
    {
        if (text[i] == '<')
        {
            const char next = text[i + 1];
            if (next == '/')
            {
                if (depth > 0)
                    --depth;
            }
            else if (next != '?' && next != '!' && ++depth > maxDepth)
                return false;
        }
        else if (text[i] == '/' && text[i + 1] == '>' && depth > 0)
            --depth;
    }
    return true;
}
} // namespace nesting
