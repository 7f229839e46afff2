// Pletter compressor. The match finder gives, for every position and window,
// the longest earlier match (at least two bytes) and, among equally long ones,
// the nearest. It finds them through a suffix array instead of walking the
// pair chains, so long runs and repeated patterns cost no more than other data.
#include "pletter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pletter_core {

unsigned int source_size;
std::vector<unsigned char> d;
std::vector<int> varcost;
std::vector<MatchInfo> m;
std::array<std::vector<ParseStep>, MODES + 1> p;
BitWriter s;

void reset()
{
    source_size = 0;
    d.clear();
    varcost.clear();
    m.clear();
    for (auto &parse : p)
        parse.clear();
    s = BitWriter{};
}

// ---- Bit writer -------------------------------------------------------------

// Room for byte `pos`; the initial size already holds every stream, this only
// guards the bound.
static void make_room(int pos)
{
    if (pos >= (int)s.buffer.size())
        s.buffer.resize(pos + 1);
}

void init()
{
    s.flag_pos = s.data_pos = s.bit_count = s.flag_bits = 0;
    // An all-literal stream is the longest: 9 bits per byte plus 36 bits of
    // mode, first-byte flag saving and end mark. 2n alone is short below 6 bytes.
    size_t n = source_size;
    size_t longest = (9 * n + 36 + 7) / 8;
    s.buffer.assign(2 * n > longest ? 2 * n : longest, 0);
}

void claimevent()
{
    s.flag_pos = s.data_pos;
    make_room(s.data_pos);
    s.data_pos++;
}

void addevent()
{
    s.buffer[s.flag_pos] = (unsigned char)s.flag_bits;
    s.bit_count = s.flag_bits = 0;
}

static void add_flag_bit(int bit)
{
    if (s.bit_count == 0)
        claimevent();
    s.flag_bits = s.flag_bits * 2 + bit;
    if (++s.bit_count == 8)
        addevent();
}

void add0() { add_flag_bit(0); }
void add1() { add_flag_bit(1); }
void addbit(int value) { add_flag_bit(value != 0); }

void add3(int v)
{
    addbit(v & 4);
    addbit(v & 2);
    addbit(v & 1);
}

void addvar(int v)
{
    int top = 0;
    while (v >> (top + 1))
        top++;
    for (int i = top - 1; i >= 0; i--) {
        add1();
        addbit((v >> i) & 1);
    }
    add0();
}

void adddata(unsigned char byte)
{
    make_room(s.data_pos);
    s.buffer[s.data_pos++] = byte;
}

void done()
{
    if (s.bit_count == 0)
        return;
    while (s.bit_count < 8) {
        s.flag_bits *= 2;
        s.bit_count++;
    }
    addevent();
}

// ---- Costs ------------------------------------------------------------------

void initvarcost()
{
    varcost.assign(MAX_MATCH, 0);
    int bits = 1;
    for (int v = 1; v < MAX_MATCH; v++) {
        if (v >= 2 && (v & (v - 1)) == 0)
            bits += 2;
        varcost[v] = bits;
    }
}

// ---- Match finder -------------------------------------------------------------

namespace {

// Suffix array of the input with its LCP array and a range-minimum table.
struct SuffixIndex {
    std::vector<int> sa;                  // suffix start by rank
    std::vector<int> rank;                // rank by suffix start
    std::vector<std::vector<int>> lcp;    // lcp[k][r] = min of LCP(sa[j-1], sa[j]), j = r … r+2^k-1
    std::vector<int> latest;              // segment tree: latest inserted position per rank range
    int leaves = 1;
};

void build_suffix_array(SuffixIndex &x, int n)
{
    // Prefix doubling over the cyclic shifts of the input followed by a
    // sentinel smaller than every byte; the shift at the sentinel sorts first.
    int total = n + 1;
    std::vector<int> order(total), cls(total), next_order(total), next_cls(total);
    std::vector<int> count(total > 257 ? total : 257, 0);
    auto symbol = [&](int i) { return i < n ? d[i] + 1 : 0; };
    for (int i = 0; i < total; i++)
        count[symbol(i)]++;
    for (int c = 1; c < 257; c++)
        count[c] += count[c - 1];
    for (int i = total - 1; i >= 0; i--)
        order[--count[symbol(i)]] = i;
    int classes = 1;
    cls[order[0]] = 0;
    for (int r = 1; r < total; r++) {
        if (symbol(order[r]) != symbol(order[r - 1]))
            classes++;
        cls[order[r]] = classes - 1;
    }
    for (int h = 1; classes < total; h *= 2) {
        for (int r = 0; r < total; r++)
            next_order[r] = (order[r] - h + total) % total;
        std::fill(count.begin(), count.begin() + classes, 0);
        for (int r = 0; r < total; r++)
            count[cls[next_order[r]]]++;
        for (int c = 1; c < classes; c++)
            count[c] += count[c - 1];
        for (int r = total - 1; r >= 0; r--)
            order[--count[cls[next_order[r]]]] = next_order[r];
        next_cls[order[0]] = 0;
        classes = 1;
        for (int r = 1; r < total; r++) {
            int a = order[r], b = order[r - 1];
            if (cls[a] != cls[b] || cls[(a + h) % total] != cls[(b + h) % total])
                classes++;
            next_cls[a] = classes - 1;
        }
        cls.swap(next_cls);
    }
    x.sa.assign(order.begin() + 1, order.end());
    x.rank.assign(n, 0);
    for (int r = 0; r < n; r++)
        x.rank[x.sa[r]] = r;

    // LCP of neighbours in rank order (Kasai), then the doubling table.
    std::vector<int> lcp(n, 0);
    for (int i = 0, k = 0; i < n; i++) {
        if (x.rank[i] == 0) {
            k = 0;
            continue;
        }
        int j = x.sa[x.rank[i] - 1];
        while (i + k < n && j + k < n && d[i + k] == d[j + k])
            k++;
        lcp[x.rank[i]] = k;
        if (k > 0)
            k--;
    }
    x.lcp.clear();
    x.lcp.push_back(std::move(lcp));
    for (int k = 1; (1 << k) <= n; k++) {
        const std::vector<int> &below = x.lcp[k - 1];
        std::vector<int> level(n - (1 << k) + 1);
        for (int r = 0; r + (1 << k) <= n; r++) {
            int a = below[r], b = below[r + (1 << (k - 1))];
            level[r] = a < b ? a : b;
        }
        x.lcp.push_back(std::move(level));
    }
    while (x.leaves < n)
        x.leaves *= 2;
    x.latest.assign(2 * x.leaves, -1);
}

// LCP of the suffixes at ranks a < b.
int common_prefix(const SuffixIndex &x, int a, int b)
{
    int from = a + 1, span = b - a, k = 0;
    while ((2 << k) <= span)
        k++;
    int u = x.lcp[k][from], v = x.lcp[k][b - (1 << k) + 1];
    return u < v ? u : v;
}

// Ranks lo … hi around rank r whose suffixes share at least `need` bytes with it.
void rank_interval(const SuffixIndex &x, int r, int need, int &lo, int &hi)
{
    int n = (int)x.sa.size();
    int top = (int)x.lcp.size() - 1;
    lo = hi = r;
    for (int k = top; k >= 0; k--)
        if (lo - (1 << k) >= 0 && x.lcp[k][lo - (1 << k) + 1] >= need)
            lo -= 1 << k;
    for (int k = top; k >= 0; k--)
        if (hi + (1 << k) <= n - 1 && x.lcp[k][hi + 1] >= need)
            hi += 1 << k;
}

void insert_position(SuffixIndex &x, int pos)
{
    int node = x.leaves + x.rank[pos];
    x.latest[node] = pos;
    for (node /= 2; node >= 1; node /= 2) {
        int a = x.latest[2 * node], b = x.latest[2 * node + 1];
        x.latest[node] = a > b ? a : b;
    }
}

// Latest inserted position among ranks lo … hi, or -1.
int latest_position(const SuffixIndex &x, int lo, int hi)
{
    int best = -1;
    for (lo += x.leaves, hi += x.leaves + 1; lo < hi; lo /= 2, hi /= 2) {
        if (lo & 1) {
            int v = x.latest[lo++];
            if (v > best)
                best = v;
        }
        if (hi & 1) {
            int v = x.latest[--hi];
            if (v > best)
                best = v;
        }
    }
    return best;
}

// Every window's match for position i. The candidates are the nearest earlier
// positions whose match is longer than that of every nearer one, found in order
// of distance; each window keeps the last of them within its reach.
void find_matches(const SuffixIndex &x, int i)
{
    int n = (int)source_size;
    MatchInfo &info = m[i];
    int r = x.rank[i], need = 2, length = 0, distance = 0, w = 0;
    while (need <= n - i) {
        int lo, hi;
        rank_interval(x, r, need, lo, hi);
        int q = latest_position(x, lo, hi);
        if (q < 0 || i - q > maxlen[WINDOWS - 1])
            break;
        for (; i - q > maxlen[w]; w++) {
            info.length[w] = length;
            info.distance[w] = distance;
        }
        int rq = x.rank[q];
        length = rq < r ? common_prefix(x, rq, r) : common_prefix(x, r, rq);
        distance = i - q;
        need = length + 1;
    }
    for (; w < WINDOWS; w++) {
        info.length[w] = length;
        info.distance[w] = distance;
    }
}

// The last position pairs its byte with the appended 0: any earlier position
// holding the same two bytes matches it for one byte.
void find_last_match()
{
    int i = (int)source_size - 1;
    int q = i - 1;
    while (q >= 0 && i - q <= maxlen[WINDOWS - 1] && !(d[q] == d[i] && d[q + 1] == 0))
        q--;
    for (int w = 0; w < WINDOWS; w++) {
        bool found = q >= 0 && i - q <= maxlen[w];
        m[i].length[w] = found ? 1 : 0;
        m[i].distance[w] = found ? i - q : 0;
    }
}

}  // namespace

void createmetadata()
{
    int n = (int)source_size;
    m.assign(n + 1, MatchInfo{});
    for (int i = n - 1; i >= 0; i--)
        m[i].run = (i + 1 < n && d[i + 1] == d[i]) ? m[i + 1].run + 1 : 1;

    SuffixIndex x;
    build_suffix_array(x, n);
    int dots = 0;
    for (int i = 0; i < n; i++) {
        if (i < n - 1)
            find_matches(x, i);
        else
            find_last_match();
        insert_position(x, i);
        // One dot per window's worth of work.
        for (; dots < (int)((long long)WINDOWS * (i + 1) / n); dots++)
            std::fputc('.', stdout);
    }
    std::fputc(' ', stdout);
}

// ---- Parse --------------------------------------------------------------------

// Best choice so far at one position; `consider` offers matches of up to
// `longest` bytes costing `base` bits plus the length code.
struct Choice {
    int cost, kind, length;
};

static void consider(Choice &best, const std::vector<ParseStep> &parse, int i, int longest,
                     int base, int kind)
{
    if (longest > MAX_MATCH)
        longest = MAX_MATCH;
    // The cost to the end never rises with the position (a match of j bytes
    // here leaves one of j - 1 at the next position), so among lengths whose
    // codes cost the same the longest is never beaten: try only the longest
    // of each code length, from the longest down.
    for (int j = longest; j >= 2;) {
        int c = varcost[j - 1] + base + parse[i + j].cost;
        if (c < best.cost)
            best = {c, kind, j};
        int top = 1;
        while (top * 2 <= j - 1)
            top *= 2;
        j = top;
    }
}

int getlen(std::vector<ParseStep> &parse, int mode)
{
    int n = (int)source_size;
    parse.assign(n + 1, ParseStep{0, KIND_LITERAL, 0});
    int base = mode == 1 ? 9 : 9 + mode;
    for (int i = n - 1; i >= 0; i--) {
        Choice best = {parse[i + 1].cost + 9, KIND_LITERAL, 0};
        consider(best, parse, i, m[i].length[0], 9, KIND_SHORT);
        consider(best, parse, i, m[i].length[mode], base, KIND_LONG);
        parse[i] = {best.cost, best.kind, best.length};
    }
    return parse[0].cost;
}

void save(const std::vector<ParseStep> &parse, int mode)
{
    int n = (int)source_size;
    init();
    add3(mode - 1);
    adddata(d[0]);
    for (int i = 1; i < n;) {
        const ParseStep &step = parse[i];
        if (step.kind == KIND_LITERAL) {
            add0();
            adddata(d[i]);
            i++;
            continue;
        }
        add1();
        addvar(step.length - 1);
        if (step.kind == KIND_SHORT) {
            adddata((unsigned char)(m[i].distance[0] - 1));
        } else {
            int o = m[i].distance[mode] - 1;
            adddata((unsigned char)(128 + o % 128));
            if (mode >= 2)
                for (int bit = mode + 6; bit >= 7; bit--)
                    addbit(((o - 128) >> bit) & 1);
        }
        i += step.length;
    }
    for (int k = 0; k < 34; k++)
        add1();
}

}  // namespace pletter_core

void pletter(const unsigned char *input, unsigned int length,
             unsigned char **compressed, unsigned int *compressed_length)
{
    using namespace pletter_core;
    *compressed = nullptr;
    *compressed_length = 0;
    if (length == 0)
        return;
    reset();
    source_size = length;
    d.assign(input, input + length);
    d.push_back(0);
    initvarcost();
    createmetadata();

    int best_mode = 1, best_bits = 0;
    for (int mode = 1; mode <= MODES; mode++) {
        int bits = getlen(p[mode], mode);
        if (mode == 1 || bits < best_bits) {
            best_bits = bits;
            best_mode = mode;
        }
        std::fputc('.', stdout);
    }
    save(p[best_mode], best_mode);
    done();

    unsigned int size = (unsigned int)s.data_pos;
    *compressed = (unsigned char *)std::malloc(size);
    if (*compressed == nullptr) {
        std::fputs("Out of memory\n", stderr);
        std::exit(1);
    }
    std::memcpy(*compressed, s.buffer.data(), size);
    *compressed_length = size;
    std::printf(" Compressed: %u -> %u\n", length, size);
    reset();
}
