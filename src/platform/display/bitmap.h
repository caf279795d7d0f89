// An image shown at a size in logical units, its top left corner at the object's origin.
#pragma once

#include "platform/display/display_object.h"

namespace qv::display {

class Bitmap : public DisplayObject {
public:
    Bitmap() : DisplayObject(ObjectKind::Bitmap) {}
    explicit Bitmap(const BitmapSpec& desc);

    const std::shared_ptr<const ImageAsset>& image() const { return image_; }
    void setImage(std::shared_ptr<const ImageAsset> image, double width = 0, double height = 0);
    double width() const { return width_; }
    double height() const { return height_; }

    Rect contentBounds() const override { return image_ ? Rect{0, 0, width_, height_} : Rect{}; }

private:
    std::shared_ptr<const ImageAsset> image_;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace qv::display
