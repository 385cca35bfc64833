// Over 500 lines for a reason: the batcher (DrawQuad, EndScene), the state each batch is
// flushed under and the present all work on one set of GL objects and cached GL state, which
// stays private to this file. The atlas, the text cache and the programs are apart.
#include "graphics/gl/GlDrawDevice.h"

#include "graphics/Effect.h"
#include "graphics/Matrix4.h"
#include "graphics/Texture.h"
#include "graphics/gl/GlAtlas.h"
#include "graphics/gl/GlPrograms.h"
#include "graphics/gl/GlTextCache.h"
#include "graphics/image/ImageFile.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace Frame
{

namespace
{

const char* const fontPath = "/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf";
constexpr int maxBatchQuads = 4096;
// Counted in vertices: 4096 quads of 4 make 16384 for a full batch, and the ring holds four of
// those, 65536.
constexpr int ringVertices = maxBatchQuads * 4 * 4;

// Per vertex: position, texture coordinates, the quad's world-view-projection and colour, so
// quads sharing a program and texture can go in one draw.
struct BatchVertex
{
    // The fields are 29 floats, 116 bytes. The attribute pointers set in Start take their offsets
    // from here, so a new field needs an attribute there. The four vertices of a quad repeat the
    // same wvp, color and rect.
    float x, y, z;
    float u, v;
    float wvp[16];
    float color[4];
    float rect[4];
};

GLenum BlendFactor(unsigned value)
{
    switch (value)
    {
    case 1:
        return GL_ZERO;
    case RenderValue::BlendOne:
        return GL_ONE;
    case 3:
        return GL_SRC_COLOR;
    case 4:
        return GL_ONE_MINUS_SRC_COLOR;
    case RenderValue::BlendSrcAlpha:
        return GL_SRC_ALPHA;
    case RenderValue::BlendInvSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    default:
        return GL_ONE;
    }
}

} // namespace

// What the device remembers about drawing falls into three layers: what the next DrawQuad will
// use, what the gathered batch was started with, and what GL was last told. Values move from the
// first to the second in Gather and from there to GL in EndScene, so changing the first does not
// disturb quads already gathered.
struct GlDrawDevice::State
{
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool ownsWindow = false;

    int backWidth = 0, backHeight = 0;
    int outputWidth = 0, outputHeight = 0;
    GLuint framebuffer = 0, colorTexture = 0, depthBuffer = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint textVao = 0, textVbo = 0;
    GLuint fallbackProgram = 0, textProgram = 0;
    GLint textTargetSize = -1, textColor = -1, textGlyphs = -1;
    GlTexture* white = nullptr;
    GlAtlas atlas;
    // Keyed by program name. Solid variants have no entry, so EndScene sends them no alpha
    // reference.
    std::map<GLuint, GLint> alphaRefLocation;
    // The last reference uploaded to each program. A uniform's value stays with its program, so
    // this outlives Applied; ReleaseEffect erases it because GL can hand out a deleted name again.
    std::map<GLuint, float> alphaRefSet;
    // Plain programs and their variant without the alpha test's discard.
    std::map<GLuint, GLuint> solid;

    // GL state as last set by the batch path; anything else that touches GL drops it.
    struct Applied
    {
        // Set false by code that changes GL state on its own; the next EndScene with quads to draw
        // then starts from a fresh record.
        bool valid = false;
        GLuint program = 0;
        GLuint texture = 0;
        int blend = -1;
        int depth = -1;
        // Scissor as last set by the batch path (off when revalidated).
        bool clipped = false;
        TextureCoverage::Rect clip = {};
        GLenum src = 0, dst = 0;
    };
    Applied applied;
    GLint ringUsed = 0;

    unsigned states[9] = {};

    // The batch being gathered and the state it was gathered under.
    std::vector<BatchVertex> batch;
    GLuint batchProgram = 0;
    GLuint batchTexture = 0;
    unsigned batchStates[9] = {};
    // The scissor rectangle the batch is drawn through, when it is clipped.
    bool batchClipped = false;
    TextureCoverage::Rect batchClip = {};
    std::vector<TextureCoverage::Rect> clipRects;
    // The drawable size of the last present, and how many more presents clear all of it.
    int presentedWidth = 0, presentedHeight = 0;
    int wholeClears = 0;

    // What the next DrawQuad uses.
    GLuint program = 0;
    GLuint texture = 0;
    // Consulted by DrawQuad for its coverage; texture holds only the GL name of the page.
    const GlTexture* textureObject = nullptr;
    float wvp[16] = {};
    float color[4] = {};
    float rect[4] = {};
    bool havePass = false;
};

// Only stores the handles; Start makes the GL objects. The destructor deletes the context in
// either case, the window only when ownsWindow is set.
GlDrawDevice::GlDrawDevice(void* sdlWindow, void* glContext, bool ownsWindow) : s(new State())
{
    s->window = static_cast<SDL_Window*>(sdlWindow);
    s->context = glContext;
    s->ownsWindow = ownsWindow;
}

GlDrawDevice::~GlDrawDevice()
{
    if (s->context)
    {
        // The delete calls work on the current context, so this one is made current first. After a
        // failed Start some names are still 0, which GL ignores.
        SDL_GL_MakeCurrent(s->window, s->context);
        glDeleteTextures(1, &s->colorTexture);
        s->atlas.Clear();
        // Deleted directly and not through ReleaseTexture: Clear has already destroyed its page,
        // and Release would read it.
        delete s->white;
        glDeleteRenderbuffers(1, &s->depthBuffer);
        glDeleteFramebuffers(1, &s->framebuffer);
        GLuint buffers[] = {s->vbo, s->ibo, s->textVbo};
        glDeleteBuffers(3, buffers);
        GLuint arrays[] = {s->vao, s->textVao};
        glDeleteVertexArrays(2, arrays);
        for (auto& solid : s->solid)
            glDeleteProgram(solid.second);
        glDeleteProgram(s->fallbackProgram);
        glDeleteProgram(s->textProgram);
        SDL_GL_DeleteContext(s->context);
    }
    if (s->ownsWindow && s->window)
        SDL_DestroyWindow(s->window);
}

// The order matters: the version check comes before the calls that need GL 3.3, and the
// framebuffer names exist before Reset attaches storage to them. When this returns false, the
// destructor cleans up what was made so far.
bool GlDrawDevice::Start(const PresentParameters& parameters, std::string& error)
{
    if (SDL_GL_MakeCurrent(s->window, s->context) != 0)
    {
        error = SDL_GetError();
        return false;
    }
    if (epoxy_gl_version() < 33)
    {
        error = "OpenGL 3.3 is not available";
        return false;
    }
    glGenFramebuffers(1, &s->framebuffer);
    glGenTextures(1, &s->colorTexture);
    glGenRenderbuffers(1, &s->depthBuffer);
    // The batch is still empty here, so the EndScene inside Reset returns before it needs the
    // buffers made below.
    if (!Reset(parameters))
    {
        error = "the back buffer cannot be made";
        return false;
    }

    glGenVertexArrays(1, &s->vao);
    glBindVertexArray(s->vao);
    glGenBuffers(1, &s->vbo);
    glBindBuffer(GL_ARRAY_BUFFER, s->vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(BatchVertex) * ringVertices), nullptr,
                 GL_STREAM_DRAW);
    GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(AttrPosition);
    glVertexAttribPointer(AttrPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          (void*)offsetof(BatchVertex, x));
    glEnableVertexAttribArray(AttrTexCoord);
    glVertexAttribPointer(AttrTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          (void*)offsetof(BatchVertex, u));
    // A 4x4 matrix takes four consecutive attribute slots of four floats each; slot i starts 16 *
    // i bytes into wvp.
    for (GLuint i = 0; i < 4; ++i)
    {
        glEnableVertexAttribArray(AttrWvp + i);
        glVertexAttribPointer(AttrWvp + i, 4, GL_FLOAT, GL_FALSE, stride,
                              (void*)(offsetof(BatchVertex, wvp) + i * 4 * sizeof(float)));
    }
    glEnableVertexAttribArray(AttrColor);
    glVertexAttribPointer(AttrColor, 4, GL_FLOAT, GL_FALSE, stride,
                          (void*)offsetof(BatchVertex, color));
    glEnableVertexAttribArray(AttrRect);
    glVertexAttribPointer(AttrRect, 4, GL_FLOAT, GL_FALSE, stride,
                          (void*)offsetof(BatchVertex, rect));
    std::vector<GLuint> indices(size_t(maxBatchQuads) * 6);
    for (GLuint q = 0; q < GLuint(maxBatchQuads); ++q)
    {
        // The strip 0-1-2-3 as two triangles.
        GLuint* i = &indices[q * 6];
        // Quad 1 gets 4, 5, 6 and 6, 5, 7. The indices never change: EndScene shifts them to the
        // right place in the ring with a base vertex.
        i[0] = q * 4 + 0, i[1] = q * 4 + 1, i[2] = q * 4 + 2;
        i[3] = q * 4 + 2, i[4] = q * 4 + 1, i[5] = q * 4 + 3;
    }
    glGenBuffers(1, &s->ibo);
    // The index buffer binding belongs to the vertex array, so this has to happen while s->vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);

    glGenVertexArrays(1, &s->textVao);
    glBindVertexArray(s->textVao);
    glGenBuffers(1, &s->textVbo);
    glBindBuffer(GL_ARRAY_BUFFER, s->textVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 16, nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(AttrPosition);
    glVertexAttribPointer(AttrPosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(AttrTexCoord);
    glVertexAttribPointer(AttrTexCoord, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          (void*)(2 * sizeof(float)));
    glBindVertexArray(s->vao);

    std::string errors;
    s->fallbackProgram = GlPrograms::Link(
        GlPrograms::EffectVertex(GlPrograms::FallbackVertex()),
        GlPrograms::EffectFragment(GlPrograms::FallbackFragment(), true), false, errors);
    s->textProgram =
        GlPrograms::Link(GlPrograms::TextVertex(), GlPrograms::TextFragment(), true, errors);
    if (!s->fallbackProgram || !s->textProgram)
    {
        error = "built-in shaders do not build: " + errors;
        return false;
    }
    s->alphaRefLocation[s->fallbackProgram] =
        glGetUniformLocation(s->fallbackProgram, "dfAlphaRef");
    // This variant is optional. Without an entry in solid, DrawQuad keeps the normal program.
    if (GLuint solid = GlPrograms::Link(
            GlPrograms::EffectVertex(GlPrograms::FallbackVertex()),
            GlPrograms::EffectFragment(GlPrograms::FallbackFragment(), false), false, errors))
        s->solid[s->fallbackProgram] = solid;
    s->textTargetSize = glGetUniformLocation(s->textProgram, "targetSize");
    s->textColor = glGetUniformLocation(s->textProgram, "textColor");
    s->textGlyphs = glGetUniformLocation(s->textProgram, "glyphs");

    const unsigned char white[4] = {255, 255, 255, 255};
    // Used wherever a pass has a null texture. It never goes through ReleaseTexture, so its count
    // keeps its atlas page alive as long as the device.
    s->white = static_cast<GlTexture*>(CreateTextureFromPixels(white, 1, 1));
    if (!s->white)
    {
        error = "textures cannot be made";
        return false;
    }

    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    s->batch.reserve(size_t(maxBatchQuads) * 4);
    // Empties GL's error flags, because GlAtlas::Add and ReadBackBuffer judge their own work by
    // glGetError and an old error would count against them.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    return true;
}

bool GlDrawDevice::Reset(const PresentParameters& parameters)
{
    SDL_GL_MakeCurrent(s->window, s->context);
    // Gathered quads were clipped for the old size, so they are drawn before it changes.
    EndScene();
    s->applied.valid = false;
    int w = std::max(1, std::min(parameters.backBufferWidth, ImageFile::maxSide));
    int h = std::max(1, std::min(parameters.backBufferHeight, ImageFile::maxSide));
    if (w == s->backWidth && h == s->backHeight)
        return true;
    glBindTexture(GL_TEXTURE_2D, s->colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, s->depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s->colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s->depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    s->backWidth = w;
    s->backHeight = h;
    glViewport(0, 0, w, h);
    return true;
}

void GlDrawDevice::SetRenderState(RenderState state, unsigned value)
{
    // Only recorded. DrawQuad copies the whole set, and a quad gathered under different values
    // starts a new batch.
    s->states[int(state)] = value;
}

void GlDrawDevice::Clear(unsigned argb, float depth, unsigned)
{
    // Without this flush, quads gathered before the clear would be drawn after it and show on top.
    EndScene();
    s->applied.valid = false;
    glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    glViewport(0, 0, s->backWidth, s->backHeight);
    // Scissor and depth mask both limit glClear, so they are opened first. The colour comes as
    // ARGB: 0xFF336699 gives red 0.2, green 0.4, blue 0.6 and alpha 1. The last parameter is
    // ignored; colour, depth and stencil are cleared every time.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
                 float(argb & 0xFF) / 255.0f, float((argb >> 24) & 0xFF) / 255.0f);
    glClearDepth(depth);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool GlDrawDevice::BeginScene()
{
    glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    glViewport(0, 0, s->backWidth, s->backHeight);
    return true;
}

// Sends the gathered quads with the state they were gathered under.
void GlDrawDevice::EndScene()
{
    State& st = *s;
    if (st.batch.empty())
        return;
    const unsigned* rs = st.batchStates;
    // Only what changed goes to GL: redundant state makes the driver revalidate every draw.
    State::Applied& a = st.applied;
    if (!a.valid)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, st.framebuffer);
        glViewport(0, 0, st.backWidth, st.backHeight);
        glDisable(GL_SCISSOR_TEST);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(st.vao);
        glBindBuffer(GL_ARRAY_BUFFER, st.vbo);
        // The fresh record holds -1 for blend and depth, which matches neither 0 nor 1, so both
        // get sent below. Its scissor starts as off, which the call above has just made true.
        a = State::Applied();
        a.valid = true;
    }
    if (a.program != st.batchProgram)
    {
        glUseProgram(st.batchProgram);
        a.program = st.batchProgram;
    }
    // With the alpha test off the reference is -1, outside the 0 to 255 of real ones.
    float reference = rs[int(RenderState::AlphaTestEnable)]
                          ? float(rs[int(RenderState::AlphaRef)] & 0xFF)
                          : -1.0f;
    auto ref = st.alphaRefLocation.find(st.batchProgram);
    if (ref != st.alphaRefLocation.end() && ref->second >= 0)
    {
        auto last = st.alphaRefSet.find(st.batchProgram);
        if (last == st.alphaRefSet.end() || last->second != reference)
        {
            glUniform1f(ref->second, reference);
            st.alphaRefSet[st.batchProgram] = reference;
        }
    }
    int blend = rs[int(RenderState::AlphaBlendEnable)] ? 1 : 0;
    if (a.blend != blend)
    {
        if (blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        a.blend = blend;
    }
    GLenum src = BlendFactor(rs[int(RenderState::SrcBlend)]);
    GLenum dst = BlendFactor(rs[int(RenderState::DestBlend)]);
    // The factors are only compared while blending is on, so a batch without blending leaves them
    // for the next one that needs them.
    if (blend && (a.src != src || a.dst != dst))
    {
        glBlendFunc(src, dst);
        a.src = src;
        a.dst = dst;
    }
    int depth = rs[int(RenderState::ZEnable)] ? 1 : 0;
    if (a.depth != depth)
    {
        if (depth)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        a.depth = depth;
    }
    // The rectangle counts only when clipping is on. Rect is four ints without padding, so
    // comparing its bytes compares its values.
    if (a.clipped != st.batchClipped ||
        (st.batchClipped && std::memcmp(&a.clip, &st.batchClip, sizeof(a.clip)) != 0))
    {
        if (st.batchClipped)
        {
            glEnable(GL_SCISSOR_TEST);
            glScissor(st.batchClip.x, st.batchClip.y, st.batchClip.width, st.batchClip.height);
        }
        else
            glDisable(GL_SCISSOR_TEST);
        a.clipped = st.batchClipped;
        a.clip = st.batchClip;
    }
    if (a.texture != st.batchTexture)
    {
        glBindTexture(GL_TEXTURE_2D, st.batchTexture);
        a.texture = st.batchTexture;
    }
    // Batches go one after another into one big buffer, which is renewed only when full.
    GLsizei count = GLsizei(st.batch.size());
    // With 60000 vertices used, 8000 more would pass 65536, so writing begins again at 0, where
    // even a full batch of 16384 fits. The null glBufferData gives the buffer new storage, so
    // earlier draws still waiting keep reading their own data.
    if (st.ringUsed + count > ringVertices)
    {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(BatchVertex) * ringVertices), nullptr,
                     GL_STREAM_DRAW);
        st.ringUsed = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(size_t(st.ringUsed) * sizeof(BatchVertex)),
                    GLsizeiptr(size_t(count) * sizeof(BatchVertex)), st.batch.data());
    // Six indices for each four vertices: 8 vertices draw 12 indices. ringUsed is added to each
    // index, so it must be advanced only after the draw.
    glDrawElementsBaseVertex(GL_TRIANGLES, count / 4 * 6, GL_UNSIGNED_INT, nullptr, st.ringUsed);
    st.ringUsed += count;
    st.batch.clear();
}

bool GlDrawDevice::Present()
{
    EndScene();
    s->applied.valid = false;
    if (s->ownsWindow)
    {
        glFlush();
        return true;
    }
    // The drawable is asked every time: a full-screen switch need not raise a resize event.
    int outW = 0, outH = 0;
    SDL_GL_GetDrawableSize(s->window, &outW, &outH);
    // Falls back to the size given to SetOutputSize; if that is not set either, the buffers are
    // swapped without a picture.
    if (outW <= 0 || outH <= 0)
        outW = s->outputWidth, outH = s->outputHeight;
    if (outW <= 0 || outH <= 0)
    {
        SDL_GL_SwapWindow(s->window);
        return true;
    }
    // The smaller ratio keeps the picture's shape and fits it inside: 800 x 600 on 1600 x 900
    // gives scale 1.5, a picture of 1200 x 900 and x = 200, y = 0.
    float scale = std::min(float(outW) / float(s->backWidth), float(outH) / float(s->backHeight));
    int w = int(float(s->backWidth) * scale), h = int(float(s->backHeight) * scale);
    int x = (outW - w) / 2, y = (outH - h) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, outW, outH);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Only the letterbox bars need clearing, the picture covers the rest; but for a while
    // after the drawable changed size the whole of it is cleared, since what the window
    // system reports may trail what the buffers hold.
    if (outW != s->presentedWidth || outH != s->presentedHeight)
    {
        s->presentedWidth = outW;
        s->presentedHeight = outH;
        s->wholeClears = 8;
    }
    if (s->wholeClears > 0)
    {
        --s->wholeClears;
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    else
    {
        glEnable(GL_SCISSOR_TEST);
        // Left, right, then the strips below and above the picture, in GL's bottom-up coordinates.
        // For 800 x 600 on 1600 x 900 the side bars are 200 wide at x = 0 and x = 1400, and the
        // other two have height 0 and are skipped.
        const int bars[4][4] = {{0, 0, x, outH},
                                {x + w, 0, outW - x - w, outH},
                                {x, 0, w, y},
                                {x, y + h, w, outH - y - h}};
        for (const auto& bar : bars)
            if (bar[2] > 0 && bar[3] > 0)
            {
                glScissor(bar[0], bar[1], bar[2], bar[3]);
                glClear(GL_COLOR_BUFFER_BIT);
            }
    }
    // A blit obeys the scissor test, so leaving it on would cut the picture to the last bar.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s->framebuffer);
    // At one to one a plain copy gives the same pixels as filtering, for less work.
    const bool same = w == s->backWidth && h == s->backHeight;
    glBlitFramebuffer(0, 0, s->backWidth, s->backHeight, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(s->window);
    glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    return true;
}

QuadBuffer* GlDrawDevice::CreateQuadBuffer(QuadBuffer::Role role)
{
    // Quads are copied into the batch at each draw, so the buffer itself lives in memory.
    auto* quad = new QuadBuffer();
    quad->role = role;
    return quad;
}

void GlDrawDevice::ReleaseQuadBuffer(QuadBuffer* quad)
{
    delete quad;
}

void GlDrawDevice::DrawQuad()
{
    State& st = *s;
    // Nothing is drawn without a vertex source, an applied pass and a program; ReleaseEffect sets
    // the program to 0 when it deletes the current one.
    if (!stream || !st.havePass || !st.program)
        return;
    ++drawCount;
    // Fill is what costs on a software rasteriser. With the plain fragment stage an opaque quad
    // looks the same drawn without blending and without the alpha test's discard, which also
    // lets the rasteriser test depth early.
    GLuint program = st.program;
    unsigned states[9];
    // A copy, because the changes below hold for this quad alone and must not reach the recorded
    // states.
    std::memcpy(states, st.states, sizeof(states));
    auto solid = st.solid.find(program);
    if (solid != st.solid.end() && st.textureObject && st.textureObject->coverage.opaque &&
        st.color[3] >= 1.0f)
    {
        // At alpha 1 these factors give source * 1 + target * 0, the same as no blending. A pair
        // such as one and one would add the target, so there the quad keeps its normal program and
        // states.
        const bool over = states[int(RenderState::SrcBlend)] == RenderValue::BlendSrcAlpha &&
                          states[int(RenderState::DestBlend)] == RenderValue::BlendInvSrcAlpha;
        if (!states[int(RenderState::AlphaBlendEnable)] || over)
        {
            program = solid->second;
            states[int(RenderState::AlphaBlendEnable)] = 0;
            states[int(RenderState::AlphaTestEnable)] = 0;
        }
    }
    // A mostly transparent quad is drawn clipped to the parts of it that hold pixels: the
    // same quad, so every pixel it draws is computed exactly as before.
    else if (solid != st.solid.end() && st.textureObject && st.textureObject->coverage.sparse &&
             states[int(RenderState::AlphaTestEnable)] &&
             (states[int(RenderState::AlphaRef)] & 0xFF) >= 1)
    {
        // Clipping needs the alpha test on with a reference of at least 1; otherwise texels of
        // alpha 0 could still leave a mark. The corners go through wvp as row vectors, then from
        // -1..1 to pixels counted from the bottom left, as glScissor counts: on an 800 wide
        // target, x = 0 lands on 400. A w of 0 gives non-finite values, which Clip turns down.
        float corners[4][2];
        for (int i = 0; i < 4; ++i)
        {
            const QuadVertex& q = stream->vertices[i];
            float clip[4];
            for (int j = 0; j < 4; ++j)
                clip[j] =
                    q.x * st.wvp[j] + q.y * st.wvp[4 + j] + q.z * st.wvp[8 + j] + st.wvp[12 + j];
            corners[i][0] = (clip[0] / clip[3] * 0.5f + 0.5f) * float(st.backWidth);
            corners[i][1] = (clip[1] / clip[3] * 0.5f + 0.5f) * float(st.backHeight);
        }
        if (st.textureObject->coverage.Clip(stream->vertices, corners, st.backWidth, st.backHeight,
                                            st.clipRects))
        {
            // Each rectangle gathers the whole quad again under its own scissor. The list can be
            // empty, when the visible part holds no pixels, and then nothing is drawn.
            for (const TextureCoverage::Rect& rect : st.clipRects)
                Gather(program, states, &rect);
            return;
        }
    }
    Gather(program, states, nullptr);
}

void GlDrawDevice::Gather(unsigned program, const unsigned states[9],
                          const TextureCoverage::Rect* rect)
{
    State& st = *s;
    const bool clipped = rect != nullptr;
    const bool sameClip = st.batchClipped == clipped &&
                          (!clipped || std::memcmp(&st.batchClip, rect, sizeof(*rect)) == 0);
    const size_t count = 4;
    // A quad joins the batch only if program, page, clip and all nine states match. The cap of
    // 4096 quads is what the index buffer covers.
    bool sameState = !st.batch.empty() && st.batchProgram == program &&
                     st.batchTexture == st.texture && sameClip &&
                     std::memcmp(st.batchStates, states, sizeof(st.batchStates)) == 0 &&
                     st.batch.size() + count <= size_t(maxBatchQuads) * 4;
    if (!sameState)
    {
        // Has to run before the fields below change, since EndScene draws the old batch from them.
        EndScene();
        st.batchProgram = program;
        st.batchTexture = st.texture;
        std::memcpy(st.batchStates, states, sizeof(st.batchStates));
        st.batchClipped = clipped;
        if (clipped)
            st.batchClip = *rect;
    }
    for (size_t i = 0; i < count; ++i)
    {
        BatchVertex v;
        const QuadVertex& q = stream->vertices[i];
        v.x = q.x, v.y = q.y, v.z = q.z, v.u = q.u, v.v = q.v;
        // Matrix, colour and atlas rectangle travel with the vertex, so quads that differ in these
        // still share a draw.
        std::memcpy(v.wvp, st.wvp, sizeof(v.wvp));
        std::memcpy(v.color, st.color, sizeof(v.color));
        std::memcpy(v.rect, st.rect, sizeof(v.rect));
        st.batch.push_back(v);
    }
}

Texture* GlDrawDevice::CreateTextureFromPixels(const unsigned char* rgba, int width, int height)
{
    // The upload changes the bound texture, so the record of it is void. Gathered quads can wait:
    // they name their page, and the new image goes to a region no texture uses.
    s->applied.valid = false;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize)
        return nullptr;
    SDL_GL_MakeCurrent(s->window, s->context);
    return s->atlas.Add(rgba, width, height);
}

Texture* GlDrawDevice::CreateTextureFromFile(const std::string& path, unsigned colorKey)
{
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    if (!ImageFile::Load(path, colorKey, pixels, width, height))
        return nullptr;
    Texture* texture = CreateTextureFromPixels(pixels.data(), width, height);
    if (texture)
        texture->path = path;
    return texture;
}

void GlDrawDevice::ReleaseTexture(Texture* texture)
{
    auto* gl = static_cast<GlTexture*>(texture);
    if (!gl)
        return;
    // Gathered quads may still sample this texture, so they are drawn before its page can go.
    EndScene();
    s->applied.valid = false;
    // GL may give the deleted name to a new page, so the batch must not keep it.
    if (GLuint page = s->atlas.Release(gl); page && s->batchTexture == page)
        s->batchTexture = 0;
}

bool GlDrawDevice::CompileEffect(Effect& effect, std::string& errors)
{
    s->applied.valid = false;
    SDL_GL_MakeCurrent(s->window, s->context);
    std::vector<GLuint> made;
    for (Effect::Technique& technique : effect.techniques)
        for (Effect::Pass& pass : technique.passes)
        {
            GLuint program = GlPrograms::Link(GlPrograms::EffectVertex(pass.vertexSource),
                                              GlPrograms::EffectFragment(pass.fragmentSource, true),
                                              false, errors);
            if (!program)
            {
                // One failed pass fails the whole effect: the programs linked for earlier passes
                // are deleted and the handles cleared, so none is left naming a deleted program.
                for (GLuint p : made)
                    glDeleteProgram(p);
                for (Effect::Technique& t : effect.techniques)
                    for (Effect::Pass& p : t.passes)
                        p.handle = nullptr;
                return false;
            }
            made.push_back(program);
            glUseProgram(program);
            GLint sampler = glGetUniformLocation(program, "dfPage");
            if (sampler >= 0)
                glUniform1i(sampler, 0);
            s->alphaRefLocation[program] = glGetUniformLocation(program, "dfAlphaRef");
            // The pointer holds the GL name itself, not an address; ApplyPass and ReleaseEffect
            // cast it back, and null reads as 0, no program.
            pass.handle = reinterpret_cast<void*>(uintptr_t(program));
            if (!GlPrograms::PlainFragment(pass.fragmentSource))
                continue;
            std::string ignored;
            if (GLuint solid = GlPrograms::Link(
                    GlPrograms::EffectVertex(pass.vertexSource),
                    GlPrograms::EffectFragment(pass.fragmentSource, false), false, ignored))
            {
                glUseProgram(solid);
                GLint solidSampler = glGetUniformLocation(solid, "dfPage");
                if (solidSampler >= 0)
                    glUniform1i(solidSampler, 0);
                s->solid[program] = solid;
            }
        }
    return true;
}

void GlDrawDevice::ReleaseEffect(Effect& effect)
{
    EndScene();
    s->applied.valid = false;
    for (Effect::Technique& technique : effect.techniques)
        for (Effect::Pass& pass : technique.passes)
        {
            GLuint program = GLuint(reinterpret_cast<uintptr_t>(pass.handle));
            if (program)
            {
                glDeleteProgram(program);
                // The maps are keyed by name, and a later program can get the same name, so stale
                // entries would give it a wrong location or reference.
                s->alphaRefLocation.erase(program);
                s->alphaRefSet.erase(program);
                auto solid = s->solid.find(program);
                if (solid != s->solid.end())
                {
                    glDeleteProgram(solid->second);
                    s->solid.erase(solid);
                }
                if (s->program == program)
                    s->program = 0;
            }
            pass.handle = nullptr;
        }
}

// A null texture samples opaque white, so untextured quads show their tint.
static const GlTexture* SelectTexture(GLuint& page, float rect[4], const GlTexture* texture,
                                      const GlTexture* white)
{
    const GlTexture* use = texture ? texture : white;
    // Small images share pages, so two textures can yield the same name here and differ only in
    // rect, which is what lets them share a batch.
    page = use->page->id;
    std::memcpy(rect, use->rect, sizeof(use->rect));
    return use;
}

void GlDrawDevice::ApplyPass(const Effect& effect, unsigned pass)
{
    const Effect::Technique* technique = effect.CurrentTechnique();
    // With no technique or a pass out of range the earlier setup stays in force.
    if (!technique || pass >= technique->passes.size())
        return;
    s->program = GLuint(reinterpret_cast<uintptr_t>(technique->passes[pass].handle));
    s->textureObject = SelectTexture(s->texture, s->rect,
                                     static_cast<const GlTexture*>(effect.texture0), s->white);
    std::memcpy(s->wvp, effect.worldViewProj.m, sizeof(s->wvp));
    std::memcpy(s->color, effect.color, sizeof(s->color));
    s->havePass = true;
}

void GlDrawDevice::ApplyFallback(const Matrix4& worldViewProj, Texture* texture,
                                 const float color[4])
{
    // Fills the same fields as ApplyPass, so the two replace each other and the latest call
    // counts.
    s->program = s->fallbackProgram;
    s->textureObject =
        SelectTexture(s->texture, s->rect, static_cast<const GlTexture*>(texture), s->white);
    std::memcpy(s->wvp, worldViewProj.m, sizeof(s->wvp));
    std::memcpy(s->color, color, sizeof(s->color));
    s->havePass = true;
}

Font* GlDrawDevice::CreateFont(int height, int weight, const std::string& face)
{
    return GlTextCache::Open(fontPath, height, weight, face);
}

void GlDrawDevice::ReleaseFont(Font* font)
{
    s->applied.valid = false;
    delete static_cast<GlTextCache*>(font);
}

void GlDrawDevice::DrawText(Font* font, const std::string& text, int left, int top, int right,
                            int bottom, unsigned format, unsigned argb)
{
    auto* gl = static_cast<GlTextCache*>(font);
    if (!gl || !gl->Usable() || right <= left || bottom <= top)
        return;
    // Text goes straight to GL, so the quads gathered before it are drawn first to stay beneath
    // it.
    EndScene();
    s->applied.valid = false;
    State& st = *s;

    // One cached texture per distinct line; the least recently used go first.
    const std::vector<const GlTextCache::Line*> rendered =
        gl->Lines(text, (format & TextFormat::SingleLine) != 0);
    const int count = int(rendered.size());

    int lineHeight = gl->LineSkip();
    int total = lineHeight * count;
    int y = top;
    // For a box from 100 to 200 with two lines of 20, total is 40: Bottom starts at 160, VCenter
    // at 130, otherwise at 100. Bottom wins when both flags are set.
    if (format & TextFormat::Bottom)
        y = bottom - total;
    else if (format & TextFormat::VCenter)
        y = top + (bottom - top - total) / 2;

    glBindFramebuffer(GL_FRAMEBUFFER, st.framebuffer);
    glViewport(0, 0, st.backWidth, st.backHeight);
    if (format & TextFormat::NoClip)
        glDisable(GL_SCISSOR_TEST);
    else
    {
        glEnable(GL_SCISSOR_TEST);
        // The box counts from the top, glScissor from the bottom: in a target 600 high, a box from
        // 100 to 200 gives y = 400 and height 100.
        glScissor(left, st.backHeight - bottom, right - left, bottom - top);
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(st.textProgram);
    glUniform2f(st.textTargetSize, float(st.backWidth), float(st.backHeight));
    glUniform4f(st.textColor, float((argb >> 16) & 0xFF) / 255.0f,
                float((argb >> 8) & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f,
                float((argb >> 24) & 0xFF) / 255.0f);
    glUniform1i(st.textGlyphs, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(st.textVao);
    glBindBuffer(GL_ARRAY_BUFFER, st.textVbo);
    for (const GlTextCache::Line* line : rendered)
    {
        if (line->texture)
        {
            int x = left;
            if (format & TextFormat::Right)
                x = right - line->width;
            else if (format & TextFormat::Center)
                x = left + (right - left - line->width) / 2;
            float x0 = float(x), y0 = float(y), x1 = float(x + line->width),
                  y1 = float(y + line->height);
            // Each corner is x, y, u, v in strip order: top left, bottom left, top right, bottom
            // right.
            const float quad[16] = {x0, y0, 0, 0, x0, y1, 0, 1, x1, y0, 1, 0, x1, y1, 1, 1};
            glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
            glBindTexture(GL_TEXTURE_2D, line->texture);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        // A line without a texture still takes its height, so the lines after it keep their place.
        y += lineHeight;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(st.vao);

    // Comes after the loop because rendered points at cached lines, which have to stay until they
    // are drawn.
    gl->Trim();
}

void GlDrawDevice::SetOutputSize(int width, int height)
{
    s->outputWidth = width;
    s->outputHeight = height;
}

bool GlDrawDevice::ReadBackBuffer(std::vector<unsigned char>& rgba, int& width, int& height)
{
    EndScene();
    s->applied.valid = false;
    width = s->backWidth;
    height = s->backHeight;
    std::vector<unsigned char> upsideDown(size_t(width) * size_t(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    rgba.resize(upsideDown.size());
    size_t row = size_t(width) * 4;
    // GL returns the bottom row first; this puts the top row first. At height 600, row 0 is taken
    // from row 599.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + size_t(y) * row, upsideDown.data() + size_t(height - 1 - y) * row,
                    row);
    return glGetError() == GL_NO_ERROR;
}

void GlDrawDevice::Finish()
{
    EndScene();
    // Unlike glFlush, this returns only when GL has carried out all commands.
    glFinish();
}

void GlDrawDevice::Sleep(int milliseconds)
{
    // Offscreen there is no display driver to wait for.
    if (!s->ownsWindow)
        SDL_Delay(Uint32(milliseconds));
}

} // namespace Frame
