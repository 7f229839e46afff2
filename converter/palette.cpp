// The TMS9918 palette model and the CIEDE2000 colour difference.
#include <cmath>

#include "mosalo.h"

namespace mosalo {

// Blue, green, red; index = TMS9918 colour number. 0 (transparent) is modelled as dark grey.
const uint8_t colors[16][3] = {
    {64, 64, 64},    {0, 0, 0},       {69, 197, 37},   {122, 218, 98},
    {232, 87, 85},   {248, 119, 125}, {78, 83, 208},   {242, 234, 71},
    {86, 87, 248},   {122, 123, 255}, {88, 192, 211},  {131, 205, 229},
    {61, 173, 37},   {184, 93, 199},  {204, 204, 204}, {255, 255, 255},
};

// Undoes the sRGB curve for a channel scaled to 0..1. Byte 10 (0.0392) takes the straight line and
// gives 0.00304; byte 11 (0.0431) takes the power.
static double linearise(double c)
{
    if (c > 0.04045)
        return std::pow((c + 0.055) / 1.055, 2.4);
    return c / 12.92;
}

// Cube root, with a straight line near zero where the root gets too steep. At t = 0 it gives
// 16/116, which makes L come out as 0 for black.
static double lab_f(double t)
{
    if (t > 0.008856)
        return std::pow(t, 0.3333333333333333);
    return 7.787 * t + 0.13793103448275862;
}

// sRGB, D65 white point.
void rgb2lab(const uint8_t *bgr, LabColor &lab)
{
    double r = linearise(bgr[2] / 255.0);
    double g = linearise(bgr[1] / 255.0);
    double b = linearise(bgr[0] / 255.0);
    // Dividing by the white point brings white to about 1 on each axis, so greys end with a and b
    // close to 0, though not exactly 0.
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    double fx = lab_f(x);
    double fy = lab_f(y);
    double fz = lab_f(z);
    lab.L = 116.0 * fy - 16.0;
    lab.a = 500.0 * (fx - fy);
    lab.b = 200.0 * (fy - fz);
}

static const double two_pi = 6.283185307179586;
static const double pi = 3.141592653589793;
static const double pow25_7 = 6103515625.0;

// Maps the angle into 0 to two pi, the range the wrap tests in CIEDE2000 count on. A colour
// without chroma gets hue 0.
static double hue_angle(double b, double a)
{
    if (b == 0.0 && a == 0.0)
        return 0.0;
    double h = std::atan2(b, a);
    if (h < 0.0)
        h += two_pi;
    return h;
}

// kL = kC = kH = 1, angles in radians.
double CIEDE2000(const LabColor &first, const LabColor &second)
{
    double c1 = std::sqrt(first.a * first.a + first.b * first.b);
    double c2 = std::sqrt(second.a * second.a + second.b * second.b);
    double mean_c = (c1 + c2) / 2.0;
    double mean_c7 = std::pow(mean_c, 7.0);
    // Stretches a by up to 1.5 for weak colours and hardly at all for strong ones; a mean chroma
    // of 25 gives 1.146.
    double g = 1.0 + 0.5 * (1.0 - std::sqrt(mean_c7 / (mean_c7 + pow25_7)));
    double a1 = g * first.a;
    double a2 = g * second.a;
    double cp1 = std::sqrt(a1 * a1 + first.b * first.b);
    double cp2 = std::sqrt(a2 * a2 + second.b * second.b);
    double h1 = hue_angle(first.b, a1);
    double h2 = hue_angle(second.b, a2);

    double delta_l = second.L - first.L;
    double delta_c = cp2 - cp1;
    double cc = cp1 * cp2;
    double delta_h = 0.0;
    if (cc != 0.0) {
        delta_h = h2 - h1;
        // Takes the short way round the circle: hues 6.0 and 0.2 differ by -5.8, which becomes
        // 0.483.
        if (delta_h < -pi)
            delta_h += two_pi;
        else if (delta_h > pi)
            delta_h -= two_pi;
    }
    double delta_hh = 2.0 * std::sqrt(cc) * std::sin(delta_h / 2.0);

    double mean_l = (first.L + second.L) / 2.0;
    double mean_cp = (cp1 + cp2) / 2.0;
    double mean_h;
    // A grey has hue 0, so the sum is the other colour's hue and must not be halved. Otherwise
    // hues 6.0 and 0.2 average to 6.24, not 3.1 on the far side.
    if (cc == 0.0)
        mean_h = h1 + h2;
    else if (std::fabs(h1 - h2) <= pi)
        mean_h = (h1 + h2) / 2.0;
    else if (h1 + h2 < two_pi)
        mean_h = (h1 + h2 + two_pi) / 2.0;
    else
        mean_h = (h1 + h2 - two_pi) / 2.0;

    double t = 1.0 - 0.17 * std::cos(mean_h - 0.5235987755982988) + 0.24 * std::cos(2.0 * mean_h) +
               0.32 * std::cos(3.0 * mean_h + 0.10471975511965978) -
               0.2 * std::cos(4.0 * mean_h - 1.0995574287564276);
    double e = (mean_h - 4.799655442984406) / 0.4363323129985824;
    double delta_theta = 0.5235987755982988 * std::exp(-(e * e));
    double mean_cp7 = std::pow(mean_cp, 7.0);
    double rc = 2.0 * std::sqrt(mean_cp7 / (mean_cp7 + pow25_7));
    double l50 = (mean_l - 50.0) * (mean_l - 50.0);
    double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    double sc = 1.0 + 0.045 * mean_cp;
    double sh = 1.0 + 0.015 * mean_cp * t;
    // Peaks at a hue of 275 degrees. Its size stays below 2, so the sum under the final root
    // cannot go negative.
    double rt = -std::sin(2.0 * delta_theta) * rc;

    double tl = delta_l / sl;
    double tc = delta_c / sc;
    double th = delta_hh / sh;
    return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

// Both arguments are blue, green, red triples, like the rows of `colors`; equal triples give 0.
double comparison(const uint8_t *first, const uint8_t *second)
{
    LabColor lab1, lab2;
    rgb2lab(first, lab1);
    rgb2lab(second, lab2);
    return CIEDE2000(lab1, lab2);
}

}  // namespace mosalo
