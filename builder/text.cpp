// Small text helpers shared by the readers of the tools' files.
#include "builder.h"

#include <cctype>
#include <cstdio>

namespace builder {

std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// prefix is in lower case.
bool starts_with_nocase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); i++)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// A decimal number at pos, moving pos past it; false when there is none.
bool read_number(std::string_view text, std::size_t& pos, int& value)
{
    std::size_t start = pos;
    long n = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && n < 100000000)
        n = n * 10 + (text[pos++] - '0');
    value = static_cast<int>(n);
    return pos > start;
}

std::string hex4(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value));
    return text;
}

}  // namespace builder
