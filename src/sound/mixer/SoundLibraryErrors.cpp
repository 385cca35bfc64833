#include "sound/mixer/SoundLibraryErrors.h"

#include <dlfcn.h>

namespace Frame
{

namespace
{
// The shape of ALSA's snd_lib_error_handler_t.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

extern "C" void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}
} // namespace

void SoundLibraryErrors::Silence()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // SDL opens the same library later by name; this handle stays open so the handler stays set.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(IgnoreSoundLibraryError);
}

} // namespace Frame
