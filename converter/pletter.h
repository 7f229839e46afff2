// Pletter compressor: LZ77 with interleaved flag bits, Elias-gamma lengths and
// six offset widths, parsed optimally for each width; the cheapest one is kept.
#pragma once

#include <array>
#include <vector>

// Compresses `length` bytes of `input` and writes the progress line to standard
// output. The result is allocated with std::malloc; the caller releases it with
// std::free. An empty block gives no bytes (null result, length 0) and prints
// nothing.
void pletter(const unsigned char *input, unsigned int length,
             unsigned char **compressed, unsigned int *compressed_length);

// The compressor's steps and its process-wide state, open so that a test can
// drive one step alone on fresh state.
namespace pletter_core {

constexpr int WINDOWS = 7;             // window 0: short matches; 1-6: offset modes
constexpr int MODES = 6;
constexpr int MAX_MATCH = 65536;       // longest length the gamma code can carry
constexpr int maxlen[WINDOWS] = {128, 256, 640, 1152, 2176, 4224, 8320};

enum { KIND_LITERAL = 0, KIND_SHORT = 1, KIND_LONG = 2 };

struct MatchInfo {
    int run;                  // equal bytes starting here (1 if the next one differs)
    int distance[WINDOWS];    // best match within each window, 0 when none
    int length[WINDOWS];
};

struct ParseStep {
    int cost;                 // bits from here to the end
    int kind;                 // KIND_LITERAL, KIND_SHORT or KIND_LONG
    int length;
};

struct BitWriter {
    std::vector<unsigned char> buffer;
    int flag_pos;
    int data_pos;
    int bit_count;
    int flag_bits;
};

// State of the compression in progress.
extern unsigned int source_size;
extern std::vector<unsigned char> d;                 // input plus one 0 byte
extern std::vector<int> varcost;                     // gamma-code length of v
extern std::vector<MatchInfo> m;                     // n + 1 records
extern std::array<std::vector<ParseStep>, MODES + 1> p;   // p[1] ... p[6]
extern BitWriter s;

void reset();                      // fresh, empty state

// Bit writer on `s`.
void init();
void claimevent();
void addevent();
void add0();
void add1();
void addbit(int value);
void add3(int v);
void addvar(int v);
void adddata(unsigned char byte);
void done();

// Steps, in the order `pletter` calls them (`d` and `source_size` set first).
void initvarcost();
void createmetadata();             // fills `m` (prints seven dots and a space)
int getlen(std::vector<ParseStep> &parse, int mode);   // returns the mode's bits
void save(const std::vector<ParseStep> &parse, int mode);

}  // namespace pletter_core
