#pragma once
// A linked GLSL program (vertex and fragment stage) with its uniform locations looked up once.
#include <GL/glew.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend/gl/Matrix4.h"

namespace frontend {

class ShaderProgram {
public:
    // A stage that fails to compile or link is logged with the driver's message; the program is
    // then invalid and Use() draws nothing useful, but nothing crashes.
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    GLint Location(const char* uniform);
    void Set(const char* uniform, const Matrix4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.data()); }
    void Set(const char* uniform, float x, float y, float z) { glUniform3f(Location(uniform), x, y, z); }
    void Set(const char* uniform, float x, float y, float z, float w) { glUniform4f(Location(uniform), x, y, z, w); }
    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void SetMatrix3(const char* uniform, const float* columnMajor9) { glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, columnMajor9); }

private:
    GLuint Compile(GLenum stage, const char* source);

    std::string name_;
    GLuint program_ = 0;
    std::vector<std::pair<std::string, GLint>> locations_;
};

}  // namespace frontend
