// Hash function and the five symbol tables.
#include <gtest/gtest.h>

#include "brelvik.h"

#include <cstdint>
#include <string>

namespace {

// Checks the name hash and the tables that use it. The hash selects a bucket, a new record goes to
// the front of that bucket's chain, and a search returns the first match, so the newest of several
// equal names wins. Labels, arrays, constants, functions and macros are kept apart, and one name
// can exist in all five.
TEST(SymbolTables, Hash)
{
    EXPECT_EQ(label_hash_value(""), 0);
    EXPECT_EQ(label_hash_value("A"), 65);
    EXPECT_EQ(label_hash_value("AB"), (65 * 11 + 66) % 1103);
    // Characters count as unsigned bytes; a signed char would contribute -1 here.
    EXPECT_EQ(label_hash_value("\xff"), 255);
    // 32-bit wrap: a long name must match the unsigned arithmetic exactly.
    std::string name(40, 'Z');
    std::uint32_t h = 0;
    for (char c : name)
        h = h * 11u + static_cast<unsigned char>(c);
    // The remainder is taken once, after the wrapped sum; reducing at every step would give a
    // different result.
    EXPECT_EQ(label_hash_value(name), static_cast<int>(h % 1103));
}

TEST(SymbolTables, SameBucketBothFoundNewestFirst)
{
    compiler_reset();
    std::string first = "A";
    std::string second;
    // Counts through AAA to ZZZ as base-26 digits, n = 28 being "ABC", until a name shares the
    // bucket of "A".
    for (int n = 0; n < 26 * 26 * 26 && second.empty(); n++) {
        std::string candidate{static_cast<char>('A' + n / 676), static_cast<char>('A' + n / 26 % 26),
                              static_cast<char>('A' + n % 26)};
        if (label_hash_value(candidate) == label_hash_value(first))
            second = candidate;
    }
    ASSERT_FALSE(second.empty());
    LabelRecord* a = label_add(first);
    LabelRecord* b = label_add(second);
    EXPECT_EQ(label_search(first), a);
    EXPECT_EQ(label_search(second), b);
    EXPECT_EQ(brv.label_hash.buckets[label_hash_value(first)], b);
    EXPECT_EQ(b->next, a);
}

TEST(SymbolTables, SeparateNameSpacesAndShadowing)
{
    compiler_reset();
    LabelRecord* label = label_add("COUNT");
    ArrayRecord* array = array_add("COUNT");
    ConstantRecord* constant = constant_add("COUNT");
    FunctionRecord* function = function_add("COUNT");
    MacroRecord* macro = macro_add("COUNT");
    EXPECT_EQ(label_search("COUNT"), label);
    EXPECT_EQ(array_search("COUNT"), array);
    EXPECT_EQ(constant_search("COUNT"), constant);
    EXPECT_EQ(function_search("COUNT"), function);
    EXPECT_EQ(macro_search("COUNT"), macro);
    EXPECT_EQ(label_search("#COUNT"), nullptr);
    EXPECT_EQ(label_search("count"), nullptr);
    // label_add does not look for an existing record, whereas label_find_or_add returns the one a
    // search would find.
    LabelRecord* variable = label_add("COUNT");     // added in front of the label
    EXPECT_EQ(label_search("COUNT"), variable);
    EXPECT_EQ(label_find_or_add("COUNT"), variable);
    EXPECT_NE(label_find_or_add("OTHER"), nullptr);
    EXPECT_EQ(label_search("OTHER"), label_find_or_add("OTHER"));
}

}  // namespace
