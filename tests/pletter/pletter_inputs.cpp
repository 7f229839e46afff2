/*
 * Builds test blocks whose repeats are known or controlled: sequences without repeats, a single
 * repeat at a chosen distance, seeded noise and runs, and tables cut from a drawn picture.
 * generated_inputs combines these into one named list, with fixed seeds and sizes. Several
 * generators append to a vector while reading its earlier bytes, which is how copies and
 * overlapping repeats arise.
 */
#include "pletter_inputs.h"

#include <random>

Bytes unrepeated(size_t n)
{
    // Lyndon words of length 1 and 2 in order: a, then a b for every b > a.
    // Their concatenation holds every pair exactly once.
    Bytes out;
    // The sequence starts 0, 0 1, 0 2 and so on. The 256 single bytes and 32640 two-byte words add
    // up to 65536 bytes.
    for (int a = 0; a < 256 && out.size() < n; a++) {
        out.push_back((unsigned char)a);
        for (int b = a + 1; b < 256 && out.size() < n; b++) {
            out.push_back((unsigned char)a);
            if (out.size() < n)
                out.push_back((unsigned char)b);
        }
    }
    // The loops stop exactly at n, so this adds bytes only when n is above 65536, and those are
    // zeros.
    out.resize(n);
    return out;
}

Bytes repeat_at(size_t distance, size_t length)
{
    // A stretch of the unrepeated sequence whose last byte and first byte do
    // not form a pair already inside it, so the copy adds no other match.
    Bytes all = unrepeated(65536);
    std::vector<int> first_seen(65536, -1);
    for (int i = 0; i + 1 < 65536; i++)
        first_seen[all[i] * 256 + all[i + 1]] = i;
    size_t start = 0;
    for (;; start++) {
        // The pair formed where the copy meets the stretch must not lie wholly inside the stretch.
        // For distance 2, start 0 gives 0 0, whose joint pair 0 0 is already inside; start 1 gives
        // 0 1, whose joint pair 1 0 is first seen across the end, so it is taken.
        int seen = first_seen[all[start + distance - 1] * 256 + all[start]];
        if (seen < (int)start || seen + 1 >= (int)(start + distance))
            break;
    }
    Bytes out(all.begin() + start, all.begin() + start + distance);
    // When length exceeds distance, k runs into bytes appended here, so the stretch repeats
    // periodically.
    for (size_t k = 0; k < length; k++)
        out.push_back(out[k]);
    return out;
}

Bytes random_bytes(size_t n, int alphabet, uint32_t seed)
{
    // alphabet must be at least 1, as it is the divisor; 256 covers the full byte range.
    std::mt19937 rng(seed);
    Bytes out(n);
    for (auto &b : out)
        b = (unsigned char)(rng() % alphabet);
    return out;
}

Bytes random_runs(size_t n, int longest_run, uint32_t seed)
{
    std::mt19937 rng(seed);
    Bytes out;
    while (out.size() < n) {
        // Seven times in eight the value is 0 to 3, so equal runs recur. Neighbouring runs may
        // draw the same byte and join into one longer than longest_run.
        unsigned char b = (unsigned char)(rng() % 8 == 0 ? rng() % 256 : rng() % 4);
        size_t run = 1 + rng() % longest_run;
        for (size_t k = 0; k < run && out.size() < n; k++)
            out.push_back(b);
    }
    return out;
}

Bytes picture_table(int width, int height, bool colours, bool flat, uint32_t seed,
                    int boxes_per_screen)
{
    std::mt19937 rng(seed);
    std::vector<int> pixel(width * height, 4);
    // Boxes are clipped at the right and bottom edges. Style 1 alternates two colours like a
    // chessboard, style 2 gives about a third of the pixels the second colour, and style 0 is
    // plain. Style 2 draws a random number for each pixel, which shifts the values later boxes
    // get.
    auto box = [&](int x0, int y0, int x1, int y1, int colour, int second, int style) {
        for (int y = y0; y < y1 && y < height; y++)
            for (int x = x0; x < x1 && x < width; x++) {
                int c = colour;
                if (style == 1 && (x + y) % 2)
                    c = second;
                if (style == 2 && rng() % 3 == 0)
                    c = second;
                pixel[y * width + x] = c;
            }
    };
    // A sky and a ground, then boxes: as many per screen in every picture
    // size, so that a larger picture holds more of the same detail.
    box(0, height * 2 / 3, width, height, 12, 0, 0);
    // At 12 per screen, 256x192 gets 12 boxes and 512x384 gets 48.
    int boxes = width * height * boxes_per_screen / (256 * 192);
    for (int k = 0; k < boxes; k++) {
        int w = 4 + rng() % 42, h = 4 + rng() % 32;
        int x = rng() % width, y = rng() % height;
        int style = flat ? 0 : rng() % 3;
        box(x, y, x + w, y + h, 1 + rng() % 15, 1 + rng() % 15, style);
    }
    Bytes out;
    for (int cy = 0; cy < height / 8; cy++)
        for (int cx = 0; cx < width / 8; cx++)
            for (int row = 0; row < 8; row++) {
                const int *stripe = &pixel[(cy * 8 + row) * width + cx * 8];
                // The leftmost pixel sets the background, and the last differing pixel sets the
                // foreground for all set bits. Pixels 4 4 followed by six 12s give pattern 0x3f
                // and colour 12 * 16 + 4 = 0xc4. A plain stripe gives pattern 0 and the same
                // colour in both halves.
                int background = stripe[0], foreground = stripe[0], bits = 0;
                for (int k = 0; k < 8; k++)
                    if (stripe[k] != background) {
                        foreground = stripe[k];
                        bits |= 0x80 >> k;
                    }
                out.push_back(colours ? (unsigned char)(foreground * 16 + background)
                                      : (unsigned char)bits);
            }
    return out;
}

static Bytes joined(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

static Bytes periodic(const Bytes &period, size_t n)
{
    Bytes out(n);
    for (size_t k = 0; k < n; k++)
        out[k] = period[k % period.size()];
    return out;
}

// Unrepeated bytes with short copies from every window's edge distances.
static Bytes window_edges()
{
    // 9000 bytes leave room for the farthest distance, 8322, from the first copy on.
    Bytes out = unrepeated(9000);
    const size_t distances[] = {1,   2,    127,  128,  129,  130,  255,  256,  257,  639,
                                640, 641,  1151, 1152, 1153, 2175, 2176, 2177, 4223, 4224,
                                4225, 8319, 8320, 8321, 8322};
    for (size_t distance : distances) {
        size_t length = 3 + distance % 11;
        for (size_t k = 0; k < length; k++)
            out.push_back(out[out.size() - distance]);
        // A byte derived from the distance goes between one copy and the next; 128 * 7 = 896 is
        // stored as 0x80.
        out.push_back((unsigned char)(distance * 7));
    }
    return out;
}

std::vector<NamedInput> generated_inputs(bool small)
{
    // In the mixed block the second unrepeated part starts at 7000 and the third at 10000, so
    // their opening bytes recur 7000 and 3000 back.
    std::vector<NamedInput> list = {
        {"one byte", {0x41}},
        {"two equal bytes", {0x07, 0x07}},
        {"five bytes", random_bytes(5, 2, 1)},
        {"random 1000", random_bytes(1000, 256, 2)},
        {"four symbols 5000", random_bytes(5000, 4, 3)},
        {"runs 6000", random_runs(6000, 300, 4)},
        {"zeros 9000", Bytes(9000, 0)},
        {"checkerboard 1500", periodic({0xaa, 0x55}, 1500)},
        {"period three 1500", periodic({0, 0, 9}, 1500)},
        {"window edges", window_edges()},
        {"picture patterns 256x192", picture_table(256, 192, false, false, 6)},
        {"picture colours 256x192", picture_table(256, 192, true, false, 6)},
        {"flat picture patterns 256x192", picture_table(256, 192, false, true, 7)},
        {"mixed 12000", joined({unrepeated(3000), random_runs(2000, 50, 8),
                                random_bytes(2000, 3, 9), unrepeated(2500),
                                Bytes(500, 0xff), unrepeated(2000)})},
    };
    if (small)
        return list;
    list.push_back({"random 64 KB", random_bytes(65536, 256, 10)});
    list.push_back({"unrepeated 64 KB", unrepeated(65536)});
    list.push_back({"zeros 64 KB", Bytes(65536, 0)});
    list.push_back({"runs 64 KB", random_runs(65536, 2000, 11)});
    list.push_back({"four symbols 64 KB", random_bytes(65536, 4, 12)});
    list.push_back({"picture patterns 512x384", picture_table(512, 384, false, false, 13)});
    list.push_back({"picture colours 512x384", picture_table(512, 384, true, false, 13)});
    return list;
}
