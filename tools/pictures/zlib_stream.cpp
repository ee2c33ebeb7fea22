/*
 * Compresses bytes into a zlib stream: a two-byte header, a single deflate block coded with the
 * fixed Huffman tables, then the Adler-32 of the input. putDeflateBlock finds matches through hash
 * chains and emits literals or length/distance pairs through putSymbol and putMatch. BitWriter
 * appends straight into the caller's output vector, so the header must be pushed before it writes
 * and the checksum only after its final flush.
 */
#include "pictures/zlib_stream.h"

#include <algorithm>
#include <cstddef>

namespace {

// The farthest distance a match may reach back; the last distance slot, 24577 plus 13 extra bits,
// ends exactly at 32768.
constexpr std::size_t windowSize = 32768;
constexpr std::size_t shortestMatch = 3;
constexpr std::size_t longestMatch = 258;
// How many earlier places with the same three bytes are tried for a match.
constexpr int chainLimit = 64;
constexpr int hashBits = 15;

// The base tables must stay sorted ascending, because slotOf searches them with upper_bound.
constexpr int lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int lengthExtraBits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int distanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                  193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int distanceExtraBits[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                       6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Deflate packs bits from the least significant end of each byte; Huffman
// codes go in from their most significant bit.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t> &out) : out(out) {}

    // Writes the low count bits of value, least significant first, as deflate requires for extra
    // bits and block headers.
    void bits(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit(value >> i & 1);
    }

    void code(std::uint32_t value, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit(value >> i & 1);
    }

    // Pads a partial byte with zero bits, so it must run only once the last code of the stream has
    // been written.
    void flush()
    {
        if (used > 0)
            out.push_back(pending);
        pending = 0;
        used = 0;
    }

private:
    void bit(std::uint32_t b)
    {
        pending |= std::uint8_t(b << used);
        if (++used == 8)
            flush();
    }

    std::vector<std::uint8_t> &out;
    std::uint8_t pending = 0;
    int used = 0;
};

// The fixed literal/length code of the deflate format.
void putSymbol(BitWriter &writer, int symbol)
{
    // Symbols 0–143 take 8-bit codes from 0x30, 144–255 take 9 bits from 0x190, 256–279 take 7
    // bits from 0, and 280–287 take 8 bits from 0xc0.
    if (symbol < 144)
        writer.code(0x30 + symbol, 8);
    else if (symbol < 256)
        writer.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        writer.code(symbol - 256, 7);
    else
        writer.code(0xc0 + symbol - 280, 8);
}

// The last entry of a table of bases that is not above value.
int slotOf(const int *base, int count, int value)
{
    // For length 12, upper_bound stops at 13 (index 9), giving slot 8: base 11 and one extra bit
    // holding 1, sent as symbol 265.
    return int(std::upper_bound(base, base + count, value) - base) - 1;
}

void putMatch(BitWriter &writer, int length, int distance)
{
    int lengthSlot = slotOf(lengthBase, 29, length);
    putSymbol(writer, 257 + lengthSlot);
    writer.bits(length - lengthBase[lengthSlot], lengthExtraBits[lengthSlot]);
    int distanceSlot = slotOf(distanceBase, 30, distance);
    // Fixed distance codes are the five-bit slot number itself, sent most significant bit first.
    writer.code(distanceSlot, 5);
    writer.bits(distance - distanceBase[distanceSlot], distanceExtraBits[distanceSlot]);
}

std::uint32_t hashAt(const std::vector<std::uint8_t> &data, std::size_t at)
{
    std::uint32_t three = data[at] | data[at + 1] << 8 | data[at + 2] << 16;
    // Multiplies the three bytes by a constant and keeps the top 15 bits, so every hash indexes
    // the 32768-entry head table.
    return (three * 2654435761u) >> (32 - hashBits);
}

// Greedy matching: the longest earlier run within the window, the nearest
// of equal length.
void putDeflateBlock(BitWriter &writer, const std::vector<std::uint8_t> &data)
{
    writer.bits(1, 1); // the last block
    writer.bits(1, 2); // fixed Huffman codes
    const std::size_t none = SIZE_MAX;
    // head holds the newest position for each hash; previous links each position to the earlier
    // one with the same hash, so chains run from nearest to farthest.
    std::vector<std::size_t> head(std::size_t(1) << hashBits, none);
    std::vector<std::size_t> previous(data.size(), none);
    auto remember = [&](std::size_t at) {
        if (at + shortestMatch > data.size())
            return;
        std::uint32_t hash = hashAt(data, at);
        previous[at] = head[hash];
        head[hash] = at;
    };

    std::size_t at = 0;
    while (at < data.size()) {
        std::size_t bestLength = 0, bestDistance = 0;
        if (at + shortestMatch <= data.size()) {
            std::size_t limit = std::min(longestMatch, data.size() - at);
            // The current position has not been remembered yet, so a candidate is always earlier
            // and the distance is never zero.
            std::size_t candidate = head[hashAt(data, at)];
            for (int tries = 0; tries < chainLimit && candidate != none && at - candidate <= windowSize; ++tries) {
                std::size_t length = 0;
                // A match may overlap the bytes being coded, as deflate allows; hash collisions
                // produce short lengths that fail the check below.
                while (length < limit && data[candidate + length] == data[at + length])
                    ++length;
                // The strict comparison keeps the first, and so nearest, of equally long
                // candidates.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = at - candidate;
                }
                candidate = previous[candidate];
            }
        }
        if (bestLength >= shortestMatch) {
            putMatch(writer, int(bestLength), int(bestDistance));
            // Every covered position enters the chains, except the last two, which remember skips.
            for (std::size_t i = 0; i < bestLength; ++i)
                remember(at + i);
            at += bestLength;
        } else {
            putSymbol(writer, data[at]);
            remember(at);
            ++at;
        }
    }
    putSymbol(writer, 256); // the end of the block
    writer.flush();
}

std::uint32_t adler32(const std::vector<std::uint8_t> &data)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        // Both sums stay below 65521 after each step, so adding a byte cannot overflow; empty
        // input yields 1.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

}

std::vector<std::uint8_t> zlibStream(const std::vector<std::uint8_t> &data)
{
    // Deflate with a 32 KB window; the header's level field is a hint only.
    std::vector<std::uint8_t> out = {0x78, 0x01};
    BitWriter writer(out);
    putDeflateBlock(writer, data);
    std::uint32_t check = adler32(data);
    // The checksum goes out most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(check >> shift));
    return out;
}
