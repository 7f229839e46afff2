// Address and data directives: ORG, FORG, ALIGN, TIMES, RB, DB, DW, DS, INCBIN.
#pragma once
#include "state.h"

namespace zorvex {

struct PendingIncbin {
    bool pending = false;
    std::string name;
    int32_t offset = 0;
    int32_t length = -1;  // -1: the rest of the file
};

void reset_address();
void establish_origin();
void process_org();
void process_forg();
void process_align();
void process_incbin(PendingIncbin& incbin_request);
void incbin(const std::string& name, int32_t offset, int32_t length);
// Every other word of an assembling line: origin, TIMES, then the instruction.
void process_instruction_line();
// A TIMES, REPT or DS count: a constant, not negative. nullptr after a message.
const char* read_count(const char* p, int32_t* count);
void process_rb();
void process_ds();
void process_db();
void process_dw();
void process_error();

} // namespace zorvex
