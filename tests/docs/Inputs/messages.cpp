// Fixture: two diagnostics, one of them missing from Inputs/manual.md.
void report()
{
    emit_error("missing comma in WIDGET");
    std::fprintf(stderr, "Couldn't open '%s' widget file.\n", name);
    emit_warning(flag ? "widget twice"
                      : "a message nobody wrote down");
    output("\tLD A,(brv_X)\n");   // generated code, not a message
}
