/*
 * Builds the GLSL sources and linked programs for effect quads and for text. An effect's vertex
 * and fragment sources are wrapped by EffectVertex and EffectFragment before they reach Link, and
 * the fallback pair is written to take the same route. The text pair carries its own version line
 * and goes to Link unwrapped. Nothing is cached here, and a GL context must be current when Link
 * runs.
 */
#include "graphics/gl/GlPrograms.h"

#include <cctype>

namespace Frame
{

namespace
{
// The define renames the effect's main so that the postlude can supply the real one and run code
// after it. The version line has to come first in a shader, so effect sources must not bring their
// own. The line directive makes compile errors count from the effect's first line.
const char* const vertexPrelude = "#version 330 core\nin vec4 dfRectIn;\nflat out vec4 "
                                  "dfRect;\n#define main dfEffectMain\n#line 1\n";
// Effects compute clip depth from 0 to 1; GL clips from -w to w.
const char* const vertexPostlude = "\n#undef main\nvoid main() { dfEffectMain(); dfRect = dfRectIn;"
                                   " gl_Position.z = gl_Position.z * 2.0 - gl_Position.w; }\n";
// texture0 is the quad's page; sampling it looks inside the quad's rectangle, repeating there.
const char* const fragmentPrelude =
    "#version 330 core\nout vec4 fragColor;\nuniform float dfAlphaRef;\nflat in vec4 dfRect;\n"
    "#define texture0 dfPage\n"
    "#define texture(s, uv) textureLod(s, dfRect.xy + fract(uv) * dfRect.zw, 0.0)\n"
    "#define main dfEffectMain\n#line 1\n";
// The alpha test on the 8-bit alpha the blender would see.
const char* const fragmentPostlude =
    "\n#undef main\nvoid main() { dfEffectMain();"
    " if (floor(clamp(fragColor.a, 0.0, 1.0) * 255.0 + 0.5) < dfAlphaRef) discard; }\n";
// For opaque quads: no alpha test, so no discard.
const char* const solidPostlude = "\n#undef main\nvoid main() { dfEffectMain(); }\n";

// The matrix and color are vertex inputs, not uniforms, so they can change between quads without a
// uniform update splitting the draw.
const char* const fallbackVertex = R"(
in vec3 inPosition;
in vec2 inTexCoord;
in mat4 WorldViewProj;
in vec4 color;
out vec2 texCoord;
out vec4 tint;
void main()
{
    gl_Position = WorldViewProj * vec4(inPosition, 1.0);
    texCoord = inTexCoord;
    tint = color;
}
)";
// fragColor is declared by the fragment prelude, so this text does not compile unwrapped. Changing
// more than whitespace here also stops IsPlainFragment from matching it.
const char* const fallbackFragment = R"(
uniform sampler2D texture0;
in vec2 texCoord;
in vec4 tint;
void main() { fragColor = texture(texture0, texCoord) * tint; }
)";

// True for the plain textured-and-tinted fragment stage (the shipped effect's and the
// fallback's): its alpha comes from the texel alone, so a transparent texel is always
// discarded and an opaque one always covers.
bool IsPlainFragment(const std::string& source)
{
    // Only whitespace is ignored: a comment, a renamed variable or reordered factors gives false.
    std::string compact;
    for (char c : source)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    return compact == "uniformsampler2Dtexture0;invec2texCoord;invec4tint;voidmain(){fragColor="
                      "texture(texture0,texCoord)*tint;}";
}

// Positions are target pixels with y down: on an 800x600 target, (200, 150) becomes (-0.5, 0.5) in
// clip space.
const char* const textVertex = R"(#version 330 core
in vec2 inPosition;
in vec2 inTexCoord;
uniform vec2 targetSize;
out vec2 texCoord;
void main()
{
    gl_Position = vec4(inPosition.x / targetSize.x * 2.0 - 1.0, 1.0 - inPosition.y / targetSize.y * 2.0, 0.0, 1.0);
    texCoord = inTexCoord;
}
)";
const char* const textFragment = R"(#version 330 core
uniform sampler2D glyphs;
uniform vec4 textColor;
in vec2 texCoord;
out vec4 fragColor;
void main() { fragColor = vec4(textColor.rgb, textColor.a * texture(glyphs, texCoord).a); }
)";

GLuint CompileShader(GLenum kind, const std::string& source, std::string& errors)
{
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        // A longer log is cut to fit the buffer.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        errors += log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkStages(const std::string& vertex, const std::string& fragment, bool text,
                  std::string& errors)
{
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, errors);
    // The fragment stage is skipped when the vertex stage failed, so errors then holds only the
    // vertex log.
    GLuint fs = vs ? CompileShader(GL_FRAGMENT_SHADER, fragment, errors) : 0;
    if (!vs || !fs)
    {
        if (vs)
            glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute and output bindings take effect at link time, so they must precede glLinkProgram.
    // The mat4 input fills four consecutive locations starting at AttrWvp.
    glBindAttribLocation(program, AttrPosition, "inPosition");
    glBindAttribLocation(program, AttrTexCoord, "inTexCoord");
    if (!text)
    {
        glBindAttribLocation(program, AttrWvp, "WorldViewProj");
        glBindAttribLocation(program, AttrColor, "color");
        glBindAttribLocation(program, AttrRect, "dfRectIn");
    }
    glBindFragDataLocation(program, 0, "fragColor");
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        errors += log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

std::string GlPrograms::EffectVertex(const std::string& source)
{
    return std::string(vertexPrelude) + source + vertexPostlude;
}

std::string GlPrograms::EffectFragment(const std::string& source, bool alphaTest)
{
    return std::string(fragmentPrelude) + source + (alphaTest ? fragmentPostlude : solidPostlude);
}

const char* GlPrograms::FallbackVertex()
{
    return fallbackVertex;
}

const char* GlPrograms::FallbackFragment()
{
    return fallbackFragment;
}

const char* GlPrograms::TextVertex()
{
    return textVertex;
}

const char* GlPrograms::TextFragment()
{
    return textFragment;
}

// Returns 0 on failure with the GL log appended to errors; otherwise the caller owns the program.
// Pass text as true only for sources without the matrix, color and rectangle inputs, since their
// locations are then left unbound.
GLuint GlPrograms::Link(const std::string& vertex, const std::string& fragment, bool text,
                        std::string& errors)
{
    return LinkStages(vertex, fragment, text, errors);
}

bool GlPrograms::PlainFragment(const std::string& source)
{
    return IsPlainFragment(source);
}

} // namespace Frame
