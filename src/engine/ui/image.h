#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class Texture;

// Shows a sprite, a texture or, with neither, a plain rectangle. A sprite with a border is drawn sliced.
class Image : public Graphic {
public:
    // From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    static void Describe(Fields<Image>& fields);

    Asset<Sprite> sprite;
    // Shown in place of the sprite; it may be a render texture.
    Asset<Texture> texture;
    // Keeps the picture's proportions, centred in the rectangle. It is then not sliced.
    bool preserveAspect = false;
    // Canvas units per unit of a sliced sprite's border.
    float borderScale = 1;

    // The part that is shown, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    bool fillReversed = false;

    void FillMesh(GraphicMesh& mesh) override;

private:
    Rect PictureArea(Vec2 pictureSize) const;
    void AddSliced(GraphicMesh& mesh, const Rect& area) const;
    void CutToFill(GraphicMesh& mesh, const Rect& area) const;
};

}  // namespace engine
