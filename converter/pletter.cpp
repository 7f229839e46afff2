// Pletter compressor. The match finder gives, for every position and window,
// the longest earlier match (at least two bytes) and, among equally long ones,
// the nearest. It finds them through a suffix array instead of walking the
// pair chains, so that long runs and repeated patterns do not make it visit
// every earlier position in the window.
#include "pletter.h"

#include <algorithm>
#include <bit>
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
    // An all-literal stream is the longest: 9 bits per byte, plus the 3 mode
    // bits and the 34-bit end mark, less the first byte's missing flag bit.
    // Twice the input alone is too short for blocks under 6 bytes.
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

// Suffix array of the input, with a segment tree over the ranks holding two
// values per node (side by side, as they are read together): the smallest LCP
// of rank neighbours, and the latest position inserted so far.
struct TreeNode {
    int lcp;        // leaf r: LCP(sa[r-1], sa[r]); -1 at rank 0 and past the end
    int latest;     // leaf r: sa[r] once inserted, else -1
};

struct SuffixIndex {
    std::vector<int> sa;        // suffix start by rank
    std::vector<int> rank;      // rank by suffix start
    std::vector<int> longest;   // by position: longest match with any earlier position
    std::vector<TreeNode> tree;
    int leaves = 1;
};

// The longest match of each position with any earlier one: the earlier
// positions nearest in rank order on either side share the most. Found with
// one stack per side, carrying the smallest neighbour LCP between stack entries.
void find_longest_earlier(SuffixIndex &x, int n)
{
    struct Entry {
        int rank, gap;
    };
    const int huge = 1 << 30;
    auto lcp = [&](int r) { return x.tree[x.leaves + r].lcp; };   // LCP(sa[r-1], sa[r])
    x.longest.assign(n, 0);
    std::vector<Entry> stack;
    for (int r = 0; r < n; r++) {
        if (!stack.empty())
            stack.back().gap = std::min(stack.back().gap, lcp(r));
        while (!stack.empty() && x.sa[stack.back().rank] > x.sa[r]) {
            int gap = stack.back().gap;
            stack.pop_back();
            if (!stack.empty())
                stack.back().gap = std::min(stack.back().gap, gap);
        }
        if (!stack.empty())
            x.longest[x.sa[r]] = stack.back().gap;
        stack.push_back({r, huge});
    }
    stack.clear();
    for (int r = n - 1; r >= 0; r--) {
        if (!stack.empty())
            stack.back().gap = std::min(stack.back().gap, lcp(r + 1));
        while (!stack.empty() && x.sa[stack.back().rank] > x.sa[r]) {
            int gap = stack.back().gap;
            stack.pop_back();
            if (!stack.empty())
                stack.back().gap = std::min(stack.back().gap, gap);
        }
        if (!stack.empty())
            x.longest[x.sa[r]] = std::max(x.longest[x.sa[r]], stack.back().gap);
        stack.push_back({r, huge});
    }
}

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
            next_order[r] = order[r] >= h ? order[r] - h : order[r] - h + total;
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
            int a2 = a + h < total ? a + h : a + h - total;
            int b2 = b + h < total ? b + h : b + h - total;
            if (cls[a] != cls[b] || cls[a2] != cls[b2])
                classes++;
            next_cls[a] = classes - 1;
        }
        cls.swap(next_cls);
    }
    x.sa.assign(order.begin() + 1, order.end());
    x.rank.assign(n, 0);
    for (int r = 0; r < n; r++)
        x.rank[x.sa[r]] = r;

    // LCP of rank neighbours (Kasai) into the leaves of the minimum tree.
    while (x.leaves < n + 1)
        x.leaves *= 2;
    x.tree.assign(2 * x.leaves, TreeNode{-1, -1});
    for (int i = 0, k = 0; i < n; i++) {
        if (x.rank[i] == 0) {
            k = 0;
            continue;
        }
        int j = x.sa[x.rank[i] - 1];
        while (i + k < n && j + k < n && d[i + k] == d[j + k])
            k++;
        x.tree[x.leaves + x.rank[i]].lcp = k;
        if (k > 0)
            k--;
    }
    for (int v = x.leaves - 1; v >= 1; v--) {
        int a = x.tree[2 * v].lcp, b = x.tree[2 * v + 1].lcp;
        x.tree[v].lcp = a < b ? a : b;
    }
    find_longest_earlier(x, n);
}

// LCP of the suffixes at ranks a < b: the smallest leaf in a+1 … b.
int common_prefix(const SuffixIndex &x, int a, int b)
{
    int best = 1 << 30;
    for (int lo = a + 1 + x.leaves, hi = b + 1 + x.leaves; lo < hi; lo /= 2, hi /= 2) {
        if ((lo & 1) && x.tree[lo].lcp < best)
            best = x.tree[lo].lcp;
        lo += lo & 1;
        if ((hi & 1) && x.tree[hi - 1].lcp < best)
            best = x.tree[hi - 1].lcp;
    }
    return best;
}

// The latest inserted position whose suffix shares at least `need` bytes with
// the suffix at rank r, and how many bytes it shares (`length`); -1 if there is
// none from position `oldest` on.
// Walks outward from r on both sides, taking whole subtrees whose neighbour
// LCPs all reach `need` and descending where one falls short.
struct Nearest {
    int position = -1, node = 0, outside = 0;   // node holding it; LCP outside that node
};

void take(const TreeNode &t, int node, int path, Nearest &best)
{
    if (t.latest > best.position)
        best = {t.latest, node, path};
}

int nearest_longer(const SuffixIndex &x, int r, int need, int oldest, int &length)
{
    const std::vector<TreeNode> &t = x.tree;
    const int huge = 1 << 30;
    // Lower ranks: rank j qualifies when every LCP leaf j+1 … r reaches `need`;
    // a taken subtree's ranks all do, and so does the rank of the leaf that stops the walk.
    Nearest low;
    low.position = oldest - 1;     // nothing older is of use
    int v = x.leaves + r, path = huge;
    if (t[v].lcp >= need) {
        path = t[v].lcp;
        for (;; v /= 2) {
            if (!(v & 1))
                continue;
            if (t[v - 1].lcp < need)
                break;
            take(t[v - 1], v - 1, path, low);
            path = std::min(path, t[v - 1].lcp);
        }
        // Descend only while the subtree left could still hold a later position.
        for (v--; v < x.leaves && t[v].latest > low.position;) {
            if (t[2 * v + 1].lcp >= need) {
                take(t[2 * v + 1], 2 * v + 1, path, low);
                path = std::min(path, t[2 * v + 1].lcp);
                v = 2 * v;
            } else {
                v = 2 * v + 1;
            }
        }
    }
    if (v >= x.leaves)
        take(t[v], v, path, low);
    // Higher ranks: rank j qualifies when every LCP leaf r+1 … j reaches `need`.
    Nearest high;
    high.position = oldest - 1;
    v = x.leaves + r + 1;
    path = huge;
    if (t[v].lcp >= need) {
        take(t[v], v, path, high);
        path = t[v].lcp;
        for (;; v /= 2) {
            if (v & 1)
                continue;
            if (t[v + 1].lcp < need)
                break;
            take(t[v + 1], v + 1, path, high);
            path = std::min(path, t[v + 1].lcp);
        }
        for (v++; v < x.leaves && t[v].latest > std::max(low.position, high.position);) {
            if (t[2 * v].lcp >= need) {
                take(t[2 * v], 2 * v, path, high);
                path = std::min(path, t[2 * v].lcp);
                v = 2 * v + 1;
            } else {
                v = 2 * v;
            }
        }
    }
    // Down to the winner's leaf, adding the LCPs between it and the walk.
    if (low.position >= high.position) {
        if (low.position < oldest)
            return -1;
        length = low.outside;
        for (v = low.node; v < x.leaves;) {
            if (t[2 * v + 1].latest == low.position) {
                v = 2 * v + 1;
            } else {
                length = std::min(length, t[2 * v + 1].lcp);
                v = 2 * v;
            }
        }
        return low.position;
    }
    length = high.outside;
    for (v = high.node; v < x.leaves;) {
        if (t[2 * v].latest == high.position) {
            v = 2 * v;
        } else {
            length = std::min(length, t[2 * v].lcp);
            v = 2 * v + 1;
        }
    }
    length = std::min(length, t[v].lcp);
    return high.position;
}

void insert_position(SuffixIndex &x, int pos)
{
    // Positions come in increasing order: the new one is the latest everywhere above it.
    for (int node = x.leaves + x.rank[pos]; node >= 1; node /= 2)
        x.tree[node].latest = pos;
}

// Every window's match for position i. The candidates are the nearest earlier
// positions whose match is longer than that of every nearer one, found in order
// of distance; each window keeps the last of them within its reach. The first
// is `nearest`, the nearest position holding the same two bytes. One position
// back, window w matched some bytes at a distance; all but the first of them
// match here at the same distance, so shorter candidates are passed over.
void find_matches(const SuffixIndex &x, int i, int nearest)
{
    MatchInfo &info = m[i];
    const int oldest = i - maxlen[WINDOWS - 1];
    int r = x.rank[i], length = 0, distance = 0;
    int q = nearest >= oldest ? nearest : -1, shared = 0;
    if (q == i - 1)
        shared = m[i].run;    // inside a run: the run's rest matches, one byte back
    else if (q >= 0)
        shared = x.rank[q] < r ? common_prefix(x, x.rank[q], r) : common_prefix(x, r, x.rank[q]);
    for (int w = 0; w < WINDOWS; w++) {
        int known = i > 0 ? m[i - 1].length[w] - 1 : 0;
        if (known >= 2 && known > length && shared < known)
            q = nearest_longer(x, r, known, oldest, shared);
        while (q >= 0 && i - q <= maxlen[w]) {
            length = shared;
            distance = i - q;
            q = length < x.longest[i] ? nearest_longer(x, r, length + 1, oldest, shared) : -1;
        }
        info.length[w] = length;
        info.distance[w] = distance;
    }
}

// The last position pairs its byte with the appended 0; the nearest earlier
// position holding the same two bytes matches it for one byte.
void find_last_match(int nearest)
{
    int i = (int)source_size - 1;
    for (int w = 0; w < WINDOWS; w++) {
        bool found = nearest >= 0 && i - nearest <= maxlen[w];
        m[i].length[w] = found ? 1 : 0;
        m[i].distance[w] = found ? i - nearest : 0;
    }
}

}  // namespace

void createmetadata()
{
    int n = (int)source_size;
    m.assign(n + 1, MatchInfo{});
    for (int i = n - 1; i >= 0; i--)
        m[i].run = (i + 1 < n && d[i + 1] == d[i]) ? m[i + 1].run + 1 : 1;

    // Pair chains: prev[i] is the nearest earlier position with the same two bytes.
    std::vector<int> last(65536, -1), prev(n);
    for (int i = 0; i < n; i++) {
        int key = d[i] + 256 * d[i + 1];
        prev[i] = last[key];
        last[key] = i;
    }

    SuffixIndex x;
    build_suffix_array(x, n);
    int dots = 0;
    for (int i = 0; i < n; i++) {
        if (i < n - 1)
            find_matches(x, i, prev[i]);
        else
            find_last_match(prev[i]);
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
    if (longest < 2)
        return;
    // The cost to the end never rises with the position (a match of j bytes
    // here leaves one of j - 1 at the next position), so among lengths whose
    // codes cost the same the longest is never beaten: try only the longest
    // of each code length, from the longest down. Each shorter code is 2 bits less.
    for (int j = longest, code = varcost[j - 1]; j >= 2; code -= 2) {
        int c = code + base + parse[i + j].cost;
        if (c < best.cost)
            best = {c, kind, j};
        j = (int)std::bit_floor((unsigned)(j - 1));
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
        // A long match no longer than the short one costs more for every length.
        if (m[i].length[mode] > m[i].length[0])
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
