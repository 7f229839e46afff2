// The output file: header, display statements, and data blocks as assembly or BASIC source.
#include <cstdlib>
#include <cstring>

#include "mosalo.h"
#include "pletter.h"

namespace mosalo {

// Writes the converted picture as assembly or BASIC source text, depending on st.opt.basic.
// write_output puts out the header, then one of tiles, sprites or bitmap, then the magic sprites
// if asked for. Data bytes go through write_block, which can compress a block first; the
// statements that load compressed data then carry the PLETTER prefix. The data comes from the
// shared state st, so the stripes must be encoded, and the magic sprites searched, before
// write_output is called.
static std::vector<uint8_t> compress_block(const uint8_t *block, size_t length)
{
    unsigned char *packed = nullptr;
    unsigned int packed_length = 0;
    // pletter hands back a buffer through the pointer; it is copied into the vector and then
    // released with std::free.
    pletter(block, (unsigned int)length, &packed, &packed_length);
    std::vector<uint8_t> result(packed, packed + packed_length);
    std::free(packed);
    return result;
}

// Up to 8 bytes per line. An empty block writes nothing (and is not compressed).
static void write_block(FILE *out, const char *line_start, const uint8_t *block, size_t length,
                        bool compress)
{
    if (length == 0)
        return;
    // Declared outside the branch because block points into it until the last byte is printed.
    std::vector<uint8_t> packed;
    if (compress) {
        packed = compress_block(block, length);
        block = packed.data();
        length = packed.size();
    }
    for (size_t i = 0; i < length; i++) {
        // Ten bytes give a line of eight and a line of two: bytes 0 and 8 get the line start, the
        // others a comma.
        std::fputs(i % 8 == 0 ? line_start : ",", out);
        std::fprintf(out, "$%02x", block[i]);
        if (i % 8 == 7 || i + 1 == length)
            std::fputc('\n', out);
    }
}

void generate_db(FILE *out, const uint8_t *block, size_t length, bool compress)
{
    write_block(out, "\tdb ", block, length, compress);
}

void generate_data(FILE *out, const uint8_t *block, size_t length, bool compress)
{
    write_block(out, "\tDATA BYTE ", block, length, compress);
}

static void block(FILE *out, const uint8_t *data, size_t length, bool compress)
{
    if (st.opt.basic)
        generate_data(out, data, length, compress);
    else
        generate_db(out, data, length, compress);
}

static void write_header(FILE *out)
{
    const char *mark = st.opt.basic ? "'" : ";";
    std::fprintf(out, "\t%s Mosalo %s\n", mark, version_text);
    std::fprintf(out, "\t%s Command: ", mark);
    // An argument holding a space is quoted, so the printed command still shows where it begins
    // and ends.
    for (const std::string &a : st.args)
        std::fprintf(out, a.find(' ') != std::string::npos ? "\"%s\" " : "%s ", a.c_str());
    std::fputc('\n', out);
    std::tm created = st.created;
    // asctime ends its text with a newline, so the one in the format leaves a blank line after the
    // header.
    std::fprintf(out, "\t%s Created: %s\n", mark, std::asctime(&created));
}

// Tile data from the start tile on; the spare tile after the table reads as zeros.
static void write_tiles(FILE *out, const std::string &label, const char *p)
{
    // Has to come first: it fills the tile tables and st.pattern and sets the end that tile_count
    // reads.
    reduce_tiles();
    int s = st.opt.start_tile;
    int n = tile_count();
    int w = st.size_x / 8, h = st.size_y / 8;
    const char *lb = label.c_str();
    bool z = st.opt.compress;
    if (st.opt.basic) {
        if (st.opt.no_stub) {
            std::fprintf(out, "\t'\n\t' Recommended code:\n\t' MODE 0\n");
            std::fprintf(out, "\t' DEFINE CHAR %s%d,%d,%s_char\n", p, s, n, lb);
            std::fprintf(out, "\t' DEFINE COLOR %s%d,%d,%s_color\n", p, s, n, lb);
            std::fprintf(out, "\t' SCREEN %s_pattern,0,0,%d,%d,%d\n", lb, w, h, w);
            std::fprintf(out, "\t'\n");
        } else {
            std::fprintf(out, "\t' Display image.\n\tMODE 0\n");
            std::fprintf(out, "\tDEFINE CHAR %s%d,%d,%s_char\n", p, s, n, lb);
            std::fprintf(out, "\tDEFINE COLOR %s%d,%d,%s_color\n", p, s, n, lb);
            std::fprintf(out, "\tSCREEN %s_pattern,0,0,%d,%d,%d\n", lb, w, h, w);
            std::fprintf(out, "\tWHILE 1: WEND\n\n");
        }
    } else {
        std::fprintf(out, "\t;\n\t; Start tile = %d. Total_tiles = %d\n", s, n);
        std::fprintf(out, "\t; Width = %d, height = %d\n\t;\n", w, h);
    }
    std::fprintf(out, "%s_char:\n", lb);
    block(out, &st.bit[s * 8], (size_t)n * 8, z);
    std::fprintf(out, "\n%s_color:\n", lb);
    block(out, &st.col[s * 8], (size_t)n * 8, z);
    std::fprintf(out, "\n%s_pattern:\n", lb);
    // The tile map stays uncompressed whatever the option says, and the SCREEN statement above has
    // no PLETTER prefix accordingly.
    block(out, st.pattern.data(), st.pattern.size(), false);
}

static void write_sprites(FILE *out, const std::string &label, const char *p)
{
    std::vector<uint8_t> buffer = sprite_buffer();
    int k = sprite_count();
    const char *lb = label.c_str();
    if (!st.opt.basic) {
        std::fprintf(out, "\t; Total sprites: %d\n%s:\n", k, lb);
        generate_db(out, buffer.data(), buffer.size(), st.opt.compress);
        return;
    }
    if (st.opt.sprite_mode == 1) {
        std::fprintf(out, "\t'\n\t' Sample code:\n\t' DEFINE SPRITE %s%d,%d,%s\n\t'\n%s:\n", p, 0, k, lb, lb);
        generate_data(out, buffer.data(), buffer.size(), st.opt.compress);
        return;
    }
    if (st.opt.compress)
        std::fprintf(stderr, "Warning: Sprite mode with BITMAP statements doesn't compress with Pletter\n");
    // The BITMAP rows come from the raw bytes, so this sample line leaves out the PLETTER prefix
    // even with compression on.
    std::fprintf(out, "\t'\n\t' Sample code:\n\t' DEFINE SPRITE %d,%d,%s\n\t'\n%s:\n", 0, k, lb, lb);
    // A last sprite that reaches past the data shows zeros there.
    size_t length = buffer.size();
    // Rounds up to whole 32-byte sprites, 48 bytes becoming 64, because the loop reads 32 bytes
    // from each start; at s = 32 it would otherwise run past the end.
    buffer.resize((length + 31) / 32 * 32, 0);
    for (size_t s = 0; s < length; s += 32) {
        for (int q = 0; q < 16; q++) {
            char row[17];
            // The left column's byte is the high half and the right column's, 16 bytes further on,
            // the low half: $80 and $01 print an X at both ends of the row.
            int bits = buffer[s + q] << 8 | buffer[s + q + 16];
            for (int b = 0; b < 16; b++)
                row[b] = (bits & (0x8000 >> b)) ? 'X' : '.';
            row[16] = '\0';
            std::fprintf(out, "\tBITMAP \"%s\"\n", row);
        }
        std::fputc('\n', out);
    }
}

static void write_bitmap(FILE *out, const std::string &label, const char *p)
{
    const char *lb = label.c_str();
    size_t length = st.bitmap.size();
    // 49152 is 256 * 192 pixels. At one byte per eight pixels that is 6144 = $1800 bytes, the
    // length in the DEFINE VRAM lines, so other sizes get the data without display statements.
    if (st.opt.basic && (long)st.size_x * st.size_y == 49152) {
        const char *c = st.opt.no_stub ? "' " : "";
        std::fprintf(out, "\t%sMODE 1\n", c);
        std::fprintf(out, "\t%sSCREEN DISABLE\n", c);
        std::fprintf(out, "\t%sDEFINE VRAM %s$0000,$1800,%s_bitmap\n", c, p, lb);
        std::fprintf(out, "\t%sDEFINE VRAM %s$2000,$1800,%s_color\n", c, p, lb);
        if (st.opt.magic)
            std::fprintf(out, "\t%sGOSUB %s_show\n", c, lb);
        std::fprintf(out, "\t%sSCREEN ENABLE\n", c);
        std::fprintf(out, st.opt.no_stub ? "\n" : "\tWHILE 1: WEND\n\n");
    }
    std::fprintf(out, "%s_bitmap:\n", lb);
    block(out, st.bitmap.data(), length, st.opt.compress);
    std::fprintf(out, "\n%s_color:\n", lb);
    block(out, st.color.data(), length, st.opt.compress);
}

static void write_magic(FILE *out, const std::string &label, const char *p)
{
    const char *lb = label.c_str();
    if (!st.opt.basic) {
        std::fprintf(out, "%s_sprites:\n", lb);
        generate_db(out, st.sprites, sizeof st.sprites, st.opt.compress);
        std::fprintf(out, "\n%s_sprites_attr:\n", lb);
        generate_db(out, st.attr, sizeof st.attr, st.opt.compress);
        return;
    }
    int j = st.magic_count;
    std::fprintf(out, "%s_sprites:\n", lb);
    generate_data(out, st.sprites, (size_t)32 * j, st.opt.compress);
    // The procedure is written even when there are no sprites, because the GOSUB from write_bitmap
    // refers to it.
    std::fprintf(out, "\n%s_show:\tPROCEDURE\n", lb);
    if (j > 0) {
        std::fprintf(out, "\tDEFINE SPRITE %s0,%d,%s_sprites\n", p, j, lb);
        for (int e = 0; e < magic_limit; e++) {
            const uint8_t *a = &st.attr[4 * e];
            // magic_sprite_search fills the table with 209 first, so that value marks an unused
            // entry. A used one holds the top row minus 1, which is at most 190, or 255 for row 0.
            if (a[0] != 209)
                std::fprintf(out, "\tSPRITE %d,%d,%d,%d,%d\n", e, a[0], a[1], a[2], a[3]);
        }
    }
    std::fprintf(out, "\tEND\n");
}

void write_output(FILE *out, const std::string &label)
{
    const char *p = st.opt.compress ? "PLETTER " : "";
    write_header(out);
    // The tile option wins when a sprite mode is set as well.
    if (st.opt.tiles)
        write_tiles(out, label, p);
    else if (st.opt.sprite_mode)
        write_sprites(out, label, p);
    else
        write_bitmap(out, label, p);
    if (st.opt.magic)
        write_magic(out, label, p);
}

}  // namespace mosalo
