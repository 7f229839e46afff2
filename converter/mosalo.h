// mosalo: BMP picture -> TMS9918 pattern, colour, tile and sprite tables.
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
// Converts every stripe of `pixels` (rows top to bottom, size_x*size_y*3 bytes) into `out`
// (indices, same layout), using several threads; the result does not depend on the count.
void photo_picture(const uint8_t *pixels, int mode, uint8_t *out, int threads);

// ---- stripes, tiles, result image ----
void encode_stripes();
void reduce_tiles();               // fills bit, col, pattern and next_tile
int tile_count();
bool write_result_image(const std::string &path);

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
