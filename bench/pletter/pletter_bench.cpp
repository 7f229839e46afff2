// Times the Pletter compressor on 6 KB and 24 KB tables (a 256x192 and a
// 512x384 bitmap picture) and reports the 24 KB / 6 KB cost ratio. With
// --reference it also times the plain chain walk and checks both agree.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pletter.h"
#include "pletter_inputs.h"
#include "pletter_reference.h"

namespace {

using Clock = std::chrono::steady_clock;

Bytes compressed;

void run_pletter(const Bytes &data)
{
    unsigned char *out = nullptr;
    unsigned int size = 0;
    pletter(data.data(), (unsigned int)data.size(), &out, &size);
    compressed.assign(out, out + size);
    std::free(out);
}

double time_once(const Bytes &data)
{
    auto t0 = Clock::now();
    run_pletter(data);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Best of several runs of each block, the two sizes taking turns so that a
// change in the machine's load affects both alike. In milliseconds.
void best_times(const Bytes &small, const Bytes &large, double &small_ms, double &large_ms)
{
    small_ms = large_ms = 1e300;
    double spent = 0;
    for (int k = 0; k < 200 && (k < 5 || spent < 1500); k++) {
        double a = time_once(small), b = time_once(large);
        small_ms = std::min(small_ms, a);
        large_ms = std::min(large_ms, b);
        spent += a + b;
    }
}

template <class F> double time_of(F work)
{
    auto t0 = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

Bytes periodic(const Bytes &period, size_t n)
{
    Bytes out(n);
    for (size_t k = 0; k < n; k++)
        out[k] = period[k % period.size()];
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    bool reference = argc > 1 && std::strcmp(argv[1], "--reference") == 0;
    // 6 KB: the tables of a 256x192 picture; 24 KB: of a 512x384 one ("wide"),
    // or of a 256x768 one ("tall", same row length as the 6 KB picture).
    struct Kind {
        const char *name;
        Bytes small, large;
        bool plain_feasible;   // the plain chain walk ends in reasonable time
    } kinds[] = {
        {"picture patterns, wide", picture_table(256, 192, false, false, 1), picture_table(512, 384, false, false, 1), true},
        {"picture patterns, tall", picture_table(256, 192, false, false, 1), picture_table(256, 768, false, false, 1), true},
        {"picture colours, wide", picture_table(256, 192, true, false, 1), picture_table(512, 384, true, false, 1), true},
        {"flat patterns, wide", picture_table(256, 192, false, true, 2), picture_table(512, 384, false, true, 2), true},
        {"flat patterns, tall", picture_table(256, 192, false, true, 2), picture_table(256, 768, false, true, 2), true},
        {"flat colours, wide", picture_table(256, 192, true, true, 2), picture_table(512, 384, true, true, 2), true},
        {"mostly flat, wide", picture_table(256, 192, false, true, 4, 2), picture_table(512, 384, false, true, 4, 2), true},
        {"one byte throughout", Bytes(6144, 0), Bytes(24576, 0), true},
        {"checkerboard dither", periodic({0xaa, 0x55}, 6144), periodic({0xaa, 0x55}, 24576), false},
        {"random bytes", random_bytes(6144, 256, 3), random_bytes(24576, 256, 3), true},
    };
    std::fprintf(stderr, "%-24s %8s %8s %6s %9s", "input", "6 KB ms", "24 KB ms", "ratio", "24 KB out");
    if (reference)
        std::fprintf(stderr, " %10s %10s %6s %5s", "plain 6 KB", "24 KB", "ratio", "same");
    std::fprintf(stderr, "\n");
    for (const Kind &kind : kinds) {
        double small, large;
        best_times(kind.small, kind.large, small, large);
        run_pletter(kind.small);
        Bytes small_out = compressed;
        run_pletter(kind.large);
        Bytes large_out = compressed;
        std::fprintf(stderr, "%-24s %8.2f %8.2f %6.2f %9zu", kind.name, small, large, large / small,
                     large_out.size());
        if (reference && kind.plain_feasible) {
            ReferenceResult plain_small, plain_large;
            double ps = time_of([&] { plain_small = reference_pletter(kind.small); });
            double pl = time_of([&] { plain_large = reference_pletter(kind.large); });
            bool same = plain_small.streams[plain_small.mode] == small_out &&
                        plain_large.streams[plain_large.mode] == large_out;
            std::fprintf(stderr, " %10.1f %10.1f %6.2f %5s", ps, pl, pl / ps, same ? "yes" : "NO");
        } else if (reference) {
            std::fprintf(stderr, " %10s", "(too slow)");
        }
        std::fprintf(stderr, "\n");
    }
    return 0;
}
