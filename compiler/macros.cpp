// DEF FN macros: definition as a token list, and expansion onto the pushed-back token stack.
#include "brelvik.h"

namespace {

constexpr std::size_t MAX_PARAMETERS = 32;

// The current token as a pushed-back entry (string bytes counted by name_size).
Token current_token()
{
    Token token;
    token.kind = brv.lex;
    token.value = brv.value;
    token.text = brv.name;
    if (brv.lex == LEX_STRING && brv.name_size >= 0 && static_cast<std::size_t>(brv.name_size) < token.text.size())
        token.text.resize(static_cast<std::size_t>(brv.name_size));
    token.origin = brv.lex_origin;
    return token;
}

MacroRecord* parent_of(MacroRecord* macro)
{
    for (const auto& link : brv.macro_parents)
        if (link.macro == macro)
            return link.parent;
    return nullptr;
}

void set_parent(MacroRecord* macro, MacroRecord* parent)
{
    for (auto& link : brv.macro_parents) {
        if (link.macro == macro) {
            link.parent = parent;
            return;
        }
    }
    brv.macro_parents.push_back({macro, parent});
}

// True when `macro` is `origin` or one of the macros whose expansion led to it:
// a use coming from its own replacement text, directly or through other macros.
bool expanding(MacroRecord* macro, MacroRecord* origin)
{
    std::size_t steps = 0;
    for (MacroRecord* m = origin; m != nullptr && steps <= brv.macro_parents.size(); m = parent_of(m), steps++)
        if (m == macro)
            return true;
    return false;
}

void push_token(const Token& token)
{
    accumulated_push(token.kind, token.value, token.text, token.origin);
}

// Collects the arguments of a use; the current token is the one after "(".
void collect_arguments(std::vector<std::vector<Token>>& arguments)
{
    std::size_t count = arguments.size();
    for (std::size_t i = 0;;) {
        int depth = 0;
        while (brv.lex != LEX_END && (depth > 0 || (brv.lex != LEX_COMMA && brv.lex != LEX_RPAREN))) {
            if (brv.lex == LEX_LPAREN)
                depth++;
            else if (brv.lex == LEX_RPAREN)
                depth--;
            arguments[i].push_back(current_token());
            get_lex();
        }
        if (brv.lex == LEX_COMMA && i + 1 < count) {
            get_lex();
            i++;
            continue;
        }
        if (brv.lex == LEX_RPAREN && i + 1 == count) {
            get_lex();
            return;
        }
        emit_error("syntax error in call to FN");
        return;
    }
}

// Counts one expansion against the line's budget; the first one beyond it is
// reported, later ones in the same line fail silently.
bool expansion_allowed(const MacroRecord* macro, const std::vector<std::vector<Token>>& arguments)
{
    long tokens = 0;
    for (const Token& token : macro->replacement)
        tokens += token.kind == LEX_OTHER ? static_cast<long>(arguments[static_cast<std::size_t>(token.value)].size()) : 1;
    bool within = brv.line_expansions < EXPANSION_LIMIT && brv.line_expansion_tokens + tokens <= EXPANSION_TOKEN_LIMIT;
    if (!within) {
        if (brv.line_expansions <= EXPANSION_LIMIT)
            emit_error("too many FN expansions in one line");
        brv.line_expansions = EXPANSION_LIMIT + 1;
        return false;
    }
    brv.line_expansions++;
    brv.line_expansion_tokens += tokens;
    return true;
}

}  // namespace

bool compile_def()
{
    get_lex();
    if (!lex_expect_name("FN", "syntax error for DEF FN"))
        return false;
    if (!lex_check(LEX_NAME, "missing function name for DEF FN"))
        return false;
    if (macro_search(brv.name) != nullptr) {
        emit_error("DEF FN name already defined");
        return false;
    }
    std::string function = brv.name;
    get_lex();
    std::vector<std::string> parameters;
    if (brv.lex == LEX_LPAREN) {
        for (;;) {
            get_lex();
            if (!lex_check(LEX_NAME, "syntax error in argument list for DEF FN"))
                break;
            if (parameters.size() == MAX_PARAMETERS) {
                emit_error("More than 32 arguments in DEF FN");
                break;
            }
            parameters.push_back(brv.name);
            get_lex();
            if (brv.lex == LEX_COMMA)
                continue;
            lex_expect(LEX_RPAREN, "syntax error in argument list for DEF FN");
            break;
        }
    }
    MacroRecord* macro = macro_add(function);
    macro->parameters = static_cast<int>(parameters.size());
    if (!lex_expect(LEX_EQUAL, "missing = in DEF FN"))
        return false;
    while (brv.lex != LEX_END) {
        if (brv.lex == LEX_OTHER) {
            emit_error("bad syntax inside DEF FN replacement text");
            break;
        }
        Token token = current_token();
        token.origin = nullptr;
        if (brv.lex == LEX_NAME) {
            for (std::size_t i = 0; i < parameters.size(); i++) {
                if (parameters[i] == brv.name) {
                    token.kind = LEX_OTHER;
                    token.value = static_cast<int>(i);
                    token.text.clear();
                    break;
                }
            }
        }
        macro->replacement.push_back(std::move(token));
        get_lex();
    }
    return false;
}

int replace_macro()
{
    MacroRecord* macro = macro_search(brv.name);
    MacroRecord* origin = brv.lex_origin;   // where the use itself came from
    get_lex();
    if (macro == nullptr)
        return 1;
    // The "(" counts as part of the use: in DEF FN W(X) = X(X), W(W) gets its
    // second W from the argument but its "(" from W's own text.
    MacroRecord* paren = macro->parameters > 0 && brv.lex == LEX_LPAREN ? brv.lex_origin : nullptr;
    if (expanding(macro, origin) || expanding(macro, paren)) {
        emit_error("Recursion in FN name");
        return 1;
    }
    if (origin == nullptr)
        origin = paren;
    std::vector<std::vector<Token>> arguments(static_cast<std::size_t>(macro->parameters));
    if (macro->parameters > 0) {
        if (!lex_expect(LEX_LPAREN, "missing left parenthesis in call to FN"))
            return 1;
        collect_arguments(arguments);
    }
    if (!expansion_allowed(macro, arguments))
        return 1;
    set_parent(macro, origin);
    push_token(current_token());
    for (std::size_t i = macro->replacement.size(); i-- > 0;) {
        const Token& token = macro->replacement[i];
        if (token.kind == LEX_OTHER) {
            const auto& argument = arguments[static_cast<std::size_t>(token.value)];
            for (std::size_t j = argument.size(); j-- > 0;)
                push_token(argument[j]);
        } else {
            Token copy = token;
            copy.origin = macro;
            push_token(copy);
        }
    }
    accumulated_pop();
    return 0;
}
