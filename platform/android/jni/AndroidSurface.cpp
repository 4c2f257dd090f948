/*
 * Copies a software-drawn canvas into a GL view. create() makes the canvas and its renderer once,
 * attachGl() builds the program, texture and corner buffer for each new context, and present()
 * uploads the pixels and draws them as one textured rectangle. The canvas size is fixed from
 * creation, while the view size may change; viewport() fits one into the other, and both drawing
 * and touch conversion use it so that they agree.
 */
#include "AndroidSurface.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <string>

#include "core/Log.h"

namespace glintvale::android {

namespace {
// ARGB8888 is the software renderer's fastest format; on a little-endian
// device its bytes are B, G, R, A, uploaded as RGBA and swapped back here.
constexpr const char* kVertexShader =
    "attribute vec4 corner;\n"
    "varying vec2 uv;\n"
    "void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); }\n";
// Swaps red and blue back through .bgr and sets alpha to 1, so the canvas's own alpha never
// reaches the view.
constexpr const char* kFragmentShader =
    "precision mediump float;\n"
    "varying vec2 uv;\n"
    "uniform sampler2D canvas;\n"
    "void main() { gl_FragColor = vec4(texture2D(canvas, uv).bgr, 1.0); }\n";

// x, y, u, v of the four corners of the view, as a triangle strip; the
// canvas's first row is at the top.
constexpr GLfloat kCorners[] = {-1, -1, 0, 1, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 1, 0};

// Returns 0 on failure, after logging the driver's message and deleting the shader, so the caller
// only has to test for zero.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    gv::logLine(std::string("android surface: shader does not compile: ") + info);
    glDeleteShader(shader);
    return 0;
}

GLuint link() {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Attribute locations take effect at link time, so this must come before glLinkProgram.
        // present() relies on corner being location 0.
        glBindAttribLocation(program, 0, "corner");
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            gv::logLine("android surface: the copy program does not link");
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Flagged for deletion; they go with the program.
    if (vertex) glDeleteShader(vertex);
    // Each shader is checked by itself, because one may have compiled while the other failed.
    if (fragment) glDeleteShader(fragment);
    return program;
}
}  // namespace

std::unique_ptr<AndroidSurface> AndroidSurface::create(int width, int height) {
    // The constructor is private, so std::make_unique cannot reach it. Owning the object from here
    // on lets the early returns below free whatever was already made.
    auto surface = std::unique_ptr<AndroidSurface>(new AndroidSurface());
    surface->canvas_ =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface->canvas_) {
        gv::logLine(std::string("android surface: no canvas: ") + SDL_GetError());
        return nullptr;
    }
    surface->renderer_ = SDL_CreateSoftwareRenderer(surface->canvas_);
    if (!surface->renderer_) {
        gv::logLine(std::string("android surface: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    // Until a resize arrives, view and canvas have the same size and the scale is 1.
    surface->setViewSize(width, height);
    return surface;
}

// The GL objects are left alone: by the time the surface goes, its context
// may be gone or not current on this thread.
AndroidSurface::~AndroidSurface() {
    // The renderer goes first because it draws into the canvas's memory.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (canvas_) SDL_FreeSurface(canvas_);
}

int AndroidSurface::pixelWidth() const {
    return canvas_->w;
}
int AndroidSurface::pixelHeight() const {
    return canvas_->h;
}

// Needs the new context current on this thread. The old names are simply overwritten, since
// deleting them here could hit unrelated objects of the new context.
bool AndroidSurface::attachGl() {
    program_ = link();
    if (!program_) return false;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // a filter without mipmaps; otherwise the canvas would come out black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only reserves storage at the canvas size; present() fills it every frame with
    // glTexSubImage2D.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, canvas_->w, canvas_->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        gv::logLine("android surface: GL error " + std::to_string(error) + " making the canvas");
        // A zero program makes present() skip the copy, so half-made GL objects are not drawn
        // with.
        program_ = 0;
        return false;
    }
    return true;
}

void AndroidSurface::setViewSize(int width, int height) {
    viewWidth_ = width;
    viewHeight_ = height;
}

// The smaller of the two ratios keeps the whole canvas visible, and the rest is split into equal
// bars. A canvas of 800 × 480 in a view of 1600 × 1200 has ratios 2 and 2.5, so it is shown at
// 1600 × 960 with y = (1200 - 960) / 2 = 120.
AndroidSurface::Viewport AndroidSurface::viewport() const {
    float scale = std::min(static_cast<float>(viewWidth_) / static_cast<float>(canvas_->w),
                           static_cast<float>(viewHeight_) / static_cast<float>(canvas_->h));
    int width = static_cast<int>(static_cast<float>(canvas_->w) * scale);
    int height = static_cast<int>(static_cast<float>(canvas_->h) * scale);
    return {(viewWidth_ - width) / 2, (viewHeight_ - height) / 2, width, height};
}

// Undoes the letter-boxing: with 800 × 480 shown at 1600 × 960 and y = 120, view point (800, 600)
// becomes (400, 240). A point in a bar lands outside the canvas, for example view y 60 gives -30.
gv::Vec2 AndroidSurface::viewToCanvas(gv::Vec2 viewPixel) const {
    Viewport v = viewport();
    // A view without area would mean dividing by zero below.
    if (v.width <= 0 || v.height <= 0) return viewPixel;
    return {(viewPixel.x - static_cast<float>(v.x)) * static_cast<float>(canvas_->w) /
                static_cast<float>(v.width),
            (viewPixel.y - static_cast<float>(v.y)) * static_cast<float>(canvas_->h) /
                static_cast<float>(v.height)};
}

void AndroidSurface::present() {
    // The software renderer batches its drawing; the canvas is complete
    // only once the batch has run.
    SDL_RenderFlush(renderer_);
    // The flush above still runs without a program, so pending drawing does not pile up.
    if (!program_) return;
    glViewport(0, 0, viewWidth_, viewHeight_);
    glClearColor(0, 0, 0, 1);
    // Paints the bars black; the rectangle drawn later covers only the letter-boxed part.
    glClear(GL_COLOR_BUFFER_BIT);
    Viewport v = viewport();
    glViewport(v.x, v.y, v.width, v.height);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A row holds 4 bytes per pixel, so alignment 4 never adds padding between rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, canvas_->w, canvas_->h, GL_RGBA, GL_UNSIGNED_BYTE,
                    canvas_->pixels);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glEnableVertexAttribArray(0);
    // Reads from the buffer bound just above, so the null is an offset of 0, and stride 0 means
    // the groups of four floats follow each other directly.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace glintvale::android
