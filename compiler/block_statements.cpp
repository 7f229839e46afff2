// Block statements: IF/ELSEIF/ELSE/END IF, FOR/NEXT, WHILE/WEND, DO/LOOP, EXIT.
// Open blocks are kept on brv.loops, the innermost last.
#include "brelvik.h"
#include "expression.h"

namespace {

// Compiles block statements into jumps between numbered local labels. The statement that opens a
// block pushes a record with its labels, and for FOR also the trees of the step and the exit test.
// The closing statement checks the kind of the innermost record, writes the remaining jumps and
// labels, and pops it. In an IF, label_top is the false label of the current branch and becomes 0
// once ELSE is seen; in a loop it is the place to jump back to. Pointers into brv.loops, such as
// the one returned here, hold only until the next push or pop.
LoopRecord* innermost()
{
    return brv.loops.empty() ? nullptr : &brv.loops.back();
}

void jump_to(int label) { z80_1op("JP", local_label(label)); }
void place(int label) { z80_label(local_label(label)); }

// Lazily taken end label of an IF or DO.
int exit_label(LoopRecord& loop)
{
    if (!loop.exit_used) {
        // The first finished branch of an IF takes the label and later branches share it.
        // exit_used tells compile_end() to place it, so an IF without ELSE or ELSEIF gets no end
        // label.
        if (loop.label_exit == 0)
            loop.label_exit = new_local();
        loop.exit_used = true;
    }
    return loop.label_exit;
}

int flow_after_branch_start()
{
    // With more text on the line, the branch's first statement follows without a ':'. At the end
    // of the line there is nothing left to compile.
    return brv.lex != LEX_END ? FLOW_AGAIN : FLOW_RETURN;
}

// A condition whose block is wrong is still read, so its tokens raise no more errors.
void skip_condition()
{
    evaluate_expression(2, 0, 0);
    if (lex_is_name("THEN"))
        get_lex();
}

Node* variable_node(LabelRecord* variable, int type)
{
    // A new node on each call: the step and compare trees are deleted separately, so they must not
    // share one.
    Node* node = node_create(type == TYPE_16 ? NODE_VAR_16 : NODE_VAR_8, 0, nullptr, nullptr);
    node->symbol = variable;
    return node;
}

// A FOR whose NEXT can never leave it, counted as the generated code does:
// the step added (taken, downward) in the variable's width, then the unsigned
// compare with the limit. `start` is -1 when it is not a constant.
void warn_endless_for(const std::string& name, int start, int limit, int step, bool downward, int type)
{
    int mask = type == TYPE_16 ? 65535 : 255;
    if (!downward && limit == mask) {
        emit_warning("FOR " + name + " never ends at its NEXT, it is never above " + std::to_string(mask));
        return;
    }
    if (downward && limit == 0) {
        emit_warning("FOR " + name + " never ends at its NEXT, it is never below 0");
        return;
    }
    // Without a constant start the values cannot be followed; only the two limits tested above are
    // hopeless from any start.
    if (start < 0)
        return;
    // Past mask + 1 steps a value comes round again: the loop cycles for ever.
    int value = start;
    int wrap_from = -1;
    int wrap_to = 0;
    for (int i = 0; i <= mask + 1; i++) {
        // FOR A = 0 TO 254 STEP 2 reaches 254, which is not above the limit, and then (254 + 2) &
        // 255 = 0, so it cycles. TO 250 STEP 10 wraps from 250 to 4 but later reaches 254 and
        // ends, so a wrap alone gives no warning.
        int next = (downward ? value - step : value + step) & mask;
        // Only the first wrap is kept for the message. A step other than 0 must wrap within this
        // many rounds, so both values are set whenever the second message is given.
        if (wrap_from < 0 && (downward ? value < step : value + step > mask)) {
            wrap_from = value;
            wrap_to = next;
        }
        value = next;
        if (downward ? value < limit : value > limit)
            return;
    }
    if (step == 0)
        emit_warning("FOR " + name + " never ends at its NEXT, STEP 0 leaves it at " + std::to_string(start));
    else
        emit_warning("FOR " + name + " never ends at its NEXT, which takes it from " + std::to_string(wrap_from)
                     + " to " + std::to_string(wrap_to));
}

}  // namespace

int compile_if(int)
{
    get_lex();
    int false_label = new_local();
    evaluate_expression(0, 0, false_label);
    // IF condition GOTO label needs no THEN. GOTO stays the current token and is compiled as an
    // ordinary statement.
    if (lex_is_name("GOTO")) {
        compile_statement(0);
    } else if (lex_expect_name("THEN", "missing THEN in IF")) {
        // THEN at the end of the line opens a block. Its false label passes to the record, and
        // ELSEIF, ELSE or END IF will place it.
        if (brv.lex == LEX_END) {
            open_block(LOOP_IF, false_label, 0);
            return FLOW_RETURN;
        }
        compile_statement(1);
    }
    int else_label = 0;
    if (lex_is_name("ELSE")) {
        get_lex();
        else_label = new_local();
        // The true branch must jump over the ELSE branch, so this jump is written before the false
        // label that starts that branch.
        jump_to(else_label);
    }
    place(false_label);
    if (else_label != 0) {
        compile_statement(1);
        place(else_label);
    }
    return FLOW_NEXT;
}

int compile_elseif(int)
{
    get_lex();
    LoopRecord* block = innermost();
    // label_top is 0 after an ELSE, so an ELSEIF that follows one is refused too.
    if (block == nullptr || block->kind != LOOP_IF || block->label_top == 0) {
        emit_error(block == nullptr ? "ELSEIF without IF" : "bad nested ELSEIF");
        skip_condition();
        return flow_after_branch_start();
    }
    // The order matters: the branch before ends with a jump to the end of the IF, then its false
    // label is placed, and only then is a new one taken for this condition.
    jump_to(exit_label(*block));
    place(block->label_top);
    block->label_top = new_local();
    evaluate_expression(0, 0, block->label_top);
    if (lex_is_name("GOTO")) {
        compile_statement(0);
        return FLOW_RETURN;
    }
    lex_expect_name("THEN", "missing THEN in ELSEIF");
    return flow_after_branch_start();
}

int compile_else(int one_line)
{
    // In a one-line IF the ELSE is left unread as the current token, where compile_if() looks for
    // it after its true branch.
    if (one_line)
        return FLOW_RETURN;
    get_lex();
    LoopRecord* block = innermost();
    if (block == nullptr)
        emit_error("ELSE without IF");
    else if (block->kind != LOOP_IF)
        emit_error("bad nested ELSE");
    else if (block->label_top == 0)
        emit_error("more than one ELSE");
    else {
        jump_to(exit_label(*block));
        place(block->label_top);
        // Marks that ELSE was seen: another ELSE or ELSEIF is refused, and END IF has no false
        // label left to place.
        block->label_top = 0;
    }
    return flow_after_branch_start();
}

int compile_end(int)
{
    get_lex();
    if (!lex_expect_name("IF", "wrong END"))
        return FLOW_NEXT;
    LoopRecord* block = innermost();
    if (block == nullptr || block->kind != LOOP_IF) {
        emit_error("Bad nested END IF");
        return FLOW_NEXT;
    }
    // Both labels may be needed here. After IF ... ELSEIF ... without ELSE, finished branches jump
    // to label_exit and the last false condition to label_top.
    if (block->exit_used)
        place(block->label_exit);
    if (block->label_top != 0)
        place(block->label_top);
    brv.loops.pop_back();
    return FLOW_NEXT;
}

int compile_for(int)
{
    get_lex();
    // Looked at before compile_assignment() reads past the name. Clearing brv.assigned lets an
    // assignment that set no variable be told apart below.
    bool array_target = brv.lex == LEX_NAME && lex_sneak_peek() == '(';
    brv.assigned.clear();
    brv.assigned_constant = -1;
    compile_assignment(0);
    if (array_target || brv.assigned.empty()) {
        // No loop variable: an array element would leave the loop counting
        // whatever scalar was assigned last. The record still pairs with NEXT.
        if (array_target)
            emit_error("FOR needs a simple variable");
        LoopRecord loop;
        loop.kind = LOOP_FOR;
        loop.label_top = new_local();
        place(loop.label_top);
        push_block(loop);
        brv.line_pos = brv.line_size;
        brv.lex = LEX_END;
        return FLOW_NEXT;
    }
    LabelRecord* variable = label_search(brv.assigned);
    // The step and the exit test at NEXT read the variable, even if the program itself never does.
    variable->flags |= LABEL_READ;
    int start = brv.assigned_constant;
    LoopRecord loop;
    loop.kind = LOOP_FOR;
    loop.var = brv.assigned;
    int type = is_16_bit_name(loop.var) ? TYPE_16 : TYPE_8;
    loop.label_top = new_local();
    // The label follows the start assignment, so jumping back does not set the variable again. No
    // test is made here: the body runs at least once.
    place(loop.label_top);
    if (!lex_expect_name("TO", "missing TO in FOR")) {
        // The record is pushed without step and compare trees, so the matching NEXT still finds
        // its FOR and only closes it.
        push_block(loop);
        return FLOW_NEXT;
    }
    // The limit is kept as a tree and its code is written at NEXT, so it is computed again on each
    // pass. A variable used as limit can therefore change during the loop.
    Node* limit = evaluate_argument(type);
    bool downward = false;
    Node* step;
    if (lex_is_name("STEP")) {
        get_lex();
        // The sign is taken as a direction, not as part of the value, because the compare is
        // unsigned. STEP -2 subtracts 2 and leaves when the variable is below the limit.
        if (brv.lex == LEX_MINUS) {
            get_lex();
            downward = true;
        }
        step = evaluate_argument(type);
    } else {
        step = node_create(type == TYPE_16 ? NODE_CONST_16 : NODE_CONST_8, 1, nullptr, nullptr);
    }
    if (node_is_constant(limit) && node_is_constant(step))
        warn_endless_for(brv.assigned, start, limit->value, step->value, downward, type);
    int add = type == TYPE_16 ? NODE_ADD_16 : NODE_ADD_8;
    int sub = type == TYPE_16 ? NODE_SUB_16 : NODE_SUB_8;
    loop.step = node_create(downward ? sub : add, 0, variable_node(variable, type), step);
    int gt = type == TYPE_16 ? NODE_GT_16 : NODE_GT_8;
    int lt = type == TYPE_16 ? NODE_LT_16 : NODE_LT_8;
    loop.compare = node_create(downward ? lt : gt, 0, variable_node(variable, type), limit);
    push_block(loop);
    return FLOW_NEXT;
}

int compile_next(int)
{
    get_lex();
    LoopRecord* loop = innermost();
    if (loop == nullptr) {
        emit_error("NEXT without FOR");
        return FLOW_NEXT;
    }
    if (loop->kind != LOOP_FOR) {
        emit_error("bad nested NEXT");
        if (brv.lex == LEX_NAME)
            get_lex();
        return FLOW_NEXT;
    }
    if (brv.lex == LEX_NAME) {
        // A wrong name is reported, but the innermost FOR is closed all the same, so the blocks
        // around it still pair up.
        if (brv.name != loop->var)
            emit_error("bad nested NEXT");
        get_lex();
    }
    if (loop->step != nullptr) {
        node_generate(loop->step, 0);
        z80_2op("LD", "(brv_" + loop->var + ")", is_16_bit_name(loop->var) ? "HL" : "A");
    }
    // Jumps back while the exit test is false. FOR A = 1 TO 3 runs the body with 1, 2 and 3; NEXT
    // then makes 4, which is above 3, and falls through.
    if (loop->compare != nullptr)
        node_generate_condition(loop->compare, TYPE_8, loop->label_top);
    // The record holds plain pointers, so the trees must be deleted before it is popped.
    node_delete(loop->step);
    node_delete(loop->compare);
    if (loop->label_exit != 0)
        place(loop->label_exit);
    brv.loops.pop_back();
    return FLOW_NEXT;
}

int compile_while(int)
{
    get_lex();
    int top = new_local();
    int exit = new_local();
    // Placed before the condition, so the jump from WEND tests it again on each pass.
    place(top);
    evaluate_expression(0, 0, exit);
    open_block(LOOP_WHILE, top, exit);
    return FLOW_NEXT;
}

int compile_wend(int)
{
    get_lex();
    LoopRecord* loop = innermost();
    if (loop == nullptr) {
        emit_error("WEND without WHILE");
    } else if (loop->kind != LOOP_WHILE) {
        emit_error("bad nested WEND");
    } else {
        jump_to(loop->label_top);
        place(loop->label_exit);
        brv.loops.pop_back();
    }
    return FLOW_NEXT;
}

int compile_do(int)
{
    get_lex();
    LoopRecord loop;
    loop.label_top = new_local();
    loop.label_exit = new_local();
    place(loop.label_top);
    if (lex_is_name("WHILE")) {
        get_lex();
        evaluate_expression(0, 0, loop.label_exit);
        loop.kind = LOOP_DO_TOP;
    } else if (lex_is_name("UNTIL")) {
        // A condition jumps to its label when false. For UNTIL, false means the body runs, so the
        // jump to the exit is reached only when the condition holds.
        int until = new_local();
        get_lex();
        evaluate_expression(0, 0, until);
        jump_to(loop.label_exit);
        place(until);
        loop.kind = LOOP_DO_TOP;
    } else {
        // Without a condition after DO, LOOP must supply one.
        loop.kind = LOOP_DO_BOTTOM;
    }
    push_block(loop);
    return FLOW_NEXT;
}

int compile_loop(int)
{
    get_lex();
    LoopRecord* loop = innermost();
    if (loop == nullptr) {
        emit_error("LOOP without DO");
    } else if (loop->kind == LOOP_DO_TOP) {
        jump_to(loop->label_top);
        place(loop->label_exit);
        brv.loops.pop_back();
    } else if (loop->kind == LOOP_DO_BOTTOM) {
        if (lex_is_name("WHILE")) {
            // A false WHILE condition has to skip the jump back, hence the extra label. UNTIL
            // needs none, as its false jump goes straight to the top.
            int out = new_local();
            get_lex();
            evaluate_expression(0, 0, out);
            jump_to(loop->label_top);
            place(out);
        } else if (lex_is_name("UNTIL")) {
            get_lex();
            evaluate_expression(0, 0, loop->label_top);
        } else {
            emit_error("LOOP without condition");
        }
        // In this form only EXIT DO jumps to label_exit, so it is placed only when one was
        // compiled. The form with the condition at DO places it in every case, since the condition
        // itself uses it.
        if (loop->exit_used)
            place(loop->label_exit);
        brv.loops.pop_back();
    } else {
        emit_error("bad nested LOOP");
    }
    return FLOW_NEXT;
}

int compile_exit(int)
{
    get_lex();
    LoopRecord* target = nullptr;
    for (auto loop = brv.loops.rbegin(); loop != brv.loops.rend(); ++loop) {
        // IF blocks are passed over, loops are not: EXIT FOR in a WHILE inside a FOR finds the
        // WHILE and is an error.
        if (loop->kind != LOOP_IF) {
            target = &*loop;
            break;
        }
    }
    if (target == nullptr) {
        emit_error("nowhere to EXIT");
        if (brv.lex == LEX_NAME)
            get_lex();
        return FLOW_NEXT;
    }
    if (brv.lex != LEX_NAME) {
        emit_error("missing type of EXIT, WHILE/FOR/DO");
    } else if (brv.name == "FOR") {
        get_lex();
        if (target->kind != LOOP_FOR) {
            emit_error("EXIT FOR without FOR");
        } else {
            // A FOR takes its exit label at the first EXIT FOR, and a label_exit other than 0
            // makes NEXT place it. WHILE and DO have theirs from the start.
            if (target->label_exit == 0)
                target->label_exit = new_local();
            jump_to(target->label_exit);
        }
    } else if (brv.name == "WHILE") {
        get_lex();
        if (target->kind != LOOP_WHILE)
            emit_error("EXIT WHILE without WHILE");
        else
            jump_to(target->label_exit);
    } else if (brv.name == "DO") {
        get_lex();
        if (target->kind != LOOP_DO_TOP && target->kind != LOOP_DO_BOTTOM) {
            emit_error("EXIT DO without DO");
        } else {
            target->exit_used = true;
            jump_to(target->label_exit);
        }
    } else {
        emit_error("only supported EXIT WHILE/FOR/DO");
        get_lex();
    }
    return FLOW_NEXT;
}

void push_block(LoopRecord block)
{
    // The place is stamped here for every kind of block; report_open_blocks() uses its line for
    // the message and its order for sorting.
    block.opened = source_here();
    brv.loops.push_back(std::move(block));
}

void open_block(int kind, int label_top, int label_exit)
{
    LoopRecord block;
    block.kind = kind;
    block.label_top = label_top;
    block.label_exit = label_exit;
    push_block(std::move(block));
}

namespace {

const char* open_block_message(int kind)
{
    switch (kind) {
    case LOOP_FOR: return "FOR without NEXT";
    case LOOP_WHILE: return "WHILE without WEND";
    case LOOP_IF: return "IF without END IF";
    default: return "DO without LOOP";
    }
}

}  // namespace

void report_open_blocks()
{
    bool procedure = brv.proc_place.line != 0;
    for (const LoopRecord& loop : brv.loops) {
        // Blocks are stored in the order they were opened, so the PROCEDURE message is put before
        // the first block opened on its line or later. Clearing the flag keeps it to one message.
        if (procedure && brv.proc_place.order <= loop.opened.order) {
            emit_error_at("PROCEDURE without END", brv.proc_place);
            procedure = false;
        }
        emit_error_at(open_block_message(loop.kind), loop.opened);
    }
    if (procedure)
        emit_error_at("PROCEDURE without END", brv.proc_place);
    // Comes last, because the messages above read the records it frees.
    release_open_blocks();
}

void release_open_blocks()
{
    for (LoopRecord& loop : brv.loops) {
        // Clearing the vector would not free the trees the records point to, so they are deleted
        // first.
        node_delete(loop.step);
        node_delete(loop.compare);
    }
    brv.loops.clear();
}
