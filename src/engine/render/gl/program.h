#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/gl/name.h"
#include "engine/render/material.h"

namespace engine::gl {

// A shader's file compiled for the features that a material uses. Shaders of one file share its programs.
class Program {
public:
    static constexpr int kShadowMapUnit = 3;

    // USES_Name for each of the shader's textures that is set and each of its switches that isn't 0, and
    // RECEIVES_SHADOWS if the shader's file looks for it and it is asked or the material uses more than
    // the main texture.
    static std::string DefinesOf(const Material& material, bool receivesShadows);

    // Throws an AssetError with the compiler's message.
    Program(const std::string& file, const std::string& defines);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    // Makes this the current program, with the material's values.
    void Use(const Material& material) const;
    void SetLocalToWorld(const Mat4& matrix) const;

private:
    struct Uniform {
        std::string property;
        GLint location;
        GLint placementLocation;  // of a texture's scale and offset
    };

    GLint Locate(const std::string& uniform) const { return glGetUniformLocation(name, uniform.c_str()); }
    // Those of the shader's properties that the program reads. A property that one shader of the file has and
    // another lacks keeps, for the latter, what the former last set.
    const std::vector<Uniform>& UniformsOf(const Shader& shader) const;

    GLuint name;
    mutable std::map<std::string, std::vector<Uniform>, std::less<>> uniformsByShader;
    GLint localToWorldLocation;
    GLint normalMatrixLocation;
    GLint blendLocation;
};

}  // namespace engine::gl
