// Pattern and colour bytes per stripe, tile reduction, and the result image.
#include <cctype>
#include <cstring>

#include "mosalo.h"
#include "safe_output.h"

namespace mosalo {

// Encodes indexed pixels as pattern and colour bytes, reduces the cells to distinct tiles, and
// renders the result image. encode_stripes has to run first: reduce_tiles compares the bytes it
// leaves in st.bitmap and st.color, and result_pixels relies on the flag it sets in over-coloured
// stripes. The eight bytes of a cell lie together, with cells running left to right: at width 256
// the stripe at (8, 9) is byte 256 + 8 + 1 = 265.
static size_t stripe_byte(int x, int y)
{
    return (size_t)(y / 8) * st.size_x + x + (y % 8);
}

// Two colours per 8-pixel stripe; the higher index is the foreground.
static void encode_stripe(int x, int y)
{
    uint8_t *p = &st.source[(size_t)y * st.size_x + x];
    int first = -1, second = -1;
    for (int k = 0; k < 8; k++) {
        int v = p[k];
        if (v == first || v == second)
            continue;
        if (first < 0) {
            first = v;
        } else if (second < 0) {
            second = v;
        } else {
            std::fprintf(stderr, "More than 2 colors in stripe %d,%d (found %d with %d and %d already)\n",
                         x, y, v, first, second);
            // The added 16 flags all eight pixels for the result image and leaves the index in the
            // low four bits, which is why the foreground test below masks with 15. Colours other
            // than the foreground end up as background.
            for (int m = 0; m < 8; m++)
                p[m] |= 16;
            break;
        }
    }
    // A stripe of one colour still needs a second: all 4 gives bits $ff and colour $41, all 1
    // gives bits 0 and colour $f1.
    if (second < 0)
        second = first == 1 ? 15 : 1;
    int fg = first > second ? first : second;
    int bg = first > second ? second : first;
    int bits = 0;
    for (int k = 0; k < 8; k++)
        if ((p[k] & 15) == fg)
            bits |= 0x80 >> k;
    size_t at = stripe_byte(x, y);
    st.bitmap[at] = (uint8_t)bits;
    st.color[at] = (uint8_t)(fg * 16 + bg);
}

void encode_stripes()
{
    for (int y = 0; y < st.size_y; y++)
        for (int x = 0; x < st.size_x; x += 8)
            encode_stripe(x, y);
}

static bool same_tile(int tile, size_t cell)
{
    return std::memcmp(&st.bit[tile * 8], &st.bitmap[cell * 8], 8) == 0 &&
           std::memcmp(&st.col[tile * 8], &st.color[cell * 8], 8) == 0;
}

void reduce_tiles()
{
    std::memset(st.bit, 0, sizeof st.bit);
    std::memset(st.col, 0, sizeof st.col);
    int start = st.opt.start_tile;
    int next = start;
    int columns = st.size_x / 8;
    size_t cells = (size_t)columns * (st.size_y / 8);
    for (size_t n = 0; n < cells; n++) {
        int limit = next < max_tiles ? next : max_tiles;
        int j = start;
        while (j < limit && !same_tile(j, n))
            j++;
        // j equals next only when no stored tile matched. After the overflow message next is
        // max_tiles + 1, which j cannot reach, so the message appears once. Later cells can still
        // match stored tiles; the others get max_tiles cut to a byte.
        if (j == next) {
            if (next == max_tiles) {
                std::fprintf(stderr, "Too many tiles at %d,%d\n", (int)(n % columns), (int)(n / columns));
                next = max_tiles + 1;
            } else if (next < max_tiles) {
                std::memcpy(&st.bit[j * 8], &st.bitmap[n * 8], 8);
                std::memcpy(&st.col[j * 8], &st.color[n * 8], 8);
                next++;
            }
        }
        st.pattern[n] = (uint8_t)j;
    }
    st.next_tile = next;
    std::fprintf(stderr, "Total used tiles: %d ($%02x-$%02x)\n", next - start, start, next - 1);
}

int tile_count()
{
    // After an overflow the count includes one tile beyond max_tiles, so st.bit and st.col need
    // room for it.
    return st.next_tile - st.opt.start_tile;
}

static void put32(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        p[i] = (uint8_t)(v >> (8 * i));
}

// What the video chip shows, rows top to bottom; pixels of over-coloured stripes in a
// reddish highlight.
static std::vector<uint8_t> result_pixels()
{
    std::vector<uint8_t> image((size_t)st.size_x * st.size_y * 3);
    for (size_t i = 0; i < st.source.size(); i++) {
        int v = st.source[i];
        uint8_t *o = &image[i * 3];
        const uint8_t *c = colors[v & 15];
        if (v & 16) {
            int grey = (30 * c[2] + 59 * c[1] + 11 * c[0]) / 100;
            // White becomes 159, 191, 255 in blue, green, red, so no channel overflows its byte.
            o[0] = (uint8_t)(128 + grey / 8);
            o[1] = (uint8_t)(128 + grey / 4);
            o[2] = (uint8_t)(128 + grey / 2);
        } else {
            o[0] = c[0];
            o[1] = c[1];
            o[2] = c[2];
        }
    }
    return image;
}

static bool write_bmp(FILE *f, const std::vector<uint8_t> &image)
{
    uint32_t image_size = 3u * (uint32_t)st.size_x * (uint32_t)st.size_y;
    uint8_t header[54] = {'B', 'M'};
    put32(header + 2, 54 + image_size);
    put32(header + 10, 54);
    put32(header + 14, 40);
    put32(header + 18, (uint32_t)st.size_x & 0xffff);
    put32(header + 22, (uint32_t)st.size_y & 0xffff);
    header[26] = 1;
    header[28] = 24;
    put32(header + 34, image_size);
    put32(header + 38, 3780);
    put32(header + 42, 3780);
    bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
    size_t row = (size_t)st.size_x * 3;
    // BMP stores the bottom row first and pads rows to a multiple of four bytes; a width divisible
    // by 8 needs no padding.
    for (int y = st.size_y - 1; y >= 0 && ok; y--)
        ok = std::fwrite(&image[(size_t)y * row], 1, row, f) == row;
    return ok;
}

static bool png_name(const std::string &path)
{
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    // tolower is undefined for negative char values, hence the cast to unsigned char.
    for (char &c : tail)
        c = (char)std::tolower((unsigned char)c);
    return tail == ".png";
}

bool write_result_image(const std::string &path)
{
    std::vector<uint8_t> image = result_pixels();
    files::Output out;
    if (!files::open_output(out, path))
        return false;
    bool ok = png_name(path) ? write_png(out.file, image, st.size_x, st.size_y) : write_bmp(out.file, image);
    // A failure in either writer ends in abandon_output, so commit_output is reached only after
    // the writer reported success.
    if (!ok) {
        files::abandon_output(out);
        return false;
    }
    return files::commit_output(out);
}

}  // namespace mosalo
