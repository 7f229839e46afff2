// Statements not compiled yet: each reports a syntax error and skips the rest of its line.
#include "brelvik.h"

namespace {

// The result is true in all cases, so a statement function can return it directly.
bool not_yet()
{
    emit_error("syntax error in statement");
    // Position and token move together: with the position alone at the end, brv.lex would still
    // hold the old token and parsing would go on from it.
    brv.line_pos = brv.line_size;
    brv.lex = LEX_END;
    return true;
}

}  // namespace

bool compile_poke() { return not_yet(); }
bool compile_restore() { return not_yet(); }
bool compile_read() { return not_yet(); }
bool compile_data() { return not_yet(); }
bool compile_out() { return not_yet(); }
bool compile_const() { return not_yet(); }
bool compile_dim() { return not_yet(); }
bool compile_call() { return not_yet(); }
bool compile_asm() { return not_yet(); }
bool compile_vpoke() { return not_yet(); }
bool compile_cls() { return not_yet(); }
bool compile_wait() { return not_yet(); }
bool compile_print() { return not_yet(); }
bool compile_define() { return not_yet(); }
bool compile_sprite() { return not_yet(); }
bool compile_bitmap() { return not_yet(); }
bool compile_border() { return not_yet(); }
bool compile_mode() { return not_yet(); }
bool compile_screen() { return not_yet(); }
bool compile_play() { return not_yet(); }
bool compile_music() { return not_yet(); }
bool compile_sound() { return not_yet(); }
bool compile_bank() { return not_yet(); }
bool compile_def() { return not_yet(); }

// Steps past the current token and returns 1 whatever it was, leaving the token that follows in
// brv.lex.
int replace_macro()
{
    get_lex();
    return 1;
}

void bank_finish() {}
