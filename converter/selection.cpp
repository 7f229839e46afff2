// Palette index per pixel: nearest colour, or the CIEDE2000 pair search of the photo modes.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "mosalo.h"

namespace mosalo {

// Turns 24-bit BGR pixels into palette indices, one pixel at a time by squared RGB distance or
// eight at a time by CIELAB distance. photo_picture shares the stripes of the picture among
// threads and passes each to photo_stripe, or to photo_stripe_clear when it holds a transparent
// pixel. Both measure against the tables that photo_tables builds once. A winning index then goes
// through the replacement list of old, new pairs, where the first match decides and its result is
// not looked up again.
int replace_color(int index)
{
    const std::vector<uint8_t> &r = st.opt.replacements;
    for (size_t i = 0; i + 1 < r.size(); i += 2)
        if (r[i] == index)
            return r[i + 1];
    return index;
}

int nearest_color(const uint8_t *bgr)
{
    int best = 0;
    int best_distance = 100000;
    for (int i = 0; i < 16; i++) {
        int db = bgr[0] - colors[i][0];
        int dg = bgr[1] - colors[i][1];
        int dr = bgr[2] - colors[i][2];
        int d = dr * dr + dg * dg + db * db;
        if (d < best_distance) {
            best_distance = d;
            best = i;
        }
    }
    return replace_color(best);
}

// CIELAB of every palette colour and of every mixed colour, computed once.
struct PhotoTables {
    LabColor palette[16];
    LabColor mixed[16][16];
    bool dither[16][16];   // photo mode 2: the pair's red components are closer than 96
    int dither_slot[16][16];  // index among the dither pairs of the search, or -1
    int dither_pairs = 0;

    PhotoTables()
    {
        for (int i = 0; i < 16; i++)
            rgb2lab(colors[i], palette[i]);
        for (int i = 0; i < 16; i++)
            for (int k = 0; k < 16; k++) {
                uint8_t m[3];
                for (int n = 0; n < 3; n++)
                    m[n] = (uint8_t)((colors[i][n] + colors[k][n]) / 2);
                rgb2lab(m, mixed[i][k]);
                dither[i][k] = std::abs(colors[k][2] - colors[i][2]) < 96;
                dither_slot[i][k] = -1;
            }
        // The loops meet each unordered pair of 1 to 15 once, at most 14 + 13 + ... + 1 = 105
        // pairs, hence max_slots in photo_stripe. Both orders share a slot; equal pairs and pairs
        // with index 0 keep -1.
        for (int c1 = 1; c1 <= 14; c1++)
            for (int c2 = c1 + 1; c2 <= 15; c2++)
                if (dither[c1][c2]) {
                    dither_slot[c1][c2] = dither_slot[c2][c1] = dither_pairs;
                    dither_pairs++;
                }
    }
};

static const PhotoTables &photo_tables()
{
    static const PhotoTables tables;
    return tables;
}

// Every distance the search and the assignment of one stripe need, each computed once.
// Pixel first, palette (or mixed) colour second, as the chain is not symmetric.
void photo_stripe(const uint8_t *pixels, int mode, int r, int c, uint8_t *out)
{
    const PhotoTables &t = photo_tables();
    constexpr int max_slots = 105;
    LabColor lab[8];
    double dist[8][16];
    double mixed[8][max_slots];
    bool use_mix = mode == 2;

    for (int k = 0; k < 8; k++) {
        const uint8_t *p = pixels + 3 * k;
        int same = -1;
        for (int m = 0; m < k; m++)
            if (std::memcmp(p, pixels + 3 * m, 3) == 0) {
                same = m;
                break;
            }
        // A repeated colour copies the rows of its first occurrence, so a stripe of one colour
        // costs 16 palette distances instead of 128.
        if (same >= 0) {
            lab[k] = lab[same];
            std::memcpy(dist[k], dist[same], sizeof dist[k]);
            if (use_mix)
                std::memcpy(mixed[k], mixed[same], sizeof mixed[k]);
            continue;
        }
        rgb2lab(p, lab[k]);
        // The search skips index 0, but the row includes it because replace_color may turn a
        // winner into 0.
        for (int i = 0; i < 16; i++)
            dist[k][i] = CIEDE2000(lab[k], t.palette[i]);
        if (use_mix)
            for (int c1 = 1; c1 <= 14; c1++)
                for (int c2 = c1 + 1; c2 <= 15; c2++)
                    if (t.dither[c1][c2])
                        mixed[k][t.dither_slot[c1][c2]] = CIEDE2000(lab[k], t.mixed[c1][c2]);
    }

    double best_total = 1e38;
    int best1 = 1, best2 = 2;
    bool best_dither = false;
    for (int c1 = 1; c1 <= 14; c1++) {
        for (int c2 = c1 + 1; c2 <= 15; c2++) {
            double total = 0.0;
            bool dither = use_mix && t.dither[c1][c2];
            int slot = t.dither_slot[c1][c2];
            for (int k = 0; k < 8; k++) {
                double d = std::min(dist[k][c1], dist[k][c2]);
                if (dither)
                    d = std::min(d, mixed[k][slot]);
                total += d;
            }
            if (total < best_total) {
                best_total = total;
                best1 = c1;
                best2 = c2;
                best_dither = dither;
            }
        }
    }

    // Replacement follows the search, so the final pair may be in either order, equal, or contain
    // 0. best_dither still describes the pair that won; when the new pair has no slot, its mixed
    // distance is computed in the loop below.
    int c1 = replace_color(best1);
    int c2 = replace_color(best2);
    int slot = t.dither_slot[c1][c2];
    for (int k = 0; k < 8; k++) {
        double d1 = dist[k][c1];
        double d2 = dist[k][c2];
        if (best_dither) {
            double d3 = slot >= 0 ? mixed[k][slot] : CIEDE2000(lab[k], t.mixed[c1][c2]);
            if (d3 < d1 && d3 < d2) {
                // photo_picture passes a multiple of 8 as c, so only r + k matters: row 0
                // alternates c2, c1, c2 and row 1 starts with c1, a checkerboard that continues
                // across neighbouring stripes.
                out[k] = (uint8_t)(((r + c + k) & 1) ? c1 : c2);
                continue;
            }
        }
        out[k] = (uint8_t)(d1 < d2 ? c1 : c2);
    }
}

void photo_stripe_clear(const uint8_t *pixels, const uint8_t *clear, uint8_t *out)
{
    const PhotoTables &t = photo_tables();
    double total[16] = {};
    for (int k = 0; k < 8; k++) {
        if (clear[k])
            continue;
        LabColor lab;
        rgb2lab(pixels + 3 * k, lab);
        for (int i = 1; i < 16; i++)
            total[i] += CIEDE2000(lab, t.palette[i]);
    }
    // With all eight pixels transparent the totals stay 0 and index 1 wins, but no pixel then
    // takes it.
    int best = 1;
    for (int i = 2; i < 16; i++)
        if (total[i] < total[best])
            best = i;
    int background = replace_color(0);
    int colour = replace_color(best);
    for (int k = 0; k < 8; k++)
        out[k] = (uint8_t)(clear[k] ? background : colour);
}

void photo_picture(const uint8_t *pixels, int mode, uint8_t *out, int threads, const uint8_t *clear)
{
    int stripes_per_row = st.size_x / 8;
    long total = (long)stripes_per_row * st.size_y;
    // Workers claim 64 stripes at a time from this counter. Each stripe writes only its own eight
    // bytes of out, so no lock is needed.
    std::atomic<long> next{0};
    auto work = [&]() {
        constexpr long chunk = 64;
        for (;;) {
            long first = next.fetch_add(chunk);
            if (first >= total)
                return;
            long last = std::min(total, first + chunk);
            for (long s = first; s < last; s++) {
                int r = (int)(s / stripes_per_row);
                int c = (int)(s % stripes_per_row) * 8;
                size_t at = (size_t)r * st.size_x + c;
                // The mask must mark transparent pixels with exactly 1 to be found here.
                if (clear && std::memchr(clear + at, 1, 8))
                    photo_stripe_clear(pixels + 3 * at, clear + at, out + at);
                else
                    photo_stripe(pixels + 3 * at, mode, r, c, out + at);
            }
        }
    };
    photo_tables();
    // There are no more threads than chunks: 256 x 192 pixels make 6144 stripes, or 96 chunks. An
    // empty picture still gets one worker, which returns at once.
    threads = std::max(1, std::min<int>(threads, (int)((total + 63) / 64)));
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; i++)
        pool.emplace_back(work);
    work();
    // The lambda refers to locals of this call, so the threads must end before it returns.
    for (std::thread &th : pool)
        th.join();
}

}  // namespace mosalo
