#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/name.h"
#include "engine/render/material.h"

namespace engine::gl {

// A shader compiled for the features that a material uses.
class Program {
public:
    static constexpr int kShadowMapUnit = 3;

    // One bit for each of the shader's textures that is set and each of its switches that isn't 0.
    static unsigned FeaturesOf(const Material& material);

    // Throws an AssetError with the compiler's message. RECEIVES_SHADOWS is defined for the second.
    Program(const Material& material, bool receivesShadows);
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

    GLuint name;
    std::vector<Uniform> uniforms;
    GLint localToWorldLocation;
    GLint normalMatrixLocation;
    GLint blendLocation;
};

}  // namespace engine::gl
