// Labels are hashed for lookup; the name order the listing shows (byte-wise,
// unsigned, shorter prefix first) is produced by sorting once when listed.
#include "labels.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace zorvex {

Label* define_label(const std::string& name, int32_t value)
{
    try {
        auto [it, inserted] = zv.labels.emplace(name, value);
        if (!inserted)
            it->second = value;
        return &*it;
    } catch (const std::bad_alloc&) {
        std::fputs("Out of memory for label\n", stderr);
        std::exit(1);
    }
}

Label* find_label(const std::string& name)
{
    auto it = zv.labels.find(name);
    return it == zv.labels.end() ? nullptr : &*it;
}

// A label field met while assembling: created in the first pass, updated
// (and noted as moved) in a final-pass run.
void define_label_field(const std::string& name, int32_t value)
{
    Label* label = find_label(name);
    if (zv.assembler_step == 1) {
        if (label) {
            message(1, format("Redefined label '%s'", name.c_str()));
            return;
        }
        zv.last_label = define_label(name, value);
        return;
    }
    if (!label) {
        message(1, format("Inconsistency, label '%s' not found", name.c_str()));
        return;
    }
    if (label->second != value)
        zv.change = 1;
    label->second = value;
    zv.last_label = label;
}

std::vector<const Label*> sorted_labels()
{
    std::vector<const Label*> list;
    list.reserve(zv.labels.size());
    for (const Label& label : zv.labels)
        list.push_back(&label);
    // std::string compares as unsigned bytes, a prefix before its extensions.
    std::sort(list.begin(), list.end(), [](const Label* a, const Label* b) { return a->first < b->first; });
    return list;
}

void sort_labels(std::FILE* out)
{
    for (const Label* label : sorted_labels())
        std::fprintf(out, "%-20s %04x\n", label->first.c_str(), (unsigned)label->second);
}

void write_symbols(std::FILE* out)
{
    for (const Label* label : sorted_labels())
        std::fprintf(out, "%s: EQU $%04X\n", label->first.c_str(), (unsigned)label->second);
}

} // namespace zorvex
