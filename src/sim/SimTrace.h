#pragma once

#include "sim/JsonWriter.h"

#include <cstdio>
#include <string>

namespace Frame
{

class Message;

// Writes one JSON line per pass: the pass, the state, the live objects and every broadcast.
class SimTrace
{
public:
    ~SimTrace();
    bool Open(const std::string& path);
    void Attach();
    void WritePass(int pass);

private:
    static void Observe(const Message* message, void* self);
    // Empties what the recording devices logged this pass, so a long run keeps no history.
    void ForgetPass();

    std::FILE* file = nullptr;
    JsonWriter events;
    JsonWriter line;
};

} // namespace Frame
