/*
 * Turns every game variable's elements into text lines of raw bits and back again:
 * writeGameStateBits walks the gameVariables table by number and element, and setGameVariableBits
 * copies one line's bits into that same element, ignoring numbers or elements out of range and the
 * texture names.
 */
#include "tests/frames/game_state_bits.h"

#include <cstring>

#include "core/game_state.h"
#include "tests/trace/game_variables.h"

static std::size_t elementBytes(VariableKind kind)
{
    return kind == boolVariable ? 1 : 4;
}

void writeGameStateBits(std::FILE *out)
{
    for (int number = 0; number < gameVariableCount; number++) {
        const GameVariable &v = gameVariables[number];
        const unsigned char *bytes = static_cast<const unsigned char *>(v.address);
        for (std::size_t element = 0; element < v.count; element++) {
            // Zeroed first, so copying a bool's single byte leaves the other bytes at 0.
            std::uint32_t bits = 0;
            std::memcpy(&bits, bytes + element * elementBytes(v.kind), elementBytes(v.kind));
            std::fprintf(out, "%d %zu %u\n", number, element, static_cast<unsigned>(bits));
        }
    }
}

void setGameVariableBits(int number, int element, std::uint32_t bits)
{
    if (number < 0 || number >= gameVariableCount)
        return;
    const GameVariable &v = gameVariables[number];
    if (v.address == static_cast<const void *>(texName) || element < 0 || std::size_t(element) >= v.count)
        return;
    unsigned char *bytes = static_cast<unsigned char *>(const_cast<void *>(v.address));
    std::memcpy(bytes + element * elementBytes(v.kind), &bits, elementBytes(v.kind));
}
