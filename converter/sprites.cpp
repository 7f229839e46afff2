// 16x16 sprite data from the bitmap, and magic sprites that carry a third colour of a stripe.
#include <algorithm>
#include <cstring>

#include "mosalo.h"

namespace mosalo {

// The sprite row of the stripe at (x, y). A picture with transparent pixels gives its
// sprites the shape of the opaque pixels, whatever their colours; otherwise the
// foreground bits of the stripe encoding count.
static uint8_t sprite_byte(int x, int y)
{
    if (st.clear.empty())
        return st.bitmap[(size_t)(y / 8) * st.size_x + x + (y % 8)];
    const uint8_t *clear = &st.clear[(size_t)y * st.size_x + x];
    int bits = 0;
    for (int k = 0; k < 8; k++)
        if (!clear[k])
            bits |= 0x80 >> k;
    return (uint8_t)bits;
}

// Per 8-pixel column of a 16-row band: the upper cell's 8 rows, then the lower cell's.
// Only whole bands are cut.
std::vector<uint8_t> sprite_buffer()
{
    int bands = st.size_y / 16;
    int columns = st.size_x / 8;
    std::vector<uint8_t> buffer;
    buffer.reserve((size_t)bands * columns * 16);
    for (int band = 0; band < bands; band++)
        for (int x0 = 0; x0 < st.size_x; x0 += 8)
            for (int row = 0; row < 16; row++)
                buffer.push_back(sprite_byte(x0, band * 16 + row));
    return buffer;
}

int sprite_count()
{
    return (st.size_y / 16) * (st.size_x / 16);
}

// The magic-sprite search works on a 256x192 screen.
constexpr int screen_x = 256;
constexpr int screen_y = 192;

static uint8_t &pixel(int x, int y)
{
    return st.source[(size_t)y * screen_x + x];
}

static void add_usage(uint8_t *list, int colour)
{
    for (int i = 0; i < 16; i++) {
        if (list[i] == colour)
            return;
        if (list[i] == 255) {
            list[i] = (uint8_t)colour;
            return;
        }
    }
}

int check_triple_color()
{
    std::memset(st.usage, 255, sizeof st.usage);
    std::fill(st.ignore.begin(), st.ignore.end(), 0);
    int count = 0;
    for (int cy = 0; cy < screen_y / 8; cy++) {
        for (int cx = 0; cx < screen_x / 8; cx++) {
            uint8_t *list = st.usage[cy * (screen_x / 8) + cx];
            for (int row = 0; row < 8; row++) {
                int y = cy * 8 + row;
                int first = -1, second = -1, extra = -1;
                for (int k = 0; k < 8; k++) {
                    int v = pixel(cx * 8 + k, y);
                    if (v == first || v == second)
                        continue;
                    if (first < 0) {
                        first = v;
                    } else if (second < 0) {
                        second = v;
                    } else {
                        add_usage(list, first);
                        add_usage(list, second);
                        add_usage(list, v);
                        if (extra < 0)
                            count++;
                        extra = v;
                    }
                }
                if (extra < 0)
                    std::memset(&st.ignore[(size_t)y * screen_x + cx * 8], 1, 8);
            }
        }
    }
    return count;
}

static bool inside(int x, int y)
{
    return x >= 0 && x < screen_x && y >= 0 && y < screen_y;
}

static bool free_pixel(int x, int y, int c)
{
    return inside(x, y) && pixel(x, y) == c && !st.ignore[(size_t)y * screen_x + x];
}

static bool free_in_column(int x, int y, int c)
{
    for (int dy = 0; dy < 16; dy++)
        if (free_pixel(x, y + dy, c))
            return true;
    return false;
}

static bool free_in_row(int x, int y, int c)
{
    for (int dx = 0; dx < 16; dx++)
        if (free_pixel(x + dx, y, c))
            return true;
    return false;
}

// The 16x16 box that catches the free pixels of colour c near the stripe at (x0, y0).
static void find_box(int x0, int y0, int c, int &bx, int &by)
{
    int x = x0, y = y0;
    for (int dx = 0; dx < 16; dx++)
        if (free_in_column(x + dx, y, c)) {
            x += dx;
            break;
        }
    int w = 16;
    for (int dx = 15; dx >= 0; dx--)
        if (free_in_column(x + dx, y, c)) {
            w = dx + 1;
            break;
        }
    for (int dx = w - 16; dx <= -1; dx++)
        if (free_in_column(x + dx, y, c)) {
            x += dx;
            break;
        }
    for (int dy = 15; dy >= 0; dy--)
        if (free_in_row(x, y + dy, c)) {
            y = y + dy - 15;
            if (y < 0)
                y = 0;
            break;
        }
    bx = x;
    by = y;
}

// The last colour of the stripe holding (x, y) that is not c; black when there is none.
static int replacement_color(int x, int y, int c)
{
    int found = 1;
    int x0 = x & ~7;
    for (int k = 0; k < 8; k++)
        if (pixel(x0 + k, y) != c)
            found = pixel(x0 + k, y);
    return found;
}

// Moves the free pixels of colour c in the box into the sprite (when one is given).
static void take_over(int x, int y, int c, uint8_t *sprite)
{
    for (int dy = 0; dy < 16; dy++) {
        int replacement = 1;
        for (int dx = 0; dx < 16; dx++) {
            int px = x + dx, py = y + dy;
            if ((dx == 0 || px % 8 == 0) && inside(px, py))
                replacement = replacement_color(px, py, c);
            if (free_pixel(px, py, c)) {
                pixel(px, py) = (uint8_t)replacement;
                if (sprite)
                    sprite[dy + 16 * (dx / 8)] |= (uint8_t)(0x80 >> (dx % 8));
            }
        }
    }
}

void magic_sprite_search()
{
    std::memset(st.sprites, 0, sizeof st.sprites);
    std::memset(st.attr, 209, sizeof st.attr);
    st.magic_count = 0;
    for (;;) {
        int count = check_triple_color();
        if (count == 0)
            return;
        if (st.magic_count == magic_limit) {
            std::fprintf(stderr, "More than 32 sprites\n");
            return;
        }
        int x0 = 0, y0 = 0;
        bool found = false;
        for (int y = 0; y < screen_y && !found; y++)
            for (int x = 0; x < screen_x; x += 8)
                if (!st.ignore[(size_t)y * screen_x + x]) {
                    x0 = x;
                    y0 = y;
                    found = true;
                    break;
                }
        const uint8_t *list = st.usage[(y0 / 8) * (screen_x / 8) + x0 / 8];
        int best_gain = -1;
        int best_color = list[0];
        for (int i = 0; i < 16 && list[i] != 255; i++) {
            int c = list[i];
            st.source2 = st.source;
            int bx, by;
            find_box(x0, y0, c, bx, by);
            take_over(bx, by, c, nullptr);
            int gain = count - check_triple_color();
            st.source = st.source2;
            check_triple_color();
            if (gain > best_gain) {
                best_gain = gain;
                best_color = c;
            }
        }
        int j = st.magic_count;
        int bx, by;
        find_box(x0, y0, best_color, bx, by);
        st.attr[4 * j] = (uint8_t)((by - 1) & 255);
        st.attr[4 * j + 1] = (uint8_t)bx;
        st.attr[4 * j + 2] = (uint8_t)(4 * j);
        st.attr[4 * j + 3] = (uint8_t)best_color;
        take_over(bx, by, best_color, &st.sprites[32 * j]);
        st.magic_count = j + 1;
    }
}

}  // namespace mosalo
