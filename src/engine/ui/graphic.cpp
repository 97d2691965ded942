/*
 * Gives the base graphic its file fields, its scale in the world and its plain coloured rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/graphic_mesh.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("touchTarget", &Graphic::touchTarget);
    fields.Add("touchPadding", &Graphic::touchPadding);
    fields.Add("grey", &Graphic::grey);
}

// Takes the longer of the transformed x and y axes: scaled by 2 and 3, it gives 3.
float Graphic::WorldUnit() const {
    const Mat4& matrix = object.LocalToWorld();
    return std::max(Length(Vec2{matrix[0]}), Length(Vec2{matrix[1]}));
}

void Graphic::FillMesh(GraphicMesh& mesh) {
    mesh.AddRect(GetLayoutRect().LocalRect(), color);
}

}  // namespace engine
