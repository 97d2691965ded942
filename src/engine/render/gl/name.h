#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace engine::gl {

// Counts the contexts that have ended.
inline int contextNumber = 0;

// The context is about to go, and its objects with it. Assets may outlive it, and must not delete them again.
inline void AbandonNames() {
    ++contextNumber;
}

// Owns an OpenGL object, which is made when it is first used.
template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() = default;
    Name(const Name&) = delete;
    ~Name() {
        if (Exists()) kDelete(1, &name);
    }

    bool Exists() const { return name != 0 && context == contextNumber; }
    GLuint Get() {
        if (!Exists()) kGenerate(1, &name);
        context = contextNumber;
        return name;
    }

private:
    GLuint name = 0;
    int context = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
