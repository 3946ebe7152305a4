/*
 * Gets its image from the renderer once and places it in percent through PercentRect. Texture
 * coordinates only choose which part of the texture fills that rectangle.
 */
#include "overlay/image_widget.h"

#include "overlay/overlay_renderer.h"
#include "overlay/overlay_units.h"

namespace orvo {

ImageWidget::ImageWidget(OverlayRenderer& renderer, const std::string& path, float top, float left, float width,
                         float height)
    : image_(renderer.CreateImage(path))
{
    // PercentRect takes left before top, the reverse of the constructor's order.
    image_->SetRect(PercentRect(left, top, width, height));
}

void ImageWidget::SetTexCoords(float uMin, float vMin, float uMax, float vMax)
{
    image_->texCoords = {uMin, vMin, uMax, vMax};
}

void ImageWidget::Draw()
{
    if (visible) image_->Draw();
}

}  // namespace orvo
