#include "engine/render/gl/program.h"

#include <fmt/format.h>
#include <malloc.h>

#include "engine/core/immortal.h"
#include "engine/core/text.h"
#include "engine/render/gl/textures.h"
#include "engine/render/mesh_grid.h"

namespace engine::gl {
namespace {

// Calls `visit` with each property that can be left out of the program, and whether the material needs it.
template <class Visit>
void ForEachFeature(const Material& material, Visit visit) {
    for (const auto& [property, value] : material.GetShader().Defaults()) {
        if (std::holds_alternative<TextureSlot>(value))
            visit(property, material.GetTexture(property) != nullptr);
    }
    for (const std::string& property : material.GetShader().Switches())
        visit(property, material.GetFloat(property) != 0);
}

// GLSL has no #include of its own.
std::string ReadSource(const std::string& file) {
    std::string source;
    for (const std::string& line : Split(AssetFiles::ReadText(file), "\n"))
        source +=
            line.starts_with("#include \"") ? ReadSource("shaders/" + Split(line, "\"")[1]) : line + '\n';
    return source;
}

// Whether the file's program differs with RECEIVES_SHADOWS: an unlit surface needs but one program, within
// the shadow map's reach and beyond it.
bool ReadsShadows(const std::string& file) {
    static Immortal<std::map<std::string, bool, std::less<>>> byFile;
    const auto found = byFile->find(file);
    if (found != byFile->end()) return found->second;
    return (*byFile)[file] = ReadSource(file).find("RECEIVES_SHADOWS") != std::string::npos;
}

GLuint Link(const std::string& file, const std::string& defines) {
    const std::string source = ReadSource(file);
    const GLuint program = glCreateProgram();
    std::string problems;
    char message[2048];
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string text = fmt::format(
            "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n{}{}{}",
            kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out\n" : "#define varying in\n",
            defines, source);
        const char* characters = text.c_str();
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &characters, nullptr);
        glCompileShader(stage);
        glGetShaderInfoLog(stage, sizeof message, nullptr, message);
        problems += message;
        glAttachShader(program, stage);
        glDeleteShader(stage);
    }
    glLinkProgram(program);
    // The compiler keeps its library of built-in functions, some 6 MB, until told to let it go. Programs are
    // linked seldom, and mostly from the driver's cache, which doesn't need the library. Linking also leaves
    // several megabytes of freed pages amid the heap, which would stay resident; the peak is about 2 MB lower
    // when they are handed back.
    glReleaseShaderCompiler();
    malloc_trim(0);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    glDeleteProgram(program);
    throw AssetError{fmt::format("{}: {}{}", file, problems, message)};
}

}  // namespace

std::string Program::DefinesOf(const Material& material, bool receivesShadows) {
    std::string features;
    bool isRare = false;
    ForEachFeature(material, [&](const std::string& property, bool isUsed) {
        if (!isUsed) return;
        features += "#define USES" + property + '\n';
        isRare = isRare || property != Material::kMainTexture;
    });
    // What uses more than the main texture, gloss or paint, is rare beyond the shadow map's reach: the coins,
    // the rails, the arrows. It keeps the program that looks into the map, whose look-ups find nothing there,
    // rather than needing one of its own.
    const bool readsShadows = (receivesShadows || isRare) && ReadsShadows(material.GetShader().File());
    return (readsShadows ? "#define RECEIVES_SHADOWS\n" : "") + features;
}

Program::Program(const std::string& file, const std::string& defines) {
    name = Link(file, defines);
    localToWorldLocation = Locate("localToWorld");
    normalMatrixLocation = Locate("normalMatrix");
    blendLocation = Locate("blend");
    glUseProgram(name);
    glUniform1i(Locate("shadowMap"), kShadowMapUnit);
}

void Program::Use(const Material& material) const {
    glUseProgram(name);
    glUniform2f(blendLocation, material.GetBlend() == Blend::Opaque, material.GetBlend() == Blend::Additive);
    int unit = 0;
    for (const Uniform& uniform : UniformsOf(material.GetShader())) {
        const MaterialProperty& value = material.Properties().at(uniform.property);
        if (const float* number = std::get_if<float>(&value)) {
            glUniform1f(uniform.location, *number);
        } else if (const Color* color = std::get_if<Color>(&value)) {
            glUniform4f(uniform.location, color->r, color->g, color->b, color->a);
        } else if (const TextureSlot& slot = std::get<TextureSlot>(value); slot.texture) {
            glActiveTexture(GL_TEXTURE0 + unit);
            Textures::Bind(*slot.texture);
            glUniform1i(uniform.location, unit++);
            glUniform4f(uniform.placementLocation, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
        }
    }
}

const std::vector<Program::Uniform>& Program::UniformsOf(const Shader& shader) const {
    const auto found = uniformsByShader.find(shader.Name());
    if (found != uniformsByShader.end()) return found->second;
    std::vector<Uniform>& uniforms = uniformsByShader[shader.Name()];
    for (const auto& [property, value] : shader.Defaults()) {
        if (const GLint location = Locate(property); location >= 0)
            uniforms.push_back({property, location, Locate(property + "_Placement")});
    }
    return uniforms;
}

void Program::SetLocalToWorld(const Mat4& matrix) const {
    glUniformMatrix4fv(localToWorldLocation, 1, GL_FALSE, &matrix[0][0]);
    if (normalMatrixLocation < 0) return;
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    glUniformMatrix3fv(normalMatrixLocation, 1, GL_FALSE, &normalMatrix[0][0]);
}

}  // namespace engine::gl
