/*
 * Builds GL programs in two steps, stages first and then the link, and turns a failure into a
 * returned 0 with the half-made object deleted. A 0 from the compile step can go straight into the
 * link step, which then returns 0 without a report of its own.
 */
#include "render/gl_shader_build.h"

#include <cstdio>
#include <vector>

namespace gl {

namespace {

void ReportLog(std::string_view prefix, const std::vector<GLchar>& log)
{
    if (prefix.empty()) {
        return;
    }
    // A view need not end in a null character, so the prefix is printed by length; the log has to
    // end in one.
    std::fprintf(stderr, "%.*s%s\n", static_cast<int>(prefix.size()), prefix.data(), log.data());
}

}  // namespace

GLuint CompileGlShader(const GlApi& api, GLenum stage, const std::string& source, std::string_view errorPrefix)
{
    const GLuint shader = api.glCreateShader(stage);
    if (shader == 0) {
        return 0;
    }
    const GLchar* text = source.c_str();
    const GLint length = static_cast<GLint>(source.size());
    api.glShaderSource(shader, 1, &text, &length);
    api.glCompileShader(shader);
    GLint compiled = 0;
    api.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        // The extra zeroed element keeps the text terminated, even when the log is empty. It is
        // read before the delete below, which discards it.
        std::vector<GLchar> log(kGlLogMaxChars + 1, '\0');
        api.glGetShaderInfoLog(shader, kGlLogMaxChars, nullptr, log.data());
        ReportLog(errorPrefix, log);
        api.glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkGlProgram(const GlApi& api, GLuint vertexShader, GLuint fragmentShader, std::string_view errorPrefix)
{
    if (vertexShader == 0 || fragmentShader == 0) {
        return 0;
    }
    const GLuint program = api.glCreateProgram();
    if (program == 0) {
        return 0;
    }
    api.glAttachShader(program, vertexShader);
    api.glAttachShader(program, fragmentShader);
    api.glLinkProgram(program);
    GLint linked = 0;
    api.glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        std::vector<GLchar> log(kGlLogMaxChars + 1, '\0');
        api.glGetProgramInfoLog(program, kGlLogMaxChars, nullptr, log.data());
        ReportLog(errorPrefix, log);
        api.glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace gl
