// Copying a whole picture onto another, leaving out a key colour.
#include "app/modgarvoth.h"
#include "platform/gdi.h"
#include "platform/picturebox.h"
#include "platform/units.h"

namespace ModGarvoth {

namespace {
void blitAt(platform::PictureBox& dest, const platform::PictureBox& src, Colour key, int x, int y)
{
    // Unscaled: the source's scale, in pixels, gives the size copied.
    const QSize size(platform::CLng(src.ScaleWidth()), platform::CLng(src.ScaleHeight()));
    platform::TransparentCopy(dest, x, y, src.Image(), key, size);
    dest.Refresh();
}
} // namespace

void BlitTransparentAt(platform::PictureBox& dest, const platform::PictureBox& src, Colour key)
{
    blitAt(dest, src, key, StampX, StampY);
}

void BlitTransparent(platform::PictureBox& dest, const platform::PictureBox& src, Colour key)
{
    blitAt(dest, src, key, 0, 0);
}

} // namespace ModGarvoth
