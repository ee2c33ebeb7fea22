// Every game variable by name, as bytes: what a trace digests and dumps.
#ifndef MOLLIBEK_TESTS_TRACE_GAME_VARIABLES_H
#define MOLLIBEK_TESTS_TRACE_GAME_VARIABLES_H

#include <cstddef>

enum VariableKind { floatVariable, intVariable, boolVariable, unsignedVariable };

struct GameVariable {
    const char *name;
    const void *address;
    std::size_t count; // elements, for the arrays
    VariableKind kind;
};

extern const GameVariable gameVariables[];
extern const int gameVariableCount;

// The value of element i as text that tells every bit apart (floats in hex).
void formatVariable(char *text, std::size_t size, const GameVariable &v, std::size_t i);

#endif
