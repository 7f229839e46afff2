// The five symbol tables: chained hash tables of 1103 buckets sharing one hash.
#include "brelvik.h"

#include <cstdint>

int label_hash_value(const std::string& name)
{
    // Unsigned, so long names wrap round and the remainder cannot be negative: the result is a
    // bucket from 0 to HASH_SIZE - 1. AB gives 65 * 11 + 66 = 781.
    std::uint32_t h = 0;
    for (unsigned char byte : name)
        h = h * 11u + byte;
    return static_cast<int>(h % HASH_SIZE);
}

namespace {

template <class Record>
Record* table_search(HashTable<Record>& table, const std::string& name)
{
    // Searches go through index; the bucket chains serve walks over a whole table, as in
    // write_music_banks.
    auto found = table.index.find(name);
    return found == table.index.end() ? nullptr : found->second;
}

template <class Record>
Record* table_add(HashTable<Record>& table, const std::string& name)
{
    // Chains, index and callers keep pointers to this record, so the storage must not move records
    // as it grows.
    Record& record = table.records.emplace_back();
    record.name = name;
    Record*& head = table.buckets[label_hash_value(name)];
    record.next = head;
    head = &record;
    // No check for duplicates: a second record of the same name replaces the first in index, while
    // the first stays in its chain and in pointers already handed out.
    table.index[name] = &record;
    return &record;
}

}  // namespace

LabelRecord* label_search(const std::string& name) { return table_search(brv.label_hash, name); }
LabelRecord* label_add(const std::string& name) { return table_add(brv.label_hash, name); }
ArrayRecord* array_search(const std::string& name) { return table_search(brv.array_hash, name); }
ArrayRecord* array_add(const std::string& name)
{
    ArrayRecord* array = table_add(brv.array_hash, name);
    array->flags = LABEL_ARRAY;
    return array;
}
FunctionRecord* function_search(const std::string& name) { return table_search(brv.function_hash, name); }
FunctionRecord* function_add(const std::string& name) { return table_add(brv.function_hash, name); }
ConstantRecord* constant_search(const std::string& name) { return table_search(brv.constant_hash, name); }
ConstantRecord* constant_add(const std::string& name) { return table_add(brv.constant_hash, name); }
MacroRecord* macro_search(const std::string& name) { return table_search(brv.macro_hash, name); }
MacroRecord* macro_add(const std::string& name) { return table_add(brv.macro_hash, name); }

LabelRecord* label_find_or_add(const std::string& name)
{
    LabelRecord* label = label_search(name);
    return label != nullptr ? label : label_add(name);
}

LabelRecord* label_use(const std::string& name)
{
    LabelRecord* label = label_find_or_add(name);
    if (label->used.line == 0) {
        label->used = source_here();
        brv.used_labels.push_back(label);
    }
    return label;
}

bool label_define(LabelRecord* label)
{
    if (label->flags & LABEL_VARIABLE) {
        emit_error("label name '" + label->name + "' already used as a variable");
        // Nor is it undefined where GOTO names it: one message for one clash.
        // A GOTO before the variable existed holds a record of its own.
        label->flags |= LABEL_CLASHED;
        for (LabelRecord* used : brv.used_labels)
            if (used->name == label->name)
                used->flags |= LABEL_CLASHED;
        return false;
    }
    // A duplicate is reported but still counts as a definition, and its bank replaces the earlier
    // one; false is returned just for the clash with a variable.
    if (label->flags & LABEL_DEFINED)
        emit_error("already defined '" + label->name + "' label");
    label->flags |= LABEL_DEFINED;
    label->bank = brv.bank_current;
    return true;
}

// Has to wait until the whole source is read, as a label may be defined after its use.
void report_undefined_labels()
{
    for (const LabelRecord* label : brv.used_labels) {
        if (label->flags & (LABEL_DEFINED | LABEL_CLASHED))
            continue;
        if (brv.asm_include)    // zorvex still reports it if the included file has no brv_NAME
            emit_warning_at("label '" + label->name + "' is not defined in BASIC, the ASM INCLUDE file must define brv_"
                                + label->name,
                            label->used);
        else
            emit_error_at("undefined label '" + label->name + "'", label->used);
    }
}

// #SCORE is 16 bits wide, SCORE 8; an empty name counts as 8.
bool is_16_bit_name(const std::string& name)
{
    return !name.empty() && name[0] == '#';
}

LabelRecord* variable_find_or_add(const std::string& name)
{
    LabelRecord* record = label_search(name);
    // After the message a new record takes over the name in index, so later uses find a variable
    // and the clash is not reported again.
    if (record != nullptr && (record->flags & LABEL_VARIABLE) == 0) {
        emit_error("variable name '" + name + "' already defined with other purpose");
        record = nullptr;
    }
    if (record == nullptr) {
        record = label_add(name);
        record->flags = (is_16_bit_name(name) ? TYPE_16 : TYPE_8) | LABEL_VARIABLE;
    }
    return record;
}
