#include "mosalo.h"

int main(int argc, char **argv)
{
    return mosalo::mosalo_main(argc, argv);
}
