#pragma once

#include <epoxy/gl.h>

#include <string>

namespace Frame
{

// Vertex attribute locations shared by the batch buffer and every program.
enum GlAttribute : GLuint
{
    AttrPosition = 0,
    AttrTexCoord = 1,
    AttrWvp = 2, // four locations
    AttrColor = 6,
    AttrRect = 7,
};

// The GLSL the device wraps around effects and its built-in programs, and linking them.
class GlPrograms
{
public:
    // An effect pass's vertex stage for the batcher: passes the atlas rectangle on and maps
    // the effect's 0..1 clip depth to GL's.
    static std::string EffectVertex(const std::string& source);
    // Its fragment stage sampling the quad's atlas rectangle, with the alpha test or (for
    // opaque quads) without its discard.
    static std::string EffectFragment(const std::string& source, bool alphaTest);
    // The plain textured, tinted shading used when the basic effect cannot be built.
    static const char* FallbackVertex();
    static const char* FallbackFragment();
    // The text program, drawing cached lines in back-buffer pixels.
    static const char* TextVertex();
    static const char* TextFragment();
    // Compiles and links; 0 with the log added to errors. Text programs bind no batch inputs.
    static GLuint Link(const std::string& vertex, const std::string& fragment, bool text,
                       std::string& errors);
    // True for the plain textured-and-tinted fragment stage, whose alpha comes from the texel
    // alone: a transparent texel is always discarded and an opaque one always covers.
    static bool PlainFragment(const std::string& source);
};

} // namespace Frame
