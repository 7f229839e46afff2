// The instruction rows, in the order they are tried.
#include "instruction_table.h"

namespace zorvex {

// Supplies the rows that turn Z80 statements into bytes, and the register names whose numbers fill
// the opcode fields. The first row of a mnemonic whose operands fit wins, so the order is part of
// the data: an empty operand pattern fits whatever text follows, hence RET with %f must stand
// before plain RET, or RET NZ would stop at xc9. The LD rows %r8,%t8 and %t8,%r8 together allow
// (HL) on either side but not on both, whose bits 01 110 110 would be x76, the HALT opcode. The
// number ending a row is one more than its index, which matched_row holds.
const Instruction instruction_set[instruction_count + 1] = {
    {"NOP", "", "x00"},                                  // 1
    {"LD", "%t8,(IX%d8)", "xdd b01%t8110 %d8"},          // 2
    {"LD", "%t8,(IY%d8)", "xfd b01%t8110 %d8"},          // 3
    {"LD", "HL,(%i16)", "x2a %i16"},                     // 4
    {"LD", "A,(%i16)", "x3a %i16"},                      // 5
    {"LD", "(IX%d8),%t8", "xdd b01110%t8 %d8"},          // 6
    {"LD", "(IY%d8),%t8", "xfd b01110%t8 %d8"},          // 7
    {"LD", "(IX%d8),%i8", "xdd b00110110 %d8 %i8"},      // 8
    {"LD", "(IY%d8),%i8", "xfd b00110110 %d8 %i8"},      // 9
    {"LD", "(BC),A", "x02"},                             // 10
    {"INC", "%r16", "b00%r160011"},                      // 11
    {"INC", "%r8", "b00%r8100"},                         // 12
    {"DEC", "%r8", "b00%r8101"},                         // 13
    {"DEC", "%r16", "b00%r161011"},                      // 14
    {"RLCA", "", "x07"},                                 // 15
    {"EX", "AF,AF'", "x08"},                             // 16
    {"ADD", "HL,%r16", "b00%r161001"},                   // 17
    {"LD", "A,(BC)", "x0a"},                             // 18
    {"RRCA", "", "x0f"},                                 // 19
    {"DJNZ", "%a8", "x10 %a8"},                          // 20
    {"LD", "(DE),A", "x12"},                             // 21
    {"RLA", "", "x17"},                                  // 22
    {"RRA", "", "x1f"},                                  // 23
    {"JR", "%a8", "x18 %a8"},                            // 24
    {"LD", "A,(DE)", "x1a"},                             // 25
    {"JR", "NZ,%a8", "x20 %a8"},                         // 26
    {"LD", "(%i16),HL", "x22 %i16"},                     // 27
    {"DAA", "", "x27"},                                  // 28
    {"JR", "Z,%a8", "x28 %a8"},                          // 29
    {"CPL", "", "x2f"},                                  // 30
    {"JR", "NC,%a8", "x30 %a8"},                         // 31
    {"LD", "(%i16),A", "x32 %i16"},                      // 32
    {"SCF", "", "x37"},                                  // 33
    {"JR", "C,%a8", "x38 %a8"},                          // 34
    {"CCF", "", "x3f"},                                  // 35
    {"HALT", "", "x76"},                                 // 36
    {"RET", "%f", "b11%f000"},                           // 37
    {"POP", "%s16", "b11%s160001"},                      // 38
    {"JP", "%f,%i16", "b11%f010 %i16"},                  // 39
    {"CALL", "%f,%i16", "b11%f100 %i16"},                // 40
    {"PUSH", "%s16", "b11%s160101"},                     // 41
    {"RST", "%b8", "b11%b8111"},                         // 42
    {"RET", "", "xc9"},                                  // 43
    {"RLC", "%r8", "xcb b00000%r8"},                     // 44
    {"RRC", "%r8", "xcb b00001%r8"},                     // 45
    {"RL", "%r8", "xcb b00010%r8"},                      // 46
    {"RR", "%r8", "xcb b00011%r8"},                      // 47
    {"SLA", "%r8", "xcb b00100%r8"},                     // 48
    {"SRA", "%r8", "xcb b00101%r8"},                     // 49
    {"SRL", "%r8", "xcb b00111%r8"},                     // 50
    {"BIT", "%c,%r8", "xcb b01%c%r8"},                   // 51
    {"RES", "%c,%r8", "xcb b10%c%r8"},                   // 52
    {"SET", "%c,%r8", "xcb b11%c%r8"},                   // 53
    {"CALL", "%i16", "xcd %i16"},                        // 54
    {"OUT", "(%i8),A", "xd3 %i8"},                       // 55
    {"EXX", "", "xd9"},                                  // 56
    {"IN", "A,(%i8)", "xdb %i8"},                        // 57
    {"ADD", "IX,BC", "xdd x09"},                         // 58
    {"ADD", "IX,DE", "xdd x19"},                         // 59
    {"LD", "IX,(%i16)", "xdd x2a %i16"},                 // 60
    {"LD", "IX,%i16", "xdd x21 %i16"},                   // 61
    {"LD", "(%i16),IX", "xdd x22 %i16"},                 // 62
    {"INC", "IX", "xdd x23"},                            // 63
    {"ADD", "IX,IX", "xdd x29"},                         // 64
    {"DEC", "IX", "xdd x2b"},                            // 65
    {"ADD", "IX,SP", "xdd x39"},                         // 66
    {"ADD", "A,(IX%d8)", "xdd x86 %d8"},                 // 67
    {"ADC", "A,(IX%d8)", "xdd x8e %d8"},                 // 68
    {"SUB", "(IX%d8)", "xdd x96 %d8"},                   // 69
    {"SBC", "A,(IX%d8)", "xdd x9e %d8"},                 // 70
    {"AND", "(IX%d8)", "xdd xa6 %d8"},                   // 71
    {"XOR", "(IX%d8)", "xdd xae %d8"},                   // 72
    {"OR", "(IX%d8)", "xdd xb6 %d8"},                    // 73
    {"CP", "(IX%d8)", "xdd xbe %d8"},                    // 74
    {"RLC", "(IX%d8)", "xdd xcb %d8 x06"},               // 75
    {"RRC", "(IX%d8)", "xdd xcb %d8 x0e"},               // 76
    {"RL", "(IX%d8)", "xdd xcb %d8 x16"},                // 77
    {"RR", "(IX%d8)", "xdd xcb %d8 x1e"},                // 78
    {"SLA", "(IX%d8)", "xdd xcb %d8 x26"},               // 79
    {"SRA", "(IX%d8)", "xdd xcb %d8 x2e"},               // 80
    {"SRL", "(IX%d8)", "xdd xcb %d8 x3e"},               // 81
    {"BIT", "%c,(IX%d8)", "xdd xcb %d8 b01%c110"},       // 82
    {"RES", "%c,(IX%d8)", "xdd xcb %d8 b10%c110"},       // 83
    {"SET", "%c,(IX%d8)", "xdd xcb %d8 b11%c110"},       // 84
    {"POP", "IX", "xdd xe1"},                            // 85
    {"EX", "(SP),IX", "xdd xe3"},                        // 86
    {"PUSH", "IX", "xdd xe5"},                           // 87
    {"JP", "(IX)", "xdd xe9"},                           // 88
    {"LD", "SP,IX", "xdd xf9"},                          // 89
    {"EX", "(SP),HL", "xe3"},                            // 90
    {"JP", "(HL)", "xe9"},                               // 91
    {"EX", "DE,HL", "xeb"},                              // 92
    {"IN", "%s8,(C)", "xed b01%s8000"},                  // 93
    {"OUT", "(C),%s8", "xed b01%s8001"},                 // 94
    {"SBC", "HL,%r16", "xed b01%r160010"},               // 95
    {"LD", "(%i16),%r16", "xed b01%r160011 %i16"},       // 96
    {"NEG", "", "xed x44"},                              // 97
    {"RETN", "", "xed x45"},                             // 98
    {"IM", "0", "xed x46"},                              // 99
    {"LD", "I,A", "xed x47"},                            // 100
    {"ADC", "HL,%r16", "xed b01%r161010"},               // 101
    {"LD", "%r16,(%i16)", "xed b01%r161011 %i16"},       // 102
    {"RETI", "", "xed x4d"},                             // 103
    {"LD", "R,A", "xed x4f"},                            // 104
    {"IM", "1", "xed x56"},                              // 105
    {"LD", "A,I", "xed x57"},                            // 106
    {"IM", "2", "xed x5e"},                              // 107
    {"LD", "A,R", "xed x5f"},                            // 108
    {"RRD", "", "xed x67"},                              // 109
    {"RLD", "", "xed x6f"},                              // 110
    {"LDI", "", "xed xa0"},                              // 111
    {"CPI", "", "xed xa1"},                              // 112
    {"INI", "", "xed xa2"},                              // 113
    {"OUTI", "", "xed xa3"},                             // 114
    {"LDD", "", "xed xa8"},                              // 115
    {"CPD", "", "xed xa9"},                              // 116
    {"IND", "", "xed xaa"},                              // 117
    {"OUTD", "", "xed xab"},                             // 118
    {"LDIR", "", "xed xb0"},                             // 119
    {"CPIR", "", "xed xb1"},                             // 120
    {"INIR", "", "xed xb2"},                             // 121
    {"OTIR", "", "xed xb3"},                             // 122
    {"LDDR", "", "xed xb8"},                             // 123
    {"CPDR", "", "xed xb9"},                             // 124
    {"INDR", "", "xed xba"},                             // 125
    {"OTDR", "", "xed xbb"},                             // 126
    {"DI", "", "xf3"},                                   // 127
    {"LD", "SP,HL", "xf9"},                              // 128
    {"EI", "", "xfb"},                                   // 129
    {"ADD", "IY,BC", "xfd x09"},                         // 130
    {"ADD", "IY,DE", "xfd x19"},                         // 131
    {"LD", "IY,(%i16)", "xfd x2a %i16"},                 // 132
    {"LD", "IY,%i16", "xfd x21 %i16"},                   // 133
    {"LD", "(%i16),IY", "xfd x22 %i16"},                 // 134
    {"INC", "IY", "xfd x23"},                            // 135
    {"ADD", "IY,IY", "xfd x29"},                         // 136
    {"DEC", "IY", "xfd x2b"},                            // 137
    {"ADD", "IY,SP", "xfd x39"},                         // 138
    {"ADD", "A,(IY%d8)", "xfd x86 %d8"},                 // 139
    {"ADC", "A,(IY%d8)", "xfd x8e %d8"},                 // 140
    {"SUB", "(IY%d8)", "xfd x96 %d8"},                   // 141
    {"SBC", "A,(IY%d8)", "xfd x9e %d8"},                 // 142
    {"AND", "(IY%d8)", "xfd xa6 %d8"},                   // 143
    {"XOR", "(IY%d8)", "xfd xae %d8"},                   // 144
    {"OR", "(IY%d8)", "xfd xb6 %d8"},                    // 145
    {"CP", "(IY%d8)", "xfd xbe %d8"},                    // 146
    {"RLC", "(IY%d8)", "xfd xcb %d8 x06"},               // 147
    {"RRC", "(IY%d8)", "xfd xcb %d8 x0e"},               // 148
    {"RL", "(IY%d8)", "xfd xcb %d8 x16"},                // 149
    {"RR", "(IY%d8)", "xfd xcb %d8 x1e"},                // 150
    {"SLA", "(IY%d8)", "xfd xcb %d8 x26"},               // 151
    {"SRA", "(IY%d8)", "xfd xcb %d8 x2e"},               // 152
    {"SRL", "(IY%d8)", "xfd xcb %d8 x3e"},               // 153
    {"BIT", "%c,(IY%d8)", "xfd xcb %d8 b01%c110"},       // 154
    {"RES", "%c,(IY%d8)", "xfd xcb %d8 b10%c110"},       // 155
    {"SET", "%c,(IY%d8)", "xfd xcb %d8 b11%c110"},       // 156
    {"POP", "IY", "xfd xe1"},                            // 157
    {"EX", "(SP),IY", "xfd xe3"},                        // 158
    {"PUSH", "IY", "xfd xe5"},                           // 159
    {"JP", "(IY)", "xfd xe9"},                           // 160
    {"LD", "SP,IY", "xfd xf9"},                          // 161
    {"LD", "%r8,%i8", "b00%r8110 %i8"},                  // 162
    {"LD", "%r8,%t8", "b01%r8%t8"},                      // 163
    {"LD", "%t8,%r8", "b01%t8%r8"},                      // 164
    {"ADD", "A,%r8", "b10000%r8"},                       // 165
    {"ADC", "A,%r8", "b10001%r8"},                       // 166
    {"SUB", "%r8", "b10010%r8"},                         // 167
    {"SBC", "A,%r8", "b10011%r8"},                       // 168
    {"AND", "%r8", "b10100%r8"},                         // 169
    {"XOR", "%r8", "b10101%r8"},                         // 170
    {"OR", "%r8", "b10110%r8"},                          // 171
    {"CP", "%r8", "b10111%r8"},                          // 172
    {"ADD", "A,%i8", "xc6 %i8"},                         // 173
    {"ADC", "A,%i8", "xce %i8"},                         // 174
    {"SUB", "%i8", "xd6 %i8"},                           // 175
    {"SBC", "A,%i8", "xde %i8"},                         // 176
    {"AND", "%i8", "xe6 %i8"},                           // 177
    {"XOR", "%i8", "xee %i8"},                           // 178
    {"OR", "%i8", "xf6 %i8"},                            // 179
    {"CP", "%i8", "xfe %i8"},                            // 180
    {"JP", "%i16", "xc3 %i16"},                          // 181
    {"LD", "%r16,%i16", "b00%r160001 %i16"},             // 182
    {"", "", ""},
};

// The numbers go unchanged into the opcode bits, so they are fixed by the Z80 encoding. A name may
// recur in several classes, and the field in the pattern picks the class: INC C uses register 1
// and gives 00 001 100, x0c, while RET C uses condition 3 and gives 11 011 000, xd8. The two pair
// classes differ at number 3: INC SP gives x33, PUSH AF gives xf5. IX and IY are absent because
// their rows spell them out with an xdd or xfd prefix. Keep register_count equal to the rows: a
// missing one would leave a null name for strncmp.
const Register regs[register_count] = {
    {"B", 0, 0},
    {"C", 0, 1},
    {"D", 0, 2},
    {"E", 0, 3},
    {"H", 0, 4},
    {"L", 0, 5},
    {"(HL)", 0, 6},
    {"A", 0, 7},
    {"BC", 1, 0},
    {"DE", 1, 1},
    {"HL", 1, 2},
    {"SP", 1, 3},
    {"BC", 2, 0},
    {"DE", 2, 1},
    {"HL", 2, 2},
    {"AF", 2, 3},
    {"NZ", 3, 0},
    {"Z", 3, 1},
    {"NC", 3, 2},
    {"C", 3, 3},
    {"PO", 3, 4},
    {"PE", 3, 5},
    {"P", 3, 6},
    {"M", 3, 7},
};

} // namespace zorvex
