// PNG pictures through libpng. libpng reports errors by longjmp, which skips
// destructors: every libpng call sits in a C-style function that holds no C++
// object, and errors come back as a message in plain storage.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <png.h>

#include "mosalo.h"

namespace mosalo {

namespace {

struct PngJob {
    png_structp png;
    png_infop info;
    std::FILE *file;
    char message[200];
};

void fail(png_structp png, png_const_charp text)
{
    PngJob *job = (PngJob *)png_get_error_ptr(png);
    std::snprintf(job->message, sizeof job->message, "%s", text);
    png_longjmp(png, 1);
}

// What libpng can mend or skip (an odd ancillary chunk) is not the user's problem.
void ignore_warning(png_structp, png_const_charp) {}

void read_bytes(png_structp png, png_bytep data, size_t length)
{
    PngJob *job = (PngJob *)png_get_io_ptr(png);
    if (std::fread(data, 1, length, job->file) != length)
        png_error(png, "the file ends early");
}

void write_bytes(png_structp png, png_bytep data, size_t length)
{
    PngJob *job = (PngJob *)png_get_io_ptr(png);
    if (std::fwrite(data, 1, length, job->file) != length)
        png_error(png, "write error");
}

void flush_bytes(png_structp) {}

// Reads the header and asks for blue, green, red, alpha bytes whatever the file holds.
// Pixel values are taken as stored: no gamma or colour-profile conversion, so a PNG
// reads exactly like a BMP with the same numbers. Returns the number of passes, 0 on error.
int begin_read(PngJob *job, png_uint_32 *width, png_uint_32 *height)
{
    job->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job, fail, ignore_warning);
    if (!job->png) {
        std::snprintf(job->message, sizeof job->message, "out of memory");
        return 0;
    }
    job->info = png_create_info_struct(job->png);
    if (!job->info) {
        std::snprintf(job->message, sizeof job->message, "out of memory");
        return 0;
    }
    if (setjmp(png_jmpbuf(job->png)))
        return 0;
    png_set_read_fn(job->png, job, read_bytes);
    png_read_info(job->png, job->info);
    int depth, type;
    png_get_IHDR(job->png, job->info, width, height, &depth, &type, nullptr, nullptr, nullptr);
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(job->png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(job->png);
    bool key = png_get_valid(job->png, job->info, PNG_INFO_tRNS) != 0;
    if (key)
        png_set_tRNS_to_alpha(job->png);
    if (depth == 16)
        png_set_scale_16(job->png);
    if (!(type & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(job->png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !key)
        png_set_filler(job->png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(job->png);
    int passes = png_set_interlace_handling(job->png);
    png_read_update_info(job->png, job->info);
    if (png_get_rowbytes(job->png, job->info) != (size_t)*width * 4)
        png_error(job->png, "unexpected pixel layout");
    return passes;
}

// Every row into `pixels` (width * 4 bytes each), or each into `scratch` to check the data only.
bool read_rows(PngJob *job, int passes, png_uint_32 width, png_uint_32 height, unsigned char *pixels,
               unsigned char *scratch)
{
    if (setjmp(png_jmpbuf(job->png)))
        return false;
    for (int pass = 0; pass < passes; pass++)
        for (png_uint_32 y = 0; y < height; y++)
            png_read_row(job->png, pixels ? pixels + (size_t)y * width * 4 : scratch, nullptr);
    png_read_end(job->png, nullptr);
    return true;
}

void end_read(PngJob *job)
{
    if (job->png)
        png_destroy_read_struct(&job->png, job->info ? &job->info : nullptr, nullptr);
}

bool write_rows(PngJob *job, png_uint_32 width, png_uint_32 height, unsigned char *const *rows)
{
    job->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, job, fail, ignore_warning);
    if (!job->png)
        return false;
    job->info = png_create_info_struct(job->png);
    if (!job->info)
        return false;
    if (setjmp(png_jmpbuf(job->png)))
        return false;
    png_set_write_fn(job->png, job, write_bytes, flush_bytes);
    png_set_IHDR(job->png, job->info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(job->png, job->info);
    png_set_bgr(job->png);
    png_write_image(job->png, (png_bytepp)rows);
    png_write_end(job->png, nullptr);
    return true;
}

void end_write(PngJob *job)
{
    if (job->png)
        png_destroy_write_struct(&job->png, job->info ? &job->info : nullptr);
}

// From the start of the file: the header, and the rows when `pixels` or `scratch` is given
// and the header still gives the size the caller allocated for (`*width` x `*height`).
bool read_png(std::FILE *in, png_uint_32 *width, png_uint_32 *height, unsigned char *pixels,
              unsigned char *scratch, char *message, size_t message_size)
{
    PngJob job = {nullptr, nullptr, in, ""};
    png_uint_32 w = 0, h = 0;
    int passes = 0;
    if (std::fseek(in, 0, SEEK_SET) != 0)
        std::snprintf(job.message, sizeof job.message, "the file cannot be read");
    else
        passes = begin_read(&job, &w, &h);
    bool ok = passes > 0;
    if (ok && (pixels || scratch)) {
        if (w != *width || h != *height) {
            std::snprintf(job.message, sizeof job.message, "the file changed while it was read");
            ok = false;
        } else {
            ok = read_rows(&job, passes, w, h, pixels, scratch);
        }
    }
    end_read(&job);
    *width = w;
    *height = h;
    std::snprintf(message, message_size, "%s", job.message);
    return ok;
}

}  // namespace

bool png_signature(const uint8_t *bytes, size_t length)
{
    return length >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}

bool png_header(std::FILE *in, int &width, int &height, std::string &why)
{
    char message[200];
    png_uint_32 w = 0, h = 0;
    bool ok = read_png(in, &w, &h, nullptr, nullptr, message, sizeof message);
    why = message;
    // libpng keeps both sizes within 2^31 - 1
    width = (int)w;
    height = (int)h;
    return ok;
}

bool png_pixels(std::FILE *in, uint8_t *bgra, std::string &why)
{
    char message[200];
    png_uint_32 w = (png_uint_32)st.size_x, h = (png_uint_32)st.size_y;
    std::vector<uint8_t> scratch(bgra ? 0 : (size_t)w * 4);
    bool ok = read_png(in, &w, &h, bgra, bgra ? nullptr : scratch.data(), message, sizeof message);
    why = message;
    return ok;
}

bool write_png(std::FILE *out, const std::vector<uint8_t> &bgr, int width, int height)
{
    std::vector<unsigned char *> rows((size_t)height);
    for (int y = 0; y < height; y++)
        rows[(size_t)y] = const_cast<unsigned char *>(&bgr[(size_t)y * width * 3]);
    PngJob job = {nullptr, nullptr, out, ""};
    bool ok = write_rows(&job, (png_uint_32)width, (png_uint_32)height, rows.data());
    end_write(&job);
    return ok;
}

}  // namespace mosalo
