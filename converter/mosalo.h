// mosalo: BMP or PNG picture -> TMS9918 pattern, colour, tile and sprite tables.
// All process-wide state of the converter lives in `st` (see reset_state).
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace mosalo {

extern const char *const version_text;

// Option settings of one run.
struct Options {
    bool basic = false;          // -b
    bool no_stub = false;        // -n
    bool compress = false;       // -z
    int sprite_mode = 0;         // -s 1, -sb 2
    std::vector<uint8_t> replacements;  // (from, to) pairs, at most 32 bytes
    bool flip_x = false;         // -fx
    bool flip_y = false;         // -fy
    bool magic = false;          // -m
    int photo = 0;               // -p1 / -p2
    bool tiles = false;          // -t
    int start_tile = 0;          // -t<n>
    bool result_image = false;   // -o given
    std::string result_path;
};

constexpr int max_tiles = 256;
constexpr int magic_limit = 32;

struct State {
    Options opt;
    std::vector<std::string> args;   // the command line, program name first
    std::tm created{};               // local time at start

    int size_x = 0;
    int size_y = 0;
    std::vector<uint8_t> source;     // palette index per pixel (bit 4 marks over-coloured stripes)
    std::vector<uint8_t> source2;    // scratch copy for the magic-sprite search
    std::vector<uint8_t> ignore;     // 1: the pixel's stripe has at most two colours
    std::vector<uint8_t> bitmap;     // pattern bytes
    std::vector<uint8_t> color;      // colour bytes
    std::vector<uint8_t> pattern;    // name table
    std::vector<uint8_t> clear;      // 1: a transparent pixel (same layout as source); empty when none is

    // Tile reduction: one spare zero tile after the table for the overflow case.
    uint8_t bit[(max_tiles + 1) * 8] = {};
    uint8_t col[(max_tiles + 1) * 8] = {};
    int next_tile = 0;

    // Magic sprites: the pattern table is written whole, 2048 bytes, though 32 sprites use 1024.
    uint8_t sprites[2048] = {};
    uint8_t attr[magic_limit * 4] = {};
    int magic_count = 0;             // j
    uint8_t usage[24 * 32][16] = {};
};

extern State st;

// Fresh state: every array empty, every option off.
void reset_state();

// ---- palette and colour distance ----
struct LabColor {
    double a, b, L;
};
extern const uint8_t colors[16][3];  // blue, green, red
void rgb2lab(const uint8_t *bgr, LabColor &lab);
double CIEDE2000(const LabColor &first, const LabColor &second);
double comparison(const uint8_t *first, const uint8_t *second);

// ---- palette index selection ----
int replace_color(int index);
int nearest_color(const uint8_t *bgr);
// 8 pixels (24 bytes BGR) of the stripe at picture row r, first column c -> 8 indices.
void photo_stripe(const uint8_t *pixels, int mode, int r, int c, uint8_t *out);
// A stripe with transparent pixels (clear[k] set): they take colour 0, the others
// the one colour 1-15 nearest to all of them.
void photo_stripe_clear(const uint8_t *pixels, const uint8_t *clear, uint8_t *out);
// Converts every stripe of `pixels` (rows top to bottom, size_x*size_y*3 bytes) into `out`
// (indices, same layout), using several threads; the result does not depend on the count.
// `clear`, when given, flags the transparent pixels in the same layout.
void photo_picture(const uint8_t *pixels, int mode, uint8_t *out, int threads, const uint8_t *clear = nullptr);

// ---- stripes, tiles, result image ----
void encode_stripes();
void reduce_tiles();               // fills bit, col, pattern and next_tile
int tile_count();
// As a PNG when the name ends in .png, else as a 24-bit BMP.
bool write_result_image(const std::string &path);

// ---- PNG files ----
bool png_signature(const uint8_t *bytes, size_t length);
// The picture size from the header of the PNG open in `in`; false with libpng's reason.
bool png_header(std::FILE *in, int &width, int &height, std::string &why);
// Every pixel of the size_x x size_y picture as blue, green, red, alpha, rows top to bottom;
// with no buffer, the whole file is decoded and checked without keeping the pixels.
bool png_pixels(std::FILE *in, uint8_t *bgra, std::string &why);
// `bgr`: rows top to bottom, 3 bytes per pixel.
bool write_png(std::FILE *out, const std::vector<uint8_t> &bgr, int width, int height);

// ---- sprites ----
std::vector<uint8_t> sprite_buffer();
int sprite_count();
int check_triple_color();
void magic_sprite_search();

// ---- output writers ----
void generate_db(FILE *out, const uint8_t *block, size_t length, bool compress);
void generate_data(FILE *out, const uint8_t *block, size_t length, bool compress);
void write_output(FILE *out, const std::string &label);

// ---- driver ----
// Whole program run; returns the exit code.
int mosalo_main(int argc, char **argv);

}  // namespace mosalo
