/*
 * Compresses a block in three passes. The first finds, for each position and window, the longest
 * earlier match, nearest first. The second works backwards to price the cheapest way to the end
 * under each offset mode. The third writes a stream for each mode by following those choices
 * forwards, so the parse can be compared mode by mode.
 */
#include "pletter_reference.h"

#include <cstddef>

namespace {

// Entry 0 is the reach of a one-byte offset below 128; entries 1 to 6 belong to the mode of the
// same number.
const int window_reach[7] = {128, 256, 640, 1152, 2176, 4224, 8320};

struct Bits {
    std::vector<unsigned char> out;
    size_t flag_pos = 0;
    int count = 0, value = 0;

    void bit(int b)
    {
        // The flag byte gets its place when its first bit arrives, ahead of bytes written later,
        // because the decoder fetches it at that moment.
        if (count == 0) {
            flag_pos = out.size();
            out.push_back(0);
        }
        value = value * 2 + (b != 0);
        if (++count == 8) {
            out[flag_pos] = (unsigned char)value;
            count = value = 0;
        }
    }
    void byte(int b) { out.push_back((unsigned char)b); }
    void gamma(int v)
    {
        // v must be 1 to 65535. For 5 the leading 1 is implied, and the code is 1 0, 1 1, then 0.
        int top = 15;
        while (!(v >> top))
            top--;
        for (int i = top - 1; i >= 0; i--) {
            bit(1);
            bit((v >> i) & 1);
        }
        bit(0);
    }
    void finish()
    {
        if (count == 0)
            return;
        while (count < 8) {
            value *= 2;
            count++;
        }
        out[flag_pos] = (unsigned char)value;
    }
};

struct Step {
    int cost, kind, length;
};

}  // namespace

ReferenceResult reference_pletter(const std::vector<unsigned char> &input)
{
    const int n = (int)input.size();
    std::vector<unsigned char> d(input);
    // The extra zero lets the last position form a pair and lets the match loop read one place
    // past the data before its bound is tested.
    d.push_back(0);
    std::vector<int> varcost(65536, 0);
    for (int v = 1; v < 65536; v++) {
        int log = 0;
        while ((v >> (log + 1)) != 0)
            log++;
        varcost[v] = 2 * log + 1;
    }

    std::vector<ReferenceMatch> m(n + 1, ReferenceMatch{});
    std::vector<int> last(65536, -1), prev(n + 1, -1);
    for (int i = 0; i < n; i++) {
        int key = d[i] + 256 * d[i + 1];
        prev[i] = last[key];
        last[key] = i;
    }
    for (int i = n - 1; i >= 0; i--)
        m[i].run = (i + 1 < n && d[i + 1] == d[i]) ? m[i + 1].run + 1 : 1;
    for (int w = 0; w < 7; w++) {
        for (int i = 0; i < n; i++) {
            // A wider window resumes at the best match of the narrower one, since everything
            // nearer has been tried already.
            int start = i;
            if (w > 0) {
                m[i].length[w] = m[i].length[w - 1];
                m[i].distance[w] = m[i].distance[w - 1];
                start = i - m[i].distance[w - 1];
            }
            for (int q = prev[start]; q != -1 && i - q <= window_reach[w]; q = prev[q]) {
                int l = 0;
                while (d[q + l] == d[i + l] && i + l < n) {
                    // Both sides hold the same byte here, so the shorter of the two runs can be
                    // skipped at once: runs of 5 and 3 advance by 3.
                    if (m[i + l].run >= 2)
                        l += m[i + l].run < m[q + l].run ? m[i + l].run : m[q + l].run;
                    else
                        l++;
                }
                // Strictly longer, so the nearest of equally long matches is kept.
                if (l > m[i].length[w]) {
                    m[i].length[w] = l;
                    m[i].distance[w] = i - q;
                }
            }
        }
    }

    ReferenceResult result{};
    std::vector<Step> parse[7];
    for (int mode = 1; mode <= 6; mode++) {
        std::vector<Step> &p = parse[mode];
        p.assign(n + 1, Step{0, 0, 0});
        int base = mode == 1 ? 9 : 9 + mode;
        for (int i = n - 1; i >= 0; i--) {
            // Starting from a literal and replacing it only for less cost fixes the ties: literal
            // first, then a short match, then the longer length. The streams depend on this order.
            Step best{p[i + 1].cost + 9, 0, 0};
            // The gamma code carries length - 1, at most 65535.
            int top = m[i].length[0] > 65536 ? 65536 : m[i].length[0];
            for (int j = top; j >= 2; j--) {
                int c = varcost[j - 1] + 9 + p[i + j].cost;
                if (c < best.cost)
                    best = {c, 1, j};
            }
            top = m[i].length[mode] > 65536 ? 65536 : m[i].length[mode];
            for (int j = top; j >= 2; j--) {
                int c = varcost[j - 1] + base + p[i + j].cost;
                if (c < best.cost)
                    best = {c, 2, j};
            }
            p[i] = best;
        }
        result.mode_bits[mode] = p[0].cost;
    }
    result.mode = 1;
    for (int k = 2; k <= 6; k++)
        if (result.mode_bits[k] < result.mode_bits[result.mode])
            result.mode = k;

    for (int mode = 1; mode <= 6; mode++) {
        Bits b;
        b.bit((mode - 1) & 4);
        b.bit((mode - 1) & 2);
        b.bit((mode - 1) & 1);
        b.byte(d[0]);
        for (int i = 1; i < n;) {
            const Step &step = parse[mode][i];
            if (step.kind == 0) {
                b.bit(0);
                b.byte(d[i]);
                i++;
                continue;
            }
            b.bit(1);
            b.gamma(step.length - 1);
            if (step.kind == 1) {
                b.byte(m[i].distance[0] - 1);
            } else {
                // A long match is chosen only where it beats the short one, so its distance is
                // above 128 and o - 128 is not negative. In mode 3, distance 641 gives o = 640:
                // byte 128, then bits 1 0 0.
                int o = m[i].distance[mode] - 1;
                b.byte(128 + o % 128);
                if (mode >= 2)
                    for (int bit = mode + 6; bit >= 7; bit--)
                        b.bit(((o - 128) >> bit) & 1);
            }
            i += step.length;
        }
        for (int k = 0; k < 34; k++)
            b.bit(1);
        b.finish();
        result.streams[mode] = b.out;
    }
    result.matches = m;
    return result;
}
