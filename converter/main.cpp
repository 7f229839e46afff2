/*
 * Installs the signal cleanup before the converter runs, then returns its exit code.
 */
#include "mosalo.h"
#include "safe_output.h"

int main(int argc, char **argv)
{
    files::install_signal_cleanup();
    return mosalo::mosalo_main(argc, argv);
}
