// Compiling and linking the OpenGL device's shader programs, with the driver's log
// reported on failure. Called only by the OpenGL backend.
#pragma once

#include <string>
#include <string_view>

#include "render/gl_api.h"

namespace gl {

// Longest shader or program log that is reported.
inline constexpr int kGlLogMaxChars = 1024;

// Compiles one stage. On an error the driver's log (at most 1024 characters) goes to the
// standard error stream as the prefix, the log and a line end, unless the prefix is empty;
// the shader is deleted and 0 returned.
GLuint CompileGlShader(const GlApi& api, GLenum stage, const std::string& source, std::string_view errorPrefix);

// Links two compiled stages into a program; on an error the log is reported as above and 0
// returned. The shaders stay owned by the caller.
GLuint LinkGlProgram(const GlApi& api, GLuint vertexShader, GLuint fragmentShader, std::string_view errorPrefix);

}  // namespace gl
