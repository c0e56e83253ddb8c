/*
 * Compiles and links a vertex and a fragment shader, and remembers where uniforms live. The
 * constructor does all the building, and program_ stays 0 if a step fails. The Set methods find
 * their uniform through Location and write to whichever program is in use, so Use() must come
 * before them.
 */
#include "frontend/gl/ShaderProgram.h"

#include <vector>

#include "engine/log/Debug.h"

namespace frontend {

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) : name_(name) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(program_, sizeof log, nullptr, log);
            engine::Debug::LogErrorf("Renderer: shader {} does not link: {}", name_, log);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // An attached shader is only marked for deletion here and goes away with the program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

GLuint ShaderProgram::Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::Debug::LogErrorf("Renderer: shader {} does not compile: {}", name_, log);
    glDeleteShader(shader);
    return 0;
}

GLint ShaderProgram::Location(const char* uniform) {
    // A program has a handful of uniforms: a short list searched by name allocates nothing
    // per frame, where a map keyed by std::string would build a key for every lookup.
    for (const auto& [name, location] : locations_)
        if (name == uniform) return location;
    // A uniform that is not found is stored as -1 as well, and OpenGL ignores writes to that
    // location. Entries stay true because the program is linked only once, in the constructor.
    const GLint location = program_ ? glGetUniformLocation(program_, uniform) : -1;
    locations_.emplace_back(uniform, location);
    return location;
}

}  // namespace frontend
