// The image of a bitmap and the size it is shown at.
#include "platform/display/bitmap.h"

namespace qv::display {

Bitmap::Bitmap(const BitmapSpec& desc) : Bitmap() { setImage(desc.image, desc.width, desc.height); }

void Bitmap::setImage(std::shared_ptr<const ImageAsset> image, double width, double height) {
    // A size of 0 means the image's natural size.
    const double w = width > 0 ? width : (image ? image->width : 0);
    const double h = height > 0 ? height : (image ? image->height : 0);
    if (image == image_ && w == width_ && h == height_) return;
    image_ = std::move(image);
    width_ = w;
    height_ = h;
    changed();
}

}  // namespace qv::display
